// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The quoted texts of a case file (see case_format.h for the escape rule).
namespace cases {

// Appends the text in quotes, escaped. The text must be valid UTF-8.
void appendQuoted(std::string& out, std::string_view text);

// Reads a quoted text at the start of `rest` and removes it from there.
// Nothing when `rest` does not start with a well-formed quoted text of valid
// UTF-8 (an unknown escape, a raw control character, a missing closing quote).
std::optional<std::string> takeQuoted(std::string_view& rest);

}  // namespace cases
