#include "design/field_messages.h"

#include <algorithm>
#include <array>

#include "fields/captions.h"

namespace design {

namespace {

constexpr std::string_view kWind = "окно данных, скорость ветра";

// The fields the catalogue handlers convert. The hidden share comes from the
// list under its caption.
// clang-format off
constexpr std::array<fields::FieldCaption, 3> kCaptions{{
    {"Form1.Combo1", "Поправочный коэффициент", kWind},
    {"Form1.Combo2", "Ветровой район",          kWind},
    {"Form1.Text18", "Тв в % при tmin",         kWind},
}};
// clang-format on

}  // namespace

std::string failureMessage(const numeric::Failure& failure) {
    const auto found =
        std::ranges::find(kCaptions, failure.subject(), &fields::FieldCaption::control);
    if (failure.kind() != numeric::FailureKind::Conversion || found == kCaptions.end())
        return failure.message();
    return fields::noNumberMessage(&*found, failure.subject(), failure.text());
}

}  // namespace design
