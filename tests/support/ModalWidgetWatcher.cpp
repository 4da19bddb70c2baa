// SPDX-License-Identifier: MIT

#include "tests/support/ModalWidgetWatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const int pollMilliseconds = 10;
const int giveUpMilliseconds = 60000;

// The watches still waiting, so that they end with the test that set them.
QList<QPointer<QTimer>>& Watches()
{
    static QList<QPointer<QTimer>> watches;
    return watches;
}

// A watch outliving its test would act on a dialog of a later test; it ends with its test instead.
class WatchesEndWithTheirTest : public ::testing::EmptyTestEventListener {
public:
    static void Register()
    {
        static const bool registered = [] {
            ::testing::UnitTest::GetInstance()->listeners().Append(new WatchesEndWithTheirTest);
            return true;
        }();
        (void)registered;
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const QPointer<QTimer>& watch : std::as_const(Watches()))
            delete watch.data();
        Watches().clear();
    }
};

} // namespace

void ModalWidgetWatcher::WhenShown(std::function<void(QWidget*)> action)
{
    WatchesEndWithTheirTest::Register();
    const QPointer<QWidget> previous = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, previous, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool shown = modal && modal != previous && modal->isVisible();
        if (!shown && waited.elapsed() < giveUpMilliseconds)
            return;
        timer->stop();
        timer->deleteLater();
        if (shown)
            action(modal);
    });
    Watches().removeAll(nullptr);
    Watches().append(timer);
    timer->start(pollMilliseconds);
}
