// SPDX-License-Identifier: MIT

#include "tests/support/ModalWidgetWatcher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const int pollMilliseconds = 10;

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
    QObject::connect(timer, &QTimer::timeout, timer, [timer, previous, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == previous || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    Watches().removeAll(nullptr);
    Watches().append(timer);
    timer->start(pollMilliseconds);
}
