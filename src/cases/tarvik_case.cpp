// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/tarvik_case.h"

#include <algorithm>

#include "fields/case_controls.h"
#include "fields/field_table.h"
#include "layout/inputs.h"

namespace cases {

namespace {

// The layout window's inputs are of the form that the first of them names.
constexpr std::string_view kLayoutForm = fields::formName(layout::kInputFields.front().control);

// The loops run in a fixed order: case texts, captions, lists, option groups. Every result built
// from this list follows that order, so swapping two loops also reorders the entries that
// caseEntries() hands on.
std::vector<Field> fieldsOfForm(std::string_view form) {
    const auto ofForm = [form](fields::ControlName control) {
        return fields::formName(control) == form;
    };
    std::vector<Field> result;
    for (const fields::Field& field : fields::kFields) {
        if (fields::isCaseText(field) && ofForm(field.control))
            result.push_back({std::string(field.control), EntryKind::Text, {}, {}, kTextBoxLength});
    }
    for (const fields::ControlName caption : fields::kCaseCaptions) {
        if (ofForm(caption)) result.push_back({std::string(caption), EntryKind::Text});
    }
    for (const fields::ControlName list : fields::kCaseLists) {
        if (ofForm(list)) result.push_back({std::string(list), EntryKind::Row});
    }
    for (const fields::OptionGroup& group : fields::kCaseOptionGroups) {
        // The first option decides for the whole group, so a group's options must share one form
        // and its first name must not be empty.
        if (!ofForm(group.front())) continue;
        // The first option's name doubles as the key of the group; caseEntries() falls back on it
        // when nothing is selected.
        Field field{std::string(group.front()), EntryKind::Option};
        for (const fields::ControlName option : group) {
            if (!option.empty()) field.options.emplace_back(option);
        }
        result.push_back(std::move(field));
    }
    return result;
}

}  // namespace

std::vector<Field> tarvikCaseFields() {
    std::vector<Field> result = fieldsOfForm("Form1");
    std::ranges::move(fieldsOfForm("Form2"), std::back_inserter(result));
    for (const layout::InputField& input : layout::kInputFields) {
        // The comparison below relies on the order of layout::Input: enumerators after Fixed get
        // the text box limit, while Fixed and those before it keep Field's default.
        Field field{std::string(input.control), EntryKind::Text};
        // The rules are text boxes; the lists take any length.
        if (input.input > layout::Input::Fixed) field.maxLength = kTextBoxLength;
        field.sinceVersion2 = true;
        result.push_back(std::move(field));
    }
    return result;
}

std::vector<Entry> initialLayoutEntries() {
    std::vector<Entry> entries;
    // Keys, kind and order must match what caseEntries() yields for these inputs, because
    // caseFile() compares the two vectors element by element.
    for (const layout::InputField& input : layout::kInputFields)
        entries.push_back(
            {std::string(input.control), EntryKind::Text, std::string(input.initial)});
    return entries;
}

std::string caseFile(const std::vector<Entry>& entries) {
    const std::vector<Entry> layoutEntries = entriesOfForm(entries, kLayoutForm);
    // One edited layout input is enough to choose version 2, and then all entries are written,
    // including layout inputs still at their initial texts.
    if (layoutEntries != initialLayoutEntries()) return writeCase(entries, 2);
    std::vector<Entry> earlier;
    std::ranges::copy_if(entries, std::back_inserter(earlier), [](const Entry& entry) {
        return fields::formName(entry.key) != kLayoutForm;
    });
    return writeCase(earlier);
}

std::vector<Entry> caseEntries(const fields::Reader& forms) {
    std::vector<Entry> entries;
    for (const Field& field : tarvikCaseFields()) {
        if (field.kind != EntryKind::Option) {
            entries.push_back({field.key, field.kind, forms.text(field.key)});
            continue;
        }
        // The first selected option in the group's order wins. With none selected the key is
        // stored instead, so restoring such an entry selects the group's first option.
        const auto selected = std::ranges::find_if(
            field.options, [&forms](const std::string& option) { return forms.selected(option); });
        entries.push_back(
            {field.key, field.kind, selected == field.options.end() ? field.key : *selected});
    }
    return entries;
}

std::vector<Entry> entriesOfForm(const std::vector<Entry>& entries, std::string_view form) {
    std::vector<Entry> result;
    // Copying keeps the relative order, which the comparison in caseFile() needs.
    std::ranges::copy_if(entries, std::back_inserter(result), [form](const Entry& entry) {
        return fields::formName(entry.key) == form;
    });
    return result;
}

fields::Writes restoringWrites(const std::vector<Entry>& entries) {
    fields::Writes writes;
    for (const Entry& entry : entries) {
        // For an option group the value names the control to select and the key is not used; for
        // the other kinds the key names the control and the value is its text.
        writes.push_back(entry.kind == EntryKind::Option ? fields::setSelected(entry.value, true)
                                                         : fields::setText(entry.key, entry.value));
    }
    return writes;
}

}  // namespace cases
