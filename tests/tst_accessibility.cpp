// SPDX-License-Identifier: MIT
// What a screen reader finds: the cells as buttons named by what they show, the time box,
// the indicator and the settings' boxes by their names, as QAccessible hands them out.
#include "testregistry.h"
#include "ui/Options.h"
#include "ui/mainwindow/exercisemenu.h"
#include "widgetsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

using zorkan::ExerciseKind;
using zorkan::testing::WindowFixture;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *face = accessible(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

// The cell that holds the item found place-th.
TFr *cellOfPlace(TForm1 &form, int place)
{
    for (int k = 1; k <= form.game().CellCount; ++k) {
        if (form.game().Numbers[k] == place)
            return form.Cells[k];
    }
    return nullptr;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Every cell is a button with nothing inside, named "пусто" while blank, and on the
    // red-black table by its colour too. The items found first, second and last, by hand:
    // black 1, red 12, red 1 on the 6 x 4 table.
    void cellsAreButtonsNamedByWhatTheyShow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("classic") << int(ExerciseKind::Classic) << QStringList{"1", "2", "24"};
        QTest::newRow("red-black")
            << int(ExerciseKind::RedBlack) << QStringList{"чёрное 1", "красное 12", "красное 1"};
        QTest::newRow("reverse") << int(ExerciseKind::Reverse) << QStringList{"24", "23", "1"};
        QTest::newRow("letters") << int(ExerciseKind::Letters) << QStringList{"А", "Б", "Ц"};
    }
    void cellsAreButtonsNamedByWhatTheyShow()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.chooseExercise({ExerciseKind(kind)});
        QVERIFY(fixture.show());
        for (int k = 1; k <= 24; ++k) {
            QAccessibleInterface *cell = accessible(form.Cells[k]);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Button);
            QCOMPARE(cell->childCount(), 0);
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("пусто"));
        }
        // The board holds the cells: a screen reader walking the window finds them.
        QAccessibleInterface *board = accessible(form.MP);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Поле"));
        int buttons = 0;
        for (int i = 0; i < board->childCount(); ++i)
            buttons += board->child(i)->role() == QAccessible::Button;
        QCOMPARE(buttons, 24);

        fixture.clickStart();
        QCOMPARE(nameOf(cellOfPlace(form, 1)), names[0]);
        QCOMPARE(nameOf(cellOfPlace(form, 2)), names[1]);
        QCOMPARE(nameOf(cellOfPlace(form, 24)), names[2]);
        QCOMPARE(nameOf(form.Label1), QStringLiteral("Следующее: ") + names[0]);
    }

    // A screen reader's press is a click: counted like one, and the cell is told anew.
    void pressActionIsAClick()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.chooseExercise({ExerciseKind::RedBlack});
        QVERIFY(fixture.show());
        fixture.clickStart();
        QAccessibleActionInterface *second = accessible(cellOfPlace(form, 2))->actionInterface();
        QVERIFY(second);
        QVERIFY(second->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The wrong cell: a miss, the indicator unchanged.
        second->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.game().misses(), 1);
        QCOMPARE(nameOf(form.Label1), QStringLiteral("Следующее: чёрное 1"));
        accessible(cellOfPlace(form, 1))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.game().NextNumber, 2);
        QCOMPARE(nameOf(form.Label1), QStringLiteral("Следующее: красное 12"));
    }

    void stripIsNamed()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QCOMPARE(accessible(form.Edit1)->role(), QAccessible::EditableText);
        QCOMPARE(nameOf(form.Edit1), QStringLiteral("Время"));
        QCOMPARE(nameOf(form.Label1), QStringLiteral("Следующее: 24"));
        QCOMPARE(accessible(form.Button1)->role(), QAccessible::Button);
        QCOMPARE(nameOf(form.Button1), QStringLiteral("СТАРТ"));
    }

    // Each box is named by its own caption, and labelled by it and its group. The layout
    // box, which has no caption, is named by what it shows (so Qt does on Linux) and
    // described by what it holds.
    void settingsBoxesAreNamedByTheirCaptions()
    {
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        const QList<std::pair<QWidget *, QString>> boxes = {
            {dialog.Edit1, "Ширина:"},         {dialog.Edit2, "Высота:"},
            {dialog.Edit3, "По горизонтали:"}, {dialog.Edit4, "По вертикали:"},
            {dialog.Button1, "Применить"},     {dialog.Button2, "Отмена"},
        };
        for (const auto &[box, name] : boxes)
            QCOMPARE(nameOf(box), name);
        QCOMPARE(accessible(dialog.Edit1)->role(), QAccessible::EditableText);
        const auto labels = [](QWidget *box) {
            QStringList names;
            for (const auto &[label, relation] : accessible(box)->relations(QAccessible::Label))
                names << label->text(QAccessible::Name);
            return names;
        };
        QCOMPARE(labels(dialog.Edit3), (QStringList{"По горизонтали:", "Количество"}));
        QAccessibleInterface *layout = accessible(dialog.ComboBox1);
        QCOMPARE(layout->role(), QAccessible::ComboBox);
        QCOMPARE(layout->text(QAccessible::Description), QStringLiteral("Столбцы и строки"));
        QCOMPARE(labels(dialog.ComboBox1), QStringList{"Количество"});
    }
};

ZORKAN_TEST_CLASS(tst_accessibility, AccessibilityTest)
#include "tst_accessibility.moc"
