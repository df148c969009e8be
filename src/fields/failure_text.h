// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "fields/fields.h"
#include "numeric/failure.h"

// Tarvik's wording of a failure, for the calculations and the catalogue handlers alike.
namespace fields {

// At most 40 characters of a text, then "…", so that a message never echoes a whole field.
std::string echo(std::string_view text);

// The message the user reads for a failure:
// - a field whose text holds no number, named by the caption the user reads beside it at
//   this moment and where it sits: `Поле «h, мм» (окно данных, контактные провода) не
//   заполнено` for an empty or blank text, `Не число в поле «…» (…): "text"` otherwise,
//   and `Число вне допустимого диапазона в поле «…» (…): "text"` for a number beyond the
//   Currency range; a control without an entry in the table of fields is named by its name;
// - a step of a calculation that failed: `Ошибка вычисления: деление на ноль при
//   вычислении K/R (радиус кривой)`.
std::string failureText(const numeric::Failure& failure, const Reader& forms);

// The same failure in a few words, for a cell of a table: the field by its caption
// without where it sits and its text (`Не число в поле «Тв, кгс/м»`), a failed step by
// what went wrong alone (`деление на ноль`).
std::string shortFailureText(const numeric::Failure& failure, const Reader& forms);

}  // namespace fields
