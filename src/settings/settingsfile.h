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

// True when the settings file can be read: missing, or a regular file. A FIFO would block
// the reading for ever; the loaders give their defaults for anything else.
bool isReadableSettingsFile(const QString &settingsFile);

// Throws Error, quoting the path, when isReadableSettingsFile is false.
void checkSettingsFile(const QString &settingsFile);

// Stores one value under key ("group/name"), creating the file and its folder; the other
// settings in the file stay. Throws Error when the value could not be written, or when
// the path holds something other than a regular file, which then stays untouched; only
// the first time in this session for that file, as one message says it for all.
// Lines of the file that the INI reader cannot read are dropped on the way: the returned
// text tells the player so, and is empty when there were none.
QString storeSetting(const QString &settingsFile, const QString &key, const QVariant &value);

} // namespace zorkan
