// SPDX-License-Identifier: MIT
// What the application looks like before its first window: its icon and its style.
#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace zorkan {

// The game's icon, in the three sizes it was drawn in.
QIcon applicationIcon();

// The red of the red-black table's items, dark enough to read on a cell's light face.
QColor tableRed();

// The desktop's style (or the one the user chose with -style or QT_STYLE_OVERRIDE), with one
// change: the arrow a menu bar shows when its items do not fit is loaded when first drawn or
// measured, not when the menu bar is built. Loading an icon file without naming its format
// makes Qt open every image plugin installed, several shared libraries, to ask whether it
// reads the file: a large part of start-up, spent on an arrow the game's menu rarely needs.
class ApplicationStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace zorkan
