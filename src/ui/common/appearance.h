// SPDX-License-Identifier: MIT
// What the application looks like: its icon, its style, and colours that read on any palette.
#pragma once

#include "game/exercise.h"

#include <QIcon>
#include <QProxyStyle>

class QFont;
class QPalette;

namespace zorkan {

// The game's icon, in the three sizes it was drawn in.
QIcon applicationIcon();

// Colours that stay readable on light and dark palettes alike. A colour the game has always
// used is kept wherever it reads well enough; elsewhere its lightness moves just as far as
// needed, away from the surface under it, so that its hue still says what it means. The
// figures are those of WCAG 2.1: text 4.5:1, large text and marks (dots, lines, bars) 3:1.
constexpr double TextContrast = 4.5;
constexpr double LargeTextContrast = 3.0;
constexpr double MarkContrast = 3.0;

// WCAG 2.1 relative luminance, 0 for black to 1 for white; alpha is ignored.
double relativeLuminance(const QColor &colour);
// From 1 (the same luminance) to 21 (black against white).
double contrastRatio(const QColor &one, const QColor &other);
// Text of 18 points, or 14 points bold, counts as large.
bool isLargeText(const QFont &font);
// The contrast text in this font needs.
double textContrast(const QFont &font);
// Whether text on this colour should be light.
bool isDarkSurface(const QColor &surface);

// `wanted` itself where it reaches `ratio` against `surface`; else the same hue and
// saturation with the least change of lightness that reaches it (or as near as the hue goes,
// then black or white).
QColor readableOn(const QColor &wanted, const QColor &surface, double ratio = TextContrast);

// An item's colour on a board drawn in `palette` (its window colour under, its window text
// colour for plain items). Red is the table's red, lightened on a dark board; black is black
// on a light board and the board's own ink on a dark one.
QColor itemColour(ItemColour colour, const QPalette &palette, double ratio = TextContrast);
// The same on a surface of its own, `ink` its plain items' colour.
QColor itemColour(ItemColour colour, const QColor &surface, const QColor &ink,
                  double ratio = TextContrast);

// The red of the red-black table's items on a board of this colour.
QColor tableRed(const QColor &surface, double ratio = TextContrast);

// The colours of a note drawn over the board (the word after a game): its fill, its frame
// and its text, from the palette, the text readable on the fill.
struct NoteColours
{
    QColor fill;
    QColor frame;
    QColor text;
};
NoteColours noteColours(const QPalette &palette);

// The charts of statistics and probes are drawn on their own light sheet, whatever the
// palette, with their own inks: a figure reads the same in a light or dark desktop, and
// their colours mean the same in the pictures of the README.
namespace chart {
inline const QColor Sheet(255, 255, 255);
inline const QColor Ink(32, 32, 32);   // text: 16:1 on the sheet
inline const QColor Faint(96, 96, 96); // secondary text: 6.2:1 on the sheet
inline const QColor Frame(128, 128, 128);
inline const QColor Grid(225, 225, 225); // a guide only, kept faint under the marks
} // namespace chart

} // namespace zorkan

// The desktop's style (or the one the user chose with -style or QT_STYLE_OVERRIDE), with two
// changes. Plain panels (the board's bevel, each cell's, the top strip's) are drawn on whole
// device pixels at a fractional scale factor: at 1.25 a cell's edge falls inside a pixel, and
// the neighbour drawn next would paint over its grey line. And the arrow a menu bar shows when its
// items do not fit is loaded when first drawn or measured, not when the menu bar is built. Loading
// an icon file without naming its format makes Qt open every image plugin installed, several shared
// libraries, to ask whether it reads the file: a large part of start-up, spent on an arrow the
// game's menu rarely needs.
class ApplicationStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
