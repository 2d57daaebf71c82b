// SPDX-License-Identifier: MIT
// The About box.
#pragma once

#include <QDialog>
#include <QLabel>

class QFrame;
class QPushButton;

// A link to the contact address: blue with a hand cursor, opening a "mailto:" link with
// the desktop's mail program, and purple once it has been followed.
class UrlLabel : public QLabel
{
    Q_OBJECT

public:
    UrlLabel(const QString &address, QWidget *parent);

    QString url() const;
    bool isVisited() const { return m_visited; }

signals:
    void linkFollowed(const QString &url);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setColour(const QColor &colour);

    QString m_address;
    bool m_visited = false;
};

// Says what the program is: its purpose, name and version, and how to reach its author.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *owner);

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Comments;
    UrlLabel *RzURLLabel1;
    QPushButton *OKButton;
};
