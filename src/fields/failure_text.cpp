// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/failure_text.h"

#include "fields/field_table.h"

namespace fields {

namespace {

constexpr std::size_t kEchoedCharacters = 40;

// Every fractional power in the calculations is a square root, so a negative base is
// said the way the user knows it.
std::string wording(numeric::ArithmeticError error) {
    if (error == numeric::ArithmeticError::NegativeBase) return "отрицательное значение под корнем";
    return numeric::describe(error);
}

// How much of a failure the wording names.
enum class Detail { Full, Short };

std::string fieldName(std::string_view control, const Reader& forms, Detail detail) {
    const Field* entry = findField(control);
    if (entry == nullptr) return "«" + std::string(control) + "»";
    const std::string caption = "«" + captionNow(*entry, forms) + "»";
    return detail == Detail::Short ? caption : caption + " (" + std::string(entry->place) + ")";
}

std::string conversionText(const numeric::Failure& failure, const Reader& forms, Detail detail) {
    const std::string field = fieldName(failure.subject(), forms, detail);
    const std::string_view text = failure.text();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "Поле " + field + " не заполнено";
    const std::string quoted = detail == Detail::Short ? "" : ": \"" + echo(text) + "\"";
    if (failure.outOfRange()) return "Число вне допустимого диапазона в поле " + field + quoted;
    return "Не число в поле " + field + quoted;
}

}  // namespace

std::string echo(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (characters++ == kEchoedCharacters) return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

std::string failureText(const numeric::Failure& failure, const Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Full);
    return "Ошибка вычисления: " + wording(failure.error()) + " при вычислении " +
           failure.subject();
}

std::string shortFailureText(const numeric::Failure& failure, const Reader& forms) {
    if (failure.kind() == numeric::FailureKind::Conversion)
        return conversionText(failure, forms, Detail::Short);
    return wording(failure.error());
}

}  // namespace fields
