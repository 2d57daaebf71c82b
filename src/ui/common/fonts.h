// SPDX-License-Identifier: MIT
// The fonts the windows are drawn in.
#pragma once

#include <QFont>

namespace zorkan {

// The windows name the classic "MS Sans Serif" and, for the board, "Estrangelo Edessa";
// Linux desktops rarely have either, so both are mapped to fonts Debian ships.
QFont interfaceFont(int pixelSize, bool bold = false);
QFont boardFont(int pixelSize);

// A copy of font at pointSize points, never below 1 so tiny cells still get a font.
QFont withPointSize(QFont font, int pointSize);

// font at its point size, or at the largest smaller one at which text is at most width
// pixels wide on device; 1 point at the least.
QFont fittingPointSize(QFont font, const QString &text, int width, const QPaintDevice &device);

} // namespace zorkan
