// SPDX-License-Identifier: MIT
// The window a probe runs in.
#pragma once

#include "probe/probe.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class ProbeBoard;
class ProbeReportView;

// How long the page before a table ignores clicks on its button.
constexpr int StartGuardMs = 400;

// Runs probes in a window of its own on the game's screen, wholly inside it, with a
// board sized to fit: a page asking who is tested (the names of the probes file offered
// as they are typed), with the instruction; before each table or series an untimed page
// that says what to find, started with its button or Space; the table, whose clock runs
// only while it is shown and which shows nothing of what to find next; and the result
// page, whose "Следующий" starts the same probe for the next person. A finished probe is
// appended to the probes file (a failure is shown once a session, and the result is still
// shown); closing or Escape during a probe asks once, the board hidden while it asks, then
// abandons it with nothing stored. The main window's board, settings and exercise are
// never touched.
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

    // The window's parts, for tests.
    QLineEdit *nameBox() const { return m_nameBox; }
    QCompleter *nameCompleter() const { return m_nameCompleter; }
    // The class or group and the examiner, printed on the protocol when filled.
    QLineEdit *groupBox() const { return m_groupBox; }
    QLineEdit *examinerBox() const { return m_examinerBox; }
    QPushButton *nameDone() const { return m_nameDone; }
    QLabel *tableTitle() const { return m_tableTitle; }
    QLabel *tableDetail() const { return m_tableDetail; }
    // Takes clicks only StartGuardMs after its page shows: the last find's second click
    // of a double click must not start the next table.
    QPushButton *tableStart() const { return m_tableStart; }
    QLabel *clockText() const { return m_clockText; }
    ProbeBoard *board() const { return m_board; }
    ProbeReportView *resultView() const { return m_resultView; }
    QPushButton *saveProtocol() const { return m_saveProtocol; }
    QPushButton *nextPerson() const { return m_nextPerson; }
    QPushButton *closeButton() const { return m_closeButton; }

    zorkan::ProbeKind kind() const { return m_kind; }
    // The table being played, or none.
    const zorkan::ProbeTableRun *run() const { return m_run.get(); }
    // Whether a probe is under way: past the name page and not yet finished.
    bool underWay() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The pages, in the order of their indices.
    void buildNamePage();
    void buildTitlePage();
    void buildTablePage(QSize size);
    void buildResultPage();
    void nameConfirmed();
    void startNextPerson();
    void showTablePage();
    void startTable();
    void cellReleased(int cell);
    void tick();
    void finishProbe();
    void saveProtocolClicked();
    qint64 now() const;

    QLineEdit *m_nameBox = nullptr;
    QCompleter *m_nameCompleter = nullptr;
    QLineEdit *m_groupBox = nullptr;
    QLineEdit *m_examinerBox = nullptr;
    QPushButton *m_nameDone = nullptr;
    QLabel *m_tableTitle = nullptr;
    QLabel *m_tableDetail = nullptr;
    QPushButton *m_tableStart = nullptr;
    QLabel *m_clockText = nullptr;
    ProbeBoard *m_board = nullptr;
    ProbeReportView *m_resultView = nullptr;
    QPushButton *m_saveProtocol = nullptr;
    QPushButton *m_nextPerson = nullptr;
    QPushButton *m_closeButton = nullptr;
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
    qint64 m_titleShown = 0;
    bool m_finished = false;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
};
