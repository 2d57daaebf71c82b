// SPDX-License-Identifier: MIT
// The new-record dialog.
#pragma once

#include "ui/common/clickonlydialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// Congratulates the player on a new record and asks for a name, preset to the current
// holder's. "Готово" or Enter stores the name with the time and the settings; "Отмена"
// or closing the window keeps the new time in memory only. The name box keeps only what
// the record file can hold, without control characters, and a note under the buttons
// says what was left out; a stored name's control characters are preset as spaces.
class TForm4 : public ClickOnlyDialog
{
    Q_OBJECT

public:
    explicit TForm4(TForm1 &owner);

    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;
    // Says what of a typed or pasted name was left out, and why; hidden until then.
    QLabel *leftOutNote;

    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNote(const QString &note);

    TForm1 &m_owner;
};
