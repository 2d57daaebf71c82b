// SPDX-License-Identifier: MIT
// The one rule for the files the program keeps: only a regular file is read or replaced.
#pragma once

#include <QString>

namespace zorkan {

// False when the path, its symbolic links followed as a save follows them, leads to
// something that exists and is no regular file: a folder, a FIFO, a device, a socket.
// Reading a FIFO blocks for ever, and a save through QSaveFile would replace the device
// or FIFO with a regular file. True when nothing is there (a link to nowhere included):
// a save creates a regular file.
bool isRegularFileOrMissing(const QString &path);

} // namespace zorkan
