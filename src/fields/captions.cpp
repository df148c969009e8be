#include "fields/captions.h"

namespace fields {

std::string noNumberMessage(const FieldCaption* caption, std::string_view control,
                            std::string_view text) {
    const std::string field =
        caption == nullptr
            ? "«" + std::string(control) + "»"
            : "«" + std::string(caption->caption) + "» (" + std::string(caption->place) + ")";
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "Поле " + field + " не заполнено";
    return "Не число в поле " + field + ": \"" + std::string(text) + "\"";
}

}  // namespace fields
