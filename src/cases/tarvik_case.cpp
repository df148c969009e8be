// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/tarvik_case.h"

#include <algorithm>
#include <array>

#include "fields/case_controls.h"
#include "fields/field_table.h"

namespace cases {

namespace {

// Links the controls of the two forms with the entries of a case, in both directions, and words
// the messages about reading one. fieldsOfForm builds the description of one form from the shared
// tables: texts, captions, lists, then option groups. caseEntries walks that description to
// collect the current values, and restoringWrites turns entries back into writes. An option group
// is known by its first option, whose name serves as the field's key, and empty names in a group
// are left out of its choices.
std::vector<Field> fieldsOfForm(std::string_view form) {
    const auto ofForm = [form](fields::ControlName control) {
        return fields::formName(control) == form;
    };
    std::vector<Field> result;
    for (const fields::Field& field : fields::kFields) {
        if (fields::isCaseText(field) && ofForm(field.control))
            result.push_back({std::string(field.control), EntryKind::Text});
    }
    for (const fields::ControlName caption : fields::kCaseCaptions) {
        if (ofForm(caption)) result.push_back({std::string(caption), EntryKind::Text});
    }
    for (const fields::ControlName list : fields::kCaseLists) {
        if (ofForm(list)) result.push_back({std::string(list), EntryKind::Row});
    }
    for (const fields::OptionGroup& group : fields::kCaseOptionGroups) {
        if (!ofForm(group.front())) continue;
        Field field{std::string(group.front()), EntryKind::Option};
        for (const fields::ControlName option : group) {
            if (!option.empty()) field.options.emplace_back(option);
        }
        result.push_back(std::move(field));
    }
    return result;
}

struct FailureWording {
    ReadError error;
    const char* text;  // what is wrong; a key is added after it where there is one
};

// readFailureText searches this table and uses the row found without testing for the end, so every
// ReadError passed to it needs a row here.
constexpr std::array kFailureWordings{
    FailureWording{ReadError::TooLarge, "файл больше 1 МБ, это не файл расчета"},
    FailureWording{ReadError::CannotRead, "файл не читается"},
    FailureWording{ReadError::NotACase, "это не файл расчета Tarvik"},
    FailureWording{ReadError::NewerVersion, "расчет записан более новой версией Tarvik"},
    FailureWording{ReadError::NotUtf8, "текст не в кодировке UTF-8"},
    FailureWording{ReadError::UnreadableLine, "строка не читается"},
    FailureWording{ReadError::UnknownKey, "неизвестное поле"},
    FailureWording{ReadError::DuplicateKey, "поле задано второй раз"},
    FailureWording{ReadError::WrongKind, "значение не подходит полю"},
};

}  // namespace

// Building one form after the other keeps all fields of Form1 ahead of those of Form2, although
// each table is filtered by form. This order carries over to the entries and to the list of
// missing fields.
std::vector<Field> tarvikCaseFields() {
    std::vector<Field> result = fieldsOfForm("Form1");
    std::ranges::move(fieldsOfForm("Form2"), std::back_inserter(result));
    return result;
}

std::vector<Entry> caseEntries(const fields::Reader& forms) {
    std::vector<Entry> entries;
    for (const Field& field : tarvikCaseFields()) {
        if (field.kind != EntryKind::Option) {
            entries.push_back({field.key, field.kind, forms.text(field.key)});
            continue;
        }
        // Takes the first selected option in group order. With none selected, field.key stands in,
        // being the group's first option, so the entry still names an option.
        const auto selected = std::ranges::find_if(
            field.options, [&forms](const std::string& option) { return forms.selected(option); });
        entries.push_back(
            {field.key, field.kind, selected == field.options.end() ? field.key : *selected});
    }
    return entries;
}

std::vector<Entry> entriesOfForm(const std::vector<Entry>& entries, std::string_view form) {
    std::vector<Entry> result;
    std::ranges::copy_if(entries, std::back_inserter(result), [form](const Entry& entry) {
        // The key of an option entry is its group's first option, so the group goes with the form
        // of that option, whichever one is selected.
        return fields::formName(entry.key) == form;
    });
    return result;
}

fields::Writes restoringWrites(const std::vector<Entry>& entries) {
    fields::Writes writes;
    for (const Entry& entry : entries) {
        // For an option the control to write is named by the entry's value, not its key: the key
        // only identifies the group.
        writes.push_back(entry.kind == EntryKind::Option ? fields::setSelected(entry.value, true)
                                                         : fields::setText(entry.key, entry.value));
    }
    return writes;
}

std::string readFailureText(const ReadFailure& failure, std::string_view file) {
    std::string text = "Расчет не открыт: «" + std::string(file) + "»";
    if (failure.line > 0) text += ", строка " + std::to_string(failure.line);
    const auto wording = std::ranges::find(kFailureWordings, failure.error, &FailureWording::error);
    text += ": ";
    text += wording->text;
    if (!failure.key.empty()) text += " " + failure.key;
    return text;
}

std::string missingFieldsText(const std::vector<std::string>& keys, std::string_view file) {
    std::string names;
    // The separator is chosen before the name is added, so keys A and B give "A, B" with no
    // leading comma. The sentence needs at least one key to make sense.
    for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
    return "В расчете «" + std::string(file) + "» нет полей " + names +
           "; они остались с начальными значениями.";
}

}  // namespace cases
