// SPDX-License-Identifier: MIT
// The parts the pages of the probe windows share: the table probes' window and the flash
// probe's full-screen one.
#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace zorkan {

// Where the settings file keeps the name last tested: both windows' name box starts with it.
constexpr char LastProbeNameKey[] = "probe/lastName";

// A label that wraps its plain text, in the interface font of pixelSize.
QLabel *wrappedLabel(const QString &text, int pixelSize, bool bold, QWidget *parent);

// A page's button: never the default merely for having the focus.
QPushButton *pageButton(const QString &text, QWidget *parent);

// The box for the tested person's name, below its caption and above the note that says
// what of a typed or pasted name was left out (hidden until then), all three on page; the
// caller lays them out in that order.
struct ProbeNameBox
{
    QLabel *caption;
    QLineEdit *box;
    QLabel *note;
};
ProbeNameBox probeNameBox(QWidget *page);

} // namespace zorkan
