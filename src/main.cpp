// SPDX-License-Identifier: MIT
// Program entry: the application and its one main window.

#include "cli/commandline.h"
#include "history/historyfile.h"
#include "record/recordfile.h"
#include "settings/settingsfile.h"
#include "ui/Unit1.h"
#include "ui/common/appearance.h"
#include "ui/common/errorbox.h"
#include "ui/common/platformenvironment.h"
#include "ui/common/screenplacement.h"
#include "ui/common/translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Before the application object: --help and --version need no display, and over SSH
    // Qt would only abort for want of one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const zorkan::CommandLineReply reply = zorkan::readCommandLine(arguments);
        !reply.startGame) {
        std::fputs(reply.output.toLocal8Bit().constData(), stdout);
        std::fputs(reply.error.toLocal8Bit().constData(), stderr);
        return reply.exitCode;
    }
    // The menu is part of the window's fixed layout, also on desktops with a global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto environment = std::make_unique<zorkan::PlatformEnvironment>();
    QApplication app(argc, argv);
    environment.reset();
    // The technical name; the player-facing title is the window's own caption.
    QApplication::setApplicationName(QStringLiteral("zorkan"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorkan.Zorkan"));
    QApplication::setStyle(new ApplicationStyle);
    QApplication::setWindowIcon(zorkan::applicationIcon());

    try {
        // The window opens centred on the primary screen.
        TForm1 window(zorkan::openingScreenWidth(), zorkan::defaultRecordFilePath());
        window.setHistoryFile(zorkan::defaultHistoryFilePath());
        window.setSettingsFile(zorkan::defaultSettingsFilePath());
        window.centreOnPrimaryScreen();
        window.show();
        // Qt's own texts first appear in dialogs and menus opened later, never in the first
        // frame, so the catalogue loads while the window is being mapped.
        zorkan::installQtTranslations(app);
        if (const QString error = window.startupError(); !error.isEmpty())
            QTimer::singleShot(0, &window, [&window, error] { zorkan::showError(&window, error); });
        return app.exec();
    } catch (...) {
        zorkan::showCurrentException(nullptr);
        return 1;
    }
}
