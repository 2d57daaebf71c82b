// SPDX-License-Identifier: MIT
#include "probestab.h"

#include "flash/flashfigures.h"
#include "probe/probeedits.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probereport.h"
#include "probechart.h"
#include "probereportview.h"
#include "protocolsaving.h"
#include "ui/common/errorbox.h"
#include "ui/flash/flashprobespanel.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <optional>

namespace {

// The kind choice's data for the flash probes, beside the tables' ProbeKind values.
constexpr int FlashKind = -1;

// The figure the chart and the list follow for a kind of probe.
zorkan::ProbeFigureId chartFigure(zorkan::ProbeKind kind)
{
    return kind == zorkan::ProbeKind::Schulte ? zorkan::ProbeFigureId::Efficiency
                                              : zorkan::ProbeFigureId::Switching;
}

QPushButton *tabButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

// Asks which of people to export, all of them ticked at first; empty when cancelled.
QStringList chooseExported(QWidget *parent, const QStringList &people)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Экспорт проб"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(QStringLiteral("Чьи пробы записать в сводку:"), &dialog);
    layout->addWidget(label);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("exportedPeople"));
    for (const QString &person : people) {
        auto *item = new QListWidgetItem(person, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(person);
    }
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList chosen;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            chosen.append(list->item(row)->text());
    }
    return chosen;
}

} // namespace

ProbesTab::ProbesTab(const QString &probesFile, const QString &settingsFile, QWidget *parent)
    : QWidget(parent), m_probesFile(probesFile), m_settingsFile(settingsFile)
{
    m_personChoice = new QComboBox(this);
    m_personChoice->setObjectName(QStringLiteral("personChoice"));
    m_personChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_personChoice->setMinimumContentsLength(10);
    m_renamePerson = tabButton(QStringLiteral("Переименовать…"), this);
    m_renamePerson->setToolTip(QStringLiteral("Переименовать человека во всех его пробах"));
    m_kindChoice = new QComboBox(this);
    m_kindChoice->setObjectName(QStringLiteral("kindChoice"));
    m_kindChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_kindChoice->setMinimumContentsLength(10);
    for (const zorkan::ProbeKind kind : {zorkan::ProbeKind::Schulte, zorkan::ProbeKind::Gorbov}) {
        m_kindChoice->addItem(zorkan::probeTitle(kind), int(kind));
        m_kindChoice->setItemData(m_kindChoice->count() - 1, zorkan::probeTitle(kind),
                                  Qt::ToolTipRole);
    }
    m_kindChoice->addItem(zorkan::flashTitle(), FlashKind);
    m_kindChoice->setItemData(m_kindChoice->count() - 1, zorkan::flashTitle(), Qt::ToolTipRole);
    m_probeList = new QListWidget(this);
    m_probeList->setObjectName(QStringLiteral("probeList"));
    // Thousands of probes: every row the same height, so none is measured.
    m_probeList->setUniformItemSizes(true);
    // A narrow list elides its rows rather than scroll sideways; the whole row on hover.
    m_probeList->setTextElideMode(Qt::ElideRight);
    m_probeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Asked for on hover rather than set on each of thousands of rows, which costs a
    // third of the tab's building.
    m_probeList->viewport()->installEventFilter(this);
    m_chart = new ProbeChart(this);
    m_resultView = new ProbeReportView(this);
    m_deleteProbe = tabButton(QStringLiteral("Удалить…"), this);
    m_deleteProbe->setToolTip(QStringLiteral("Удалить выбранную пробу"));
    m_exportSummary = tabButton(QStringLiteral("Экспорт…"), this);
    m_exportSummary->setToolTip(QStringLiteral("Сводка проб для таблицы (CSV)"));
    m_saveProtocol = tabButton(QStringLiteral("Сохранить протокол…"), this);
    m_notice = new QLabel(this);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);

    auto *personRow = new QHBoxLayout;
    personRow->addWidget(m_personChoice, 1);
    personRow->addWidget(m_renamePerson);
    auto *left = new QVBoxLayout;
    left->addLayout(personRow);
    left->addWidget(m_kindChoice);
    left->addWidget(m_probeList, 2);
    left->addWidget(m_chart, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteProbe);
    buttons->addStretch();
    buttons->addWidget(m_exportSummary);
    buttons->addWidget(m_saveProtocol);
    auto *right = new QVBoxLayout;
    right->addWidget(m_resultView, 1);
    right->addWidget(m_notice);
    right->addLayout(buttons);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(2, 4, 2, 2);
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    m_flashPanel = new FlashProbesPanel(probesFile, this);
    m_flashPanel->hide();
    // Below the person and kind, in place of the tables' list, chart and page.
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(columns);
    whole->addWidget(m_flashPanel, 1);

    connect(m_personChoice, &QComboBox::currentIndexChanged, this, [this] { showPerson(); });
    connect(m_kindChoice, &QComboBox::currentIndexChanged, this, [this] { showPerson(); });
    connect(m_probeList, &QListWidget::currentRowChanged, this, [this] { showProbe(); });
    connect(m_renamePerson, &QPushButton::clicked, this, &ProbesTab::renameClicked);
    connect(m_deleteProbe, &QPushButton::clicked, this, &ProbesTab::deleteClicked);
    connect(m_exportSummary, &QPushButton::clicked, this, &ProbesTab::exportClicked);
    connect(m_saveProtocol, &QPushButton::clicked, this, &ProbesTab::saveProtocolClicked);
}

bool ProbesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_probeList->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const QListWidgetItem *item = m_probeList->itemAt(help->pos()))
            QToolTip::showText(help->globalPos(), item->text(), m_probeList->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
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
    reload({});
}

void ProbesTab::reload(const QString &person)
{
    m_loaded = true;
    // A long file is read by its names first, and then for one person at a time.
    const zorkan::ProbesOverview overview = zorkan::readProbesOverview(m_probesFile);
    m_notice->clear();
    std::set<QString> flashPeople = m_flashPanel->load();
    if (!overview.opened)
        m_notice->setText(QStringLiteral("Файл проб не удалось прочитать."));
    else if (!overview.latest && flashPeople.empty())
        m_notice->setText(QStringLiteral("Проб ещё нет: их проводят из меню «Проба»."));
    m_notice->setVisible(!m_notice->text().isEmpty());
    std::set<QString> people = overview.people;
    people.merge(flashPeople);
    const QSignalBlocker blocker(m_personChoice);
    m_personChoice->clear();
    for (const QString &name : people) {
        m_personChoice->addItem(name);
        m_personChoice->setItemData(m_personChoice->count() - 1, name, Qt::ToolTipRole);
    }
    m_renamePerson->setEnabled(!people.empty());
    m_exportSummary->setEnabled(!people.empty());
    if (!person.isEmpty() && people.count(person)) {
        m_personChoice->setCurrentText(person);
    } else if (overview.latest) {
        // The person and kind of the latest probe.
        m_personChoice->setCurrentText(overview.latest->name);
        const QSignalBlocker kindBlocker(m_kindChoice);
        m_kindChoice->setCurrentIndex(m_kindChoice->findData(int(overview.latest->kind)));
    } else if (!m_flashPanel->probes().empty()) {
        m_personChoice->setCurrentText(m_flashPanel->probes().back().name);
        const QSignalBlocker kindBlocker(m_kindChoice);
        m_kindChoice->setCurrentIndex(m_kindChoice->findData(FlashKind));
    }
    showPerson();
}

void ProbesTab::showPerson()
{
    const QString person = m_personChoice->currentText();
    const bool flash = m_kindChoice->currentData().toInt() == FlashKind;
    showFlash(flash);
    if (flash) {
        m_flashPanel->showPerson(person);
        return;
    }
    const auto kind = zorkan::ProbeKind(m_kindChoice->currentData().toInt());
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
    const QSignalBlocker blocker(m_probeList);
    m_probeList->clear();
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
    m_probeList->addItems(rows);
    m_chart->setValues(kind == zorkan::ProbeKind::Schulte
                           ? QStringLiteral("ЭР, сек.")
                           : QStringLiteral("Время переключения, сек."),
                       std::move(values), -1);
    m_probeList->setCurrentRow(m_shown.empty() ? -1 : 0);
    showProbe();
}

const zorkan::Probe *ProbesTab::chosenProbe() const
{
    const std::optional<size_t> shown =
        zorkan::oldestFirstPlace(m_probeList->currentRow(), m_shown.size());
    return shown ? &m_probes[m_shown[*shown]] : nullptr;
}

void ProbesTab::showProbe()
{
    const std::optional<size_t> shown =
        zorkan::oldestFirstPlace(m_probeList->currentRow(), m_shown.size());
    m_saveProtocol->setEnabled(shown.has_value());
    m_deleteProbe->setEnabled(shown.has_value());
    m_chart->setChosen(shown ? int(*shown) : -1);
    m_resultView->setReport(shown ? zorkan::probeReport(m_probes, m_shown[*shown])
                                  : zorkan::ProbeReport());
}

void ProbesTab::renameClicked()
{
    const QString from = m_personChoice->currentText();
    if (from.isEmpty())
        return;
    bool ok = false;
    const QString to =
        QInputDialog::getText(this, QStringLiteral("Переименовать"),
                              QStringLiteral("Новое имя для всех проб «%1»:").arg(from),
                              QLineEdit::Normal, from, &ok)
            .trimmed();
    if (!ok || to == from || to.isEmpty())
        return;
    if (zorkan::guarded(this, [&] { zorkan::renameProbePerson(m_probesFile, from, to); }))
        reload(to);
}

void ProbesTab::deleteClicked()
{
    const zorkan::Probe *probe = chosenProbe();
    if (!probe)
        return;
    const auto answer =
        QMessageBox::question(this, QStringLiteral("Удалить пробу"),
                              QStringLiteral("Удалить пробу «%1» от %2? Её нельзя будет вернуть.")
                                  .arg(probe->name, zorkan::probeFinishedText(*probe)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const zorkan::Probe doomed = *probe;
    const int row = m_probeList->currentRow();
    if (zorkan::guarded(this, [&] { zorkan::deleteProbe(m_probesFile, doomed); })) {
        reload(doomed.name);
        if (m_probeList->count() > 0)
            m_probeList->setCurrentRow(std::min(row, m_probeList->count() - 1));
    }
}

void ProbesTab::exportClicked()
{
    QStringList people;
    for (int i = 0; i < m_personChoice->count(); ++i)
        people.append(m_personChoice->itemText(i));
    const QStringList chosen = chooseExported(this, people);
    if (chosen.isEmpty())
        return;
    const QDate today = QDate::currentDate();
    const QString suggested =
        QDir(zorkan::protocolFolder(m_settingsFile))
            .filePath(
                QStringLiteral("Пробы %1.csv").arg(today.toString(QStringLiteral("yyyy-MM-dd"))));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт проб"),
                                                      suggested, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    zorkan::guarded(this, [&] {
        zorkan::writeProbesSummary(
            path, zorkan::probesSummary(zorkan::readProbes(m_probesFile).probes, chosen));
    });
}

void ProbesTab::saveProtocolClicked()
{
    if (const zorkan::Probe *probe = chosenProbe())
        zorkan::saveProtocolAsked(this, m_settingsFile, *probe, m_resultView->report());
}

void ProbesTab::showFlash(bool flash)
{
    for (QWidget *part :
         {static_cast<QWidget *>(m_probeList), static_cast<QWidget *>(m_chart),
          static_cast<QWidget *>(m_resultView), static_cast<QWidget *>(m_saveProtocol),
          static_cast<QWidget *>(m_deleteProbe), static_cast<QWidget *>(m_exportSummary)})
        part->setVisible(!flash);
    m_flashPanel->setVisible(flash);
}

#include "moc_probestab.cpp"
