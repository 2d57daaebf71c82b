// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "contact.h"
#include "ui/common/appearance.h"
#include "ui/common/fonts.h"
#include "ui/common/formcontrols.h"
#include "ui/common/screenplacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <qdrawutil.h>

UrlLabel::UrlLabel(const QString &address, QWidget *parent)
    : QLabel(address, parent), m_address(address)
{
    setCursor(Qt::PointingHandCursor);
    setColour(QColor(0, 0, 255));
}

QString UrlLabel::url() const
{
    return QStringLiteral("mailto:") + m_address;
}

void UrlLabel::setColour(const QColor &colour)
{
    QPalette colours = palette();
    // The link's blue and purple, lighter on a dark box.
    colours.setColor(QPalette::WindowText,
                     zorkan::readableOn(colour, colours.color(QPalette::Window)));
    setPalette(colours);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return QLabel::mouseReleaseEvent(event);
    QDesktopServices::openUrl(QUrl(url()));
    m_visited = true;
    setColour(QColor(128, 0, 128));
    emit linkFollowed(url());
}

namespace {

// One icon for every About box: each new QIcon would render and cache its pixmaps
// afresh, so a box opened again and again would keep growing the pixmap cache.
const QIcon &programIcon()
{
    static const QIcon *icon = [] {
        auto *holder = new QObject(qApp);
        auto *loaded = new QIcon(QStringLiteral(":/zorkan.svg"));
        // Freed with the application, while pixmaps can still be released.
        QObject::connect(holder, &QObject::destroyed, [loaded] { delete loaded; });
        return loaded;
    }();
    return *icon;
}

// A panel framed by an etched groove, a lowered bevel around a raised one: dark then light
// on the top and left, light then dark on the bottom and right. Drawn here rather than by
// the style: Adwaita, for one, draws no sunken box at all.
class EtchedPanel final : public QFrame
{
public:
    explicit EtchedPanel(QWidget *parent) : QFrame(parent)
    {
        // The groove's two pixels stay clear of the contents.
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        setLineWidth(1);
        setMidLineWidth(0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadeRect(&painter, rect(), palette(), true, lineWidth(), midLineWidth());
    }
};

} // namespace

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const QIcon &icon = programIcon();
    setWindowIcon(icon);
    setFont(zorkan::interfaceFont(11));
    setFixedSize(298, 187);
    zorkan::centreOnScreenOf(*this, owner ? owner->window() : nullptr);

    Panel1 = new EtchedPanel(this);
    Panel1->setGeometry(8, 8, 281, 137);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(24, 24, 41, 41);
    ProgramIcon->setPixmap(icon.pixmap(QSize(41, 41)));
    ProgramIcon->setScaledContents(true);

    ProductName = zorkan::placeLabel(QStringLiteral("Игра для тренировки \nпериферического зрения"),
                                     88, 16, Panel1);
    Version = zorkan::placeLabel(QStringLiteral("Зоркан 1.0"), 88, 48, Panel1);
    Comments = zorkan::placeLabel(QStringLiteral("E-mail: "), 8, 104, Panel1);
    RzURLLabel1 = new UrlLabel(QStringLiteral(ZORKAN_CONTACT_EMAIL), Panel1);
    RzURLLabel1->move(48, 104);
    RzURLLabel1->adjustSize();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 156, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

#include "moc_Unit3.cpp"
