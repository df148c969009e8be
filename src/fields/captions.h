#pragma once

#include <string>
#include <string_view>

#include "fields/fields.h"

namespace fields {

// The message for a field whose text holds no number, naming the field by the
// caption the user reads beside it at this moment and where it sits:
// `Поле «h, мм» (окно данных, контактные провода) не заполнено` for an empty or
// blank text, `Не число в поле «…» (…): "text"` otherwise. A control without an
// entry in the table of fields is named by its name.
std::string noNumberMessage(std::string_view control, std::string_view text, const Reader& forms);

}  // namespace fields
