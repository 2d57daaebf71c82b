// SPDX-License-Identifier: MIT
#include "probemenu.h"

#include "flash/flashfigures.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probewindow.h"
#include "ui/Unit1.h"
#include "ui/common/errorbox.h"
#include "ui/flash/flashwindow.h"

#include <QMenu>
#include <QMenuBar>

namespace zorkan {

void addProbeMenu(TForm1 &window)
{
    auto *menu = window.MainMenu1->addMenu(QStringLiteral("&Проба"));
    menu->setObjectName(QStringLiteral("probeMenu"));
    for (const ProbeKind kind : {ProbeKind::Schulte, ProbeKind::Gorbov}) {
        QAction *action = menu->addAction(probeTitle(kind));
        action->setObjectName(kind == ProbeKind::Schulte ? QStringLiteral("schulteProbe")
                                                         : QStringLiteral("gorbovProbe"));
        QObject::connect(action, &QAction::triggered, &window, [&window, kind] {
            guarded(&window, [&window, kind] {
                ProbeWindow probe(kind, probesFileBeside(window.historyFile()),
                                  window.settingsFile(), &window);
                probe.exec();
            });
        });
    }
    menu->addSeparator();
    QAction *flash = menu->addAction(flashTitle());
    flash->setObjectName(QStringLiteral("flashProbe"));
    QObject::connect(flash, &QAction::triggered, &window, [&window] {
        guarded(&window, [&window] {
            FlashWindow probe(probesFileBeside(window.historyFile()), window.settingsFile(),
                              &window);
            probe.exec();
        });
    });
}

} // namespace zorkan
