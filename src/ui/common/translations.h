// SPDX-License-Identifier: MIT
// Qt's own Russian texts for its standard buttons and dialogs.
#pragma once

class QCoreApplication;

namespace zorkan {

// Installs Qt's Russian catalogue (qtbase_ru, else the older all-in-one qt_ru) from Qt's
// translations folder, whatever the user's locale: every other text of the game is Russian,
// so an "OK" or "Cancel" from Qt would stand out. The translator belongs to app. Without
// the catalogue (Debian: qt6-translations-l10n) Qt keeps its English texts.
void installQtTranslations(QCoreApplication &app);

} // namespace zorkan
