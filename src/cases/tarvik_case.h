// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cases/case_format.h"
#include "fields/fields.h"

// Tarvik's design case over its two forms: which controls it holds (from the
// table of fields), what they hold now, and the writes that put a case back.
namespace cases {

// What a text box and the edit field of a combo box take; a longer text would be cut.
inline constexpr std::size_t kTextBoxLength = 32767;

// Every field of a case: the design-data form's texts, summary captions,
// lists and option groups, then the calculation form's inputs and its
// station/haul choice. The texts of text boxes and combo boxes take what such
// a control takes; the lists' rows are the caller's to give (the lists hold
// them). Then the layout window's inputs (since version 2).
std::vector<Field> tarvikCaseFields();

// The layout window's inputs with their initial texts, in the order of the case.
std::vector<Entry> initialLayoutEntries();

// The bytes of the case file of the entries (in the order of tarvikCaseFields()):
// while the layout's inputs hold their initial texts, a case of version 1
// without them, byte for byte what a Tarvik without the layout writes;
// otherwise a case of version 2 with them.
std::string caseFile(const std::vector<Entry>& entries);

// The entries of the forms as they stand, in the order of tarvikCaseFields():
// each text as it is, each list's selected row (empty when none), each option
// group's selected option (its first option when none is selected).
std::vector<Entry> caseEntries(const fields::Reader& forms);

// The entries of one form ("Form1", "Form2").
std::vector<Entry> entriesOfForm(const std::vector<Entry>& entries, std::string_view form);

// The writes that restore the entries: a text or a list's row as a Text write,
// an option group as the Selected write of its option. Applying a Selected
// write raises the option's event; the caller that must not run the handlers
// applies those writes with the events held back.
fields::Writes restoringWrites(const std::vector<Entry>& entries);

}  // namespace cases
