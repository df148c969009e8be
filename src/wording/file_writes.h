// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/output_failure.h"

// The words of files that were not written and of a report not printed.
namespace wording {

// What was being written.
enum class Output {
    Report,  // "отчет": `Отчет не записан в файл PATH: CAUSE.`
    PdfReport,  // "Отчет в PDF…": `Отчет в PDF не записан в файл PATH: CAUSE.`
    Printout,   // "Печать…": `Отчет не напечатан: CAUSE.`
    TableFile,  // "экспорт…" of the span table: `Файл PATH не записан: CAUSE`
    DesignCase,  // "Сохранить": `Расчет не сохранен: «PATH»: CAUSE`
};

// The message for an output that failed, naming the file (none for a printout) and the
// cause: `Отчет не записан в файл /tmp/tarvik.doc: папка не найдена.`
std::string notWritten(Output output, std::string_view path, platform::OutputFailure failure);

// What an export writes: the span table's table or chart, or the layout's table alone.
enum class ExportFormats {
    TableOrChart,  // .csv, .png, .svg
    TableOnly,     // .csv
};

// An export to a file whose extension names no format it writes: `Файл PATH не записан:
// выберите расширение .csv, .png или .svg`.
std::string exportExtensionRefused(std::string_view path, ExportFormats formats);

}  // namespace wording
