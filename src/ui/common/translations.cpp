// SPDX-License-Identifier: MIT
// Loads Qt's Russian catalogue so that Qt's own buttons speak the game's language.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zorkan {

void installQtTranslations(QCoreApplication &app)
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // qtbase_ru covers the widgets we use; qt_ru is the catalogue older Qt packages ship.
    for (const auto *catalogue : {"qtbase_ru.qm", "qt_ru.qm"}) {
        // Checked first because QTranslator::load would otherwise fall back to shorter,
        // language-less names on its own.
        const QString path = folder.filePath(QString::fromLatin1(catalogue));
        if (!QFileInfo(path).isFile())
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(path) && app.installTranslator(translator.get())) {
            translator.release()->setParent(&app);
            return;
        }
    }
}

} // namespace zorkan
