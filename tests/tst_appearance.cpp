// SPDX-License-Identifier: MIT
// The application's icon, style and fonts, and what loading them costs.
#include "testregistry.h"
#include "ui/common/appearance.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QTest>

#include <array>
#include <cmath>

namespace {

// Whether an image-format plugin is mapped into this process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

QImage drawn(const QIcon &icon, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    return image;
}

} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    // First: any test before it could load the plugins this one looks for.
    void menuBarLoadsNoImagePlugin()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc/self/maps to see which libraries are loaded");
        QVERIFY(!imagePluginLoaded());
        QApplication::setStyle(new ApplicationStyle);
        QApplication::setWindowIcon(zorkan::applicationIcon());
        QMenuBar bar;
        bar.addAction(QStringLiteral("Настройки"));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(!imagePluginLoaded());
    }

    void iconHasItsThreeSizes()
    {
        const QIcon icon = zorkan::applicationIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    }

    // The raw sizes are the drawing they were rendered from, channels in their order: on
    // average no colour is further than a few steps from Qt's own rendering of the SVG.
    void iconLooksLikeItsDrawing()
    {
        const QImage raw = zorkan::applicationIcon().pixmap(QSize(64, 64)).toImage();
        const QImage drawn = QIcon(QStringLiteral(":/zorkan.svg")).pixmap(QSize(64, 64)).toImage();
        QCOMPARE(raw.size(), QSize(64, 64));
        QCOMPARE(drawn.size(), QSize(64, 64));
        const auto average = [](const QImage &image) {
            std::array<double, 4> sum{};
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    sum[0] += colour.red() * colour.alphaF();
                    sum[1] += colour.green() * colour.alphaF();
                    sum[2] += colour.blue() * colour.alphaF();
                    sum[3] += colour.alpha();
                }
            }
            for (double &channel : sum)
                channel /= image.width() * image.height();
            return sum;
        };
        const std::array<double, 4> rawAverage = average(raw);
        const std::array<double, 4> drawnAverage = average(drawn);
        for (int channel = 0; channel < 4; ++channel)
            QVERIFY2(std::abs(rawAverage[channel] - drawnAverage[channel]) < 6,
                     qPrintable(QStringLiteral("channel %1: %2 against %3")
                                    .arg(channel)
                                    .arg(rawAverage[channel])
                                    .arg(drawnAverage[channel])));
    }

    void overflowArrowIsTheWrappedStyles_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void overflowArrowIsTheWrappedStyles()
    {
        QFETCH(Qt::LayoutDirection, direction);
        auto *style = new ApplicationStyle;
        QApplication::setStyle(style);
        QStyleOption option;
        option.direction = direction;
        const auto arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QIcon deferred = style->standardIcon(arrow, &option);
        const QIcon expected = style->baseStyle()->standardIcon(arrow, &option);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), expected.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(32, 32)})
            QCOMPARE(drawn(deferred, size), drawn(expected, size));
        QCOMPARE(deferred.pixmap(QSize(16, 16), 2.0).toImage(),
                 expected.pixmap(QSize(16, 16), 2.0).toImage());
    }

    // The arrow outlives a change of style: it is then loaded from the new one.
    void overflowArrowAfterItsStyleIsGone()
    {
        QApplication::setStyle(new ApplicationStyle);
        const auto arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QIcon deferred = QApplication::style()->standardIcon(arrow);
        QApplication::setStyle(QStringLiteral("Fusion"));
        QCOMPARE(drawn(deferred, QSize(16, 16)),
                 drawn(QApplication::style()->standardIcon(arrow), QSize(16, 16)));
    }

    void otherIconsPassThrough()
    {
        auto *style = new ApplicationStyle;
        QApplication::setStyle(style);
        const auto icon = QStyle::SP_MessageBoxWarning;
        QCOMPARE(drawn(style->standardIcon(icon), QSize(32, 32)),
                 drawn(style->baseStyle()->standardIcon(icon), QSize(32, 32)));
    }

    // A font that names an installed family alone is loaded without asking fontconfig for
    // fallbacks: the family it names is the family it gets.
    void fontsNameTheFamilyTheyGet_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("interface") << zorkan::interfaceFont(24);
        QTest::newRow("interface, bold") << zorkan::interfaceFont(32, true);
        QTest::newRow("board") << zorkan::boardFont(16);
    }

    void fontsNameTheFamilyTheyGet()
    {
        QFETCH(QFont, font);
        QCOMPARE(font.families().size(), 1);
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
};

ZORKAN_TEST_CLASS(tst_appearance, AppearanceTest)
#include "tst_appearance.moc"
