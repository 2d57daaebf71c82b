// SPDX-License-Identifier: MIT
// The window a probe runs in.
#pragma once

#include "probe/probe.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class ProbeBoard;
class ProbeReportView;

// Runs one probe in a window of its own on the game's screen, wholly inside it, with a
// board sized to fit: a page asking who is tested, with the instruction; before each
// table or series an untimed page started with its button or Space; the table, whose
// clock runs only while it is shown; and the result page. A finished probe is appended to
// the probes file (a failure is shown once a session, and the result is still shown);
// closing or Escape during a probe asks once, then abandons it with nothing stored. The
// main window's board, settings and exercise are never touched.
class ProbeWindow : public QDialog
{
    Q_OBJECT

public:
    // probesFile: where finished probes are kept (none when empty); settingsFile: where the
    // last name is kept (none when empty). game: the window whose screen it opens on.
    ProbeWindow(zorkan::ProbeKind kind, const QString &probesFile, const QString &settingsFile,
                QWidget *game);
    ~ProbeWindow() override;

    // The clock the tables are timed by, in milliseconds that never go back; tests set
    // their own. By default a QElapsedTimer.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    QLineEdit *nameBox;
    QPushButton *nameDone;
    QLabel *tableTitle;
    QPushButton *tableStart;
    QLabel *indicator;
    QLabel *clockText;
    ProbeBoard *board;
    ProbeReportView *resultView;
    QPushButton *saveProtocol;
    QPushButton *closeButton;

    // The table being played, or none.
    const zorkan::ProbeTableRun *run() const { return m_run.get(); }
    // Whether a probe is under way: past the name page and not yet finished.
    bool underWay() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void nameConfirmed();
    void showTablePage();
    void startTable();
    void cellReleased(int cell);
    void showNext();
    void tick();
    void finishProbe();
    void saveProtocolClicked();
    qint64 now() const;

    const zorkan::ProbeKind m_kind;
    const QString m_probesFile;
    const QString m_settingsFile;
    QStackedWidget *m_pages;
    QTimer *m_ticker;
    std::unique_ptr<zorkan::SeededDraws> m_draws;
    std::unique_ptr<zorkan::ProbeTableRun> m_run;
    zorkan::Probe m_probe;
    int m_table = 0;
    qint64 m_tableStarted = 0;
    bool m_finished = false;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
};
