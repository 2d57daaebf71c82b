// SPDX-License-Identifier: MIT
// The settings dialog: cell size and board dimensions.
#pragma once

#include "ui/common/clickonlydialog.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// Shows the current cell size and board dimensions, offers the 6:4 and 5:5 layouts,
// keeps the boxes within their bounds as the user leaves them, and on "Применить"
// rebuilds the board blank from what the boxes show and stores the settings in the
// record file. Settings that
// cannot be stored still hold for the session; the failure is shown once.
class TForm3 : public ClickOnlyDialog
{
    Q_OBJECT

public:
    explicit TForm3(TForm1 &owner);

    QPushButton *Button1;
    QGroupBox *GroupBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button2;
    QGroupBox *GroupBox2;
    QLineEdit *Edit3;
    QLabel *Label3;
    QLineEdit *Edit4;
    QLabel *Label4;
    QComboBox *ComboBox1;

    void FormCreate();
    void ComboBox1Change();
    // True when the key is dropped: a printable character other than a digit. Editing
    // keys and shortcuts pass; a keyboard paste is filtered to its digits before this.
    // Text pasted from the context menu is checked on leaving the box and on Apply.
    bool Edit1KeyPress(const QKeyEvent &event) const;
    bool Edit2KeyPress(const QKeyEvent &event) const;
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape closes the dialog as Отмена does; Enter stays with the boxes.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildComponents();
    // After an error box broke off a click: drops the click's late press and raises the
    // buttons again.
    void releaseInterruptedClick();

    TForm1 &m_owner;
    // Set from an error box broken off by a click until that click's press has gone by.
    bool m_droppingPress = false;
};
