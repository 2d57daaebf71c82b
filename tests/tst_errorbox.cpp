// SPDX-License-Identifier: MIT
// The error box: its title, its text as plain text with its full stop, its size on a small
// screen, and the guard that shows a failure in it.
#include "game/errors.h"
#include "testregistry.h"
#include "ui/common/errorbox.h"
#include "widgetsupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QStringList>

#include <new>
#include <stdexcept>

using zorkan::testing::ErrorBoxCatcher;

namespace {

[[noreturn]] void throwOfKind(const QString &kind)
{
    if (kind == QLatin1String("Error"))
        throw zorkan::Error::cannotCreateFile(QStringLiteral("/x/mem.cfg"));
    if (kind == QLatin1String("bad_alloc"))
        throw std::bad_alloc();
    if (kind == QLatin1String("runtime_error"))
        throw std::runtime_error("disk on fire");
    throw 42;
}

} // namespace

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxShowsTheMessageWithAFullStop()
    {
        ErrorBoxCatcher errors;
        errors.expectOne();
        zorkan::showError(nullptr, QStringLiteral("Cannot open file /x/mem.cfg"));
        QCOMPARE(errors.title, QStringLiteral("Кривель"));
        QCOMPARE(errors.text, QStringLiteral("Cannot open file /x/mem.cfg."));
    }

    void errorBoxShowsMarkupAsText()
    {
        const QString message = QStringLiteral("'<b>4</b>  &amp;' is not a valid integer value");
        QMessageBox *box = zorkan::createErrorBox(nullptr, message);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text(), message + QLatin1Char('.'));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        delete box;
    }

    // A 40 KB line of a broken file once made a box taller than the screen, OK below it.
    // whole: the box shows all of the message, else its start and "…"; either way only
    // with places to wrap added, never inside a character.
    void errorBoxFitsASmallScreen_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("whole");
        const QString huge(40 * 1024, QLatin1Char('7'));
        QTest::newRow("integer of 40 KB") << zorkan::Error::invalidInteger(huge).message() << true;
        QTest::newRow("time of 40 KB") << zorkan::Error::invalidFloat(huge).message() << true;
        QTest::newRow("path of 40 KB")
            << zorkan::Error::cannotOpenFile(QStringLiteral("/tmp/") + huge).message() << true;
        // A quoted value's line breaks are shown as one line, so its explanation shows whole.
        QTest::newRow("line breaks")
            << zorkan::Error::invalidInteger(QString(200, QLatin1Char('\n'))).message() << true;
        QTest::newRow("unbroken message of 40 KB") << huge << false;
        QTest::newRow("words of 40 KB") << QStringLiteral("слово ").repeated(7000) << false;
        QTest::newRow("lines of 40 KB") << QStringLiteral("строка\n").repeated(6000) << false;
        QTest::newRow("ten lines")
            << QStringList(10, QStringLiteral("строка")).join(QLatin1Char('\n')) << true;
        QTest::newRow("smileys of 40 KB")
            << QStringLiteral("7") + QStringLiteral("\U0001F642").repeated(10000) << false;
    }
    void errorBoxFitsASmallScreen()
    {
        QFETCH(QString, message);
        QFETCH(bool, whole);
        QMessageBox *box = zorkan::createErrorBox(nullptr, message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QSize size = box->frameGeometry().size();
        const QString shown = box->text();
        delete box;
        QVERIFY2(size.width() <= 640 && size.height() <= 480,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        const QString report = zorkan::errorReportText(message);
        const QString unwrapped = QString(shown).remove(QChar(0x200B));
        if (whole) {
            QCOMPARE(unwrapped, report);
        } else {
            QVERIFY(unwrapped.endsWith(QChar(0x2026)));
            QVERIFY(report.startsWith(unwrapped.chopped(1)));
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i].isLowSurrogate())
                QVERIFY2(i > 0 && shown[i - 1].isHighSurrogate(), qPrintable(QString::number(i)));
        }
    }

    // Whatever a handler throws ends in the guard and is shown in the error box: the
    // program's own failures with their message, the standard library's with its text,
    // anything else as unknown. The rest of the handler does not run.
    void guardShowsWhatTheWorkThrew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("the program's own") << "Error"
                                           << "Cannot create file /x/mem.cfg.";
        QTest::newRow("out of memory") << "bad_alloc"
                                       << "Out of memory.";
        QTest::newRow("the standard library's") << "runtime_error"
                                                << "disk on fire.";
        QTest::newRow("anything else") << "int"
                                       << "Unknown error.";
    }
    void guardShowsWhatTheWorkThrew()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        ErrorBoxCatcher box;
        box.expectOne();
        bool restRan = false;
        const bool ended = zorkan::guarded(nullptr, [&] {
            throwOfKind(kind);
            restRan = true;
        });
        QVERIFY(!ended);
        QVERIFY(!restRan);
        QCOMPARE(box.seen, 1);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Кривель"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Work that throws nothing runs whole and opens no box (one left open would fail the
    // test at the modal window's time limit).
    void guardRunsWorkThatThrowsNothing()
    {
        bool ran = false;
        QVERIFY(zorkan::guarded(nullptr, [&] { ran = true; }));
        QVERIFY(ran);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A notice is the same box with an information icon; an empty one shows nothing.
    void noticeIsTheBoxWithAnInformationIcon()
    {
        ErrorBoxCatcher box;
        box.expectOne();
        zorkan::showNotice(nullptr, QStringLiteral("Файл истории исправлен"));
        QCOMPARE(box.seen, 1);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QStringLiteral("Кривель"));
        QCOMPARE(box.text, QStringLiteral("Файл истории исправлен."));
        zorkan::showNotice(nullptr, QString());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(box.seen, 1);
    }
};

ZORKAN_TEST_CLASS(tst_errorbox, ErrorBoxTest)
#include "tst_errorbox.moc"
