// SPDX-License-Identifier: MIT
#include "protocolsaving.h"

#include "probereportview.h"
#include "settings/settingsfile.h"
#include "ui/common/errorbox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zorkan {

QString protocolFolder(const QString &settingsFile)
{
    if (!settingsFile.isEmpty() && isReadableSettingsFile(settingsFile)) {
        const QString kept =
            QSettings(settingsFile, QSettings::IniFormat).value(ProtocolFolderKey).toString();
        if (!kept.isEmpty() && QFileInfo(kept).isDir())
            return kept;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Not the working folder, where a dialog given a missing folder would open.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void saveProtocolAsked(QWidget *parent, const QString &settingsFile, const Probe &probe,
                       const ProbeReport &report)
{
    const QString suggested = QDir(protocolFolder(settingsFile)).filePath(protocolFileName(probe));
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить протокол"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    guarded(parent, [&] {
        saveProtocolPdf(path, report);
        // Only once it is saved: a folder that took no protocol is no place to start in.
        if (!settingsFile.isEmpty())
            storeSetting(settingsFile, ProtocolFolderKey, QFileInfo(path).absolutePath());
    });
}

} // namespace zorkan
