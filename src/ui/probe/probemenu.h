// SPDX-License-Identifier: MIT
// The "Проба" menu of the game's window.
#pragma once

class TForm1;

namespace zorkan {

// Adds "Проба" with "Таблицы Шульте (5 таблиц)", "Таблица Горбова (красно-чёрная)" and
// "Поле зрения (вспышка)" to the window's menu bar; each runs its probe in a window of its
// own, keeping it in the probes file beside the window's history file and the last name
// in its settings file.
void addProbeMenu(TForm1 &window);

} // namespace zorkan
