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

// Reads the probes file when first shown, and shows for the chosen person and kind of
// probe their probes newest first, a chart of ЭР (Schulte) or the switching time
// (Gorbov) over them, and the chosen probe's result page, which "Сохранить протокол…"
// writes as a PDF.
class ProbesTab : public QWidget
{
    Q_OBJECT

public:
    explicit ProbesTab(const QString &probesFile, QWidget *parent = nullptr);

    QComboBox *personChoice;
    QComboBox *kindChoice;
    QListWidget *probeList;
    ProbeChart *chart;
    ProbeReportView *resultView;
    QPushButton *saveProtocol;
    QLabel *notice;

    // Reads the file, unless it was read already.
    void load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPerson();
    void showProbe();

    QString m_probesFile;
    bool m_loaded = false;
    // The chosen person's probes of the chosen kind.
    std::vector<zorkan::Probe> m_probes;
    // The indexes in m_probes of the listed probes, oldest first.
    std::vector<size_t> m_shown;
};
