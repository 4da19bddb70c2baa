// SPDX-License-Identifier: MIT

#include "Host/Widgets/ClipboardMonitor.h"

#include "tests/support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

using Quintrel::Windows::Forms::Widgets::ClipboardChangedEventArgs;
using Quintrel::Windows::Forms::Widgets::ClipboardMonitor;

// Checks what handlers of the clipboard monitor's signal are given when the clipboard gets text,
// gets data without text or is cleared. ImageOnly makes the content without text, which handlers
// should see as an empty string; the clipboard takes ownership of the object, so the tests do not
// delete it. One test connects directly, the other through the event queue, where the handler runs
// after the clipboard has moved on.
QMimeData* ImageOnly()
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    return data;
}

TEST(ClipboardMonitor, EachChangeReachesTheHandlerWithTheNewContentOnTheUserInterfaceThread)
{
    QStringList seen;
    const auto uiThread = std::this_thread::get_id();
    // Without a receiver object the handler runs directly in the thread that emits the signal,
    // which gives the thread check its meaning. It also has to be disconnected by hand, before the
    // captured list goes out of scope.
    const QMetaObject::Connection connection = QObject::connect(&ClipboardMonitor::Instance(),
                                                                &ClipboardMonitor::ClipboardChanged,
                                                                [&seen, uiThread](const ClipboardChangedEventArgs& e) {
                                                                    EXPECT_EQ(std::this_thread::get_id(), uiThread);
                                                                    seen.push_back(e.Text());
                                                                });
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("http://www.youtube.com/watch?v=abcdefghijk"));
    clipboard->setMimeData(ImageOnly());
    clipboard->setText(QStringLiteral(" second copy\n"));
    clipboard->clear();
    QObject::disconnect(connection);

    // Four changes give four entries. The image and the cleared clipboard both count with an empty
    // text, and the second copy keeps its leading space and line break.
    const QStringList expected{QStringLiteral("http://www.youtube.com/watch?v=abcdefghijk"), QString(),
                               QStringLiteral(" second copy\n"), QString()};
    EXPECT_EQ(seen, expected);
}

// The text is the handler's own: a queued handler, run after the clipboard has changed again (and
// its old content is gone), still gets the text of the change it was called for.
TEST(ClipboardMonitor, AQueuedHandlerGetsTheTextOfItsOwnChange)
{
    // The receiver ties the handler to this thread's event queue, and its destruction at the end
    // of the test removes the connection.
    QObject receiver;
    QStringList seen;
    QObject::connect(
        &ClipboardMonitor::Instance(), &ClipboardMonitor::ClipboardChanged, &receiver,
        [&seen](const ClipboardChangedEventArgs& e) { seen.push_back(e.Text()); }, Qt::QueuedConnection);
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("first copy"));
    clipboard->setText(QStringLiteral("second copy"));
    clipboard->setMimeData(ImageOnly());
    EXPECT_TRUE(seen.isEmpty()) << "queued handlers run later";

    // Runs the event loop, which delivers the three waiting calls, for 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 3; }, 5000));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first copy"), QStringLiteral("second copy"), QString()}));
}

} // namespace
