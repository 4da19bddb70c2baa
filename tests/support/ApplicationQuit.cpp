// SPDX-License-Identifier: MIT

#include "tests/support/ApplicationQuit.h"

#include <QApplication>
#include <QTimer>

namespace {

const int neverQuitMilliseconds = 30'000;

} // namespace

int ApplicationQuit::Run()
{
    // Owns what is posted for this loop, so that nothing of it reaches a later loop.
    QObject round;
    QMetaObject::invokeMethod(
        &round,
        [&round] {
            QCoreApplication::quit();
            // Posted after the quit, so it comes after it: had the quit gone ahead, the loop would
            // have ended before.
            QMetaObject::invokeMethod(
                &round, [] { QCoreApplication::exit(Declined); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return RunLoop();
}

int ApplicationQuit::RunLoop()
{
    // Ends a loop that nothing quits, so that the test fails instead of hanging; gone with the
    // loop, so that it can end no later one.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, qApp, [] { QCoreApplication::exit(NeverQuit); });
    bound.start(neverQuitMilliseconds);
    const int code = QApplication::exec();
    // Closing the last window during the quit makes Qt post a quit of its own. Delivered after
    // this loop it would leave the application quitting: every event loop after it, a dialog's
    // too, would end at once.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return code;
}
