// SPDX-License-Identifier: MIT
// A probe's protocol PDF reaches its file whole or not at all, and a failure says why.
#include "filesupport.h"
#include "flash/flashreport.h"
#include "flashsupport.h"
#include "game/errors.h"
#include "probe/probereport.h"
#include "probesupport.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/common/errorbox.h"
#include "ui/flash/flashreportview.h"
#include "ui/probe/probereportview.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

using zorkan::testing::errorFrom;
using zorkan::testing::fileContents;
using zorkan::testing::FileSizeLimit;
using zorkan::testing::writeFile;

namespace {

// One probe is enough here: the tests look at how the file is saved, not at what the report says.
zorkan::ProbeReport someReport()
{
    const std::vector<zorkan::Probe> probes{
        zorkan::testing::schulteProbe("Анна", {400, 420, 440, 460, 480})};
    return zorkan::probeReport(probes, 0);
}

// Saves a protocol of a table probe, or of a flash probe, at path.
void saveSomeProtocol(const QString &path, bool flash)
{
    if (!flash) {
        zorkan::saveProtocolPdf(path, someReport());
        return;
    }
    using zorkan::testing::EightReversals;
    const std::vector<zorkan::FlashProbe> probes{zorkan::testing::flashProbe(
        QStringLiteral("Анна"), EightReversals, EightReversals, EightReversals)};
    zorkan::saveFlashProtocolPdf(path, zorkan::flashReport(probes, 0));
}

// Hidden entries count too, so a leftover temporary file whose name starts with a dot would still
// show up in the comparison.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Each test works in its own temporary folder, removed when the test ends. Failing saves run
// inside errorFrom, which hands back the message as text to compare.
class ProtocolFileTest : public QObject
{
    Q_OBJECT

private slots:
    void protocolReplacesAnEarlierOneWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("протокол.pdf"));
        // The old content is no PDF, so the header check below can pass only if the file was
        // really replaced.
        QVERIFY(writeFile(path, "an earlier protocol"));
        zorkan::saveProtocolPdf(path, someReport());
        const QByteArray pdf = fileContents(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        // The end marker shows that the tail was written as well; trimmed() drops a line break
        // that may follow it.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("протокол.pdf")});
    }

    // The earlier protocol stays byte for byte, nothing half-written is left beside it,
    // and the message gives the reason.
    void failedSaveLeavesTheEarlierProtocolAndSaysWhy_data()
    {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("reason");
        // Two kinds of probe times two failures make four rows, with names such as "flash probe,
        // disk full".
        for (const bool flash : {false, true}) {
            const char *kind = flash ? "flash probe, " : "tables, ";
            QTest::addRow("%sdisk full", kind) << flash << true << "на диске нет места";
            QTest::addRow("%sfolder that refuses files", kind)
                << flash << false << "нет прав на запись в папку";
        }
    }
    void failedSaveLeavesTheEarlierProtocolAndSaysWhy()
    {
        QFETCH(bool, flash);
        QFETCH(bool, diskFull);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // Not const, because the branch for a folder that refuses files points it elsewhere.
        QString path = folder.filePath(QStringLiteral("протокол.pdf"));
        // These 35 bytes are both the content that must survive and, by their size, the limit put
        // on the new file.
        const QByteArray earlier = "%PDF-1.4 an earlier protocol\n%%EOF\n";
        // Optional, so that the limit outlives the branch that sets it and can be lifted by hand
        // after the save.
        std::optional<FileSizeLimit> full;
        if (diskFull) {
            QVERIFY(writeFile(path, earlier));
            // Room for the start of the new file only.
            full.emplace(earlier.size());
            QVERIFY(full->active());
        } else {
            // Even root may create no file here.
            if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir())
                QSKIP("needs /sys");
            path = QStringLiteral("/sys/протокол.pdf");
        }
        // Word joiners (U+2060) are taken out of the message, so that the expected text can be
        // written without them.
        const QString error =
            errorFrom([&] { saveSomeProtocol(path, flash); }).remove(QChar(0x2060));
        // Lifted before the checks, so that nothing they write is held to 35 bytes.
        full.reset();
        QCOMPARE(error, QStringLiteral("Не удалось сохранить протокол в %1: %2")
                            .arg(zorkan::quotedPath(path), reason));
        if (diskFull) {
            QCOMPARE(fileContents(path), earlier);
            QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("протокол.pdf")});
        } else {
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    // The error box wraps the message at blanks, never inside the quoted path.
    void quotedPathIsNotBrokenInTheErrorBox()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Протоколы/2026/Анна.pdf"));
        // Makes a folder named Анна.pdf at the very path of the protocol, so the save has to fail
        // and yield a message with a long path.
        QVERIFY(QDir().mkpath(path));
        const QString error = errorFrom([&] { zorkan::saveProtocolPdf(path, someReport()); });
        // With no parent window to own the box, the test must delete it itself.
        std::unique_ptr<QMessageBox> box(zorkan::createErrorBox(nullptr, error));
        const QString text = box->text();
        // Works on a copy, since remove() changes the string in place and the break search below
        // needs the joiners still there.
        QVERIFY(QString(text).remove(QChar(0x2060)).contains(path));
        // The path is absolute, so the first slash in the message opens it. Adding 4, the length
        // of ".pdf", puts the end just past its last character.
        const qsizetype start = text.indexOf(QLatin1Char('/'));
        const qsizetype end = text.indexOf(QStringLiteral(".pdf")) + 4;
        // Line boundaries are the places where text may wrap. With a path from 10 to 40, a break
        // at 10 or 40 passes and one at 25 fails.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary())
            QVERIFY2(at <= start || at >= end, qPrintable(text.left(at)));
    }
};

ZORKAN_TEST_CLASS(tst_protocolfile, ProtocolFileTest)
#include "tst_protocolfile.moc"
