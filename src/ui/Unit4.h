// SPDX-License-Identifier: MIT
// The new-record dialog.
#pragma once

#include "dialogparts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// Congratulates the player on a new record and asks for a name, preset to the current
// holder's. "Готово" or Enter stores the name with the time and the settings; "Отмена"
// or closing the window keeps the new time in memory only. The name box takes only
// what the record file can hold, and no control characters; a stored name's control
// characters are preset as spaces.
class TForm4 : public zorkan::ClickOnlyDialog
{
    Q_OBJECT

public:
    explicit TForm4(TForm1 &owner);

    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm1 &m_owner;
};
