// SPDX-License-Identifier: MIT

#include "Presentation/MainWindow.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Presentation::MainWindow;

// Room a title bar and borders take on the common desktops, in logical pixels; the offscreen
// screens give windows a thinner frame.
const QSize Frame(16, 48);

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

class HiDpiMainWindow : public WindowLeakCheck, public ::testing::WithParamInterface<const char*> {};

// Designed for a screen at scale 1, the main window opens within the screen's room at scale 2,
// and can be made small enough for the smaller of the two screens.
TEST_P(HiDpiMainWindow, OpensWithinTheScreenAndFitsTheSmallerOne)
{
    QScreen* screen = ScreenNamed(GetParam());
    QScreen* wide = ScreenNamed("wide");
    ASSERT_TRUE(screen && wide) << "the screens of the configuration are missing";
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
    const QRect room = screen->availableGeometry();

    auto window = std::make_unique<MainWindow>();
    window->winId();
    window->windowHandle()->setScreen(screen);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height() << " on " << room.width() << " x " << room.height();
    const QSize least = window->minimumSize();
    EXPECT_LE(least.width() + Frame.width(), wide->availableGeometry().width());
    EXPECT_LE(least.height() + Frame.height(), wide->availableGeometry().height());
    window->resize(least);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), least);
}

INSTANTIATE_TEST_SUITE_P(Screens, HiDpiMainWindow, ::testing::Values("square", "wide"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

} // namespace
