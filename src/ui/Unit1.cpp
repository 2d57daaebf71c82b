// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Options.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "game/errors.h"
#include "game/numbertext.h"
#include "probe/probemenu.h"
#include "record/recordfile.h"
#include "record/recordformat.h"
#include "statistics/statisticsdialog.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"
#include "ui/common/screenplacement.h"
#include "ui/mainwindow/aftergameword.h"
#include "ui/mainwindow/exercisemenu.h"
#include "ui/mainwindow/fixationdot.h"
#include "ui/mainwindow/statuslabel.h"
#include "ui/mainwindow/timebox.h"
#include "ui/mainwindow/topstrip.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int TickMilliseconds = 100;

} // namespace

TForm1::TForm1(int screenWidth, const QString &recordFile, QWidget *parent)
    : QMainWindow(parent), m_game(*this)
{
    m_monotonic.start();
    buildComponents();

    m_game.setDefaults(screenWidth, recordFile);
    try {
        zorkan::loadRecordAtStartup(m_game, *this);
    } catch (const zorkan::Error &error) {
        m_startupError = error.message();
    }

    createCells();
    LayoutCells();
    showExercise(ExerciseBest::Kept);
    // FormActivate also sizes the board's font from cell 1, so it is set once, there.
    FormActivate();
}

TForm1::~TForm1() = default;

void TForm1::buildComponents()
{
    setWindowTitle(QStringLiteral("Зоркан"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto *client = new QWidget(this);
    auto *stack = new QVBoxLayout(client);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The window fits its content and the user cannot drag its size.
    stack->setSizeConstraint(QLayout::SetFixedSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setCentralWidget(client);

    MP = new QFrame(client);
    MP->setObjectName(QStringLiteral("MP"));
    MP->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MP->setLineWidth(1);
    MP->setFont(zorkan::boardFont(16));
    MP->setAccessibleName(QStringLiteral("Поле"));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu keeps the desktop's own font, not the window's bold one.
    QFont menuFont = QApplication::font();
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    MainMenu1->setFont(menuFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMilliseconds);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(StatusLineHeight);
    StatusBar1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_statusLabel = new StatusLabel(StatusBar1);
    StatusBar1->addWidget(m_statusLabel, 1);

    m_strip = new TopStrip(client);
    Panel1 = m_strip;
    Label1 = m_strip->indicator();
    setIndicatorColour(zorkan::ItemColour::Plain);
    Button1 = m_strip->start();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Edit1 = m_strip->clock();

    fixationDot = new FixationDot(MP);
    afterGameWord = new AfterGameWord(client);

    setupActions();

    stack->addWidget(Panel1);
    stack->addWidget(StatusBar1);
    // A board narrower than the menu bar, the strip or the status line sits in the middle.
    stack->addWidget(MP, 0, Qt::AlignHCenter);
    // Last, so that no child measures text in it on the way: FormActivate resizes it before
    // anything is drawn, and every font loaded costs start-up time and memory.
    setFont(zorkan::interfaceFont(16, true));
}

void TForm1::setupActions()
{
    // Each top item has an underlined letter: Alt and the letter open it.
    N1 = MainMenu1->addAction(QStringLiteral("&Настройки"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(Qt::Key_F2);
    connect(N1, &QAction::triggered, this, &TForm1::N1Click);

    N2 = MainMenu1->addAction(QStringLiteral("&О программе"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);

    N3 = MainMenu1->addAction(QStringLiteral("&Статистика"));
    N3->setObjectName(QStringLiteral("N3"));
    N3->setShortcut(Qt::Key_F3);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);

    N4 = new ExerciseMenu(MainMenu1);
    MainMenu1->addMenu(N4);
    N4->onChosen = [this](const zorkan::Exercise &exercise) {
        zorkan::guarded(this, [this, &exercise] { chooseExercise(exercise); });
    };
    zorkan::addProbeMenu(*this);

    // F10 enters the menu bar as a lone Alt does: the first item lit, the arrows to move,
    // Enter or Down to open, Escape to leave.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] {
        MainMenu1->setFocus(Qt::MenuBarFocusReason);
        MainMenu1->setActiveAction(N1);
    });
}

QString TForm1::statusText() const
{
    return m_statusLabel->fullText();
}

void TForm1::LoadRecord()
{
    zorkan::LoadRecord(m_game, *this);
}

void TForm1::SaveRecord()
{
    zorkan::SaveRecord(m_game, *this);
}

void TForm1::createCells()
{
    for (int k = 1; k <= m_game.CellCount; ++k) {
        auto *cell = new TFr(k, MP);
        connect(cell, &TFr::released, this, &TForm1::cellReleased);
        connect(cell, &TFr::stepped, this, &TForm1::stepKeyboardFocus);
        cell->show();
        Cells[k] = cell;
    }
    takeKeyboardFocus();
}

void TForm1::Recreate()
{
    // One repaint for the whole new board instead of one per cell.
    MP->setUpdatesEnabled(false);
    afterGameWord->hide();
    createCells();
    LayoutCells();
    // A new board size has its own best time, and may be too large for letters.
    showExercise(ExerciseBest::ReadAgain);
    MP->setUpdatesEnabled(true);
}

std::exception_ptr TForm1::applyBoardSettings(const BoardSettings &settings)
{
    const int oldCellCount = m_game.CellCount;
    m_game.CellWidth = settings.cellWidth;
    m_game.CellHeight = settings.cellHeight;
    m_game.Columns = settings.columns;
    m_game.Rows = settings.rows;

    LayoutCells();
    // The new board is blank: the game on the old one ends, its clock stopped, and no
    // click can finish it into the history.
    Timer1->stop();
    // The player's choice holds for this session even when it cannot be stored: a board
    // half rebuilt would not match its own fields, and a disk that keeps failing would
    // otherwise lock the board.
    std::exception_ptr saveFailure;
    try {
        SaveRecord();
    } catch (...) {
        saveFailure = std::current_exception();
    }
    // The re-read in SaveRecord has replaced CellCount already: the old board's count is
    // the one from before.
    destroyCells(oldCellCount);
    m_game.CellCount = m_game.Columns * m_game.Rows;
    Recreate();
    FormActivate();
    return saveFailure;
}

void TForm1::destroyCells(int count)
{
    for (int k = 1; k <= count; ++k) {
        delete Cells[k].data();
        Cells[k] = nullptr;
    }
}

void TForm1::LayoutCells()
{
    const zorkan::Game &board = m_game;
    int right = 0;
    int bottom = 0;
    for (int k = 1; k <= board.CellCount; ++k) {
        TFr *cell = Cells[k];
        if (!cell)
            continue;
        const int left = (k - 1) % board.Columns * board.CellWidth + 1;
        const int top = (k - 1) / board.Columns * board.CellHeight + 1;
        cell->P->resize(board.CellWidth, board.CellHeight);
        cell->setGeometry(left, top, board.CellWidth, board.CellHeight);
        right = std::max(right, left + board.CellWidth);
        bottom = std::max(bottom, top + board.CellHeight);
    }
    m_cellsExtent = QSize(right + 1, bottom + 1);
    fitBoardOnScreen(Panel1->height());
}

void TForm1::FormActivate()
{
    const int cellWidth = Cells[1]->P->width();
    const int cellHeight = Cells[1]->P->height();

    setFont(zorkan::withPointSize(font(), 10));
    // Half the cell height in points, unless the board's largest number is then wider than a
    // cell narrower than it is high. Square and wide cells always hold it at that size. The
    // indicator and the time box go by the height alone: the time box fits its own text.
    const int boardPoints = cellHeight / 2;
    QFont boardFont = zorkan::withPointSize(MP->font(), boardPoints);
    if (cellWidth < cellHeight) {
        boardFont = zorkan::fittingPointSize(boardFont, zorkan::integerText(m_game.CellCount),
                                             Cells[1]->P->contentsRect().width(), *MP);
    }
    MP->setFont(boardFont);

    // START, the indicator and the time box grow with the cells, the indicator's type no
    // smaller than the status line's.
    const int stripHeight = m_strip->growParts(QSize(cellWidth, cellHeight), font().pointSize(),
                                               othersWidth(), m_game.CellCount, letters());
    // The strip grows with the cells, and takes room from the board on a screen that
    // limits it.
    fitBoardOnScreen(stripHeight);
    layoutStrip();

    Panel1->setFixedHeight(stripHeight);
}

void TForm1::Button1Click()
{
    m_tickFailureShown = false;
    afterGameWord->hide();
    zorkan::guarded(this, [this] { m_game.start(); });
}

void TForm1::Timer1Timer()
{
    try {
        m_game.tick();
    } catch (...) {
        if (m_tickFailureShown)
            return;
        m_tickFailureShown = true;
        zorkan::showCurrentException(this);
    }
}

void TForm1::cellReleased(int slot)
{
    zorkan::guarded(this, [this, slot] { m_game.release(slot); });
}

void TForm1::N1Click()
{
    zorkan::guarded(this, [this] {
        auto *dialog = new TForm3(*this);
        // Nothing reads a closed dialog; it gives its memory back when it closes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        FormActivate();
        dialog->exec();
    });
}

void TForm1::N2Click()
{
    zorkan::guarded(this, [this] {
        auto *box = new TAboutBox(this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->exec();
    });
}

void TForm1::N3Click()
{
    zorkan::guarded(this, [this] {
        StatisticsDialog dialog(m_history.historyFile(), {m_game.Columns, m_game.Rows}, this,
                                m_settingsFile, m_game.exercise());
        zorkan::centreOnGame(dialog, this);
        dialog.exec();
        // The history may have been cleared: the exercise's best with it.
        showExercise(ExerciseBest::ReadAgain);
    });
}

QString TForm1::timeText() const
{
    return Edit1->text();
}

void TForm1::setTimeText(const QString &text)
{
    Edit1->setText(text);
}

void TForm1::setIndicatorText(const QString &text)
{
    Label1->setText(text);
    Label1->adjustSize();
    nameIndicator();
}

void TForm1::startClock()
{
    Timer1->start();
}

void TForm1::stopClock()
{
    Timer1->stop();
}

bool TForm1::clockRunning() const
{
    return Timer1->isActive();
}

qint64 TForm1::monotonicMilliseconds() const
{
    return m_monotonicClock ? m_monotonicClock() : m_monotonic.elapsed();
}

QString TForm1::cellCaption(int cell) const
{
    return Cells[cell] ? Cells[cell]->P->text() : QString();
}

void TForm1::setCellCaption(int cell, const QString &text)
{
    if (Cells[cell])
        Cells[cell]->setCaption(text);
}

void TForm1::setStatusText(const QString &text)
{
    m_recordStatus = text;
    showStatus();
}

void TForm1::refreshRecord()
{
    zorkan::refreshRecord(m_game, *this);
}

void TForm1::openNewRecordDialog()
{
    auto *dialog = new TForm4(*this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelled, the new time is still the one to beat this session: the status line says
    // so, or a slower game that earns nothing would puzzle the player. Nobody typed a name
    // for it, so it is not credited to the name the box was preset with.
    if (dialog->exec() != QDialog::Accepted) {
        m_game.RecordName = zorkan::anonymousRecordName();
        setStatusText(zorkan::recordStatusText(m_game));
    }
}

#include "moc_Unit1.cpp"
