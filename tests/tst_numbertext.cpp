// SPDX-License-Identifier: MIT
// Texts of integers and times.
#include "game/errors.h"
#include "game/numbertext.h"
#include "record/recordformat.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTest>

#include <utility>

using namespace zorkan;

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void integerValueReadsDecimalAndHexadecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "85" << 85;
        QTest::newRow("leading blanks") << "   7" << 7;
        QTest::newRow("minus") << "-3" << -3;
        QTest::newRow("plus") << "+4" << 4;
        QTest::newRow("leading zeros") << "0030" << 30;
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("x hex") << "x10" << 16;
        QTest::newRow("0x hex") << "0x10" << 16;
        QTest::newRow("0X hex") << "0Xff" << 255;
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("hex pattern wraps") << "$FFFFFFFF" << -1;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    }
    void integerValueReadsDecimalAndHexadecimal()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(integerValue(text), value);
    }

    void integerValueRejectsOtherTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("fraction") << "1.5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("sign only") << "-";
        QTest::newRow("two signs") << "--1";
        QTest::newRow("prefix only") << "0x";
        QTest::newRow("hex digits without prefix") << "1F";
        QTest::newRow("too large") << "2147483648";
        QTest::newRow("too small") << "-2147483649";
        QTest::newRow("hex too large") << "$100000000";
        QTest::newRow("huge") << "99999999999999999999999";
        QTest::newRow("arabic-indic digits") << QStringLiteral("٣");
    }
    void integerValueRejectsOtherTexts()
    {
        QFETCH(QString, text);
        try {
            integerValue(text);
            QFAIL("accepted");
        } catch (const Error &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void timeTextCountsInTenths_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::newRow("first tick") << "C" << 1 << "0.1";
        QTest::newRow("nine") << "C" << 9 << "0.9";
        QTest::newRow("whole second has no fraction") << "C" << 10 << "1";
        QTest::newRow("eleven") << "C" << 11 << "1.1";
        QTest::newRow("three, where 0.1 sums drift") << "C" << 3 << "0.3";
        QTest::newRow("long game") << "C" << 12345 << "1234.5";
        QTest::newRow("russian comma") << "ru_RU" << 11 << "1,1";
        QTest::newRow("russian, no grouping") << "ru_RU" << 12345 << "1234,5";
        QTest::newRow("german") << "de_DE" << 7 << "0,7";
    }
    void timeTextCountsInTenths()
    {
        QFETCH(QString, locale);
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        // Each tick reads the shown text back, as the clock does.
        QString shown = QStringLiteral("0");
        for (int i = 0; i < ticks; ++i)
            shown = timeText(timeValue(shown) + 0.1);
        QCOMPARE(shown, text);
    }

    // Locales with digits of their own: the clock must still read back every text it
    // writes, or it stops after the first tick.
    void timeKeepsAsciiDigitsInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"ar_EG", "fa_IR", "mr_IN", "bn_BD", "ne_NP", "my_MM", "ar_SA"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void timeKeepsAsciiDigitsInEveryLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QString separator = QLocale(locale).decimalPoint();
        QString shown = QStringLiteral("0");
        QStringList seen;
        for (int i = 0; i < 12345; ++i) {
            shown = timeText(timeValue(shown) + 0.1);
            if (i == 0 || i == 9 || i == 10)
                seen.append(shown);
        }
        seen.append(shown);
        QCOMPARE(seen, (QStringList{QStringLiteral("0") + separator + QStringLiteral("1"),
                                    QStringLiteral("1"),
                                    QStringLiteral("1") + separator + QStringLiteral("1"),
                                    QStringLiteral("1234") + separator + QStringLiteral("5")}));
        QCOMPARE(storedTimeValue(QStringLiteral("12.5")), 12.5);
        QCOMPARE(storedTimeValue(QStringLiteral("12,5")), 12.5);
    }

    void timeValueReadsTheLocalesForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "C"
                               << "12.3" << 12.3;
        QTest::newRow("blanks around") << "C"
                                       << "  12.3 " << 12.3;
        QTest::newRow("exponent") << "C"
                                  << "1.5e1" << 15.0;
        QTest::newRow("sign") << "C"
                              << "-2" << -2.0;
        QTest::newRow("comma") << "ru_RU"
                               << "12,3" << 12.3;
    }
    void timeValueReadsTheLocalesForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(timeValue(text), value);
    }

    void timeValueRejectsOtherTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "C"
                               << "";
        QTest::newRow("letters") << "C"
                                 << "abc";
        QTest::newRow("other separator") << "C"
                                         << "12,3";
        QTest::newRow("point under comma locale") << "ru_RU"
                                                  << "12.3";
        QTest::newRow("infinity") << "C"
                                  << "inf";
        QTest::newRow("not a number") << "C"
                                      << "nan";
        QTest::newRow("overflow") << "C"
                                  << "1e999";
    }
    void timeValueRejectsOtherTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        try {
            timeValue(text);
            QFAIL("accepted");
        } catch (const Error &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }

    void storedTimeValueReadsEitherSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma under point locale") << "C"
                                                  << "12,3" << 12.3;
        QTest::newRow("point under comma locale") << "ru_RU"
                                                  << "12.3" << 12.3;
        QTest::newRow("own separator") << "ru_RU"
                                       << "12,3" << 12.3;
        QTest::newRow("whole") << "C"
                               << "99" << 99.0;
    }
    void storedTimeValueReadsEitherSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(storedTimeValue(text), value);
    }

    void storedTimeValueReadsBothSeparatorsInAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("point locale") << "C";
        QTest::newRow("comma locale") << "ru_RU";
        QTest::newRow("arabic separator") << "ar_EG";
    }
    void storedTimeValueReadsBothSeparatorsInAnyLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(storedTimeValue(QStringLiteral("30.5")), 30.5);
        QCOMPARE(storedTimeValue(QStringLiteral("30,5")), 30.5);
    }

    void storedTimeValueStillRejectsNonsense()
    {
        QVERIFY_THROWS_EXCEPTION(Error, storedTimeValue(QStringLiteral("1,2.3")));
        QVERIFY_THROWS_EXCEPTION(Error, storedTimeValue(QStringLiteral("abc")));
    }

    // Every time the game writes, under any locale, whichever locale reads it.
    void recordTimeValueReadsWhatTheGameWrites_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        for (const char *locale : {"C", "ru_RU", "ar_EG"}) {
            QTest::addRow("%s whole", locale) << locale << "99" << 99.0;
            QTest::addRow("%s point", locale) << locale << "12.3" << 12.3;
            QTest::addRow("%s comma", locale) << locale << "12,3" << 12.3;
            QTest::addRow("%s tenth", locale) << locale << "0.1" << 0.1;
        }
        QTest::newRow("arabic separator") << "ar_EG" << QString::fromUtf8("12\u066B3") << 12.3;
    }
    void recordTimeValueReadsWhatTheGameWrites()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(recordTimeValue(text), value);
    }

    // The game never writes a sign, an exponent or a blank; a stored "-5" would beat every
    // game, so only an edited file holds such a time and it is as malformed as "abc".
    void recordTimeValueRefusesWhatTheGameNeverWrites_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        for (const char *locale : {"C", "ru_RU"}) {
            const std::pair<const char *, const char *> texts[] = {
                {"minus", "-5"},
                {"minus zero", "-0"},
                {"plus", "+7"},
                {"exponent", "1e5"},
                {"capital exponent", "1E5"},
                {"fraction and exponent", "1,5e1"},
                {"blank before", " 12"},
                {"blank after", "12 "},
                {"line feed after", "12\n"},
                {"no fraction", "12."},
                {"no whole part", ",5"},
                {"grouped", "1 000"},
                {"hexadecimal", "0x10"},
                {"arabic digits", "\u0661\u0662"},
                // Never beaten, and never shown whole.
                {"zero", "0"},
                {"zero with a fraction", "0,0"},
                {"zeros", "000"},
                {"longer than the clock shows", "12345678901234567"}};
            for (const auto &[tag, text] : texts)
                QTest::addRow("%s, %s", locale, tag) << locale << QString::fromUtf8(text);
        }
    }
    void recordTimeValueRefusesWhatTheGameNeverWrites()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        try {
            recordTimeValue(text);
            QFAIL("accepted");
        } catch (const Error &error) {
            // A line break is quoted as a space, keeping the message on one line.
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid floating point value")
                         .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        }
    }

    // However long a line of a broken file or a path, a message quotes at most 60
    // characters of it; of a path, its start and its end with the file's name.
    void messagesQuoteAtMostSixtyCharacters_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        const QString sixty(60, QLatin1Char('7'));
        const QString huge(40 * 1024, QLatin1Char('7'));
        const QString cut = QString(59, QLatin1Char('7')) + QChar(0x2026);
        const QString smile = QStringLiteral("\U0001F642");
        const QString folder = QStringLiteral("/home/") + QString(100, QLatin1Char('d'));
        QTest::newRow("short") << Error::invalidInteger(QStringLiteral("abc")).message()
                               << QStringLiteral("'abc' is not a valid integer value");
        QTest::newRow("sixty kept")
            << Error::invalidInteger(sixty).message()
            << QStringLiteral("'%1' is not a valid integer value").arg(sixty);
        QTest::newRow("integer of 40 KB")
            << Error::invalidInteger(huge).message()
            << QStringLiteral("'%1' is not a valid integer value").arg(cut);
        QTest::newRow("time of 40 KB")
            << Error::invalidFloat(huge).message()
            << QStringLiteral("'%1' is not a valid floating point value").arg(cut);
        QTest::newRow("surrogate pair not split")
            << Error::invalidFloat(QString(58, QLatin1Char('7')) + smile + huge).message()
            << QStringLiteral("'%1' is not a valid floating point value")
                   .arg(QString(58, QLatin1Char('7')) + QChar(0x2026));
        QTest::newRow("long path keeps its ends")
            << Error::cannotOpenFile(folder + QStringLiteral("/zorkan/mem.cfg")).message()
            << QStringLiteral("Cannot open file /home/") + QString(23, QLatin1Char('d')) +
                   QChar(0x2026) + QString(15, QLatin1Char('d')) +
                   QStringLiteral("/zorkan/mem.cfg");
        QTest::newRow("path of sixty kept")
            << Error::cannotOpenFile(QLatin1Char('/') + QString(59, QLatin1Char('d'))).message()
            << QStringLiteral("Cannot open file /") + QString(59, QLatin1Char('d'));
        QTest::newRow("path's end keeps a surrogate pair whole")
            << Error::cannotOpenFile(QLatin1Char('/') + QString(100, QLatin1Char('d')) + smile +
                                     QString(29, QLatin1Char('e')))
                   .message()
            << QStringLiteral("Cannot open file /") + QString(28, QLatin1Char('d')) +
                   QChar(0x2026) + QString(29, QLatin1Char('e'));
        QTest::newRow("long path to create")
            << Error::cannotCreateFile(folder + QStringLiteral("/zorkan/mem.cfg")).message()
            << QStringLiteral("Cannot create file /home/") + QString(23, QLatin1Char('d')) +
                   QChar(0x2026) + QString(15, QLatin1Char('d')) +
                   QStringLiteral("/zorkan/mem.cfg");
        Board greek;
        greek.RecordName = QString(100, QChar(0x03A9));
        QTest::newRow("name the file cannot hold")
            << zorkan::testing::errorFrom([&] { encodeRecord(greek); })
            << QStringLiteral("Текст «%1» нельзя сохранить в файле рекорда: в нём есть перевод "
                              "строки или знаки не из кодировки Windows-1251")
                   .arg(QString(59, QChar(0x03A9)) + QChar(0x2026));
    }
    void messagesQuoteAtMostSixtyCharacters()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
    }

    void errorReportAddsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("report");
        QTest::newRow("letter") << "Range check error"
                                << "Range check error.";
        QTest::newRow("quote") << "'' is not a valid integer value"
                               << "'' is not a valid integer value.";
        QTest::newRow("full stop kept") << "Done."
                                        << "Done.";
        QTest::newRow("bang sorts below the stop") << "Stop!"
                                                   << "Stop!";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("cyrillic") << "Ошибка"
                                  << "Ошибка.";
    }
    void errorReportAddsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, report);
        QCOMPARE(errorReportText(message), report);
    }
};

ZORKAN_TEST_CLASS(tst_numbertext, NumberTextTest)
#include "tst_numbertext.moc"
