// SPDX-License-Identifier: MIT

#include "Host/Widgets/ClipboardMonitor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

using Quintrel::Windows::Forms::Widgets::ClipboardChangedEventArgs;
using Quintrel::Windows::Forms::Widgets::ClipboardMonitor;

QMimeData* ImageOnly()
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    return data;
}

TEST(ClipboardMonitor, EachChangeReachesTheHandlerWithTheNewContentOnTheUserInterfaceThread)
{
    std::vector<std::optional<QString>> seen;
    const auto uiThread = std::this_thread::get_id();
    const QMetaObject::Connection connection = QObject::connect(
        &ClipboardMonitor::Instance(), &ClipboardMonitor::ClipboardChanged,
        [&seen, uiThread](const ClipboardChangedEventArgs& e) {
            EXPECT_EQ(std::this_thread::get_id(), uiThread);
            ASSERT_NE(e.DataObject(), nullptr);
            seen.push_back(e.DataObject()->hasText() ? std::optional(e.DataObject()->text()) : std::nullopt);
        });
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("http://www.youtube.com/watch?v=abcdefghijk"));
    clipboard->setMimeData(ImageOnly());
    clipboard->setText(QStringLiteral(" second copy\n"));
    QObject::disconnect(connection);

    const std::vector<std::optional<QString>> expected{QStringLiteral("http://www.youtube.com/watch?v=abcdefghijk"),
                                                       std::nullopt, QStringLiteral(" second copy\n")};
    EXPECT_EQ(seen, expected);
}

} // namespace
