// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "spantable/lists.h"

// The words of the span table window.
namespace wording {

// A list of the window that could not be read: `В списке радиусов не число: "3x0"`,
// `Список радиусов пуст: введите радиусы кривых или «прямая»`, `R кривой должен быть
// больше 0: "-500"`, `В списке скоростей ветра число вне допустимого диапазона: "1e300"`.
std::string listErrorText(const spantable::ListError& error);

// The mark of a list's field: its error, or `Вне правдоподобного диапазона: от 100
// до 10000 м — "50", "20000"`; empty for none.
std::string listMarkText(const spantable::ListMark& mark);

}  // namespace wording
