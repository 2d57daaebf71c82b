// SPDX-License-Identifier: MIT
// Where the game's windows go on the screen.
#pragma once

#include <QMargins>
#include <QPoint>

#include <optional>

class QRect;
class QScreen;
class QWidget;

namespace zorkan {

// Puts a window in the middle of the primary screen, or at its top-left corner when it
// is larger than the screen.
void centreOnPrimaryScreen(QWidget &window);

// The width of the screen the game's window opens on: the primary screen's, 1024 without
// a screen. One monitor of several is all the window can be seen on.
int openingScreenWidth();

// The screen the game is on: game's own, else the primary screen.
QScreen *screenOf(const QWidget *game);

// Moves a window not yet shown so that its frame's top-left corner is at wanted, unless its
// frame would then reach outside the available area of the game's screen: then it goes
// just inside that area (topLeftInside). Before the window is shown its frame is not
// known; the game window's frame borders stand in for its own.
void placeOnScreenOf(QWidget &window, QPoint wanted, const QWidget *game);

// placeOnScreenOf, at the middle of the game's window (of its screen without one).
void centreOnGame(QWidget &window, const QWidget *game);

// placeOnScreenOf, at the middle of the game's screen.
void centreOnScreenOf(QWidget &window, const QWidget *game);

// Where a window whose frame is at frame goes so that it lies inside area, moved no
// further than it must be. On an axis where it is larger than area, it starts where
// area starts, so its title bar and menu stay reachable.
QPoint topLeftInside(const QRect &frame, const QRect &area);

// Whether a window may place itself on the screen: not on Wayland, where the compositor
// alone places windows and a window's moves do nothing.
bool windowsMoveThemselves();

// Makes windowsMoveThemselves answer this instead of asking the platform (tests stand in
// for Wayland with false); std::nullopt asks the platform again.
void setWindowsMoveThemselves(std::optional<bool> answer);

// The borders a shown window has around it; before it is shown (or where the platform
// does not tell), the borders a window manager or compositor is likely to draw.
QMargins likelyFrameBorders(const QWidget &window);

} // namespace zorkan
