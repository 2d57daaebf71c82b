// SPDX-License-Identifier: MIT
// The chart of one figure over a person's probes.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// Draws values in the order the probes were taken, oldest at the left, as a line with a
// dot per probe; the chosen one is ringed. Its scale covers the values and 0.
class ProbeChart : public QWidget
{
public:
    explicit ProbeChart(QWidget *parent = nullptr);

    // title: what is drawn, "ЭР, сек."; chosen: the index ringed, or -1.
    void setValues(const QString &title, std::vector<double> values, int chosen);
    void setChosen(int chosen);
    const std::vector<double> &values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    std::vector<double> m_values;
    int m_chosen = -1;
};
