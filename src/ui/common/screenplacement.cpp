// SPDX-License-Identifier: MIT
#include "screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace zorkan {

void centreOnPrimaryScreen(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(topLeftInside(frame, area));
}

int openingScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

QScreen *screenOf(const QWidget *game)
{
    QScreen *screen = game ? game->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

namespace {

// The borders the window manager draws around a shown window.
QMargins bordersOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The frame a window will have at wanted. A shown window knows its frame; a new one gets
// the borders of the game's window, which the same window manager decorates.
QRect frameAt(const QWidget &window, QPoint wanted, const QWidget *game)
{
    QMargins borders;
    if (window.isVisible())
        borders = bordersOf(window);
    else if (game && game->isVisible())
        borders = bordersOf(*game);
    return {wanted, window.size().grownBy(borders)};
}

std::optional<bool> &windowsMoveThemselvesAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

} // namespace

bool windowsMoveThemselves()
{
    if (const std::optional<bool> answer = windowsMoveThemselvesAnswer())
        return *answer;
    // "wayland", and its variants such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setWindowsMoveThemselves(std::optional<bool> answer)
{
    windowsMoveThemselvesAnswer() = answer;
}

QMargins likelyFrameBorders(const QWidget &window)
{
    const QMargins shown = bordersOf(window);
    if (window.isVisible() && !shown.isNull())
        return shown;
    // Qt's own decorations on Wayland have a 30-pixel title bar and 3-pixel borders;
    // desktops' title bars are about the style's.
    const int border = std::max(3, window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    const int titleBar = std::max(30, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return {border, titleBar + border, border, border};
}

void placeOnScreenOf(QWidget &window, QPoint wanted, const QWidget *game)
{
    const QScreen *screen = screenOf(game);
    if (!screen)
        return;
    window.move(topLeftInside(frameAt(window, wanted, game), screen->availableGeometry()));
}

void centreOnGame(QWidget &window, const QWidget *game)
{
    if (!game) {
        centreOnScreenOf(window, game);
        return;
    }
    QRect frame = frameAt(window, {}, game);
    frame.moveCenter(game->frameGeometry().center());
    placeOnScreenOf(window, frame.topLeft(), game);
}

void centreOnScreenOf(QWidget &window, const QWidget *game)
{
    const QScreen *screen = screenOf(game);
    if (!screen)
        return;
    QRect frame = frameAt(window, {}, game);
    frame.moveCenter(screen->availableGeometry().center());
    placeOnScreenOf(window, frame.topLeft(), game);
}

QPoint topLeftInside(const QRect &frame, const QRect &area)
{
    const auto along = [](int position, int size, int start, int room) {
        return size >= room ? start : std::clamp(position, start, start + room - size);
    };
    return {along(frame.x(), frame.width(), area.x(), area.width()),
            along(frame.y(), frame.height(), area.y(), area.height())};
}

} // namespace zorkan
