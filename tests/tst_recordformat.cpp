// SPDX-License-Identifier: MIT
// Tests of the record file's bytes: encoding, decoding, read errors and clamping.

#include "game/board.h"
#include "game/errors.h"
#include "record/recordformat.h"
#include "recordsupport.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <QTest>

using namespace zorkan;

using zorkan::testing::compareFields;
using zorkan::testing::errorFrom;
using zorkan::testing::fileFromPlainText;
using zorkan::testing::withRecordFields;

namespace {

// windows-1251 is not one of the encodings built into QStringConverter, so looking it up by name
// needs a Qt whose converter has ICU behind it.
constexpr auto Cp1251 = "windows-1251";

// The letter whose Windows-1251 byte the scrambling turns into the given byte.
QString letterScrambledTo(quint8 fileByte)
{
    // The subtraction is done in int, and the cast to quint8 wraps it modulo 256, undoing an
    // addition that wraps the same way. With the addend 51, file byte 0 gives -51, which becomes
    // 205 (CD), the letter "Н"; CR gives DA, "Ъ"; LF gives D7, "Ч".
    const auto plainByte = static_cast<char>(static_cast<quint8>(fileByte - RecordScrambleAddend));
    return QStringDecoder(Cp1251)(QByteArray(1, plainByte));
}

// A board whose every field differs from anything the tests read, so an untouched field
// shows.
Board sentinelBoard()
{
    // A decode that leaves a field alone can be told from one that stores a value, which is what
    // the read error tests rest on. A new record field needs a value here that no test file holds.
    Board board;
    board.RecordName = QStringLiteral("Прежний");
    board.RecordTime = QStringLiteral("77");
    board.CellWidth = 111;
    board.CellHeight = 222;
    board.Columns = 5;
    board.Rows = 9;
    // Deliberately not 5 * 9 = 45, so a count recomputed from the old sizes shows as well as one
    // computed from the file.
    board.CellCount = 1;
    return board;
}

// The text is quoted exactly as it stood in the file, blanks included, so a comparison also shows
// whether the decoder trimmed it first.
QString invalidInteger(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// Expected both when the input ends before a field's line end and when the whole input is over the
// size limit.
const QString RangeError = QStringLiteral("Range check error");

} // namespace

// Qt Test runs the private slots in the order declared, and calls the slot named like a test plus
// "_data" first to fill its table; a misspelt suffix would turn the table into a test. The class
// is defined in a .cpp file, so its moc output has to be included at the end.
class TestRecordFormat : public QObject
{
    Q_OBJECT

private slots:
    void writeThenReadKeepsEveryField_data();
    void writeThenReadKeepsEveryField();
    void fileBytesMatchHandWrittenFixture_data();
    void fileBytesMatchHandWrittenFixture();
    void timeWithAnUnstorableSeparatorIsStoredWithAPoint();
    void fileWithoutClosingLineEndReads();
    void readErrorKeepsFieldsReadBefore_data();
    void readErrorKeepsFieldsReadBefore();
    void sizesAreClampedOnReading_data();
    void sizesAreClampedOnReading();
    void integerFieldsAcceptSignAndHexForms_data();
    void integerFieldsAcceptSignAndHexForms();
    void malformedIntegerIsRefusedWithItsText_data();
    void malformedIntegerIsRefusedWithItsText();
    void oversizedInputIsNotRead_data();
    void oversizedInputIsNotRead();
    void unstorableTextIsRefused_data();
    void unstorableTextIsRefused();
};

void TestRecordFormat::writeThenReadKeepsEveryField_data()
{
    // Column names and types must match the QFETCH calls of the test, and each row streams its
    // values in this order. The sizes in the rows stay within the limits 30..1000 and 3..10,
    // because reading clamps others and the round trip would then differ.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    // These are ordinary Cyrillic letters in the name, yet their file bytes are 00, 0D and 0A.
    // They catch a reader that stops at NUL or looks for line ends in the raw bytes before
    // unscrambling.
    const QString toNul = letterScrambledTo(0);
    const QString toCr = letterScrambledTo('\r');
    const QString toLf = letterScrambledTo('\n');

    // Every byte but CR and LF, so the scrambled name covers the whole byte range.
    QByteArray everyByte;
    // The counter is an int because a quint8 could not reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        // Unscrambled CR and LF are what separates the fields, so they cannot stand for letters of
        // a name.
        if (byte != '\r' && byte != '\n')
            everyByte += static_cast<char>(byte);
    }
    const QString everyLetter = QStringDecoder(Cp1251)(everyByte);

    QTest::newRow("cyrillic") << QStringLiteral("Аноним") << QStringLiteral("99") << 85 << 85 << 6
                              << 4;
    // Width and height, and columns and rows, sit at opposite limits here and the other way round
    // in "empty name", so swapped fields cannot pass unnoticed.
    QTest::newRow("latin, blanks kept")
        << QStringLiteral(" John O'Neil ") << QStringLiteral("0.1") << 30 << 1000 << 3 << 10;
    QTest::newRow("empty name") << QString() << QStringLiteral("12,5") << 1000 << 30 << 10 << 3;
    // The longest time the game writes without an exponent: 15 significant digits.
    QTest::newRow("fifteen digits")
        << QStringLiteral("Вася") << QStringLiteral("12345678901234.5") << 100 << 200 << 7 << 5;
    QTest::newRow("letters scrambled to NUL, CR, LF")
        << toNul + toCr + toLf << QStringLiteral("3,7") << 85 << 85 << 6 << 4;
    // The file then begins with the bytes 0D 0A, the same pair that closes it. A reader that took
    // the first such pair for the end would find no fields.
    QTest::newRow("name is a scrambled line end")
        << toCr + toLf << QStringLiteral("1") << 85 << 85 << 6 << 4;
    QTest::newRow("scrambled line end inside name")
        << QStringLiteral("Ян") + toCr + toLf + QStringLiteral("ЧЪ") << QStringLiteral("2") << 85
        << 85 << 6 << 4;
    QTest::newRow("every letter") << everyLetter << QStringLiteral("4") << 85 << 85 << 6 << 4;
}

void TestRecordFormat::writeThenReadKeepsEveryField()
{
    QFETCH(QString, name);
    QFETCH(QString, time);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);

    const Board written = withRecordFields(Board(), name, time, width, height, columns, rows);
    const QByteArray bytes = encodeRecord(written);
    // This closing pair is plain, unlike the line ends of the fields, which are scrambled to 40
    // 3D.
    QVERIFY(bytes.endsWith("\r\n"));

    // Starting from the sentinel and not from a copy of the written board makes a field that
    // decoding skips show up as a difference.
    Board read = sentinelBoard();
    decodeRecord(bytes, read);
    Board expected = written;
    // The cell count is not in the file; a complete read derives it from the sizes, so 4 rows of 6
    // columns give 24.
    expected.CellCount = rows * columns;
    compareFields(read, expected);
}

// Hand-scrambled files: every Windows-1251 byte plus 51, each line ending in "@=" (the
// scrambled CR LF), then a plain CR LF.
void TestRecordFormat::fileBytesMatchHandWrittenFixture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Worked bytes: "А" is C0, and C0 + 33 hex = F3; "н" is ED, and ED + 33 = 120, of which 20 is
    // kept. In the second row "1000" is 31 30 30 30 and becomes 64 63 63 63, and the comma 2C
    // becomes 5F.
    QTest::addColumn<QByteArray>("fileBytes");
    // When true, the board comes from setDefaults, and the row's other values state what those
    // defaults must be. Changing a default therefore means changing the hand-written bytes too.
    QTest::addColumn<bool>("fromDefaults");

    // "Аноним" is C0 ED EE ED E8 EC; "99" is 39 39; "85" is 38 35.
    QTest::newRow("defaults") << QStringLiteral("Аноним") << QStringLiteral("99") << 85 << 85 << 6
                              << 4
                              << QByteArray::fromHex("f3 20 21 20 1b 1f 40 3d"
                                                     "6c 6c 40 3d"
                                                     "6b 68 40 3d"
                                                     "6b 68 40 3d"
                                                     "69 40 3d"
                                                     "67 40 3d"
                                                     "0d 0a")
                              << true;
    // "НЪЧ" is CD DA D7, which scramble to NUL, CR and LF inside the name.
    QTest::newRow("name of NUL, CR, LF")
        << QStringLiteral("НЪЧ") << QStringLiteral("0,5") << 1000 << 30 << 10 << 3
        << QByteArray::fromHex("00 0d 0a 40 3d"
                               "63 5f 68 40 3d"
                               "64 63 63 63 40 3d"
                               "66 63 40 3d"
                               "64 63 40 3d"
                               "66 40 3d"
                               "0d 0a")
        << false;
}

void TestRecordFormat::fileBytesMatchHandWrittenFixture()
{
    QFETCH(QString, name);
    QFETCH(QString, time);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, fromDefaults);

    Board board;
    if (fromDefaults) {
        // Neither argument leaves a trace in the encoded bytes, so their values do not matter to
        // the comparison.
        board.setDefaults(1024, QStringLiteral("/nowhere/mem.cfg"));
    } else {
        board = withRecordFields(board, name, time, width, height, columns, rows);
    }
    // Compared as spaced hex so that a mismatch can be held against the fixture byte by byte.
    QCOMPARE(encodeRecord(board).toHex(' '), fileBytes.toHex(' '));

    Board read = sentinelBoard();
    // Decodes the hand-written bytes, not the encoder's output: a mistake made alike in both
    // directions would survive the round trip test but not this one.
    decodeRecord(fileBytes, read);
    Board expected = withRecordFields(sentinelBoard(), name, time, width, height, columns, rows);
    expected.CellCount = rows * columns;
    compareFields(read, expected);
}

// The Arabic decimal separator has no Windows-1251 byte: such a time is stored with ".",
// which reads back under every locale.
void TestRecordFormat::timeWithAnUnstorableSeparatorIsStoredWithAPoint()
{
    // The default locale is shared by the whole process and is what QLocale() returns below, so it
    // must be in place before the time is built and encoded.
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    Board board;
    board.setDefaults(1024, QString());
    // Taking the separator from the locale gives the time the form it has under that locale,
    // whatever character the locale data holds.
    board.RecordTime = QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("3");
    const QByteArray bytes = encodeRecord(board);
    // Set back before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the Arabic locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    // The plain text ends with the line end of the rows; fileFromPlainText adds the unscrambled
    // closing pair itself.
    QCOMPARE(bytes, fileFromPlainText(QStringLiteral("Аноним\r\n12.3\r\n85\r\n85\r\n6\r\n4\r\n")));
    // Covers a locale whose separator is neither point nor comma, one with a comma and one with a
    // point. The time is kept as text, so it must come back as "12.3" and not be rewritten with
    // the locale's separator.
    for (const char *locale : {"ar_EG", "ru_RU", "C"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        Board read = sentinelBoard();
        decodeRecord(bytes, read);
        QCOMPARE(read.RecordTime, QStringLiteral("12.3"));
    }
    QLocale::setDefault(QLocale::c());
}

void TestRecordFormat::fileWithoutClosingLineEndReads()
{
    Board board;
    board.setDefaults(1024, QString());
    board.RecordName = QStringLiteral("Вася");
    QByteArray bytes = encodeRecord(board);
    // Drops just the plain CR LF. The rows field keeps its scrambled line end and so still counts
    // as complete, unlike in the row "rows without line end" further down.
    bytes.chop(2);

    Board read = sentinelBoard();
    decodeRecord(bytes, read);
    QCOMPARE(read.RecordName, QStringLiteral("Вася"));
    QCOMPARE(read.Rows, 4);
    QCOMPARE(read.CellCount, 24);
}

void TestRecordFormat::readErrorKeepsFieldsReadBefore_data()
{
    // The columns after the message hold the board expected after the failure: values from the
    // file up to the point of the error, the sentinel's from there on.
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    const Board old = sentinelBoard();
    const QString vasya = QStringLiteral("Вася");
    const auto file = fileFromPlainText;

    // The name is expected empty, not "Прежний": text is stored as far as it was read, even when
    // that is nothing, and the error follows.
    QTest::newRow("empty file") << QByteArray() << RangeError << QString() << old.RecordTime
                                << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("closing line end only")
        << QByteArray("\r\n") << RangeError << QString() << old.RecordTime << old.CellWidth
        << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("name cut short")
        << file("Вас") << RangeError << QStringLiteral("Вас") << old.RecordTime << old.CellWidth
        << old.CellHeight << old.Columns << old.Rows;
    // The missing line end is reported before the time is checked as a number, and the partial
    // "12," is already in the board.
    QTest::newRow("time cut short")
        << file("Вася\r\n12,") << RangeError << vasya << QStringLiteral("12,") << old.CellWidth
        << old.CellHeight << old.Columns << old.Rows;
    // Sizes behave differently from text: the cut "8" is not stored, and the width stays 111.
    QTest::newRow("width cut short")
        << file("Вася\r\n12\r\n8") << RangeError << vasya << QStringLiteral("12") << old.CellWidth
        << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("rows missing") << file("Вася\r\n12\r\n50\r\n60\r\n7\r\n") << RangeError << vasya
                                  << QStringLiteral("12") << 50 << 60 << 7 << old.Rows;
    QTest::newRow("rows without line end")
        << file("Вася\r\n12\r\n50\r\n60\r\n7\r\n5") << RangeError << vasya << QStringLiteral("12")
        << 50 << 60 << 7 << old.Rows;
    // Every finished game compares with the time, so a time that is no number breaks the
    // file as a bad size does.
    QTest::newRow("empty time") << file("Вася\r\n\r\n50\r\n60\r\n7\r\n5\r\n")
                                << QStringLiteral("'' is not a valid floating point value") << vasya
                                << QString() << old.CellWidth << old.CellHeight << old.Columns
                                << old.Rows;
    // The time is stored first and checked second, so the refused "abc" is in the board while the
    // width after it is still the old one.
    QTest::newRow("time of letters")
        << file("Вася\r\nabc\r\n50\r\n60\r\n7\r\n5\r\n")
        << QStringLiteral("'abc' is not a valid floating point value") << vasya
        << QStringLiteral("abc") << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("time with both separators")
        << file("Вася\r\n1,2.3\r\n50\r\n60\r\n7\r\n5\r\n")
        << QStringLiteral("'1,2.3' is not a valid floating point value") << vasya
        << QStringLiteral("1,2.3") << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    // A time the game never writes: every game would lose to it.
    QTest::newRow("negative time")
        << file("Хитрец\r\n-5\r\n50\r\n60\r\n7\r\n5\r\n")
        << QStringLiteral("'-5' is not a valid floating point value") << QStringLiteral("Хитрец")
        << QStringLiteral("-5") << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    // A time of zero is never beaten, and one longer than the clock can show is never shown.
    for (const char *zero : {"0", "0,0", "000", "0.0"}) {
        QTest::addRow("time %s", zero)
            << file(QStringLiteral("Вася\r\n%1\r\n50\r\n60\r\n7\r\n5\r\n").arg(zero))
            << QStringLiteral("'%1' is not a valid floating point value").arg(zero) << vasya
            << QString::fromLatin1(zero) << old.CellWidth << old.CellHeight << old.Columns
            << old.Rows;
    }
    // The number itself would be 12.5, an acceptable time, so it is the form of the text that gets
    // it refused. The board keeps the full text, while the message holds what quotedValue makes of
    // it.
    const QString padded = QString(40000, QLatin1Char('0')) + QStringLiteral("12,5");
    QTest::newRow("time padded with 40,000 zeros")
        << file(QStringLiteral("Вася\r\n%1\r\n50\r\n60\r\n7\r\n5\r\n").arg(padded))
        << QStringLiteral("'%1' is not a valid floating point value")
               .arg(zorkan::quotedValue(padded))
        << vasya << padded << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    // Quoted on one line, so the error box's explanation always shows after it.
    const QString brokenLines = QStringLiteral("x\n").repeated(30);
    QTest::newRow("time of line breaks")
        << file(QStringLiteral("Вася\r\n%1\r\n50\r\n60\r\n7\r\n5\r\n").arg(brokenLines))
        << QStringLiteral("'%1' is not a valid floating point value")
               .arg(QStringLiteral("x ").repeated(30))
        << vasya << brokenLines << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    // Sixteen digits before the comma and one after it; the fifteen digits of "12345678901234.5"
    // are accepted in the round trip test.
    const QString seventeen = QStringLiteral("1234567890123456,7");
    QTest::newRow("time longer than the clock shows")
        << file(QStringLiteral("Вася\r\n%1\r\n50\r\n60\r\n7\r\n5\r\n").arg(seventeen))
        << QStringLiteral("'%1' is not a valid floating point value").arg(seventeen) << vasya
        << seventeen << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("time with an exponent")
        << file("Вася\r\n1e5\r\n50\r\n60\r\n7\r\n5\r\n")
        << QStringLiteral("'1e5' is not a valid floating point value") << vasya
        << QStringLiteral("1e5") << old.CellWidth << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("bad width") << file("Вася\r\n12\r\nширина\r\n60\r\n7\r\n5\r\n")
                               << invalidInteger(QStringLiteral("ширина")) << vasya
                               << QStringLiteral("12") << old.CellWidth << old.CellHeight
                               << old.Columns << old.Rows;
    // The width is already 50 here: a size is stored as soon as its own line has been read and
    // checked, without waiting for the rest.
    QTest::newRow("empty height") << file("Вася\r\n12\r\n50\r\n\r\n7\r\n5\r\n")
                                  << invalidInteger(QString()) << vasya << QStringLiteral("12")
                                  << 50 << old.CellHeight << old.Columns << old.Rows;
    QTest::newRow("bad rows") << file("Вася\r\n12\r\n50\r\n60\r\n7\r\n5 \r\n")
                              << invalidInteger(QStringLiteral("5 ")) << vasya
                              << QStringLiteral("12") << 50 << 60 << 7 << old.Rows;
}

void TestRecordFormat::readErrorKeepsFieldsReadBefore()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, message);
    QFETCH(QString, name);
    QFETCH(QString, time);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);

    Board board = sentinelBoard();
    // The lambda works on the board by reference, so what decoding stored before it threw can be
    // examined afterwards.
    QCOMPARE(errorFrom([&] { decodeRecord(fileBytes, board); }), message);
    // Only a complete read recomputes the cell count: the sentinel's stays.
    compareFields(board,
                  withRecordFields(sentinelBoard(), name, time, width, height, columns, rows));
}

void TestRecordFormat::sizesAreClampedOnReading_data()
{
    // Holds the four size lines in file order, width, height, columns, rows, without the last line
    // end, which the test adds.
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("just below") << QStringLiteral("29\r\n29\r\n2\r\n2") << 30 << 30 << 3 << 3;
    QTest::newRow("just above") << QStringLiteral("1001\r\n1001\r\n11\r\n11") << 1000 << 1000 << 10
                                << 10;
    QTest::newRow("at the limits")
        << QStringLiteral("30\r\n1000\r\n3\r\n10") << 30 << 1000 << 3 << 10;
    // Numbers below the range, negative ones included, are raised to the lower limit and are not
    // an error; only text that is no 32-bit integer is refused.
    QTest::newRow("negative") << QStringLiteral("-85\r\n0\r\n-6\r\n-1") << 30 << 30 << 3 << 3;
    // The literal is split because of its length; the last line reads $80000000. As a 32-bit
    // pattern that is -2147483648, hence 3 rows, while $7FFFFFFF is the largest positive value,
    // hence 10 columns.
    QTest::newRow("extremes") << QStringLiteral("-2147483648\r\n2147483647\r\n$7FFFFFFF\r\n$"
                                                "80000000")
                              << 30 << 1000 << 10 << 3;
}

void TestRecordFormat::sizesAreClampedOnReading()
{
    QFETCH(QString, sizes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);

    Board board = sentinelBoard();
    decodeRecord(fileFromPlainText(QStringLiteral("Вася\r\n12\r\n") + sizes + "\r\n"), board);
    Board expected = withRecordFields(sentinelBoard(), QStringLiteral("Вася"), QStringLiteral("12"),
                                      width, height, columns, rows);
    // The count follows the clamped sizes: 11 by 11 is read as 10 by 10 and gives 100, not 121.
    expected.CellCount = rows * columns;
    compareFields(board, expected);
}

// Read through the cell width, whose range 30..1000 leaves room to tell the forms apart.
void TestRecordFormat::integerFieldsAcceptSignAndHexForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    QTest::newRow("decimal") << QStringLiteral("100") << 100;
    QTest::newRow("leading blanks") << QStringLiteral("   100") << 100;
    QTest::newRow("plus sign") << QStringLiteral("+100") << 100;
    // Read as octal this would be 64, which also lies in the range and so would not be hidden by
    // clamping.
    QTest::newRow("leading zero is no octal") << QStringLiteral("0100") << 100;
    QTest::newRow("dollar") << QStringLiteral("$64") << 100;
    QTest::newRow("x") << QStringLiteral("x64") << 100;
    QTest::newRow("capital X") << QStringLiteral("X64") << 100;
    QTest::newRow("0x") << QStringLiteral("0x64") << 100;
    QTest::newRow("0X and capital digits") << QStringLiteral("0X3E8") << 1000;
    QTest::newRow("blanks, sign and hex") << QStringLiteral("  +$3e8") << 1000;
    // A minus that were lost would read 100, which lies inside the range.
    QTest::newRow("minus") << QStringLiteral("-100") << MinCellSize;
    QTest::newRow("minus before hex") << QStringLiteral("-$64") << MinCellSize;
    // The pattern means -1 and is clamped to the minimum; read as unsigned 4294967295 it would be
    // clamped to 1000 instead.
    QTest::newRow("hex is a 32-bit pattern") << QStringLiteral("$FFFFFFFF") << MinCellSize;
}

void TestRecordFormat::integerFieldsAcceptSignAndHexForms()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    Board board = sentinelBoard();
    decodeRecord(
        fileFromPlainText(QStringLiteral("Вася\r\n12\r\n%1\r\n85\r\n6\r\n4\r\n").arg(text)), board);
    QCOMPARE(board.CellWidth, width);
}

void TestRecordFormat::malformedIntegerIsRefusedWithItsText_data()
{
    QTest::addColumn<QString>("text");

    // Blanks may lead but not follow or separate, and a tab is no blank. The long numbers lie just
    // outside 32 bits: 2147483648 and -2147483649 are one past the ends, and $100000000 needs a
    // 33rd bit. They must be refused, not wrapped or clamped.
    for (const char *text :
         {"",           "   ", "abc",        "12 ",         "1 2",
          "\t12",       "$",   "x",          "0x",          "$G1",
          "0x1g",       "1e2", "12.0",       "12,0",        "--5",
          "+-5",        "- 5", "2147483648", "-2147483649", "99999999999999999999",
          "$100000000", "пять"})
        QTest::newRow(("'" + QByteArray(text) + "'").constData()) << QString::fromUtf8(text);
}

void TestRecordFormat::malformedIntegerIsRefusedWithItsText()
{
    QFETCH(QString, text);

    // The same text in each size field in turn: every one must be checked.
    for (int field = 0; field < 4; ++field) {
        QStringList lines{QStringLiteral("Вася"), QStringLiteral("12"), QStringLiteral("85"),
                          QStringLiteral("85"),   QStringLiteral("6"),  QStringLiteral("4")};
        lines[2 + field] = text;
        Board board = sentinelBoard();
        // join puts nothing after the last line. Without the added line end the rows field would
        // be incomplete and give the range error instead of the integer one.
        const QByteArray bytes = fileFromPlainText(lines.join(QStringLiteral("\r\n")) + "\r\n");
        QCOMPARE(errorFrom([&] { decodeRecord(bytes, board); }), invalidInteger(text));
    }
}

void TestRecordFormat::oversizedInputIsNotRead_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("message");

    // The limit itself is still allowed. The null message stands for "no error" and also selects
    // the expected name in the test.
    QTest::newRow("at the limit") << MaxRecordFileSize << QString();
    QTest::newRow("one byte over") << MaxRecordFileSize + 1 << RangeError;
}

void TestRecordFormat::oversizedInputIsNotRead()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, message);

    // A good record followed by filler, which a complete read never reaches.
    QByteArray bytes = fileFromPlainText(QStringLiteral("Вася\r\n12\r\n50\r\n60\r\n7\r\n5\r\n"));
    // The closing pair goes so that the filler follows the rows' line end directly; decoding has
    // its six fields by then and must not complain about the rest.
    bytes.chop(2);
    bytes.append(size - bytes.size(), 'x');
    // Confirms that the filler brought the input to the exact size, since one byte decides between
    // the two rows.
    QCOMPARE(bytes.size(), size);

    Board board = sentinelBoard();
    QCOMPARE(errorFrom([&] { decodeRecord(bytes, board); }), message);
    // Over the limit even the name stays as it was, whereas an empty file overwrites it: the size
    // is checked before the first field is touched.
    const QString expectedName =
        message.isNull() ? QStringLiteral("Вася") : QStringLiteral("Прежний");
    QCOMPARE(board.RecordName, expectedName);
}

void TestRecordFormat::unstorableTextIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");

    const QString time = QStringLiteral("12,5");
    QTest::newRow("latin letter outside the code page") << QStringLiteral("Zoë") << time;
    QTest::newRow("chinese") << QStringLiteral("王芳") << time;
    QTest::newRow("outside the basic plane") << QStringLiteral("Вася 🙂") << time;
    // Decoders put this character in place of what they cannot convert, but here it is part of the
    // text itself and has no Windows-1251 byte either.
    QTest::newRow("replacement character") << QStringLiteral("Вася \uFFFD") << time;
    // Stored as it is, this time would become two lines: "12" would be read as the time and "5" as
    // the cell width, with the later fields shifted by one.
    QTest::newRow("line end in time") << QStringLiteral("Вася") << QStringLiteral("12\r\n5");
}

void TestRecordFormat::unstorableTextIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, time);

    Board board;
    board.setDefaults(1024, QString());
    board.RecordName = name;
    board.RecordTime = time;
    // Just the fact of an error is tested, not its wording, so the message may change freely as
    // long as it is not empty.
    const QString message = errorFrom([&] { encodeRecord(board); });
    QVERIFY2(!message.isEmpty(), "the text was stored with characters lost or lines split");
}

ZORKAN_TEST_CLASS(tst_recordformat, TestRecordFormat)
#include "tst_recordformat.moc"
