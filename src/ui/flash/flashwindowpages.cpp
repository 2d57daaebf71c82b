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
    auto *page = new QWidget(pages);
    auto *outer = new QHBoxLayout(page);
    auto *inner = new QWidget(page);
    inner->setMaximumWidth(ColumnWidth);
    column = new QVBoxLayout(inner);
    outer->addWidget(inner);
    pages->addWidget(page);
    return page;
}

} // namespace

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
    nameBox = person.box;
    column->addWidget(person.caption);
    const QString last = settings.value(LastNameKey).toString();
    if (zorkan::isProbeName(last))
        nameBox->setText(last);
    column->addWidget(nameBox);
    column->addWidget(person.note);
    auto *distanceRow = new QHBoxLayout;
    distanceRow->addWidget(zorkan::wrappedLabel(QStringLiteral("Расстояние от глаз до экрана, см:"),
                                                15, false, namePage));
    distanceBox = new QSpinBox(namePage);
    distanceBox->setRange(20, 200);
    distanceBox->setValue(std::clamp(
        settings.value(DistanceKey, int(zorkan::DefaultViewingDistanceCm)).toInt(), 20, 200));
    distanceRow->addWidget(distanceBox);
    column->addLayout(distanceRow);
    auto *widthRow = new QHBoxLayout;
    widthLabel = zorkan::wrappedLabel(QStringLiteral("Экран не сообщает свой размер. Ширина его "
                                                     "изображения, см:"),
                                      15, false, namePage);
    widthRow->addWidget(widthLabel);
    widthBox = new QDoubleSpinBox(namePage);
    widthBox->setRange(zorkan::MinScreenWidthCm, zorkan::MaxScreenWidthCm);
    widthBox->setDecimals(1);
    widthBox->setValue(settings.value(ScreenWidthKey, 34.5).toDouble());
    widthRow->addWidget(widthBox);
    column->addLayout(widthRow);
    const double reportedCm = screen.physicalSize().width() / 10;
    if (zorkan::isPlausibleScreenWidth(reportedCm, screen.geometry().width())) {
        m_screenWidthCm = reportedCm;
        widthLabel->hide();
        widthBox->hide();
    }
    nameDone = zorkan::pageButton(QStringLiteral("Далее"), namePage);
    nameDone->setDefault(true);
    column->addWidget(nameDone, 0, Qt::AlignRight);
    column->addStretch();
    const auto nameChanged = [this] {
        nameDone->setEnabled(zorkan::isProbeName(nameBox->text().trimmed()));
    };
    connect(nameBox, &QLineEdit::textChanged, this, nameChanged);
    nameChanged();
    connect(nameDone, &QPushButton::clicked, this, &FlashWindow::nameConfirmed);
}

void FlashWindow::buildRefusedPage()
{
    QVBoxLayout *column = nullptr;
    // The check refused the screen.
    QWidget *refusedPage = columnPage(m_pages, column);
    column->addStretch();
    column->addWidget(
        zorkan::wrappedLabel(QStringLiteral("Экран не прошёл проверку"), 22, true, refusedPage));
    checkText = zorkan::wrappedLabel({}, 15, false, refusedPage);
    column->addWidget(checkText);
    column->addWidget(zorkan::wrappedLabel(
        QStringLiteral("Можно пройти пробу без проверки времени: показы отмерят часы "
                       "программы, а результат будет помечен «без проверки времени» и не "
                       "сравнится с проверенными."),
        15, false, refusedPage));
    auto *refusedButtons = new QHBoxLayout;
    refusedButtons->addStretch();
    untimedButton = zorkan::pageButton(QStringLiteral("Без проверки времени"), refusedPage);
    refusedClose = zorkan::pageButton(QStringLiteral("Закрыть"), refusedPage);
    refusedButtons->addWidget(untimedButton);
    refusedButtons->addWidget(refusedClose);
    column->addLayout(refusedButtons);
    column->addStretch();
    connect(untimedButton, &QPushButton::clicked, this, [this] { startRun(false); });
    connect(refusedClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FlashWindow::buildSubtestPage()
{
    QVBoxLayout *column = nullptr;
    // Before each subtest: untimed, started with its button or Space.
    QWidget *subtestPage = columnPage(m_pages, column);
    column->addStretch();
    subtestTitle = zorkan::wrappedLabel({}, 22, true, subtestPage);
    column->addWidget(subtestTitle);
    subtestText = zorkan::wrappedLabel({}, 15, false, subtestPage);
    column->addWidget(subtestText);
    subtestStart = zorkan::pageButton(QStringLiteral("Начать"), subtestPage);
    subtestStart->setFocusPolicy(Qt::NoFocus);
    column->addWidget(subtestStart, 0, Qt::AlignCenter);
    column->addStretch();
    connect(subtestStart, &QPushButton::clicked, this, &FlashWindow::startSubtest);
}

void FlashWindow::buildFieldAndResultPages()
{
    field = new FlashField(m_pages);
    m_pages->addWidget(field);
    field->onCentre = [this](int item) {
        centreAnswered(item);
    };
    field->onDirection = [this](int direction) {
        directionAnswered(direction);
    };

    auto *resultPage = new QWidget(m_pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    resultView = new FlashReportView(resultPage);
    // Space went on from every page before: here it must not press a button unasked.
    resultView->setFocusPolicy(Qt::StrongFocus);
    resultLayout->addWidget(resultView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    saveProtocol = zorkan::pageButton(QStringLiteral("Сохранить протокол…"), resultPage);
    closeButton = zorkan::pageButton(QStringLiteral("Закрыть"), resultPage);
    buttons->addWidget(saveProtocol);
    buttons->addWidget(closeButton);
    resultLayout->addLayout(buttons);
    connect(saveProtocol, &QPushButton::clicked, this, &FlashWindow::saveProtocolClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_pages->addWidget(resultPage);
}
