// SPDX-License-Identifier: MIT
// Qt's own buttons, such as the error box's, read in Russian once the game loads Qt's catalogue.
#include "testregistry.h"
#include "ui/common/errorbox.h"
#include "ui/common/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace zorkan;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void errorBoxButtonReadsRussian();
    void qtStandardButtonsReadRussian();
    void russianEvenForAnEnglishLocale();
    void translatorBelongsToTheApplication();
    void saveFileDialogReadsRussian();

private:
    QString russian(const char *source) const
    {
        return m_reference.translate("QPlatformTheme", source);
    }
    static std::unique_ptr<QMessageBox> errorBox()
    {
        return std::unique_ptr<QMessageBox>(
            createErrorBox(nullptr, QStringLiteral("Не удалось открыть файл")));
    }
    static QList<QTranslator *> installedTranslators()
    {
        return qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    }

    // The same catalogue the game looks for, loaded on its own (not installed) so that
    // the expected texts come straight from the file rather than through the code tested.
    QTranslator m_reference;
};

void TranslationsTest::initTestCase()
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char *catalogue : {"qtbase_ru.qm", "qt_ru.qm"}) {
        const QString path = folder.filePath(QString::fromLatin1(catalogue));
        if (QFileInfo(path).isFile() && m_reference.load(path))
            break;
    }
    if (m_reference.isEmpty())
        QSKIP("Qt's Russian catalogue is not installed (Debian: qt6-translations-l10n)");

    // Nothing has installed a translator yet: Qt's buttons still read in English.
    QVERIFY(installedTranslators().isEmpty());
    QCOMPARE(errorBox()->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TranslationsTest::cleanup()
{
    // Deleting a translator also uninstalls it, so every test starts from English.
    qDeleteAll(installedTranslators());
    QLocale::setDefault(QLocale::system());
}

void TranslationsTest::errorBoxButtonReadsRussian()
{
    installQtTranslations(*qApp);

    const auto box = errorBox();
    QCOMPARE(box->buttons().size(), 1);
    const QString expected = russian("OK");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(box->button(QMessageBox::Ok)->text(), expected);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), expected);
}

void TranslationsTest::qtStandardButtonsReadRussian()
{
    // Qt's Russian catalogue keeps "OK" spelt as in English, so a button it does change
    // shows that the box's standard buttons really come from the Russian catalogue.
    installQtTranslations(*qApp);

    const auto box = errorBox();
    const QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    QCOMPARE(cancel->text(), russian("Cancel"));
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Закрыть"));
}

void TranslationsTest::russianEvenForAnEnglishLocale()
{
    // The whole game is Russian, so an English-speaking player's locale must not pick
    // Qt's English catalogue instead.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installQtTranslations(*qApp);

    const auto box = errorBox();
    QCOMPARE(box->addButton(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
}

void TranslationsTest::translatorBelongsToTheApplication()
{
    installQtTranslations(*qApp);

    // One catalogue, owned by the application so it is freed with it.
    const QList<QTranslator *> translators = installedTranslators();
    QCOMPARE(translators.size(), 1);
    QVERIFY(!translators.first()->isEmpty());
    QCOMPARE(translators.first()->parent(), qApp);

    // And it is the one in use: removing it brings Qt's English texts back.
    delete translators.first();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The dialog «Сохранить протокол…» opens: Qt's own, with its labels, buttons, column
// heads and tool tips. Not one of them may be left in English.
void TranslationsTest::saveFileDialogReadsRussian()
{
    installQtTranslations(*qApp);

    QFileDialog dialog(nullptr, QStringLiteral("Сохранить протокол"), QDir::tempPath(),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    texts << dialog.labelText(QFileDialog::LookIn) << dialog.labelText(QFileDialog::FileName)
          << dialog.labelText(QFileDialog::FileType) << dialog.labelText(QFileDialog::Accept)
          << dialog.labelText(QFileDialog::Reject);
    const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
    int russianTexts = 0;
    for (const QString &text : std::as_const(texts)) {
        QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
        russianTexts += text.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))) ? 1 : 0;
    }
    QVERIFY(russianTexts >= 5);
}

ZORKAN_TEST_CLASS(tst_translations, TranslationsTest)
#include "tst_translations.moc"
