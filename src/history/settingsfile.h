// SPDX-License-Identifier: MIT
// The settings file of what the program adds to the classic game.
#pragma once

#include <QString>
#include <QVariant>

namespace zorkan {

// The settings of what the program adds to the classic game, an INI file:
// $XDG_CONFIG_HOME (else ~/.config) + "/zorkan/zorkan.conf". The record file keeps only
// what it always kept.
QString defaultSettingsFilePath();

// Stores one value under key ("group/name"), creating the file and its folder; the other
// settings in the file stay. Throws Error when the file cannot be written, the first time
// in this session for that file: a disk that refuses one change refuses the next, and
// one message says so. The value still holds in the session.
void storeSetting(const QString &settingsFile, const QString &key, const QVariant &value);

} // namespace zorkan
