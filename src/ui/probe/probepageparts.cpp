// SPDX-License-Identifier: MIT
#include "probepageparts.h"

#include "probe/probe.h"
#include "storage/namefilter.h"
#include "ui/common/fonts.h"
#include "ui/common/namevalidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorkan {

QLabel *wrappedLabel(const QString &text, int pixelSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(interfaceFont(pixelSize, bold));
    return label;
}

QPushButton *pageButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setFont(interfaceFont(15));
    return button;
}

ProbeNameBox probeNameBox(QWidget *page)
{
    QLabel *caption = wrappedLabel(QStringLiteral("Кто проходит пробу:"), 15, false, page);
    auto *box = new QLineEdit(page);
    // A screen reader names the box by its caption.
    caption->setBuddy(box);
    box->setFont(interfaceFont(15));
    // What a name may hold is kept of a paste, and a note says what was left out; blanks
    // at the ends are trimmed when the name is confirmed.
    QLabel *note = wrappedLabel(QString(), 13, false, page);
    note->setObjectName(QStringLiteral("nameNote"));
    note->hide();
    box->setValidator(new NameFilterValidator(
        [](const QString &input, int cursor) {
            return probeNamePart(input, cursor, MaxProbeNameLength);
        },
        [note](const QString &text) {
            note->setText(text);
            note->show();
        },
        box));
    return {caption, box, note};
}

} // namespace zorkan
