#include "design/field_messages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace design {

namespace {

struct FieldCaption {
    std::string_view control;
    std::string_view caption;
    std::string_view place;
};

constexpr std::string_view kWind = "окно данных, скорость ветра";

// The fields the catalogue handlers convert. The hidden share comes from the
// list under its caption.
// clang-format off
constexpr std::array<FieldCaption, 3> kCaptions{{
    {"Form1.Combo1", "Поправочный коэффициент", kWind},
    {"Form1.Combo2", "Ветровой район",          kWind},
    {"Form1.Text18", "Тв в % при tmin",         kWind},
}};
// clang-format on

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

std::string failureMessage(const numeric::Failure& failure) {
    const auto found = std::ranges::find(kCaptions, failure.subject(), &FieldCaption::control);
    if (failure.kind() != numeric::FailureKind::Conversion || found == kCaptions.end())
        return failure.message();
    const std::string field =
        "«" + std::string(found->caption) + "» (" + std::string(found->place) + ")";
    if (isBlank(failure.text())) return "Поле " + field + " не заполнено";
    return "Не число в поле " + field + ": \"" + failure.text() + "\"";
}

}  // namespace design
