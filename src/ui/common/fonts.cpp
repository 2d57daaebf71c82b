// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace zorkan {

namespace {

const QString InterfaceFamily = QStringLiteral("MS Sans Serif");
const QString BoardFamily = QStringLiteral("Estrangelo Edessa");

// Liberation Sans keeps the narrow widths the dialogs' fixed layouts were made for; DejaVu
// Sans, wider, comes next. The board's numbers are half the cell height in points; only a
// narrow face fits "100" into a square cell at that size.
QStringList interfaceCandidates()
{
    return {InterfaceFamily, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Noto Sans")};
}

QStringList boardCandidates()
{
    QStringList candidates = interfaceCandidates();
    candidates.replace(0, QStringLiteral("Liberation Sans Narrow"));
    candidates.prepend(BoardFamily);
    return candidates;
}

// The first installed family of the candidates, named alone. A font that names a missing
// family, or several, makes Qt ask fontconfig for a fallback list per script as soon as it is
// measured, the most expensive step of loading a font; one installed family asks only when a
// character is missing from it. Without any candidate, fontconfig chooses.
QString installedFamily(const QStringList &candidates)
{
    QStringList installed = QFontDatabase::families();
    // A family that two foundries provide is listed once for each, as "Family [Foundry]".
    for (QString &family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0);
    for (const QString &family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QStringLiteral("Sans Serif");
}

QFont namedFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont interfaceFont(int pixelSize, bool bold)
{
    static const QString family = installedFamily(interfaceCandidates());
    return namedFont(family, pixelSize, bold);
}

QFont boardFont(int pixelSize)
{
    static const QString family = installedFamily(boardCandidates());
    return namedFont(family, pixelSize, true);
}

QFont withPointSize(QFont font, int pointSize)
{
    font.setPointSize(std::max(1, pointSize));
    return font;
}

QFont fittingPointSize(QFont font, const QString &text, int width, const QPaintDevice &device)
{
    const auto advance = [&](int points) {
        return QFontMetrics(withPointSize(font, points), &device).horizontalAdvance(text);
    };
    int points = font.pointSize();
    const int wide = advance(points);
    if (wide <= width)
        return font;
    // Text widths grow nearly in step with the size: start from the proportional size and
    // correct for rounding and hinting.
    points = std::min(points - 1, points * std::max(width, 0) / wide);
    while (points > 1 && advance(points) > width)
        --points;
    while (points + 1 < font.pointSize() && advance(points + 1) <= width)
        ++points;
    return withPointSize(font, points);
}

} // namespace zorkan
