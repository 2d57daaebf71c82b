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

} // namespace zorkan
