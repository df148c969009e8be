#pragma once

#include <string_view>

namespace span {

// How the user finds a field the calculations read: the caption beside it and
// where it sits ("окно данных, контактные провода").
struct FieldCaption {
    std::string_view control;
    std::string_view caption;
    std::string_view place;
};

// The caption of a control the calculations read, or nullptr for any other.
const FieldCaption* findCaption(std::string_view control) noexcept;

}  // namespace span
