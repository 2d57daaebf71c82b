// SPDX-License-Identifier: MIT
#include "probestab.h"

#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probereport.h"
#include "probechart.h"
#include "probereportview.h"
#include "ui/errorbox.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

// The figure the chart and the list follow for a kind of probe.
zorkan::ProbeFigureId chartFigure(zorkan::ProbeKind kind)
{
    return kind == zorkan::ProbeKind::Schulte ? zorkan::ProbeFigureId::Efficiency
                                              : zorkan::ProbeFigureId::Switching;
}

} // namespace

ProbesTab::ProbesTab(const QString &probesFile, QWidget *parent)
    : QWidget(parent), m_probesFile(probesFile)
{
    personChoice = new QComboBox(this);
    personChoice->setObjectName(QStringLiteral("personChoice"));
    personChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    personChoice->setMinimumContentsLength(12);
    kindChoice = new QComboBox(this);
    kindChoice->setObjectName(QStringLiteral("kindChoice"));
    for (const zorkan::ProbeKind kind : {zorkan::ProbeKind::Schulte, zorkan::ProbeKind::Gorbov})
        kindChoice->addItem(zorkan::probeTitle(kind), int(kind));
    probeList = new QListWidget(this);
    probeList->setObjectName(QStringLiteral("probeList"));
    // Thousands of probes: every row the same height, so none is measured.
    probeList->setUniformItemSizes(true);
    chart = new ProbeChart(this);
    resultView = new ProbeReportView(this);
    saveProtocol = new QPushButton(QStringLiteral("Сохранить протокол…"), this);
    saveProtocol->setAutoDefault(false);
    notice = new QLabel(this);
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);

    auto *left = new QVBoxLayout;
    left->addWidget(personChoice);
    left->addWidget(kindChoice);
    left->addWidget(probeList, 2);
    left->addWidget(chart, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(resultView, 1);
    right->addWidget(notice);
    right->addWidget(saveProtocol, 0, Qt::AlignRight);
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(2, 4, 2, 2);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    connect(personChoice, &QComboBox::currentIndexChanged, this, [this] { showPerson(); });
    connect(kindChoice, &QComboBox::currentIndexChanged, this, [this] { showPerson(); });
    connect(probeList, &QListWidget::currentRowChanged, this, [this] { showProbe(); });
    connect(saveProtocol, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить протокол"), QStringLiteral("Протокол.pdf"),
            QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty())
            zorkan::guarded(this, [&] { zorkan::saveProtocolPdf(path, resultView->report()); });
    });
}

void ProbesTab::showEvent(QShowEvent *event)
{
    load();
    QWidget::showEvent(event);
}

void ProbesTab::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A long file is read by its names first, and then for one person at a time.
    const zorkan::ProbesOverview overview = zorkan::readProbesOverview(m_probesFile);
    if (!overview.opened)
        notice->setText(QStringLiteral("Файл проб не удалось прочитать."));
    else if (!overview.latest)
        notice->setText(QStringLiteral("Проб ещё нет: их проводят из меню «Проба»."));
    notice->setVisible(!notice->text().isEmpty());
    const QSignalBlocker blocker(personChoice);
    for (const QString &person : overview.people)
        personChoice->addItem(person);
    if (overview.latest) {
        // The person and kind of the latest probe.
        personChoice->setCurrentText(overview.latest->name);
        const QSignalBlocker kindBlocker(kindChoice);
        kindChoice->setCurrentIndex(kindChoice->findData(int(overview.latest->kind)));
    }
    showPerson();
}

void ProbesTab::showPerson()
{
    const QString person = personChoice->currentText();
    const auto kind = zorkan::ProbeKind(kindChoice->currentData().toInt());
    const zorkan::ProbeFigureId figure = chartFigure(kind);
    m_shown.clear();
    m_probes = person.isEmpty() ? std::vector<zorkan::Probe>()
                                : zorkan::readProbesOf(m_probesFile, person, kind).probes;
    std::vector<double> values;
    for (size_t i = 0; i < m_probes.size(); ++i) {
        if (m_probes[i].name == person && m_probes[i].kind == kind) {
            m_shown.push_back(i);
            values.push_back(zorkan::probeFigure(m_probes[i], figure));
        }
    }
    const QSignalBlocker blocker(probeList);
    probeList->clear();
    // Added in one go: item by item, thousands of rows cost a layout each.
    QStringList rows;
    rows.reserve(qsizetype(m_shown.size()));
    for (size_t row = m_shown.size(); row-- > 0;) {
        rows.append(QStringLiteral("%1   %2 %3")
                        .arg(zorkan::probeFinishedText(m_probes[m_shown[row]]),
                             kind == zorkan::ProbeKind::Schulte ? QStringLiteral("ЭР")
                                                                : QStringLiteral("переключение"),
                             zorkan::figureValueText(figure, values[row])));
    }
    probeList->addItems(rows);
    chart->setValues(kind == zorkan::ProbeKind::Schulte
                         ? QStringLiteral("ЭР, сек.")
                         : QStringLiteral("Время переключения, сек."),
                     std::move(values), -1);
    probeList->setCurrentRow(m_shown.empty() ? -1 : 0);
    showProbe();
}

void ProbesTab::showProbe()
{
    const int row = probeList->currentRow();
    const bool chosen = row >= 0 && size_t(row) < m_shown.size();
    saveProtocol->setEnabled(chosen);
    if (!chosen) {
        resultView->setReport({});
        chart->setChosen(-1);
        return;
    }
    // The list is newest first, the chart oldest first.
    const size_t shown = m_shown.size() - 1 - size_t(row);
    chart->setChosen(int(shown));
    resultView->setReport(zorkan::probeReport(m_probes, m_shown[shown]));
}

#include "moc_probestab.cpp"
