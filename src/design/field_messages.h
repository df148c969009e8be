#pragma once

#include <string>

#include "fields/fields.h"
#include "numeric/failure.h"

namespace design {

// The message of a design field whose text is no number, naming the field by
// the caption beside it and where it sits, as the calculations do:
// `Не число в поле «Ветровой район» (окно данных, скорость ветра): "x"`, or
// `Поле «…» (…) не заполнено` for an empty or blank text. Other failures keep
// the failure's own message.
std::string failureMessage(const numeric::Failure& failure, const fields::Reader& form);

}  // namespace design
