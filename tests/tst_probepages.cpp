// SPDX-License-Identifier: MIT
// What the probes' pages show: every line of the result page as drawn, the chart's ring
// on the chosen probe, and the statistics tab's word when there is nothing to list.
#include "filesupport.h"
#include "probe/probefile.h"
#include "probe/probereport.h"
#include "probesupport.h"
#include "testregistry.h"
#include "ui/probe/probechart.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"
#include "ui/statistics/statisticsdialog.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

namespace {

// A paint device that keeps the text drawn on it: what a page says, whatever its layout.
class PageText : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    // Everything drawn, run together without blanks, so that a wrapped line still reads
    // as its text.
    QString said() const { return withoutBlanks(m_engine.texts.join(QString())); }
    static QString withoutBlanks(QString text)
    {
        return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 2000;
        case PdmHeight:
            return 3000;
        case PdmWidthMM:
            return 529;
        case PdmHeightMM:
            return 794;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        // Lines, rectangles and ellipses all come down to polygons.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};

// The centre of the ring drawn around the chosen probe; none when no pixel has its ink.
std::optional<QPointF> ringCentre(const QImage &chart)
{
    double x = 0;
    double y = 0;
    int count = 0;
    for (int row = 0; row < chart.height(); ++row) {
        for (int column = 0; column < chart.width(); ++column) {
            const QColor pixel = chart.pixelColor(column, row);
            if (pixel.red() > 150 && pixel.green() < 110 && pixel.blue() < 60) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    if (count == 0)
        return std::nullopt;
    return QPointF(x / count, y / count);
}

} // namespace

class ProbePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The page, on screen as in the PDF, says every line of the report.
    void pageDrawsEveryLine()
    {
        std::vector<zorkan::Probe> probes{
            zorkan::testing::gorbovProbe("Борис", {300, 280, 800}, 1797316867)};
        // Misses 0 1 2 of a wrong number, 3 1 1 of a wrong colour.
        probes[0].tables[0].colourMisses = 3;
        const zorkan::ProbeReport report = zorkan::probeReport(probes, 0);
        QCOMPARE(report.missesSummary, QStringLiteral("Ошибки: не тот цвет — 5, не то число — 3"));
        PageText page;
        {
            QPainter painter(&page);
            zorkan::paintProbeReport(painter, QRectF(0, 0, 2000, 3000), report);
        }
        QStringList lines{report.title, report.subtitle, report.barsTitle, report.missesSummary,
                          report.disclaimer};
        for (const zorkan::ProbeReportBar &bar : report.bars)
            lines << bar.label << bar.timeText << bar.missesText;
        for (const zorkan::ProbeReportFigure &figure : report.figures)
            lines << figure.name << figure.value << figure.reading << figure.comparison;
        const QString said = page.said();
        for (const QString &line : lines)
            QVERIFY2(said.contains(PageText::withoutBlanks(line)), qPrintable(line));
    }

    // Values over time, oldest at the left; higher is higher up. Laid out by hand: a
    // chart of 248 x 130 plots in x 40..240, y 24..124; 40 is the top of its scale.
    void chartRingsTheChosenProbe_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("the highest, second") << 1 << QPointF(40 + 200.0 / 3, 24);
        QTest::newRow("the lowest, first") << 0 << QPointF(40, 124 - 100 * 10.0 / 40);
        QTest::newRow("the last") << 3 << QPointF(240, 124 - 100 * 30.0 / 40);
    }
    void chartRingsTheChosenProbe()
    {
        QFETCH(int, chosen);
        QFETCH(QPointF, centre);
        ProbeChart chart;
        chart.resize(248, 130);
        chart.setValues(QStringLiteral("ЭР, сек."), {10, 40, 20, 30}, chosen);
        const std::optional<QPointF> ring = ringCentre(chart.grab().toImage());
        QVERIFY(ring);
        QVERIFY2(std::abs(ring->x() - centre.x()) < 2 && std::abs(ring->y() - centre.y()) < 2,
                 qPrintable(QStringLiteral("ring at %1, %2").arg(ring->x()).arg(ring->y())));
    }

    // The tab rings the probe chosen in its list, newest first, on the chart, oldest first.
    void tabRingsTheProbeChosenInTheList()
    {
        QTemporaryDir folder;
        const QString history = folder.filePath(QStringLiteral("zorkan/history.csv"));
        const QString probesFile = zorkan::probesFileBeside(history);
        for (const int t : {400, 420, 440, 460})
            zorkan::appendProbe(probesFile, zorkan::testing::schulteProbe("Анна", {t, t, t, t, t}));
        StatisticsDialog dialog(history, {6, 4}, nullptr, QString());
        auto *tab = dialog.findChild<ProbesTab *>();
        QVERIFY(tab);
        dialog.tabs()->setCurrentWidget(tab);
        dialog.show();
        QCOMPARE(tab->probeList()->count(), 4);
        const int width = tab->chart()->width();
        tab->probeList()->setCurrentRow(0);
        const std::optional<QPointF> newest = ringCentre(tab->chart()->grab().toImage());
        tab->probeList()->setCurrentRow(3);
        const std::optional<QPointF> oldest = ringCentre(tab->chart()->grab().toImage());
        QVERIFY(newest && oldest);
        QVERIFY2(
            newest->x() > width * 3 / 4 && oldest->x() < width / 4,
            qPrintable(
                QStringLiteral("%1 and %2 of %3").arg(newest->x()).arg(oldest->x()).arg(width)));
    }

    // With nothing to list, the tab says why.
    void tabSaysWhyItListsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no probes yet")
            << "missing" << QStringLiteral("Проб ещё нет: их проводят из меню «Проба».");
        QTest::newRow("a file that cannot be read")
            << "folder" << QStringLiteral("Файл проб не удалось прочитать.");
    }
    void tabSaysWhyItListsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, notice);
        QTemporaryDir folder;
        const QString history = folder.filePath(QStringLiteral("zorkan/history.csv"));
        if (file == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(zorkan::probesFileBeside(history)));
        StatisticsDialog dialog(history, {6, 4}, nullptr, QString());
        auto *tab = dialog.findChild<ProbesTab *>();
        QVERIFY(tab);
        tab->load();
        QCOMPARE(tab->notice()->text(), notice);
        QCOMPARE(tab->probeList()->count(), 0);
    }
};

ZORKAN_TEST_CLASS(tst_probepages, ProbePagesTest)
#include "tst_probepages.moc"
