// SPDX-License-Identifier: MIT
// The smallest Qt Widgets window: the baseline the game's start-up is compared against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.show();
    return app.exec();
}
