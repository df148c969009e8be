#include "design/validation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace design {

namespace {

constexpr std::array<std::string_view, 10> kRequiredFields = {
    "Form1.Text1", "Form1.Text2", "Form1.Text3",  "Form1.Text4",  "Form1.Text5",
    "Form1.Text6", "Form1.Text9", "Form1.Text10", "Form1.Text15", "Form1.Text13",
};

// An empty radius would only fail later in the calculations, so it is refused here too.
bool radiusSet(const fields::Reader& form) {
    const std::string radius = form.text("Form1.Text7");
    return !radius.empty() && radius != "0";
}

}  // namespace

std::optional<std::string> checkDesignData(const fields::Reader& form) {
    const bool complete = std::ranges::none_of(
        kRequiredFields, [&form](std::string_view field) { return form.text(field).empty(); });
    const bool straight = form.selected("Form1.Option1");
    const bool curve = form.selected("Form1.Option2");
    if (complete && (straight || (curve && radiusSet(form)))) return std::nullopt;
    return kIncompleteDataMessage;
}

}  // namespace design
