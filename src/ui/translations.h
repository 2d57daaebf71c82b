// SPDX-License-Identifier: MIT
// Qt's own Russian texts.
#pragma once

class QCoreApplication;

namespace zorkan {
void installQtTranslations(QCoreApplication &app);
}
