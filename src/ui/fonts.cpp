// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QStringList>

#include <algorithm>

namespace zorkan {

namespace {

const QString InterfaceFamily = QStringLiteral("MS Sans Serif");
const QString BoardFamily = QStringLiteral("Estrangelo Edessa");

void registerSubstitutes()
{
    static const bool registered = [] {
        // Liberation Sans keeps the narrow widths the dialogs' fixed layouts were made
        // for; DejaVu Sans, wider, is the fallback.
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("Noto Sans"), QStringLiteral("Sans Serif")};
        QFont::insertSubstitutions(InterfaceFamily, sans);
        // The board's numbers are half the cell height in points; only a narrow face fits
        // "100" into a square cell at that size.
        QFont::insertSubstitutions(BoardFamily,
                                   QStringList{QStringLiteral("Liberation Sans Narrow")} + sans);
        return true;
    }();
    Q_UNUSED(registered);
}

QFont namedFont(const QString &family, int pixelSize, bool bold)
{
    registerSubstitutes();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont interfaceFont(int pixelSize, bool bold)
{
    return namedFont(InterfaceFamily, pixelSize, bold);
}

QFont boardFont(int pixelSize)
{
    return namedFont(BoardFamily, pixelSize, true);
}

QFont withPointSize(QFont font, int pointSize)
{
    font.setPointSize(std::max(1, pointSize));
    return font;
}

} // namespace zorkan
