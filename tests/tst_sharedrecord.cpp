// SPDX-License-Identifier: MIT
// Two copies of the game on one profile: a record one of them stores is never taken back
// by the other, whatever each held when it started.
#include "filesupport.h"
#include "recordsupport.h"
#include "testregistry.h"
#include "ui/Options.h"
#include "ui/Unit4.h"
#include "widgetsupport.h"

#include <QLineEdit>
#include <QPushButton>

using zorkan::testing::NewRecordDialogCounter;
using zorkan::testing::storedRecord;
using zorkan::testing::typeText;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

// Two windows on one record file, both opened before either plays.
struct TwoCopies
{
    WindowFixture first;
    WindowFixture second;

    TwoCopies()
    {
        second.recordFile = first.recordFile;
        second.open(1024);
    }
};

// Plays a whole game that ends with the time box at time; the clock is held back so
// that no tick moves it.
void playIn(WindowFixture &copy, const QString &time)
{
    copy.clickStart();
    copy.window->Timer1->start(3600 * 1000);
    copy.window->Edit1->setText(time);
    copy.playToTheEnd();
}

// Confirms the next ПОЗДРАВЛЯЮ! with name, after running meanwhile while it is open.
void nameTheRecord(const QString &name, std::function<void()> meanwhile = {})
{
    whenModalOpens<TForm4>([name, meanwhile](TForm4 *dialog) {
        if (meanwhile)
            meanwhile();
        dialog->Edit1->clear();
        typeText(dialog->Edit1, name);
        dialog->Button1->click();
    });
}

void storeRecord(TForm1 &form, const QString &name, const QString &time)
{
    form.game().RecordName = name;
    form.game().RecordTime = time;
    form.SaveRecord();
}

} // namespace

class SharedRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // One copy sets a record, then the other finishes a game: the better of the two stays
    // stored and shown in both orders, and a slower game opens no congratulation.
    void betterRecordSurvivesEitherOrder_data()
    {
        QTest::addColumn<QString>("firstTime");
        QTest::addColumn<QString>("secondTime");
        QTest::addColumn<bool>("secondIsARecord");
        QTest::newRow("better first") << "2.8"
                                      << "7" << false;
        QTest::newRow("better second") << "7"
                                       << "2.8" << true;
        QTest::newRow("tie second") << "7"
                                    << "7" << true;
    }
    void betterRecordSurvivesEitherOrder()
    {
        QFETCH(QString, firstTime);
        QFETCH(QString, secondTime);
        QFETCH(bool, secondIsARecord);
        TwoCopies copies;
        QVERIFY(copies.first.show());
        nameTheRecord(QStringLiteral("Алиса"));
        playIn(copies.first, firstTime);
        QCOMPARE(storedRecord(copies.first.recordFile).RecordName, QStringLiteral("Алиса"));

        QVERIFY(copies.second.show());
        if (secondIsARecord) {
            nameTheRecord(QStringLiteral("Боб"));
            playIn(copies.second, secondTime);
        } else {
            NewRecordDialogCounter dialogs;
            playIn(copies.second, secondTime);
            QCOMPARE(dialogs.opened, 0);
        }
        const QString name = secondIsARecord ? QStringLiteral("Боб") : QStringLiteral("Алиса");
        const QString time = secondIsARecord ? secondTime : firstTime;
        const zorkan::Board stored = storedRecord(copies.first.recordFile);
        QCOMPARE(stored.RecordName, name);
        QCOMPARE(stored.RecordTime, time);
        QCOMPARE(copies.second.window->statusText(),
                 QStringLiteral("Рекорд: %1  %2 сек.").arg(name, time));
    }

    // The other copy stores a better record while this one's congratulation is open:
    // confirming the slower one keeps the better one stored, and shows it.
    void recordStoredWhileTheDialogIsOpenSurvives_data()
    {
        QTest::addColumn<QString>("otherTime");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedTime");
        QTest::newRow("better") << "2.8"
                                << "Алиса"
                                << "2.8";
        // Both at 7 s: the other's was stored first.
        QTest::newRow("tie") << "7"
                             << "Алиса"
                             << "7";
        QTest::newRow("slower") << "9"
                                << "Боб"
                                << "7";
    }
    void recordStoredWhileTheDialogIsOpenSurvives()
    {
        QFETCH(QString, otherTime);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedTime);
        TwoCopies copies;
        QVERIFY(copies.second.show());
        TForm1 &other = *copies.first.window;
        nameTheRecord(QStringLiteral("Боб"), [&other, otherTime] {
            storeRecord(other, QStringLiteral("Алиса"), otherTime);
        });
        playIn(copies.second, QStringLiteral("7"));
        const zorkan::Board stored = storedRecord(copies.first.recordFile);
        QCOMPARE(stored.RecordName, expectedName);
        QCOMPARE(stored.RecordTime, expectedTime);
        QCOMPARE(copies.second.window->statusText(),
                 QStringLiteral("Рекорд: %1  %2 сек.").arg(expectedName, expectedTime));
    }

    // Применить with nothing changed, in a copy that read the file before the other
    // stored its record, or that holds a cancelled record as good as the stored one.
    void applyAloneNeverChangesTheStoredRecord_data()
    {
        QTest::addColumn<QString>("heldTime");
        QTest::newRow("default record held") << QString();
        QTest::newRow("cancelled record of the same time") << "5";
    }
    void applyAloneNeverChangesTheStoredRecord()
    {
        QFETCH(QString, heldTime);
        TwoCopies copies;
        TForm1 &form = *copies.second.window;
        if (!heldTime.isEmpty()) {
            QVERIFY(copies.second.show());
            whenModalOpens<TForm4>([](TForm4 *dialog) { dialog->Button2->click(); });
            playIn(copies.second, heldTime);
            QCOMPARE(form.game().RecordTime, heldTime);
        }
        storeRecord(*copies.first.window, QStringLiteral("Алиса"), QStringLiteral("5"));
        const QByteArray before = zorkan::testing::fileContents(copies.first.recordFile);

        TForm3 settings(form);
        settings.show();
        settings.Button1Click();
        QCOMPARE(zorkan::testing::fileContents(copies.first.recordFile), before);
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Алиса  5 сек."));
        // A game slower than the stored record is no record in this copy either.
        NewRecordDialogCounter dialogs;
        QVERIFY(copies.second.show());
        playIn(copies.second, QStringLiteral("6"));
        QCOMPARE(dialogs.opened, 0);
    }
};

ZORKAN_TEST_CLASS(tst_sharedrecord, SharedRecordTest)
#include "tst_sharedrecord.moc"
