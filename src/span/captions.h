#pragma once

#include <string_view>

#include "fields/captions.h"

namespace span {

using fields::FieldCaption;

// The caption of a control the calculations read, or nullptr for any other.
const FieldCaption* findCaption(std::string_view control) noexcept;

}  // namespace span
