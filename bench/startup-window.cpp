// SPDX-License-Identifier: MIT

// The yardstick of bench/startup-speed: a Qt Widgets program that shows one empty window, of the
// main window's designed size, and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(656, 525);
    window.show();
    return QApplication::exec();
}
