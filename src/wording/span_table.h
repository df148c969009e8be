// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fields/fields.h"
#include "spantable/lists.h"
#include "spantable/table.h"

// The words of the span table window.
namespace wording {

// A list of the window that could not be read: `В списке радиусов не число: "3x0"`,
// `Список радиусов пуст: введите радиусы кривых или «прямая»`, `R кривой должен быть
// больше 0: "-500"`, `В списке скоростей ветра число вне допустимого диапазона: "1e300"`.
std::string listErrorText(const spantable::ListError& error);

// The mark of a list's field: its error, or `Вне правдоподобного диапазона: от 100
// до 10000 м — "50", "20000"`; empty for none.
std::string listMarkText(const spantable::ListMark& mark);

// A cell as the grid, the CSV and the report show it: its text, or the short
// reason of its missing value (`Поле К/Т, кгс не заполнено`, `деление на ноль`,
// `к-во проводов не 1 и не 2`) with any ";" turned to "," for the CSV.
std::string cellText(const spantable::Cell& cell, const fields::Reader& forms);

// Every row's cells as cellText words them.
std::vector<std::vector<std::string>> rowTexts(const spantable::Table& table,
                                               const fields::Reader& forms);

// Said at the grid and the chart, and above the grid, when a value the table
// read has changed since it was computed.
inline constexpr std::string_view kStaleTableNote =
    "Таблица не пересчитана после изменения данных: нажмите «рассчитать» снова";

// Said for an export before anything was computed (a message in the window, an
// error line in a script).
inline constexpr std::string_view kTableNotComputed = "Таблица не рассчитана";

// Said above the grid when a radius or a speed lies outside its plausible range.
inline constexpr std::string_view kImplausibleValuesNote =
    "Некоторые значения вне правдоподобного диапазона: они отмечены в таблице";

// Said beside a table whose design holds other zigzags than its profile gives.
inline constexpr std::string_view kProfileZigzagsNote =
    "зигзаги и bk доп в таблице — по профилю пути; в окне данных введены другие";

}  // namespace wording
