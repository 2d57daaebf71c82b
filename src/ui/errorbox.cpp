// SPDX-License-Identifier: MIT
#include "errorbox.h"

#include "game/errors.h"

#include <QMessageBox>

#include <exception>
#include <new>

namespace zorkan {

QString applicationTitle()
{
    return QStringLiteral("Кривель");
}

QMessageBox *createErrorBox(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, applicationTitle(), errorReportText(message),
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Messages quote names, file contents and typed text: shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showError(QWidget *parent, const QString &message)
{
    createErrorBox(parent, message)->exec();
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
