// SPDX-License-Identifier: MIT
// The baselines the game's start-up is compared against: the smallest Qt Widgets window,
// and with --text WIDTHxHEIGHT the same window at the game's size showing one line of text,
// which adds what any window with text pays (the font system, a larger surface).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype textAt = arguments.indexOf(QStringLiteral("--text"));
    QMainWindow window;
    if (textAt >= 0) {
        // The game's window on a 1024-pixel-wide screen, unless the size is given.
        QSize size(512, 426);
        if (textAt + 1 < arguments.size()) {
            const QStringList parts = arguments.at(textAt + 1).split(QLatin1Char('x'));
            if (parts.size() == 2)
                size = QSize(parts.at(0).toInt(), parts.at(1).toInt()).expandedTo(QSize(1, 1));
        }
        window.setWindowTitle(QStringLiteral("Text"));
        window.setCentralWidget(new QLabel(QStringLiteral("Рекорд не установлен 0123456789")));
        window.resize(size);
    } else {
        window.setWindowTitle(QStringLiteral("Bare"));
    }
    window.show();
    return app.exec();
}
