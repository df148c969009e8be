#pragma once

#include <string>
#include <string_view>

namespace fields {

// How the user finds a field: the caption beside it and where it sits
// ("окно данных, контактные провода").
struct FieldCaption {
    std::string_view control;
    std::string_view caption;
    std::string_view place;
};

// The message for a field whose text holds no number:
// `Поле «h, мм» (окно данных, контактные провода) не заполнено` for an empty or
// blank text, `Не число в поле «…» (…): "text"` otherwise. Without a caption the
// control's name stands in.
std::string noNumberMessage(const FieldCaption* caption, std::string_view control,
                            std::string_view text);

}  // namespace fields
