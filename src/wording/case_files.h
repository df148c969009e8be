// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cases/case_format.h"
#include "fields/fields.h"
#include "platform/open_failure.h"

// The words of opening a design case. Saving one is a file write (file_writes.h).
namespace wording {

// A file that cannot be opened as a case: the file, then the line where there is one
// and what is wrong, around the line's key and with the value at fault: `Расчет не
// открыт: «/home/i/a.tvk», строка 7: неизвестное поле Form1.Text99`.
std::string caseNotOpened(const cases::ReadFailure& failure, std::string_view file);

// A file that could not be read at all: `Расчет не открыт: «a.tvk»: файл не найден`.
std::string caseNotOpened(platform::OpenFailure failure, std::string_view file);

// After a case without some values has opened: the values named by the captions the
// forms show now, by where they sit, as the calculations' messages name fields: `В
// расчете «a.tvk» нет значений: «R кривой, м», «конст.высота, м» (окно данных, общие
// данные). Они остались с начальными значениями.`
std::string caseFieldsMissing(const std::vector<std::string>& keys, std::string_view file,
                              const fields::Reader& forms);

}  // namespace wording
