// SPDX-License-Identifier: MIT
// One rule for the record, the settings and the history: only a regular file is read or
// replaced, wherever its links lead.
#include "filesupport.h"
#include "history/historyfile.h"
#include "probe/probefile.h"
#include "probesupport.h"
#include "record/recordfile.h"
#include "settings/dailygoal.h"
#include "settings/exercisechoice.h"
#include "settings/settingsfile.h"
#include "storage/regularfile.h"
#include "testregistry.h"
#include "testsupport.h"
#include "waitlimits.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using zorkan::testing::entriesOf;
using zorkan::testing::errorFrom;
using zorkan::testing::FakeView;
using zorkan::testing::kindOf;
using zorkan::testing::makeTarget;
using zorkan::testing::writeFile;

namespace {

// Checks that saving, clearing and loading refuse anything but a regular file, report it with the
// right message and leave it as it was. The table tests name a kind of file and a kind of target;
// this function turns the first into a real save, while makeTarget puts the second at the path.
// Messages come back through errorFrom, and a BlockingLimit guards the calls that could wait on a
// FIFO, since opening one can block until the other end is opened. The last two tests cover the
// settings check at start-up.
void saveTo(const QString &file, const QString &path)
{
    // The results of the two settings saves are dropped on purpose: the tests judge a failure by
    // the message errorFrom hands back.
    if (file == QLatin1String("record")) {
        zorkan::Board board;
        board.setDefaults(1024, path);
        FakeView view;
        zorkan::SaveRecord(board, view);
    } else if (file == QLatin1String("exercise")) {
        (void)zorkan::saveExercise(path, zorkan::Exercise{zorkan::ExerciseKind::Reverse});
    } else if (file == QLatin1String("daily goal")) {
        (void)zorkan::saveDailyGoal(path, 5);
    } else if (file == QLatin1String("probes")) {
        zorkan::appendProbe(path,
                            zorkan::testing::schulteProbe(QStringLiteral("А"), {1, 2, 3, 4, 5}));
    } else if (file == QLatin1String("history cleared")) {
        zorkan::clearHistory(path);
    } else {
        // Any name not matched above lands here, "history" among them. A new kind of file needs
        // its own branch, or its rows would test the history instead.
        zorkan::appendFinishedGame(path, zorkan::HistoryEntry{1797316867, 0, 6, 4, 85, 85, 99, 0});
    }
}

} // namespace

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Run as root with a link to /dev/null, a save through QSaveFile would replace the
    // system's /dev/null; a FIFO stands in for the device here.
    void savesLeaveAllButARegularFileAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // The %1 is filled in with the path by the test itself. The exercise and the daily goal
        // share one message, as both are settings.
        const QList<std::pair<QString, QString>> files = {
            {QStringLiteral("record"), QStringLiteral("Cannot create file %1")},
            {QStringLiteral("exercise"), QStringLiteral("Не удалось сохранить настройки в %1")},
            {QStringLiteral("daily goal"), QStringLiteral("Не удалось сохранить настройки в %1")},
            {QStringLiteral("history"), QStringLiteral("Не удалось записать игру в историю %1")},
            {QStringLiteral("history cleared"), QStringLiteral("Не удалось очистить историю %1")},
            {QStringLiteral("probes"), QStringLiteral("Не удалось записать пробу в файл %1")},
        };
        // Every file meets every target: 6 files by 5 targets give 30 rows.
        for (const auto &[file, message] : files) {
            for (const char *target :
                 {"fifo", "link to fifo", "links to fifo", "folder", "link to folder"}) {
                // The row's name is formatted at once, so the temporary bytes from qPrintable need
                // only last for this statement.
                QTest::addRow("%s, %s", qPrintable(file), target)
                    << file << QString::fromLatin1(target) << message;
            }
        }
    }
    void savesLeaveAllButARegularFileAlone()
    {
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("saved"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(makeTarget(target, path, elsewhere));
        // Both folders are listed, because a save that followed a link would leave its mark in the
        // far one, and a forgotten temporary file could lie in either.
        const QStringList before = entriesOf(dir.path()) + entriesOf(elsewhere);

        QString error;
        {
            // The inner braces end the limit right after the save, so the comparisons below do not
            // run under it; error is declared outside them to outlive it.
            const zorkan::testing::BlockingLimit limit("the save to leave no regular file alone");
            error = errorFrom([&] { saveTo(file, path); });
        }
        // The message must give the path the caller passed, not the place a link leads to.
        QCOMPARE(error, QString(message).arg(path));
        QCOMPARE(entriesOf(dir.path()) + entriesOf(elsewhere), before);
    }

    // A link that leads nowhere is where the save creates its regular file.
    void linkToNothingIsSavedThrough()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mem.cfg"));
        // The link's target comes first and its own name second. Nothing exists at real.cfg yet,
        // so the link dangles.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.cfg")), path));
        QVERIFY(zorkan::isRegularFileOrMissing(path));
        saveTo(QStringLiteral("daily goal"), path);
        // A regular file at the far end shows that the save went through the link; had it replaced
        // the link, real.cfg would still be missing.
        QCOMPARE(kindOf(dir.filePath(QStringLiteral("real.cfg"))), 'f');
        // Reads back, through the link, the 5 that saveTo stores as the daily goal.
        QCOMPARE(zorkan::loadDailyGoal(path), 5);
    }

    // The settings are read at start-up: a FIFO would keep the game from ever opening. The
    // loaders give the defaults and the check names the file.
    void settingsFifoGivesDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zorkan.conf"));
        // Mode 0600 lets this user read and write the FIFO, so the refusals below come from its
        // kind and not from missing permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Declared without inner braces, so it covers both loaders and the check up to the end of
        // the test.
        const zorkan::testing::BlockingLimit limit("the settings to be read from a FIFO");
        QCOMPARE(zorkan::loadExercise(path), zorkan::Exercise{});
        QCOMPARE(zorkan::loadDailyGoal(path), 0);
        QCOMPARE(errorFrom([&] { zorkan::checkSettingsFile(path); }),
                 QStringLiteral("Не удалось прочитать настройки из %1").arg(path));
        // Still a FIFO: neither loading nor checking may replace it with a fresh settings file.
        QCOMPARE(kindOf(path), 'p');
    }

    // The missing file comes first, as on a first start before anything is saved; an empty message
    // means that the check passed.
    void regularOrMissingSettingsPassTheCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zorkan.conf"));
        QCOMPARE(errorFrom([&] { zorkan::checkSettingsFile(path); }), QString());
        // Written by hand and not by saveDailyGoal, so the section and key names the loader
        // expects are pinned down on their own.
        QVERIFY(writeFile(path, "[statistics]\ndailyGoal=3\n"));
        QCOMPARE(errorFrom([&] { zorkan::checkSettingsFile(path); }), QString());
        QCOMPARE(zorkan::loadDailyGoal(path), 3);
    }
};

ZORKAN_TEST_CLASS(tst_regularfile, RegularFileTest)
#include "tst_regularfile.moc"
