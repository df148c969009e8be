// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/span_table.h"

#include "wording/wording.h"

namespace wording {

std::string listErrorText(const spantable::ListError& error) {
    const bool radii = error.list == spantable::ListName::Radii;
    if (radii && error.entry.empty())
        return "Список радиусов пуст: введите радиусы кривых или «прямая»";
    // A long entry is echoed as the forms' messages echo a field's text.
    return std::string("В списке ") + (radii ? "радиусов" : "скоростей ветра") + " не число: \"" +
           echo(error.entry) + "\"";
}

}  // namespace wording
