// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "fields/fields.h"
#include "numeric/failure.h"

// The words of the calculations' and the catalogue handlers' failures.
namespace wording {

// The message the user reads for a failure:
// - a field whose text holds no number, named as fieldName names it: `Поле «h, мм» (окно
//   данных, контактные провода) не заполнено` for an empty or blank text, `Не число в поле
//   «…» (…): "text"` otherwise, and `Число вне допустимого диапазона в поле «…» (…): "text"`
//   for a number beyond the Currency range, the text echoed;
// - a step of a calculation that failed: `Ошибка вычисления: деление на ноль при
//   вычислении K/R (радиус кривой)`.
std::string failureText(const numeric::Failure& failure, const fields::Reader& forms);

// The same failure in a few words, for a cell of a table: the field by its caption
// without where it sits and its text (`Не число в поле «Тв, кгс/м»`), a failed step by
// what went wrong alone (`деление на ноль`).
std::string shortFailureText(const numeric::Failure& failure, const fields::Reader& forms);

// What an outcome tells the user: a failure as failureText words it, a missing value as
// "не установленно одно из значений" (the design data) or "не установленны значения" (the
// preliminary results).
std::string noticeText(const fields::Notice& notice, const fields::Reader& forms);

}  // namespace wording
