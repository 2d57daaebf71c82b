// SPDX-License-Identifier: MIT
// What the command line asks of the program, read before any window or display is opened.
#pragma once

#include <QString>
#include <QStringList>

namespace zorkan {

// The answer to a command line. When startGame is false the program prints output to
// standard output and error to standard error, and ends with exitCode, opening no window.
struct CommandLineReply
{
    bool startGame = true;
    int exitCode = 0;
    QString output;
    QString error;
};

// Reads the arguments after the program's name. The game takes no arguments of its own
// but -h/--help and -v/--version; Qt's own options (-style NAME, -platform NAME, ...) are
// left for Qt. The first of help, version or anything else decides: anything else is an
// error with exit code 2.
CommandLineReply readCommandLine(const QStringList &arguments);

// The Russian usage text --help prints, which the manual page repeats.
QString usageText();

// "Зоркан 1.0.0": what --version prints.
QString versionText();

} // namespace zorkan
