#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs an action on the next modal dialog that shows, from inside that dialog's event loop.
class ModalDialogDriver {
public:
    explicit ModalDialogDriver(std::function<void(QWidget*)> action)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, action = std::move(action)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer.stop();
            found = true;
            action(modal);
        });
        timer.start();
    }

    bool Found() const { return found; }

private:
    QTimer timer;
    bool found = false;
};
