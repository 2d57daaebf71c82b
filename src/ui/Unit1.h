// SPDX-License-Identifier: MIT
// The main window: the board, the top strip with START, the clock and the record.
#pragma once

#include "game/game.h"
#include "history/gamehistory.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <exception>
#include <functional>

class AfterGameWord;
class ExerciseMenu;
class FixationDot;
class QAction;
class QFrame;
class QLabel;
class StatusLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class TFr;
class TopStrip;

// The game's window. It holds the game (board, settings, record) and shows it: the top
// strip with the next-number indicator, START and the time box, the status line with
// the record, and the board of cells. Its size follows from the cell size and cannot be
// dragged. The rules live in zorkan::Game; the window turns clicks and ticks into calls
// on it and reports failures in the error box.
class TForm1 : public QMainWindow, private zorkan::GameView
{
    Q_OBJECT

public:
    // screenWidth, of the screen the window opens on, sets the default cell size; recordFile
    // is where the record and settings are kept.
    TForm1(int screenWidth, const QString &recordFile, QWidget *parent = nullptr);
    ~TForm1() override;

    QFrame *MP;
    QMenuBar *MainMenu1;
    QAction *N1;
    QTimer *Timer1;
    QStatusBar *StatusBar1;
    QFrame *Panel1;
    QLabel *Label1;
    QPushButton *Button1;
    QLineEdit *Edit1;
    QAction *N2;
    QAction *N3;
    // "Упражнение": the exercise and its switches.
    ExerciseMenu *N4;
    FixationDot *fixationDot;
    // The word on the game just finished, over the blank board until START.
    AfterGameWord *afterGameWord;

    // The settings, record and deal.
    zorkan::Game &game() { return m_game; }
    const zorkan::Game &game() const { return m_game; }
    // Slot k holds cell k; slot 0 is never a cell.
    std::array<QPointer<TFr>, zorkan::MaxCells + 1> Cells;

    // The status line's whole text; a long one shows elided before its time.
    QString statusText() const;
    // The record file's failure met while the window was built, if any: it is shown once
    // after the window appears, and the game starts with the defaults.
    QString startupError() const { return m_startupError; }

    // Where finished games are kept; none are kept while it is empty. The status line's
    // best time of an exercise comes from it.
    void setHistoryFile(const QString &path)
    {
        m_history.setHistoryFile(path);
        showExercise(ExerciseBest::ReadAgain);
    }
    QString historyFile() const { return m_history.historyFile(); }

    // Where the chosen exercise is kept; none is kept while it is empty. Setting it reads
    // the choice stored there.
    void setSettingsFile(const QString &path);
    QString settingsFile() const { return m_settingsFile; }
    // The player chose an exercise: unless it is the one already chosen, it is stored, a
    // running game ends as START would end it, and the board, the menu and the status line
    // show the new one.
    void chooseExercise(const zorkan::Exercise &exercise);

    // Where the moments numbers are found come from: milliseconds on a clock that never
    // goes back. By default a QElapsedTimer started with the window; tests set their own.
    void setMonotonicClock(std::function<qint64()> clock) { m_monotonicClock = std::move(clock); }

    // New board settings, as the settings dialog's boxes give them.
    struct BoardSettings
    {
        int cellWidth = 0;
        int cellHeight = 0;
        int columns = 0;
        int rows = 0;
    };
    // Applies them: the fields take them, the cells of the board as it stands take the new
    // size and places, a running game ends with its clock, the record file stores them,
    // and a blank board of Columns x Rows cells replaces the old one and lays the window
    // out. The board is rebuilt even when the record file cannot store them (the choice
    // holds for this session): that failure is returned, to be reported; a failure of
    // another step is thrown.
    std::exception_ptr applyBoardSettings(const BoardSettings &settings);

    void LoadRecord();
    // Stores the settings and record in the record file, and reads them back; the
    // new-record dialog calls it with the holder's name.
    void SaveRecord();
    // Puts the window in the middle of the primary screen, or at its top-left corner when
    // the window is larger.
    void centreOnPrimaryScreen();
    // Moves the window just enough to lie inside its screen's available area; a window
    // larger than the area starts at its top-left corner.
    void keepOnScreen();

    void Button1Click();
    void Timer1Timer();
    void N1Click();
    void N2Click();
    // Opens the statistics window on the history file.
    void N3Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A new palette (the desktop turned dark or light): the items' colours follow it.
    void changeEvent(QEvent *event) override;

private:
    // zorkan::GameView
    QString timeText() const override;
    void setTimeText(const QString &text) override;
    void setIndicatorText(const QString &text) override;
    void startClock() override;
    void stopClock() override;
    bool clockRunning() const override;
    qint64 monotonicMilliseconds() const override;
    QString cellCaption(int cell) const override;
    void setCellCaption(int cell, const QString &text) override;
    void setCellColour(int cell, zorkan::ItemColour colour) override;
    void setIndicatorColour(zorkan::ItemColour colour) override;
    void setStatusText(const QString &text) override;
    void refreshRecord() override;
    void openNewRecordDialog() override;
    void gameFinished(const zorkan::FinishedGame &game) override;
    void gameOver() override;

    // The status line's height, which the board's room on a small screen leaves it.
    static constexpr int StatusLineHeight = 19;

    void buildComponents();
    // Builds CellCount fresh blank cells; fonts and the window's size wait for
    // FormActivate.
    void Recreate();
    // Lays the window out from the cell size.
    void FormActivate();
    // Destroys cells 1..count and empties their slots.
    void destroyCells(int count);
    // The menu bar's items and the window's own shortcuts.
    void setupActions();
    // Sizes every cell and places it in rows of Columns.
    void LayoutCells();
    void createCells();
    // The window's width: that of the board, or what the menu bar with every menu, the top
    // strip and the status line need where that is more.
    int stripWidth() const;
    // What the board, the menu bar and the status line need, the strip aside.
    int othersWidth() const;
    // Sets the window's width from stripWidth, and places the time box at the strip's
    // right end and the indicator clear of START and the time box.
    void layoutStrip();
    // Whether the board shows letters, which the indicator must have room for.
    bool letters() const;
    void cellReleased(int slot);
    // The board is one stop for Tab: the cell the arrows last reached (at first cell 1)
    // takes the focus there; the others take it from the arrows only.
    void takeKeyboardFocus();
    // An arrow key on cell slot: the focus moves that many columns and rows, coming back
    // in at the opposite edge.
    void stepKeyboardFocus(int slot, int dColumns, int dRows);
    // The indicator's name for a screen reader: "Следующее: 5".
    void nameIndicator();
    // Shows the chosen exercise on the board, the menu and the status line; letters on a
    // board too large for them give way to the classic game. Reads the exercise's best
    // time from the history again, or keeps the one it has.
    enum class ExerciseBest
    {
        Kept,
        ReadAgain
    };
    void showExercise(ExerciseBest best);
    void showStatus();
    // Sizes the board to its cells, up to what the screen allows (see the definition), with
    // a top strip stripHeight pixels high.
    void fitBoardOnScreen(int stripHeight);

    zorkan::Game m_game;
    // Panel1 as what it is: the top strip with its parts.
    TopStrip *m_strip = nullptr;
    StatusLabel *m_statusLabel = nullptr;
    QString m_startupError;
    // A failing tick fails again every 100 ms; one report per game is enough.
    bool m_tickFailureShown = false;
    // Finished games kept, the exercise's best and the word after a game.
    zorkan::GameHistory m_history;
    QString m_settingsFile;
    // What the record file's code last put on the status line: shown in the plain
    // classic game only.
    QString m_recordStatus;
    // The cells and the board's bevel, of which the board shows what fits on the screen.
    QSize m_cellsExtent;
    QElapsedTimer m_monotonic;
    // The cell that is the board's stop for Tab.
    int m_keyboardCell = 1;
    std::function<qint64()> m_monotonicClock;
};
