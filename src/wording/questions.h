// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The questions Tarvik asks, with the buttons platform::Choice names.
namespace wording {

// Before a case is left with unsaved changes ("Сохранить", "Не сохранять", "Отмена").
inline constexpr std::string_view kSaveChanges = "Сохранить изменения?";

// Before a report of results older than their data ("Да", "Нет").
inline constexpr std::string_view kReportStaleResults =
    "Результаты не пересчитаны после изменения данных. Записать отчет?";

// Before an export of a span table older than its data ("Да", "Нет").
inline constexpr std::string_view kExportStaleTable =
    "Таблица не пересчитана после изменения данных. Экспортировать?";

}  // namespace wording
