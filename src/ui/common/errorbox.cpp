// SPDX-License-Identifier: MIT
#include "errorbox.h"

#include "game/errors.h"

#include <QMessageBox>
#include <QStringList>

#include <exception>
#include <new>

namespace zorkan {

namespace {

// However long a failure's text (a std::exception's what() is not quoted by the program),
// the box must fit a 640 x 480 screen: it shows at most this much of it.
constexpr qsizetype ShownCharacters = 400;
constexpr int ShownLines = 10;
// A longer run without a blank gets zero-width spaces, the places where the label may
// wrap it; unbroken, it would widen the box to the whole screen. A value the program
// quotes, at most 60 characters, stays whole.
constexpr qsizetype LongestUnbrokenRun = 64;

QString shownText(const QString &report)
{
    QStringList lines = report.split(QLatin1Char('\n'));
    const bool tooManyLines = lines.size() > ShownLines;
    if (tooManyLines)
        lines.resize(ShownLines);
    QString text = lines.join(QLatin1Char('\n'));
    if (tooManyLines)
        text += QChar(0x2026);
    text = elidedText(text, ShownCharacters);

    QString wrappable;
    qsizetype run = 0;
    for (const QChar c : std::as_const(text)) {
        if (c.isSpace()) {
            run = 0;
        } else if (run >= LongestUnbrokenRun && !c.isLowSurrogate()) {
            wrappable += QChar(0x200B);
            run = 0;
        }
        wrappable += c;
        if (!c.isSpace())
            ++run;
    }
    return wrappable;
}

} // namespace

// The application's own title, «Кривель», older than the game's name «Зоркан» on the main
// window: the boxes that report a failure have always been captioned with it.
QString applicationTitle()
{
    return QStringLiteral("Кривель");
}

QMessageBox *createErrorBox(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, applicationTitle(),
                                shownText(errorReportText(message)), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Messages quote names, file contents and typed text: shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showError(QWidget *parent, const QString &message)
{
    createErrorBox(parent, message)->exec();
}

void showNotice(QWidget *parent, const QString &message)
{
    if (message.isEmpty())
        return;
    QMessageBox *box = createErrorBox(parent, message);
    box->setIcon(QMessageBox::Information);
    box->exec();
}

void showCurrentException(QWidget *parent)
{
    try {
        throw;
    } catch (const Error &error) {
        showError(parent, error.message());
    } catch (const std::bad_alloc &) {
        showError(parent, QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        showError(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(parent, QStringLiteral("Unknown error"));
    }
}

} // namespace zorkan
