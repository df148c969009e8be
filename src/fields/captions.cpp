/*
 * Words the complaint about a text that is no number, looking the control up in the field table
 * for its present caption and place.
 */
#include "fields/captions.h"

#include "fields/field_table.h"

namespace fields {

std::string noNumberMessage(std::string_view control, std::string_view text, const Reader& forms) {
    const Field* entry = findField(control);
    const std::string field = entry == nullptr ? "«" + std::string(control) + "»"
                                               : "«" + captionNow(*entry, forms) + "» (" +
                                                     std::string(entry->place) + ")";
    // Blanks, tabs and line ends alone count as an unfilled field.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "Поле " + field + " не заполнено";
    return "Не число в поле " + field + ": \"" + std::string(text) + "\"";
}

}  // namespace fields
