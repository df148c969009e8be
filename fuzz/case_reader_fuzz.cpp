// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the design-case reader: any bytes are read without a crash,
// and a case that reads is written and read back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "cases/case_format.h"

namespace {

// One field of each kind, with the names a case of the forms uses; text boxes
// take as much as the forms' do, lists hold rows of theirs.
const std::vector<cases::Field>& fields() {
    constexpr std::size_t textBox = 32767;
    static const std::vector<cases::Field> known = {
        {"Form1.Text7", cases::EntryKind::Text, {}, {}, textBox},
        {"Form1.Label22", cases::EntryKind::Text},
        {"Form1.Combo3", cases::EntryKind::Text, {}, {}, textBox},
        {"Form1.List1", cases::EntryKind::Row, {}, {"МФ-100", "М-120"}},
        {"Form1.List5", cases::EntryKind::Row, {}, {"-30", "-40"}},
        {"Form1.Option1", cases::EntryKind::Option, {"Form1.Option1", "Form1.Option2"}},
        {"Form1.Option3",
         cases::EntryKind::Option,
         {"Form1.Option3", "Form1.Option4", "Form1.Option5", "Form1.Option6"}},
        {"Form2.Text2", cases::EntryKind::Text, {}, {}, textBox},
        {"Form2.Option1", cases::EntryKind::Option, {"Form2.Option1", "Form2.Option2"}},
    };
    return known;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const cases::ReadOutcome outcome = cases::readCase(bytes, fields());

    // The stream reads the same.
    std::istringstream stream{std::string(bytes)};
    const cases::ReadOutcome streamed = cases::readCase(stream, fields());
    require(outcome.index() == streamed.index());

    if (const auto* read = std::get_if<cases::Case>(&outcome)) {
        require(read->entries.size() + read->missing.size() == fields().size());
        const cases::ReadOutcome again = cases::readCase(cases::writeCase(read->entries), fields());
        const auto* reread = std::get_if<cases::Case>(&again);
        require(reread && reread->entries == read->entries && reread->missing == read->missing);
    } else {
        const auto& failure = std::get<cases::ReadFailure>(outcome);
        require(failure == std::get<cases::ReadFailure>(streamed));
        require(failure.line >= 0);
    }
    return 0;
}
