// SPDX-License-Identifier: MIT
// The flash probe window's pages: who is tested, the refused screen, the page before each
// subtest, the field and the result.
#include "flashwindow.h"

#include "flashfield.h"
#include "flashreportview.h"
#include "probe/probe.h"
#include "ui/common/fonts.h"
#include "ui/probe/probepageparts.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pages' text column on a large screen.
constexpr int ColumnWidth = 760;

// A page whose contents stand in a column of at most ColumnWidth in the screen's middle.
QWidget *columnPage(QStackedWidget *pages, QVBoxLayout *&column)
{
    // The page is created as a child of the stack, so Qt's ownership frees it with the window.
    // Contents that callers parent to the page move under the inner widget once they are added to
    // the column.
    auto *page = new QWidget(pages);
    auto *outer = new QHBoxLayout(page);
    auto *inner = new QWidget(page);
    // A widget at its maximum width is centred by the layout in the space left over: on a page
    // 1920 pixels wide, 580 stay free on either side of the 760-pixel column. A narrower page
    // simply gives the column all it has.
    inner->setMaximumWidth(ColumnWidth);
    column = new QVBoxLayout(inner);
    outer->addWidget(inner);
    // addWidget() appends, so the order in which pages are built fixes their indices in the stack.
    // The builders have to run in the order the header declares them.
    pages->addWidget(page);
    return page;
}

} // namespace

// Builds the first page from the saved settings and from what the screen reports about itself. It
// may already set m_screenWidthCm here; the width row stays visible only when the reported width
// is not plausible.
void FlashWindow::buildNamePage(const QSettings &settings, const QScreen &screen)
{
    QVBoxLayout *column = nullptr;
    // Who is tested, how far from the screen, and what the probe does.
    QWidget *namePage = columnPage(m_pages, column);
    column->addStretch();
    column->addWidget(zorkan::wrappedLabel(zorkan::flashTitle(), 22, true, namePage));
    column->addWidget(zorkan::wrappedLabel(
        QStringLiteral("Короткие показы, быстрее движения глаз: сколько миллисекунд нужно, "
                       "чтобы заметить фигуру в центре и цель на краю поля зрения. Три части, "
                       "в каждой сначала 3 пробных показа. Время показов — в целых кадрах "
                       "экрана; перед пробой проверяется, ровно ли экран их показывает."),
        15, false, namePage));
    column->addWidget(zorkan::wrappedLabel(zorkan::probeDisclaimer(), 13, false, namePage));
    const zorkan::ProbeNameBox person = zorkan::probeNameBox(namePage);
    m_nameBox = person.box;
    column->addWidget(person.caption);
    // A remembered name is filled in only if it passes the same isProbeName() test that enables
    // the button below, so an edited or damaged settings file cannot put an unusable name in the
    // box.
    const QString last = settings.value(zorkan::LastProbeNameKey).toString();
    if (zorkan::isProbeName(last))
        m_nameBox->setText(last);
    column->addWidget(m_nameBox);
    column->addWidget(person.note);
    auto *distanceRow = new QHBoxLayout;
    distanceRow->addWidget(zorkan::wrappedLabel(QStringLiteral("Расстояние от глаз до экрана, см:"),
                                                15, false, namePage));
    m_distanceBox = new QSpinBox(namePage);
    m_distanceBox->setRange(20, 200);
    // A missing key gives the default distance, while a value that is not a number turns into 0
    // and is raised to 20; a stored 500 comes down to 200. The clamp limits repeat those of
    // setRange() and must change together with them.
    m_distanceBox->setValue(std::clamp(
        settings.value(DistanceKey, int(zorkan::DefaultViewingDistanceCm)).toInt(), 20, 200));
    distanceRow->addWidget(m_distanceBox);
    column->addLayout(distanceRow);
    auto *widthRow = new QHBoxLayout;
    m_widthLabel = zorkan::wrappedLabel(QStringLiteral("Экран не сообщает свой размер. Ширина его "
                                                       "изображения, см:"),
                                        15, false, namePage);
    widthRow->addWidget(m_widthLabel);
    m_widthBox = new QDoubleSpinBox(namePage);
    // Range and decimals come before the value because the spin box bounds and rounds whatever it
    // is given by the settings in force at that moment.
    m_widthBox->setRange(zorkan::MinScreenWidthCm, zorkan::MaxScreenWidthCm);
    m_widthBox->setDecimals(1);
    m_widthBox->setValue(settings.value(ScreenWidthKey, 34.5).toDouble());
    widthRow->addWidget(m_widthBox);
    column->addLayout(widthRow);
    // QScreen gives its physical size in millimetres, as floating point, so 345 mm becomes 34.5 cm
    // without losing the fraction. The pixel width is passed along so that the plausibility test
    // can weigh the two against each other.
    const double reportedCm = screen.physicalSize().width() / 10;
    if (zorkan::isPlausibleScreenWidth(reportedCm, screen.geometry().width())) {
        m_screenWidthCm = reportedCm;
        // Widgets hidden explicitly stay hidden when their page is shown later, and the layout
        // gives them no room. When the test fails, this branch is skipped and m_screenWidthCm is
        // left untouched.
        m_widthLabel->hide();
        m_widthBox->hide();
    }
    m_nameDone = zorkan::pageButton(QStringLiteral("Далее"), namePage);
    m_nameDone->setDefault(true);
    column->addWidget(m_nameDone, 0, Qt::AlignRight);
    column->addStretch();
    // The name is judged without its outer spaces, so a box holding only blanks is tested as an
    // empty name.
    const auto nameChanged = [this] {
        m_nameDone->setEnabled(zorkan::isProbeName(m_nameBox->text().trimmed()));
    };
    connect(m_nameBox, &QLineEdit::textChanged, this, nameChanged);
    // The name was filled in before the signal was connected, and an empty box would have sent
    // none, so the button's first state has to be worked out by hand.
    nameChanged();
    connect(m_nameDone, &QPushButton::clicked, this, &FlashWindow::nameConfirmed);
}

void FlashWindow::buildRefusedPage()
{
    QVBoxLayout *column = nullptr;
    // The check refused the screen.
    QWidget *refusedPage = columnPage(m_pages, column);
    column->addStretch();
    column->addWidget(
        zorkan::wrappedLabel(QStringLiteral("Экран не прошёл проверку"), 22, true, refusedPage));
    // Left empty because the words depend on the outcome of the timing check; the label is kept in
    // a member so that it can be filled afterwards.
    m_checkText = zorkan::wrappedLabel({}, 15, false, refusedPage);
    column->addWidget(m_checkText);
    column->addWidget(zorkan::wrappedLabel(
        QStringLiteral("Можно пройти пробу без проверки времени: показы отмерят часы "
                       "программы, а результат будет помечен «без проверки времени» и не "
                       "сравнится с проверенными."),
        15, false, refusedPage));
    auto *refusedButtons = new QHBoxLayout;
    refusedButtons->addStretch();
    m_untimedButton = zorkan::pageButton(QStringLiteral("Без проверки времени"), refusedPage);
    m_refusedClose = zorkan::pageButton(QStringLiteral("Закрыть"), refusedPage);
    refusedButtons->addWidget(m_untimedButton);
    refusedButtons->addWidget(m_refusedClose);
    column->addLayout(refusedButtons);
    column->addStretch();
    // The lambda fixes the timed argument at false; connected directly, startRun() would take
    // clicked()'s own checked flag for it.
    connect(m_untimedButton, &QPushButton::clicked, this, [this] { startRun(false); });
    // reject() is virtual, so this runs FlashWindow's override, the same route a dialog takes on
    // Escape.
    connect(m_refusedClose, &QPushButton::clicked, this, &QDialog::reject);
}

// One page serves all the subtests: title and text start empty and are kept in members, to be set
// anew before each subtest is shown.
void FlashWindow::buildSubtestPage()
{
    QVBoxLayout *column = nullptr;
    // Before each subtest: untimed, started with its button or Space.
    QWidget *subtestPage = columnPage(m_pages, column);
    column->addStretch();
    m_subtestTitle = zorkan::wrappedLabel({}, 22, true, subtestPage);
    column->addWidget(m_subtestTitle);
    m_subtestText = zorkan::wrappedLabel({}, 15, false, subtestPage);
    column->addWidget(m_subtestText);
    m_subtestStart = zorkan::pageButton(QStringLiteral("Начать"), subtestPage);
    // A focused button would take Space for itself and click only on the key's release. Without
    // focus it leaves the key to the window's keyPressEvent(), while the mouse still works on it.
    m_subtestStart->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_subtestStart, 0, Qt::AlignCenter);
    column->addStretch();
    connect(m_subtestStart, &QPushButton::clicked, this, &FlashWindow::startSubtest);
}

// Appends two pages, the field first and the result after it; swapping them would change their
// indices. The field goes into the stack bare, without the column, so it gets the stack's whole
// area.
void FlashWindow::buildFieldAndResultPages()
{
    m_field = new FlashField(m_pages);
    m_pages->addWidget(m_field);
    // The field reports answers through callbacks that hold a plain pointer to this window, not
    // through signals, so Qt does not disconnect them by itself. The window has to outlive any
    // call the field makes.
    m_field->onCentre = [this](int item) {
        centreAnswered(item);
    };
    m_field->onDirection = [this](int direction) {
        directionAnswered(direction);
    };

    auto *resultPage = new QWidget(m_pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    m_resultView = new FlashReportView(resultPage);
    // Space went on from every page before: here it must not press a button unasked.
    m_resultView->setFocusPolicy(Qt::StrongFocus);
    // The stretch of 1 gives the report all the spare height and keeps the button row at its
    // natural size at the bottom.
    resultLayout->addWidget(m_resultView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_saveProtocol = zorkan::pageButton(QStringLiteral("Сохранить протокол…"), resultPage);
    m_closeButton = zorkan::pageButton(QStringLiteral("Закрыть"), resultPage);
    buttons->addWidget(m_saveProtocol);
    buttons->addWidget(m_closeButton);
    resultLayout->addLayout(buttons);
    connect(m_saveProtocol, &QPushButton::clicked, this, &FlashWindow::saveProtocolClicked);
    // Closing from the result ends in accept(), unlike the refused page's button, so it does not
    // pass through the overridden reject().
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_pages->addWidget(resultPage);
}
