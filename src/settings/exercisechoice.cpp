// SPDX-License-Identifier: MIT
#include "exercisechoice.h"

#include "game/numbertext.h"
#include "settingsfile.h"

#include <QSettings>

namespace zorkan {

Exercise loadExercise(const QString &settingsFile)
{
    if (!isReadableSettingsFile(settingsFile))
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QByteArray name = settings.value(QLatin1String(ExerciseKey)).toString().toUtf8();
    // A name fromVariantName does not know gives no value, so the result is the same default
    // Exercise as for an unreadable file.
    return Exercise::fromVariantName(name).value_or(Exercise{});
}

QString saveExercise(const QString &settingsFile, const Exercise &exercise)
{
    return storeSetting(settingsFile, QLatin1String(ExerciseKey),
                        QString::fromLatin1(exercise.variantName()));
}

// One pass keeps the lowest time seen so far: 350, 312, 330 ends at 312. Columns and rows are
// compared separately, so a 4 × 6 game does not count for 6 × 4. The result is empty when no game
// matches.
std::optional<int> bestTenths(const std::vector<HistoryEntry> &games, int columns, int rows,
                              const Exercise &exercise)
{
    std::optional<int> best;
    for (const HistoryEntry &game : games) {
        if (game.columns == columns && game.rows == rows && game.variant == exercise &&
            (!best || game.tenths < *best))
            best = game.tenths;
    }
    return best;
}

QString exerciseStatusText(const Exercise &exercise, int columns, int rows,
                           std::optional<int> bestTenths)
{
    // Dividing by 10.0 rather than 10 keeps the tenth: 312 gives 31.2, not 31.
    const QString time = bestTenths
                             ? decimalText(*bestTenths / 10.0, 'f', 1) + QStringLiteral(" сек.")
                             : QStringLiteral("ещё нет");
    return QStringLiteral("Лучшее («%1», %2 × %3): %4")
        .arg(exercise.title())
        .arg(columns)
        .arg(rows)
        .arg(time);
}

} // namespace zorkan
