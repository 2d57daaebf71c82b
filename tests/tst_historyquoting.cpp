// SPDX-License-Identifier: MIT
// The history as a spreadsheet saves it back: fields in double quotes, blanks around them.
#include "history/historyformat.h"
#include "testregistry.h"

#include <QTest>

using zorkan::HistoryEntry;

namespace {

const QByteArray Plain = "2026-12-15T09:41:07+03:00,3,3,85,60,4.2,2,classic,"
                         "310 750 1200 1800 2300 2900 3400 3800 4213,5 1 9 3 7 2 6 4 8";

} // namespace

class HistoryQuotingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each form reads as the plain line does, split times included.
    void spreadsheetFormsReadAsThePlainLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("every field quoted")
            << QByteArray("\"2026-12-15T09:41:07+03:00\",\"3\",\"3\",\"85\",\"60\",\"4.2\",\"2\","
                          "\"classic\",\"310 750 1200 1800 2300 2900 3400 3800 4213\","
                          "\"5 1 9 3 7 2 6 4 8\"");
        QTest::newRow("blanks after the commas")
            << QByteArray("2026-12-15T09:41:07+03:00, 3, 3, 85, 60, 4.2, 2, classic, "
                          "310 750 1200 1800 2300 2900 3400 3800 4213, 5 1 9 3 7 2 6 4 8");
        QTest::newRow("blanks and tabs around quoted fields, CR LF") << QByteArray(
            "\"2026-12-15T09:41:07+03:00\" ,\t\"3\", \"3\" ,85,60,\"4.2\",2,classic,"
            "\"310 750 1200 1800 2300 2900 3400 3800 4213\" , \"5 1 9 3 7 2 6 4 8\"\r");
    }
    void spreadsheetFormsReadAsThePlainLine()
    {
        QFETCH(QByteArray, line);
        const std::optional<HistoryEntry> expected = zorkan::decodeHistoryLine(Plain);
        QVERIFY(expected && expected->hasSplitTimes());
        QCOMPARE(zorkan::decodeHistoryLine(line), expected);
    }

    // No game's field needs quotes: a field that does is no game's, and neither is a
    // quote left open.
    void fieldsThatNeedTheirQuotesAreNoGame_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("doubled quote inside")
            << QByteArray("2026-12-15T09:41:07+03:00,3,3,85,60,\"4\"\".2\",2");
        QTest::newRow("comma inside")
            << QByteArray("2026-12-15T09:41:07+03:00,3,3,85,60,\"4,2\",2");
        QTest::newRow("quote left open")
            << QByteArray("2026-12-15T09:41:07+03:00,3,3,85,60,\"4.2,2");
        QTest::newRow("blank inside the quotes")
            << QByteArray("2026-12-15T09:41:07+03:00,3,3,85,60,\" 4.2\",2");
    }
    void fieldsThatNeedTheirQuotesAreNoGame()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(zorkan::decodeHistoryLine(line), std::nullopt);
    }

    // A file a spreadsheet saved back with its games in both forms loses none of them.
    void mixedFileKeepsEveryGame()
    {
        const QByteArray file = QByteArray(zorkan::HistoryHeader) + "\n" + Plain + "\n" +
                                "\"2026-12-16T09:41:07+03:00\",\"6\",\"4\",\"85\",\"85\",\"30.5\","
                                "\"0\",\"classic\",\"\",\"\"\n";
        const std::vector<HistoryEntry> games = zorkan::decodeHistory(file);
        QCOMPARE(games.size(), size_t(2));
        QCOMPARE(games[1].tenths, 305);
        QCOMPARE(games[1].columns, 6);
        QVERIFY(!games[1].hasSplitTimes());
    }
};

ZORKAN_TEST_CLASS(tst_historyquoting, HistoryQuotingTest)
#include "tst_historyquoting.moc"
