// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The records of the calculation report, one row per record in the order they
// are written. A record is written when its condition holds: its items one
// after the other, then its own control characters, then CR LF.
namespace calcform {

enum class Test {
    Always,
    Selected,   // the option button `control` is selected
    TextIs,     // the text of `control` equals `text`, character for character
    TextIsNot,  // the text of `control` differs from `text`
};

struct Condition {
    Test test = Test::Always;
    std::string_view control;
    std::string_view text;
};

struct Item {
    bool isField = false;   // a field's current text (a label's caption) or a literal
    std::string_view text;  // the literal, or the field's qualified name
};

inline constexpr std::size_t kMaxItems = 7;

struct Record {
    int number;
    Condition condition;
    std::string_view controlCharacters;  // written after the items, before CR LF
    std::array<Item, kMaxItems> items;   // unused items are empty literals
};

inline constexpr std::size_t kRecordCount = 85;

extern const std::array<Record, kRecordCount> kReportRecords;

}  // namespace calcform
