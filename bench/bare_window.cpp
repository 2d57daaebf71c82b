// SPDX-License-Identifier: MIT
// The baselines the game's start-up is compared against: the smallest Qt Widgets window,
// and with --text the same window at the game's size showing one line of text, which
// adds what any window with text pays (the font system, a larger surface).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool withText = QApplication::arguments().contains(QStringLiteral("--text"));
    QMainWindow window;
    if (withText) {
        window.setWindowTitle(QStringLiteral("Text"));
        window.setCentralWidget(new QLabel(QStringLiteral("Рекорд не установлен 0123456789")));
        window.resize(512, 426);
    } else {
        window.setWindowTitle(QStringLiteral("Bare"));
    }
    window.show();
    return app.exec();
}
