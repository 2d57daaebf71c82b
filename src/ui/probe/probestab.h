// SPDX-License-Identifier: MIT
// The statistics window's "Пробы" tab.
#pragma once

#include "probe/probe.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class ProbeChart;
class ProbeReportView;
class FlashProbesPanel;

// Reads the probes file when first shown, and shows for the chosen person and kind of
// probe their probes newest first, a chart of ЭР (Schulte) or the switching time
// (Gorbov) over them, and the chosen probe's result page, which "Сохранить протокол…"
// writes as a PDF. "Переименовать…" files all the person's probes under another name,
// "Удалить…" deletes the chosen probe after asking, each rewriting the probes file whole;
// "Экспорт…" writes a summary CSV of the people chosen. The flash probes, a kind of their
// own, are listed by a panel of theirs.
class ProbesTab : public QWidget
{
    Q_OBJECT

public:
    // settingsFile: where the protocols' folder is kept (none when empty).
    explicit ProbesTab(const QString &probesFile, const QString &settingsFile = {},
                       QWidget *parent = nullptr);

    // The tab's parts, for tests.
    QComboBox *personChoice() const { return m_personChoice; }
    QPushButton *renamePerson() const { return m_renamePerson; }
    QComboBox *kindChoice() const { return m_kindChoice; }
    QListWidget *probeList() const { return m_probeList; }
    ProbeChart *chart() const { return m_chart; }
    ProbeReportView *resultView() const { return m_resultView; }
    QPushButton *deleteProbe() const { return m_deleteProbe; }
    QPushButton *exportSummary() const { return m_exportSummary; }
    QPushButton *saveProtocol() const { return m_saveProtocol; }
    QLabel *notice() const { return m_notice; }
    FlashProbesPanel *flashPanel() const { return m_flashPanel; }

    // Reads the file, unless it was read already.
    void load();

protected:
    void showEvent(QShowEvent *event) override;
    // The list's row whole on hover, where it is elided.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads the file again, showing person (the latest probe's when empty).
    void reload(const QString &person);
    void showPerson();
    void showProbe();
    void renameClicked();
    void deleteClicked();
    void exportClicked();
    void saveProtocolClicked();
    // The probe chosen in the list, or none.
    const zorkan::Probe *chosenProbe() const;
    // Shows the flash panel in place of the tables' list, chart and page, or back.
    void showFlash(bool flash);

    QComboBox *m_personChoice = nullptr;
    QPushButton *m_renamePerson = nullptr;
    QComboBox *m_kindChoice = nullptr;
    QListWidget *m_probeList = nullptr;
    ProbeChart *m_chart = nullptr;
    ProbeReportView *m_resultView = nullptr;
    QPushButton *m_deleteProbe = nullptr;
    QPushButton *m_exportSummary = nullptr;
    QPushButton *m_saveProtocol = nullptr;
    QLabel *m_notice = nullptr;
    FlashProbesPanel *m_flashPanel = nullptr;
    QString m_probesFile;
    QString m_settingsFile;
    bool m_loaded = false;
    // The chosen person's probes of the chosen kind.
    std::vector<zorkan::Probe> m_probes;
    // The indexes in m_probes of the listed probes, oldest first.
    std::vector<size_t> m_shown;
};
