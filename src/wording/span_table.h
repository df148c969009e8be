// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "spantable/lists.h"

// The words of the span table window.
namespace wording {

// A list of the window that could not be read: `В списке радиусов не число: "3x0"`,
// `Список радиусов пуст: введите радиусы кривых или «прямая»`.
std::string listErrorText(const spantable::ListError& error);

}  // namespace wording
