// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "fields/fields.h"

// Every sentence Tarvik says to the user is made here. The core returns what
// failed as a value (a numeric::Failure, a fields::Notice, a cases::ReadFailure,
// a file's WriteFailure...), and the window that shows it asks this module for
// the words. A family of failures has a header and a source file of its own
// (calculations.h, case_files.h, file_writes.h, span_table.h, questions.h); a new
// family adds its own pair beside them, words a field through fieldName and
// echoes a user's text through echo. The box every message stands in is
// message_box.h.
namespace wording {

// A row of a table of words: a value the core returns and what the user reads for it.
template <typename Value>
struct Words {
    Value value;
    std::string_view text;
};

// The words of a value in its table, which has a row for every value.
template <typename Value, std::size_t N>
std::string_view wordsOf(const std::array<Words<Value>, N>& table, Value value) {
    return std::ranges::find(table, value, &Words<Value>::value)->text;
}

// At most 40 characters of a text the user typed, then "…", so that a message
// never echoes a whole field.
std::string echo(std::string_view text);

// How much a message says of a field.
enum class Detail {
    Full,   // «caption» (where it sits)
    Short,  // «caption», for a cell of a table
};

// A field as a message names it: by the caption the user reads beside it at this
// moment (`«К/То, кгс»` while "пол" is selected), then, in full, where it sits
// (`«h, мм» (окно данных, контактные провода)`). A control that has no entry in
// the table of fields is named by its name.
std::string fieldName(std::string_view control, const fields::Reader& forms,
                      Detail detail = Detail::Full);

}  // namespace wording
