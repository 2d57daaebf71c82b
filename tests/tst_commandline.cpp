// SPDX-License-Identifier: MIT
// The command line: help and version without a display, Qt's own options left to Qt, and
// anything else refused with exit code 2 before a window could open.
#include "cli/commandline.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace zorkan;

namespace {

// Long enough for a loaded machine; the program prints one text and ends.
constexpr int ProgramMilliseconds = 20000;

} // namespace

// Checks the answers to command line arguments at two levels. The first table calls
// readCommandLine inside the test process and compares the reply's fields; the second runs the
// built program with no display and compares its streams and exit code. Both take the expected
// help and version from usageText and versionText, so they show that the right text arrives, while
// a separate test looks at what those texts say.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // A row that starts the game expects exit code 0 and no text. The others expect exactly one
    // text: help or version on output with code 0, a refusal on error with code 2.
    void readsTheGamesOwnOptionsAndLeavesQtsToQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("startGame");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        const QString usage = usageText();
        const QString version = versionText() + QLatin1Char('\n');
        // A pattern for several rows: arg returns a new string, so %1 stays open for the next row.
        const QString unknown = QStringLiteral("zorkan: неизвестный ключ «%1»\n"
                                               "Справка: zorkan --help\n");
        // The lists hold the arguments alone, without the program's name in front.
        QTest::newRow("none") << QStringList() << true << 0 << QString() << QString();
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << usage << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
        // Fusion is consumed as the value of -style; otherwise it would be refused as a stray
        // argument before -h was read.
        QTest::newRow("help after a Qt option")
            << QStringList{"-style", "Fusion", "-h"} << false << 0 << usage << QString();
        QTest::newRow("the first decides")
            << QStringList{"-v", "-h"} << false << 0 << version << QString();
        QTest::newRow("Qt's style")
            << QStringList{"-style", "Adwaita-Dark"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's style with =")
            << QStringList{"-style=Fusion"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's options with two dashes")
            << QStringList{"--platform", "offscreen", "--reverse"} << true << 0 << QString()
            << QString();
        // The word after -style is its value whatever it looks like, so this row starts the game
        // instead of printing the help.
        QTest::newRow("a style's value is not an option")
            << QStringList{"-style", "-h"} << true << 0 << QString() << QString();
        QTest::newRow("unknown long") << QStringList{"--fullscreen"} << false << 2 << QString()
                                      << unknown.arg("--fullscreen");
        QTest::newRow("unknown short")
            << QStringList{"-x"} << false << 2 << QString() << unknown.arg("-x");
        // Arguments are judged from left to right: the unknown one ends the reading before --help
        // can answer.
        QTest::newRow("unknown before help") << QStringList{"--bogus", "--help"} << false << 2
                                             << QString() << unknown.arg("--bogus");
        QTest::newRow("help is no prefix")
            << QStringList{"--helpme"} << false << 2 << QString() << unknown.arg("--helpme");
        QTest::newRow("a file") << QStringList{"mem.cfg"} << false << 2 << QString()
                                << QStringLiteral("zorkan: лишний аргумент «mem.cfg»: игра не "
                                                  "открывает файлов\nСправка: zorkan --help\n");
        // A dash with nothing after it is treated as a stray argument, not as an unknown option,
        // hence the other message.
        QTest::newRow("a lone dash")
            << QStringList{"-"} << false << 2 << QString()
            << QStringLiteral("zorkan: лишний аргумент «-»: игра не "
                              "открывает файлов\nСправка: zorkan --help\n");
        // The list ends where the value should stand, so the option is refused here rather than
        // passed on to Qt.
        QTest::newRow("Qt's option without its value")
            << QStringList{"-platform"} << false << 2 << QString()
            << QStringLiteral("zorkan: у ключа «-platform» нет значения\n"
                              "Справка: zorkan --help\n");
    }
    void readsTheGamesOwnOptionsAndLeavesQtsToQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, startGame);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        // The texts come back in the reply, so they can be compared without capturing this
        // process's own streams.
        const CommandLineReply reply = readCommandLine(arguments);
        QCOMPARE(reply.startGame, startGame);
        QCOMPARE(reply.exitCode, exitCode);
        QCOMPARE(reply.output, output);
        QCOMPARE(reply.error, error);
    }

    void usageNamesEveryOptionInRussian()
    {
        const QString usage = usageText();
        QVERIFY(usage.startsWith(QStringLiteral("Использование: zorkan")));
        // The message of QVERIFY2 is the option itself, so a failure names the one the help lacks.
        for (const char *option : {"-h, --help", "-v, --version"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
        QVERIFY(versionText().startsWith(QStringLiteral("Зоркан ")));
    }

    // The built program, as a user over SSH runs it: no display of any kind.
    void theProgramAnswersWithoutADisplay_data()
    {
        // There is no startGame column: each row must make the program end by itself, since one
        // that opened the game would run into the time limit.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usageText() << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usageText() << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << versionText() + QLatin1Char('\n') << QString();
        QTest::newRow("-v") << QStringList{"-v"} << 0 << versionText() + QLatin1Char('\n')
                            << QString();
        QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << QString()
                                 << QStringLiteral("zorkan: неизвестный ключ «--bogus»\n"
                                                   "Справка: zorkan --help\n");
    }
    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        // The program is looked for beside the test's own executable, so both must be built into
        // one directory.
        const QString program = QCoreApplication::applicationDirPath() + "/zorkan";
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is not built"));

        // This is a copy: the changes reach the child process only, and other tests keep their
        // display settings.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, because a value such as offscreen inherited from the test run
        // would let a program that starts its GUI too early pass.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        // No UTF-8 locale, as in a fresh container: the texts still come out whole.
        environment.insert("LC_ALL", "C");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QVERIFY2(process.waitForStarted(ProgramMilliseconds), "waited for zorkan to start");
        // On a timeout the child is killed and waited for before QFAIL, which returns from the
        // function and destroys the QProcess; nothing is left running.
        if (!process.waitForFinished(ProgramMilliseconds)) {
            process.kill();
            process.waitForFinished();
            QFAIL("waited for zorkan to end by itself; it was still running (a window?)");
        }
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // The streams are decoded as UTF-8 although the child runs with LC_ALL=C, so the program
        // must not encode its Russian texts by the locale. Errors are compared first: a failed
        // QCOMPARE ends the function, and an unexpected message explains more than a wrong code.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
        QCOMPARE(process.exitCode(), exitCode);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after the definition, as below.
ZORKAN_TEST_CLASS(tst_commandline, CommandLineTest)
#include "tst_commandline.moc"
