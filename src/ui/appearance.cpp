// SPDX-License-Identifier: MIT
#include "appearance.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QStyleOption>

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

// Drawn from zorkan.svg ahead of time (scripts/render-icons.sh) as raw pixels, 8 bits each of
// red, green, blue and alpha: at start-up Qt only copies them. Decoding PNGs instead pages in
// libpng and zlib and makes Qt list every image plugin installed.
QColor tableRed()
{
    return QColor(200, 0, 0);
}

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

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // As the wrapped style would: from the option if there is one, else the application's.
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine(baseStyle(), icon, direction));
}

} // namespace zorkan
