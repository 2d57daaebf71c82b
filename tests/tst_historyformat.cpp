// SPDX-License-Identifier: MIT
// The history file's bytes: one line per game out, tolerant reading in.
#include "game/finishedgame.h"
#include "history/historyformat.h"
#include "testregistry.h"

#include <QTest>

using zorkan::HistoryEntry;

// Lets the optional entry be a column type in the readerSkipsWhatIsNoGame table. The macro
// specializes a Qt template, so it has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(std::optional<HistoryEntry>)

namespace {

// 2026-12-15T09:41:07+03:00
constexpr qint64 SampleUtc = 1797316867;

// Cells wider than high, so that width and height cannot change places unseen.
HistoryEntry sample()
{
    // Columns and rows differ as well, 6 and 4, for the same reason. The time is a count of
    // tenths: 123 is written as 12.3.
    return HistoryEntry{SampleUtc, 3 * 3600, 6, 4, 85, 60, 123, 2};
}

} // namespace

// Checks encoder and decoder against literal bytes as well as against each other, since an error
// made alike in both would survive a mere round trip. Qt Test runs each slot once per row of the
// table that its _data twin fills.
class HistoryFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so a locale set by sameBytesUnderAnyLocale does not leak into the
    // next one.
    void init() { QLocale::setDefault(QLocale::c()); }
    // The default locale is process-wide, so the last one set would otherwise outlast this class.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void lineHoldsEveryField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("Moscow") << 3 * 3600 << 123
                                << QByteArray(
                                       "2026-12-15T09:41:07+03:00,6,4,85,60,12.3,2,classic,,\n");
        // A zero tenth is still written: 90 tenths give 9.0, not 9.
        QTest::newRow("UTC, whole seconds")
            << 0 << 90 << QByteArray("2026-12-15T06:41:07+00:00,6,4,85,60,9.0,2,classic,,\n");
        // The offset is -34200 s: 06:41:07 UTC less 9:30 is 21:11:07 on the day before, so the
        // date has to move with it.
        QTest::newRow("west, over midnight")
            << -(9 * 3600 + 30 * 60) << 4567
            << QByteArray("2026-12-14T21:11:07-09:30,6,4,85,60,456.7,2,classic,,\n");
    }
    void lineHoldsEveryField()
    {
        QFETCH(int, offset);
        QFETCH(int, tenths);
        QFETCH(QByteArray, line);
        HistoryEntry entry = sample();
        entry.utcOffsetSeconds = offset;
        entry.tenths = tenths;
        QCOMPARE(zorkan::encodeHistoryLine(entry), line);
        // The decoder takes a line without its line feed, hence the chopped byte.
        QCOMPARE(zorkan::decodeHistoryLine(QByteArrayView(line).chopped(1)), entry);
        // Qt reads the moment back the same, offset included.
        const QDateTime finished =
            QDateTime::fromString(QString::fromLatin1(line.left(25)), Qt::ISODate);
        QCOMPARE(entry.finished(), finished);
        // QDateTime compares moments only, so two times with different offsets can be equal; the
        // offset needs its own check.
        QCOMPARE(entry.finished().offsetFromUtc(), offset);
    }

    // The time box follows the locale; the file does not.
    void sameBytesUnderAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("timeText");
        QTest::newRow("en_US") << "en_US"
                               << "1234.5";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "1234,5";
        QTest::newRow("de_DE") << "de_DE"
                               << "1234,5";
    }
    void sameBytesUnderAnyLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, timeText);
        QLocale::setDefault(QLocale(locale));
        // 1234 misses would show a group separator, as in 1,234, if the count were written by the
        // locale.
        const zorkan::FinishedGame game{5, 5, 60, 50, timeText, 1234};
        // The offset is given outright, so the expected bytes do not depend on the time zone of
        // the machine.
        const QDateTime finished =
            QDateTime::fromSecsSinceEpoch(SampleUtc, Qt::OffsetFromUTC, 3 * 3600);
        const auto entry = zorkan::historyEntry(game, finished);
        QVERIFY(entry);
        QCOMPARE(zorkan::encodeHistoryLine(*entry),
                 QByteArray("2026-12-15T09:41:07+03:00,5,5,60,50,1234.5,1234,classic,,\n"));
    }

    void timeThatIsNoTimeGivesNoEntry_data()
    {
        QTest::addColumn<QString>("timeText");
        QTest::newRow("empty") << "";
        // init() has put back the C locale, where the comma is no decimal point; under ru_RU such
        // a text is a time.
        QTest::newRow("other separator") << "12,3";
        QTest::newRow("negative") << "-0.1";
        // 1e12 s would be 1e13 tenths, far beyond a 32-bit int.
        QTest::newRow("too long for the file") << "1e12";
    }
    void timeThatIsNoTimeGivesNoEntry()
    {
        QFETCH(QString, timeText);
        const zorkan::FinishedGame game{6, 4, 85, 85, timeText, 0};
        QVERIFY(!zorkan::historyEntry(game, QDateTime::currentDateTime()));
    }

    void readerSkipsWhatIsNoGame_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<HistoryEntry>>("expected");
        // Seven fields and no line end; the rows below mostly spoil one thing in it, so that a
        // refusal has one cause.
        const QByteArray good = "2026-12-15T09:41:07+03:00,6,4,85,60,12.3,2";
        const auto with = [](auto change) {
            HistoryEntry entry = sample();
            change(entry);
            return std::optional(entry);
        };
        const std::optional<HistoryEntry> none;
        QTest::newRow("good") << good << std::optional(sample());
        QTest::newRow("CR before the line end") << good + "\r" << std::optional(sample());
        // 06:41:07Z is the sample's own moment, so only the offset differs.
        QTest::newRow("UTC as Z") << QByteArray("2026-12-15T06:41:07Z,6,4,85,60,12.3,2")
                                  << with([](HistoryEntry &e) { e.utcOffsetSeconds = 0; });
        QTest::newRow("whole seconds") << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12,2")
                                       << with([](HistoryEntry &e) { e.tenths = 120; });
        // The half rounds up: 12.35 s become 124 tenths, not 123.
        QTest::newRow("hand-typed hundredths")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.35,2")
            << with([](HistoryEntry &e) { e.tenths = 124; });
        QTest::newRow("header") << QByteArray(zorkan::HistoryHeader) << none;
        QTest::newRow("blank") << QByteArray() << none;
        QTest::newRow("spaces") << QByteArray("   ") << none;
        QTest::newRow("a field short")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.3") << none;
        QTest::newRow("a field more") << good + ",7" << none;
        QTest::newRow("empty misses")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.3,") << none;
        // The comma splits the time in two and makes eight fields; a reader that ignored the extra
        // one would see 12 s and 3 misses.
        QTest::newRow("comma decimal")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12,3,2") << none;
        QTest::newRow("negative misses")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.3,-2") << none;
        QTest::newRow("blank in a number")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12 .3,2") << none;
        QTest::newRow("11 columns")
            << QByteArray("2026-12-15T09:41:07+03:00,11,4,85,60,12.3,2") << none;
        QTest::newRow("2 rows") << QByteArray("2026-12-15T09:41:07+03:00,6,2,85,60,12.3,2") << none;
        QTest::newRow("tiny cells")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,29,60,12.3,2") << none;
        QTest::newRow("huge time")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,99999999999.9,2") << none;
        QTest::newRow("no decimals after the point")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.,2") << none;
        QTest::newRow("February 30")
            << QByteArray("2026-02-30T09:41:07+03:00,6,4,85,60,12.3,2") << none;
        QTest::newRow("25 o'clock")
            << QByteArray("2026-12-15T25:41:07+03:00,6,4,85,60,12.3,2") << none;
        QTest::newRow("no offset") << QByteArray("2026-12-15T09:41:07,6,4,85,60,12.3,2") << none;
        QTest::newRow("offset of 19 hours")
            << QByteArray("2026-12-15T09:41:07+19:00,6,4,85,60,12.3,2") << none;
        QTest::newRow("date only") << QByteArray("2026-12-15,6,4,85,60,12.3,2") << none;
        QTest::newRow("torn in the date") << QByteArray("2026-12-1") << none;
        // The length is explicit because a QByteArray made from a bare literal ends at the first
        // NUL, which would leave the good line: 42 characters and the NUL make 43.
        QTest::newRow("NUL bytes")
            << QByteArray("2026-12-15T09:41:07+03:00,6,4,85,60,12.3,2\0", 43) << none;
        // Six commas make the right seven fields, so it is their content that has to be refused.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01,,,,,,", 10) << none;
    }
    void readerSkipsWhatIsNoGame()
    {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<HistoryEntry>, expected);
        QCOMPARE(zorkan::decodeHistoryLine(line), expected);
    }

    void wholeFileKeepsTheGoodLinesInOrder()
    {
        HistoryEntry second = sample();
        // Differs from the sample in time alone, which is enough to show a wrong order.
        second.tenths = 99;
        const QByteArray bytes = QByteArray(zorkan::HistoryHeader) + "\n" +
                                 zorkan::encodeHistoryLine(sample()) + "\n\n" +
                                 "garbage, hand typed\r\n" + zorkan::encodeHistoryLine(second) +
                                 // A crash cut the last write short.
                                 zorkan::encodeHistoryLine(sample()).chopped(1);
        const std::vector<HistoryEntry> games = zorkan::decodeHistory(bytes);
        // The last line lacks only its line feed and would decode by itself, yet it does not
        // count: without the line feed nothing tells a whole line from a cut one, as when 12
        // misses have become 1.
        QCOMPARE(games, (std::vector<HistoryEntry>{sample(), second}));
        QVERIFY(zorkan::decodeHistory(QByteArray()).empty());
    }
};

ZORKAN_TEST_CLASS(tst_historyformat, HistoryFormatTest)
#include "tst_historyformat.moc"
