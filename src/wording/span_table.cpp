// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/span_table.h"

#include <algorithm>
#include <array>

#include "wording/calculations.h"
#include "wording/wording.h"

namespace wording {

namespace {

// How each list names itself in a message, and what a value not above 0 is, in
// the words of the marks at the fields.
struct ListWords {
    spantable::ListName list;
    const char* inList;     // "В списке радиусов …"
    const char* notAbove0;  // "R кривой должен быть больше 0"
};

// The radii must stay in row 0: wordsOf compares only that row and gives row 1 for any other list,
// so a third list needs a change there as well as a row here.
constexpr std::array kListWords{
    ListWords{spantable::ListName::Radii, "радиусов", "R кривой должен быть больше 0"},
    ListWords{spantable::ListName::Speeds, "скоростей ветра",
              "Скорость ветра должна быть больше 0"},
};

const ListWords& wordsOf(spantable::ListName list) {
    return list == kListWords[0].list ? kListWords[0] : kListWords[1];
}

// A long entry is echoed as the forms' messages echo a field's text.
std::string quoted(const std::string& entry) { return "\"" + echo(entry) + "\""; }

}  // namespace

std::string listErrorText(const spantable::ListError& error) {
    const ListWords& words = wordsOf(error.list);
    // For the radii an empty entry stands for an empty list, whatever the fault says. The test
    // comes before the switch, which would otherwise quote "" as the entry at fault. An empty
    // entry of the speeds goes on to the switch.
    if (error.list == spantable::ListName::Radii && error.entry.empty())
        return "Список радиусов пуст: введите радиусы кривых или «прямая»";
    switch (error.fault) {
        case spantable::ListFault::NotAboveZero:
            return std::string(words.notAbove0) + ": " + quoted(error.entry);
        case spantable::ListFault::BeyondRange:
            return std::string("В списке ") + words.inList +
                   " число вне допустимого диапазона: " + quoted(error.entry);
        // Leaves the switch for the return at the end, which also gives a fault outside these
        // three a text.
        case spantable::ListFault::NotANumber:
            break;
    }
    return std::string("В списке ") + words.inList + " не число: " + quoted(error.entry);
}

std::string listMarkText(const spantable::ListMark& mark) {
    // A refusal wins: the implausible entries are looked at only when the list was read.
    if (mark.refused) return listErrorText(*mark.refused);
    if (mark.implausible.empty()) return {};
    std::string texts;
    // The separator is empty while texts is, so 50 and 20000 become "50", "20000" with no comma in
    // front.
    for (const std::string& entry : mark.implausible)
        texts += (texts.empty() ? "" : ", ") + quoted(entry);
    return mark.range + " — " + texts;
}

std::string cellText(const spantable::Cell& cell, const fields::Reader& forms) {
    if (const std::string* text = spantable::textOf(cell)) return *text;
    if (std::holds_alternative<spantable::NoSpanLimit>(cell)) return "к-во проводов не 1 и не 2";
    // The two returns above leave only a Failure here. std::get throws std::bad_variant_access on
    // anything else, so a new kind of cell without a text needs its own branch before this line.
    std::string reason = shortFailureText(std::get<numeric::Failure>(cell), forms);
    // Only this reason is rewritten; a cell's own text has already been returned as it stands.
    std::ranges::replace(reason, ';', ',');
    return reason;
}

std::vector<std::vector<std::string>> rowTexts(const spantable::Table& table,
                                               const fields::Reader& forms) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(table.rows.size());
    for (const std::vector<spantable::Cell>& row : table.rows) {
        std::vector<std::string>& texts = rows.emplace_back();
        texts.reserve(row.size());
        for (const spantable::Cell& cell : row) texts.push_back(cellText(cell, forms));
    }
    return rows;
}

}  // namespace wording
