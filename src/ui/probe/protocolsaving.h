// SPDX-License-Identifier: MIT
// Asking where a probe's protocol goes, from the result page and from the Пробы tab.
#pragma once

#include "probe/probe.h"
#include "probe/probereport.h"

class QWidget;

namespace zorkan {

// The settings key of the folder the last protocol was saved into.
constexpr char ProtocolFolderKey[] = "probe/protocolFolder";

// The folder the save dialog opens in: the one last saved into (kept under
// ProtocolFolderKey in settingsFile) while it still exists, else the Documents folder,
// else the home folder.
QString protocolFolder(const QString &settingsFile);

// Asks where to save the probe's protocol, in protocolFolder under protocolFileName, and
// writes the report there as a PDF; the folder chosen is kept for the next time. Errors
// are shown, never thrown.
void saveProtocolAsked(QWidget *parent, const QString &settingsFile, const Probe &probe,
                       const ProbeReport &report);

} // namespace zorkan
