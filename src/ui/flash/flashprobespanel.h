// SPDX-License-Identifier: MIT
// The flash probes in the statistics window's "Пробы" tab.
#pragma once

#include "flash/flashprobe.h"

#include <QString>
#include <QWidget>

#include <array>
#include <set>
#include <vector>

class QListWidget;
class QPushButton;
class FlashReportView;

// The chart of the three subtests' thresholds over a person's flash probes, oldest at the
// left: a line per subtest, a probe «без проверки времени» as a hollow dot off the lines,
// a staircase that gave up left out; the chosen probe marked.
class FlashThresholdChart : public QWidget
{
public:
    explicit FlashThresholdChart(QWidget *parent = nullptr);

    // Per probe its subtests' thresholds in ms (negative where one gave up), and whether
    // it was timed.
    struct Point
    {
        std::array<double, zorkan::FlashSubtests> ms{};
        bool timed = true;
    };
    void setPoints(std::vector<Point> points);
    void setChosen(int chosen);
    const std::vector<Point> &points() const { return m_points; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Point> m_points;
    int m_chosen = -1;
};

// Lists a person's flash probes newest first with their thresholds, the chart of them,
// and the chosen probe's result page, which "Сохранить протокол…" writes as a PDF.
class FlashProbesPanel : public QWidget
{
public:
    explicit FlashProbesPanel(const QString &probesFile, QWidget *parent = nullptr);

    // The panel's parts, for tests.
    QListWidget *probeList() const { return m_probeList; }
    FlashThresholdChart *chart() const { return m_chart; }
    FlashReportView *resultView() const { return m_resultView; }
    QPushButton *saveProtocol() const { return m_saveProtocol; }

    // Reads the probes file; the people who have flash probes.
    std::set<QString> load();
    void showPerson(const QString &person);
    const std::vector<zorkan::FlashProbe> &probes() const { return m_probes; }

private:
    void showProbe();

    QListWidget *m_probeList = nullptr;
    FlashThresholdChart *m_chart = nullptr;
    FlashReportView *m_resultView = nullptr;
    QPushButton *m_saveProtocol = nullptr;
    QString m_probesFile;
    std::vector<zorkan::FlashProbe> m_probes;
    // The indexes in m_probes of the listed probes, oldest first.
    std::vector<size_t> m_shown;
};
