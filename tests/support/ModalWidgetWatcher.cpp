#include "tests/support/ModalWidgetWatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

const int pollMilliseconds = 10;
const int giveUpMilliseconds = 60000;

} // namespace

void ModalWidgetWatcher::WhenShown(std::function<void(QWidget*)> action)
{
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
    timer->start(pollMilliseconds);
}
