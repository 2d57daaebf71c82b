// SPDX-License-Identifier: MIT
// Files replaced whole or not at all: a protocol the player saves, a kept file rewritten.
#pragma once

#include <QByteArray>
#include <QString>

namespace zorkan {

// Why a write failed, for a message: "на диске нет места", "нет прав на запись в папку"
// and so on, from the system's error number.
QString writeFailureReason(int errorNumber);

// Creates or replaces the file at path with bytes through a temporary file beside it, so
// that a failure leaves what was there as it was and nothing half-written. Returns the
// failure's reason (as writeFailureReason gives it), or an empty text when all is saved.
// Only a regular file is replaced: a folder, a FIFO or a device is refused.
QString replaceFileWhole(const QString &path, const QByteArray &bytes);

} // namespace zorkan
