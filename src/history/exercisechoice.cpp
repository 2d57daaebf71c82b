// SPDX-License-Identifier: MIT
#include "exercisechoice.h"

#include "game/errors.h"
#include "game/numbertext.h"

#include <QSettings>

namespace zorkan {

Exercise loadExercise(const QString &settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QByteArray name = settings.value(QLatin1String(ExerciseKey)).toString().toUtf8();
    return Exercise::fromVariantName(name).value_or(Exercise{});
}

void saveExercise(const QString &settingsFile, const Exercise &exercise)
{
    // QSettings creates the folder and replaces the file atomically when it syncs.
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QLatin1String(ExerciseKey), QString::fromLatin1(exercise.variantName()));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("Не удалось сохранить настройки в %1").arg(settingsFile));
}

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
