// SPDX-License-Identifier: MIT
#include "appearance.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace zorkan {

namespace {

// Stands for a standard icon of a style until the icon is first needed, then for the icon the
// style gives. Only the layout direction of the request is kept, since the style and widget
// of the request may be gone by then; a style that is gone is replaced by the application's.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap icon,
                       Qt::LayoutDirection direction)
        : m_style(style), m_icon(icon), m_direction(direction)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }

    bool isNull() override { return loaded().isNull(); }

    QString key() const override { return QStringLiteral("zorkan-deferred-standard-icon"); }

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &loaded()
    {
        if (!m_loaded) {
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            QStyleOption option;
            option.direction = m_direction;
            m_iconLoaded = style->standardIcon(m_icon, &option);
            m_loaded = true;
        }
        return m_iconLoaded;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_icon;
    Qt::LayoutDirection m_direction;
    bool m_loaded = false;
    QIcon m_iconLoaded;
};

} // namespace

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLargeText(const QFont &font)
{
    // A font sized in pixels is measured at the 96 pixels an inch points are taken at.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= 18 || (font.bold() && points >= 14);
}

double textContrast(const QFont &font)
{
    return isLargeText(font) ? LargeTextContrast : TextContrast;
}

bool isDarkSurface(const QColor &surface)
{
    return contrastRatio(surface, Qt::white) > contrastRatio(surface, Qt::black);
}

QColor readableOn(const QColor &wanted, const QColor &surface, double ratio)
{
    if (contrastRatio(wanted, surface) >= ratio)
        return wanted;
    const QColor hsl = wanted.toHsl();
    const double hue = std::max(double(hsl.hslHueF()), 0.0);
    const double saturation = double(hsl.hslSaturationF());
    const bool lighter = isDarkSurface(surface);
    // In the 8 bits a channel is drawn with.
    const auto at = [&](double lightness) {
        const QColor rgb =
            QColor::fromHslF(float(hue), float(saturation), float(lightness)).toRgb();
        return QColor(rgb.red(), rgb.green(), rgb.blue(), wanted.alpha());
    };
    // A little beyond the bare figure, so that the edges of smoothed strokes, a shade
    // lighter than their middle, reach it too.
    const double aim = ratio + 0.15;
    const double furthest = lighter ? 1.0 : 0.0;
    if (contrastRatio(at(furthest), surface) < ratio)
        return lighter ? QColor(Qt::white) : QColor(Qt::black);
    // The contrast grows steadily with the distance from the wanted lightness: the least
    // distance that is enough is found by halving.
    const double target = contrastRatio(at(furthest), surface) >= aim ? aim : ratio;
    double enough = furthest;
    double tooFaint = double(hsl.lightnessF());
    for (int step = 0; step < 24; ++step) {
        const double middle = (tooFaint + enough) / 2;
        (contrastRatio(at(middle), surface) >= target ? enough : tooFaint) = middle;
    }
    return at(enough);
}

QColor tableRed(const QColor &surface, double ratio)
{
    return readableOn(QColor(200, 0, 0), surface, ratio);
}

QColor itemColour(ItemColour colour, const QColor &surface, const QColor &ink, double ratio)
{
    switch (colour) {
    case ItemColour::Red:
        return tableRed(surface, ratio);
    case ItemColour::Black:
        return isDarkSurface(surface) ? readableOn(ink, surface, ratio)
                                      : readableOn(Qt::black, surface, ratio);
    case ItemColour::Plain:
        break;
    }
    return ink;
}

QColor itemColour(ItemColour colour, const QPalette &palette, double ratio)
{
    return itemColour(colour, palette.color(QPalette::Window), palette.color(QPalette::WindowText),
                      ratio);
}

NoteColours noteColours(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    // A pale yellow slip on a light board; on a dark one a slip a little lighter than it.
    QColor fill = isDarkSurface(window) ? window.lighter(140) : QColor(255, 255, 240);
    if (fill == window)
        fill = QColor(64, 64, 64);
    fill.setAlpha(235);
    const QColor opaque(fill.red(), fill.green(), fill.blue());
    return {fill, readableOn(QColor(120, 120, 120), opaque, MarkContrast),
            readableOn(palette.color(QPalette::WindowText), opaque, TextContrast)};
}

// Drawn from zorkan.svg ahead of time (scripts/render-icons.sh) as raw pixels, 8 bits each of
// red, green, blue and alpha: at start-up Qt only copies them. Decoding PNGs instead pages in
// libpng and zlib and makes Qt list every image plugin installed.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        const QResource pixels(QStringLiteral(":/zorkan-%1.rgba").arg(size));
        const QByteArray data = pixels.uncompressedData();
        if (data.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(data.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

namespace {

// Whether the painter's device has pixels whose edges a logical pixel's edges miss.
bool fractionalScale(const QPainter &painter)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    return std::abs(ratio - std::round(ratio)) > 1e-6;
}

// A panel's bevel of `lineWidth` logical pixels, drawn on the device pixels that lie wholly
// inside the panel: light above and left, dark below and right (the other way round when
// sunken), as the styles draw it at whole scales. Pixels are counted from the window's
// corner, where the backing store's pixels start.
void drawPanelOnDevicePixels(QPainter &painter, const QStyleOptionFrame &frame,
                             const QWidget *widget)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPointF origin =
        widget ? QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) : QPointF();
    const QRectF outer((origin + frame.rect.topLeft()) * ratio, QSizeF(frame.rect.size()) * ratio);
    const int left = int(std::ceil(outer.left() - 1e-6));
    const int top = int(std::ceil(outer.top() - 1e-6));
    const int right = int(std::floor(outer.right() + 1e-6));
    const int bottom = int(std::floor(outer.bottom() + 1e-6));
    const int line = std::max(1, int(frame.lineWidth * ratio));
    if (right - left < 2 * line || bottom - top < 2 * line)
        return;
    // Back from device pixels to the painter's own coordinates.
    const auto local = [&](int x, int y, int width, int height) {
        return QRectF(QPointF(x, y) / ratio - origin, QSizeF(width, height) / ratio);
    };
    const bool sunken = frame.state & QStyle::State_Sunken;
    const QColor upper = sunken ? frame.palette.dark().color() : frame.palette.light().color();
    const QColor lower = sunken ? frame.palette.light().color() : frame.palette.dark().color();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(local(left, top, right - left, line), upper);
    painter.fillRect(local(left, top, line, bottom - top), upper);
    painter.fillRect(local(left + 1, bottom - line, right - left - 1, line), lower);
    painter.fillRect(local(right - line, top + 1, line, bottom - top - 1), lower);
    painter.restore();
}

} // namespace

} // namespace zorkan

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == CE_ShapedFrame && frame && painter && frame->frameShape == QFrame::Panel &&
        frame->lineWidth > 0 && (frame->state & (State_Sunken | State_Raised)) &&
        zorkan::fractionalScale(*painter)) {
        zorkan::drawPanelOnDevicePixels(*painter, *frame, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // As the wrapped style would: from the option if there is one, else the application's.
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new zorkan::DeferredIconEngine(baseStyle(), icon, direction));
}
