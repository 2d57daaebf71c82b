// SPDX-License-Identifier: MIT
// The time box looks exactly like a QLineEdit, whichever way it paints, and shows a long
// time whole.
#include "testregistry.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/timebox.h"
#include "widgetsupport.h"

#include <QLineEdit>

#include <functional>
#include <utility>
#include <vector>

using zorkan::testing::WindowFixture;

namespace {

// Sets a line edit up as the window sets up its time box.
void setUpAsTimeBox(QLineEdit *edit, const QFont &font)
{
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setAutoFillBackground(true);
}

// A time box and a plain line edit set up alike, side by side in one window.
struct SideBySide
{
    QWidget window;
    TimeBox *box = new TimeBox(QStringLiteral("0"), &window);
    QLineEdit *reference = new QLineEdit(QStringLiteral("0"), &window);

    SideBySide(int pointSize, int width)
    {
        const QFont font = zorkan::withPointSize(zorkan::interfaceFont(24), pointSize);
        setUpAsTimeBox(box, font);
        setUpAsTimeBox(reference, font);
        const int height = box->sizeHint().height();
        box->setGeometry(0, 0, width, height);
        reference->setGeometry(0, height + 10, width, height);
        window.resize(width, 2 * height + 10);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // Neither box takes the focus the window hands its first child.
        window.setFocus();
        return !box->hasFocus() && !reference->hasFocus();
    }

    void setText(const QString &text)
    {
        box->setText(text);
        reference->setText(text);
    }
};

// Activates window until its activation holds: a compositor may hand the activation back
// to the window that had it a moment later, on a late request of that window's own.
bool staysActive(QWidget &window)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            continue;
        QTest::qWait(200);
        if (window.isActiveWindow())
            return true;
    }
    return false;
}

// The runs of neighbouring columns of image, inside a rectangle, that hold dark pixels:
// one run for each separate stroke of ink.
int inkRuns(const QImage &image, const QRect &inside)
{
    int runs = 0;
    bool inRun = false;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool ink = false;
        for (int y = inside.top(); y <= inside.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 160;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

} // namespace

class TimeBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The window's time box takes the board's font at half its size: from 30-pixel cells
    // (7 points) to 1000-pixel ones (250 points).
    void looksLikeALineEdit_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("framePicture");
        QTest::newRow("start") << 10 << 85 << QStringLiteral("0") << true;
        QTest::newRow("tenths") << 10 << 85 << QStringLiteral("12,3") << true;
        QTest::newRow("point") << 10 << 85 << QStringLiteral("999.9") << true;
        QTest::newRow("smallest cells") << 7 << 30 << QStringLiteral("4,5") << true;
        QTest::newRow("largest cells") << 250 << 1000 << QStringLiteral("123,4") << true;
        QTest::newRow("Arabic separator") << 10 << 85 << QStringLiteral("12٫3") << true;
        // Too long for the box: QLineEdit scrolls it to show its end.
        QTest::newRow("too long") << 7 << 30 << QStringLiteral("12345,6") << false;
        QTest::newRow("empty") << 10 << 85 << QString() << false;
    }
    void looksLikeALineEdit()
    {
        QFETCH(int, pointSize);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, framePicture);
        SideBySide boxes(pointSize, width);
        QVERIFY(boxes.show());
        boxes.setText(text);
        const QImage drawn = boxes.box->grab().toImage();
        QCOMPARE(boxes.box->lastPaintUsedFramePicture(), framePicture);
        QCOMPARE(drawn, boxes.reference->grab().toImage());
    }

    // The frame's picture follows every change of what it shows. Each change is made to
    // one box, which is drawn, then to the other: only one of them can have the focus.
    void framePictureFollowsSizePaletteFocusAndState()
    {
        SideBySide boxes(10, 85);
        QVERIFY(boxes.show());
        boxes.setText(QStringLiteral("12,3"));
        QWidget other;
        const std::vector<std::pair<const char *, std::function<void(QLineEdit *)>>> changes{
            {"wider",
             [](QLineEdit *edit) {
                 edit->resize(120, edit->height());
             }},
            {"new colours",
             [](QLineEdit *edit) {
                 QPalette colours = edit->palette();
                 colours.setColor(QPalette::Base, QColor(255, 255, 200));
                 colours.setColor(QPalette::Text, QColor(0, 0, 160));
                 edit->setPalette(colours);
             }},
            {"focused",
             [](QLineEdit *edit) {
                 edit->setFocus();
             }},
            {"disabled",
             [](QLineEdit *edit) {
                 edit->setEnabled(false);
             }},
            {"enabled again",
             [](QLineEdit *edit) {
                 edit->setEnabled(true);
             }},
            {"window inactive",
             [&](QLineEdit *edit) {
                 if (edit != boxes.box)
                     return;
                 other.show();
                 QVERIFY2(staysActive(other), "the other window never stayed active");
             }},
        };
        for (const auto &[what, change] : changes) {
            change(boxes.box);
            const QImage drawn = boxes.box->grab().toImage();
            QVERIFY2(boxes.box->lastPaintUsedFramePicture(), what);
            change(boxes.reference);
            QVERIFY2(drawn == boxes.reference->grab().toImage(), what);
        }
    }

    // What the frame's picture cannot show is left to QLineEdit.
    void selectionAndStyleSheetAreDrawnByTheLineEdit_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("selected");
        QTest::newRow("selected text") << QString() << true;
        QTest::newRow("style sheet") << QStringLiteral("color: red") << false;
    }
    void selectionAndStyleSheetAreDrawnByTheLineEdit()
    {
        QFETCH(QString, styleSheet);
        QFETCH(bool, selected);
        SideBySide boxes(10, 85);
        QVERIFY(boxes.show());
        boxes.setText(QStringLiteral("12,3"));
        for (QLineEdit *edit : {static_cast<QLineEdit *>(boxes.box), boxes.reference}) {
            edit->setStyleSheet(styleSheet);
            if (selected)
                edit->selectAll();
        }
        const QImage drawn = boxes.box->grab().toImage();
        QVERIFY(!boxes.box->lastPaintUsedFramePicture());
        QCOMPARE(drawn, boxes.reference->grab().toImage());
    }

    // The box takes the fonts it is given before it is shown only when it needs them: when
    // shown, or when drawn without being shown. Drawn by QLineEdit (a style sheet), any font
    // it missed would show.
    void fontsGivenBeforeShowingAreTheOnesDrawn_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("never shown") << false;
    }
    void fontsGivenBeforeShowingAreTheOnesDrawn()
    {
        QFETCH(bool, shown);
        SideBySide boxes(10, 85);
        for (QLineEdit *edit : {static_cast<QLineEdit *>(boxes.box), boxes.reference}) {
            edit->setStyleSheet(QStringLiteral("color: red"));
            edit->setFont(zorkan::withPointSize(edit->font(), 20));
        }
        if (shown)
            QVERIFY(boxes.show());
        QCOMPARE(boxes.box->grab().toImage(), boxes.reference->grab().toImage());
    }

    // The real window's time box, against a line edit made like it, after some ticks.
    void windowsTimeBoxLooksLikeALineEdit()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        fixture.tickByHand(123);
        auto *reference = new QLineEdit(form.Edit1->text(), form.Panel1);
        setUpAsTimeBox(reference, form.Edit1->font());
        reference->setGeometry(form.Edit1->geometry());
        reference->show();
        const QImage drawn = form.Edit1->grab().toImage();
        QVERIFY(static_cast<TimeBox *>(form.Edit1)->lastPaintUsedFramePicture());
        QCOMPARE(drawn, reference->grab().toImage());
    }

    // The time box is as wide as a cell: a long time is drawn whole, every stroke of it.
    void clockShowsALongTimeWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("time");
        QTest::newRow("40 x 80") << 40 << 80 << "1111.1";
        QTest::newRow("30 x 30") << 30 << 30 << "11111.1";
        QTest::newRow("85 x 85, fits") << 85 << 85 << "111.1";
        QTest::newRow("85 x 85, too long") << 85 << 85 << "11111111.1";
    }
    void clockShowsALongTimeWhole()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, time);
        WindowFixture fixture;
        fixture.openOnBoard(width, height, 6, 4);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        // Across the middle of the line, each one is a stroke of its own; the point is lower.
        form.Edit1->setText(time);
        const QImage drawn = form.Edit1->grab().toImage();
        const QRect contents = form.Edit1->contentsRect();
        const QRect middle(contents.left(), contents.center().y() - 1, contents.width(), 3);
        QCOMPARE(inkRuns(drawn, middle), int(time.count(QLatin1Char('1'))));
    }
};

ZORKAN_TEST_CLASS(tst_timebox, TimeBoxTest)
#include "tst_timebox.moc"
