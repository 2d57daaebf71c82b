// SPDX-License-Identifier: MIT
// Helpers for tests that drive the real windows.
#pragma once

#include "ui/Options.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>

namespace zorkan::testing {

// Shows a window and waits until it is active, so that what the test types or clicks next
// reaches it. Activation itself, not only the platform's word: Qt's Wayland plugin cannot
// ask for it, and qWaitForWindowActive there waits only until the window is exposed, while
// the compositor's keyboard focus, and with it the shortcuts, comes later.
inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// The settings dialog's number boxes in the form's order: the cells' width and height,
// the columns, the rows.
inline QList<QLineEdit *> numberBoxes(const TForm3 &dialog)
{
    return {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4};
}

// Shows the settings dialog with "Другое" chosen, so that every number box takes typing,
// and waits until it is active.
inline bool showWithOtherLayout(TForm3 &dialog)
{
    dialog.ComboBox1->setCurrentText(QStringLiteral("Другое"));
    return showActive(dialog);
}

// Closes and counts every new-record dialog that opens while it lives.
class NewRecordDialogCounter : public QObject
{
public:
    NewRecordDialogCounter() { qApp->installEventFilter(this); }
    ~NewRecordDialogCounter() override { qApp->removeEventFilter(this); }
    int opened = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *dialog = qobject_cast<TForm4 *>(watched);
            dialog && event->type() == QEvent::Show) {
            ++opened;
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

// Runs act on the next modal window of type T once it is open (a dialog's exec() or an
// error box), from inside its event loop. Fails the test when none opens within a few
// seconds, and never acts for a later test than the one that asked.
template <typename T> void whenModalOpens(std::function<void(T *)> act)
{
    const auto testNow = [] {
        return QByteArray(QTest::currentTestFunction()) + '(' + QTest::currentDataTag() + ')';
    };
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act, testNow, asked = testNow()] {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        const bool sameTest = testNow() == asked;
        if (!window && sameTest && clock->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (window && sameTest) {
            act(window);
        } else if (sameTest) {
            QTest::qFail(qPrintable(QStringLiteral("waited 5 s for a modal %1 to open; none did")
                                        .arg(QString::fromLatin1(T::staticMetaObject.className()))),
                         __FILE__, __LINE__);
        }
    });
    poll->start(10);
}

// Closes the next error box or other message box, keeping what it showed.
struct ErrorBoxCatcher
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    int seen = 0;

    void expectOne()
    {
        whenModalOpens<QMessageBox>([this](QMessageBox *box) {
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            ++seen;
            box->accept();
        });
    }
};

// Chooses path in a file dialog and accepts it, as a player who types its name would.
// The dialog lists its folder on a thread of its own and then selects what it was opened
// with; on a busy machine that comes late, after a name chosen at once, so the choice is
// made again until it has held for a while. False when it never held.
inline bool chooseFile(QFileDialog *dialog, const QString &path)
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    const auto holds = [&] {
        return QFileInfo(dialog->selectedFiles().value(0)).absoluteFilePath() == wanted;
    };
    QElapsedTimer held;
    QElapsedTimer waited;
    waited.start();
    dialog->selectFile(path);
    held.start();
    while (waited.elapsed() < 5000) {
        QTest::qWait(20);
        if (!holds()) {
            dialog->selectFile(path);
            held.restart();
        } else if (held.elapsed() >= 300) {
            // accept() is the file dialog's own slot, which takes the file chosen.
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        }
    }
    return false;
}

// Types text into a widget one key at a time, any alphabet (QTest::keyClicks knows
// only ASCII).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const auto key = static_cast<int>(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Gives the window a board of columns x rows cells as the settings dialog's Apply does,
// the cells cell pixels square, or of the size the game holds where cell is 0. Returns
// why the record file could not store the board, or nothing when it did.
inline QString applyBoard(TForm1 &window, int columns, int rows, int cell = 0)
{
    const zorkan::Game &game = window.game();
    const std::exception_ptr failure = window.applyBoardSettings(
        {cell > 0 ? cell : game.CellWidth, cell > 0 ? cell : game.CellHeight, columns, rows});
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A main window on a record file and a history file in its own temporary folder.
struct WindowFixture
{
    QTemporaryDir folder;
    QString recordFile = folder.filePath(QStringLiteral("zorkan/mem.cfg"));
    QString historyFile = folder.filePath(QStringLiteral("zorkan/history.csv"));
    std::unique_ptr<TForm1> window;

    explicit WindowFixture(int desktopWidth = 1024) { open(desktopWidth); }

    void open(int desktopWidth)
    {
        window.reset();
        window = std::make_unique<TForm1>(desktopWidth, recordFile);
        window->setHistoryFile(historyFile);
    }

    // Stores a board of columns x rows cells of cellWidth x cellHeight in the record file
    // and opens a window on it, as the game started on it would be.
    void openOnBoard(int cellWidth, int cellHeight, int columns, int rows)
    {
        zorkan::Game &game = window->game();
        game.CellWidth = cellWidth;
        game.CellHeight = cellHeight;
        game.Columns = columns;
        game.Rows = rows;
        window->SaveRecord();
        open(1024);
    }

    // Shows the window and waits until it is active, so that a dialog opened next does
    // not lose the activation to it afterwards.
    bool show() { return showActive(*window); }

    TFr *cellShowing(int number) const
    {
        const QString caption = QString::number(number);
        for (int k = 1; k <= window->game().CellCount; ++k) {
            if (window->Cells[k]->P->text() == caption)
                return window->Cells[k];
        }
        return nullptr;
    }

    QPoint centreOf(const TFr *cell) const { return cell->P->rect().center(); }

    void click(TFr *cell, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(cell->P, button, {}, centreOf(cell));
    }

    // Presses on one cell and releases with the pointer over another.
    void dragRelease(TFr *from, TFr *to, Qt::MouseButton button) const
    {
        QTest::mousePress(from->P, button, {}, centreOf(from));
        const QPoint over = from->P->mapFromGlobal(to->P->mapToGlobal(centreOf(to)));
        QTest::mouseRelease(from->P, button, {}, over);
    }

    void clickStart() const { QTest::mouseClick(window->Button1, Qt::LeftButton); }

    // Stops the running clock's timer and ticks it by hand instead.
    void tickByHand(int ticks) const
    {
        window->Timer1->stop();
        for (int tick = 0; tick < ticks; ++tick)
            window->Timer1Timer();
    }

    // Clicks every number in order after START; the last one may open a dialog.
    void playToTheEnd() const
    {
        for (int number = 1; number <= window->game().CellCount; ++number)
            click(cellShowing(number));
    }
};

// The main window with a settings file beside its history, and the probes file its probe
// windows keep their probes in.
struct ProbeFilesFixture : WindowFixture
{
    QString settingsFile = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
    QString probesFile = folder.filePath(QStringLiteral("zorkan/probes.csv"));

    ProbeFilesFixture() { window->setSettingsFile(settingsFile); }

    // Types name into a probe window's name box, in place of what it held, and confirms it.
    template <typename ProbeKindWindow>
    static void enterName(ProbeKindWindow *probe, const QString &name)
    {
        probe->nameBox()->clear();
        typeText(probe->nameBox(), name);
        QTest::mouseClick(probe->nameDone(), Qt::LeftButton);
    }
};

} // namespace zorkan::testing
