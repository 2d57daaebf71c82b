// SPDX-License-Identifier: MIT
// The daily goal in the settings file: off by default, kept across restarts.
#include "filesupport.h"
#include "settings/dailygoal.h"
#include "settings/exercisechoice.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using zorkan::testing::errorFrom;
using zorkan::testing::fileContents;
using zorkan::testing::writeFile;

class DailyGoalTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsFileFollowsXdgConfigHome()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/zorkan-config");
        QCOMPARE(zorkan::defaultSettingsFilePath(),
                 QStringLiteral("/tmp/zorkan-config/zorkan/zorkan.conf"));
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void offByDefault()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
        QCOMPARE(zorkan::loadDailyGoal(path), 0);
        // Looking does not write.
        QVERIFY(!QFile::exists(path));
    }

    // Each load and save is a settings object of its own, as after a restart.
    void goalIsKeptAcrossRestarts()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
        zorkan::saveDailyGoal(path, 5);
        QCOMPARE(zorkan::loadDailyGoal(path), 5);
        // An INI file a person can read.
        QVERIFY(fileContents(path).contains("[statistics]\ndailyGoal=5"));
        zorkan::saveDailyGoal(path, 0);
        QCOMPARE(zorkan::loadDailyGoal(path), 0);
    }

    void otherSettingsStay()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan.conf"));
        QVERIFY(writeFile(path, "[variants]\nchosen=reversed\n"));
        zorkan::saveDailyGoal(path, 3);
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("variants/chosen")).toString(),
                 QStringLiteral("reversed"));
        QCOMPARE(zorkan::loadDailyGoal(path), 3);
    }

    void storedValueThatIsNoGoalIsOff_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("goal");
        QTest::newRow("largest") << QByteArray("100") << 100;
        QTest::newRow("too large") << QByteArray("101") << 0;
        QTest::newRow("negative") << QByteArray("-3") << 0;
        QTest::newRow("text") << QByteArray("five") << 0;
        QTest::newRow("fraction") << QByteArray("2.5") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void storedValueThatIsNoGoalIsOff()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, goal);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan.conf"));
        QVERIFY(writeFile(path, "[statistics]\ndailyGoal=" + value + "\n"));
        QCOMPARE(zorkan::loadDailyGoal(path), goal);
    }

    void savedGoalIsHeldToItsRange()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan.conf"));
        zorkan::saveDailyGoal(path, 250);
        QCOMPARE(zorkan::loadDailyGoal(path), zorkan::MaxDailyGoal);
        zorkan::saveDailyGoal(path, -1);
        QCOMPARE(zorkan::loadDailyGoal(path), 0);
    }

    void unwritableSettingsAreReported()
    {
        QTemporaryDir folder;
        // A file where the folder should be: not even root can write there. Its long
        // name is quoted short, keeping the path's start and its end.
        const QString blocker = folder.filePath(QString(100, QLatin1Char('z')));
        QVERIFY(writeFile(blocker, "x"));
        const QString path = blocker + QStringLiteral("/zorkan.conf");
        QCOMPARE(errorFrom([&] { zorkan::saveDailyGoal(path, 5); }),
                 QStringLiteral("Не удалось сохранить настройки в %1")
                     .arg(path.first(29) + QChar(0x2026) + path.last(30)));
        QCOMPARE(zorkan::loadDailyGoal(path), 0);
        // Once a session: the next change, of any setting, fails as quietly as it must.
        QCOMPARE(errorFrom([&] { zorkan::saveDailyGoal(path, 6); }), QString());
        QCOMPARE(errorFrom([&] { zorkan::saveExercise(path, {zorkan::ExerciseKind::Letters}); }),
                 QString());
        // Another file that fails is news of its own.
        const QString otherBlocker = folder.filePath(QStringLiteral("zorkan"));
        QVERIFY(writeFile(otherBlocker, "x"));
        const QString other = otherBlocker + QStringLiteral("/other.conf");
        QCOMPARE(errorFrom([&] { zorkan::saveDailyGoal(other, 5); }),
                 QStringLiteral("Не удалось сохранить настройки в %1").arg(other));
    }

    // A hand-edited line the INI reader cannot read is dropped when the file is written
    // again: the goal is stored all the same, so no failure is reported, only the loss.
    void unreadableLineIsDroppedNotAFailure()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan.conf"));
        QVERIFY(writeFile(path, "[exercise]\nvariant=reverse\njust a line\n"));
        QString notice;
        QCOMPARE(errorFrom([&] { notice = zorkan::saveDailyGoal(path, 5); }), QString());
        QCOMPARE(notice, QStringLiteral("В файле настроек %1 были строки, которые не удалось "
                                        "прочитать: они удалены, настройка сохранена")
                             .arg(path));
        QCOMPARE(zorkan::loadDailyGoal(path), 5);
        QVERIFY(!fileContents(path).contains("just a line"));
        QVERIFY(fileContents(path).contains("variant=reverse"));
        // Said once: the line is gone.
        QCOMPARE(zorkan::saveDailyGoal(path, 6), QString());
    }
};

ZORKAN_TEST_CLASS(tst_dailygoal, DailyGoalTest)
#include "tst_dailygoal.moc"
