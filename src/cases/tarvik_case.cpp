// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/tarvik_case.h"

#include <algorithm>
#include <array>

#include "fields/case_controls.h"
#include "fields/failure_text.h"
#include "fields/field_table.h"
#include "layout/inputs.h"

namespace cases {

namespace {

namespace form1 = fields::form1;
namespace form2 = fields::form2;
namespace places = fields::places;

// What a text box and the edit field of a combo box take; a longer text would be cut.
constexpr std::size_t kTextBoxLength = 32767;

// The layout window's inputs are of the form that the first of them names.
constexpr std::string_view kLayoutForm = fields::formName(layout::kInputFields.front().control);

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
        if (!ofForm(group.front())) continue;
        Field field{std::string(group.front()), EntryKind::Option};
        for (const fields::ControlName option : group) {
            if (!option.empty()) field.options.emplace_back(option);
        }
        result.push_back(std::move(field));
    }
    return result;
}

// What is wrong, around the key of the line where there is one; the value at
// fault follows in quotes.
struct FailureWording {
    ReadError error;
    const char* beforeKey;
    const char* afterKey = "";
};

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
    FailureWording{ReadError::NotInList, "в списке", "нет строки"},
    FailureWording{ReadError::TooLong, "текст поля", "длиннее"},  // then the length it may have
};

// How messages name the controls of a case that have no entry in the table of
// fields: what they show and where they sit.
struct ControlWording {
    fields::ControlName control;
    std::string_view name;
    std::string_view place;
};

constexpr std::string_view kWirePlace = "окно данных, провода/троса/проволока";

constexpr std::array kControlWordings{
    ControlWording{form1::kWireCountShown, "сводка подвески: к-во проводов", kWirePlace},
    ControlWording{form1::kContactWireName, "сводка подвески: контактный провод", kWirePlace},
    ControlWording{form1::kWirePlus, "сводка подвески: «+»", kWirePlace},
    ControlWording{form1::kMessengerName, "сводка подвески: несущий трос", kWirePlace},
    ControlWording{form1::kTensionShareList, "список Тв в % при tmin", places::kWind},
    ControlWording{form1::kWireList, "каталог проводов", kWirePlace},
    ControlWording{form1::kDeflectionList, "список прогиба опор", places::kDeflection},
    ControlWording{form1::kContactDragList, "список Cx к/пр", places::kDrag},
    ControlWording{form1::kMessengerDragList, "список Cx н/тр", places::kDrag},
    ControlWording{form1::kFullWind, "коэф.к V ветра (=1, <1)", places::kWind},
    ControlWording{form1::kCompensated, "тип подвески (комп, пол)", places::kWind},
    ControlWording{form1::kStraight, "профиль пути (прямая, кривая)", places::kCommon},
    ControlWording{form1::kZigzagsOpposite, "зигзаги (разн, одн)", places::kCommon},
    ControlWording{form1::kConsoleInsulator, "к-во изоляторов", places::kInsulators},
    ControlWording{form1::kContactDragShown, "список Cx (к/провод, н/трос)", places::kDrag},
    ControlWording{form2::kStation, "станция или перегон", places::kClearanceData},
};

// A missing value as the user reads it: its caption, and where it sits.
std::pair<std::string, std::string_view> shownName(const std::string& key,
                                                   const fields::Reader& forms) {
    if (const fields::Field* field = fields::findField(key))
        return {"«" + fields::captionNow(*field, forms) + "»", field->place};
    const auto wording = std::ranges::find(kControlWordings, key, &ControlWording::control);
    if (wording == kControlWordings.end()) return {key, {}};
    return {std::string(wording->name), wording->place};
}

}  // namespace

std::vector<Field> tarvikCaseFields() {
    std::vector<Field> result = fieldsOfForm("Form1");
    std::ranges::move(fieldsOfForm("Form2"), std::back_inserter(result));
    for (const layout::InputField& input : layout::kInputFields) {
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
    for (const layout::InputField& input : layout::kInputFields)
        entries.push_back(
            {std::string(input.control), EntryKind::Text, std::string(input.initial)});
    return entries;
}

std::string caseFile(const std::vector<Entry>& entries) {
    const std::vector<Entry> layoutEntries = entriesOfForm(entries, kLayoutForm);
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
        return fields::formName(entry.key) == form;
    });
    return result;
}

fields::Writes restoringWrites(const std::vector<Entry>& entries) {
    fields::Writes writes;
    for (const Entry& entry : entries) {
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
    text += wording->beforeKey;
    // A key is what the file holds, of any length; the message names it as fields are named.
    if (!failure.key.empty()) text += " " + fields::echo(failure.key);
    if (*wording->afterKey != '\0') text += std::string(" ") + wording->afterKey;
    if (failure.error == ReadError::TooLong)
        text += " " + std::to_string(kTextBoxLength) + " символов";
    if (!failure.value.empty()) text += " «" + fields::echo(failure.value) + "»";
    return text;
}

// The values by where they sit, in the order of the fields: "«R кривой, м», «конст.высота,
// м» (окно данных, общие данные); «h1 доп, м» (окно расчета, проверка по габариту: данные)".
std::string missingFieldsText(const std::vector<std::string>& keys, std::string_view file,
                              const fields::Reader& forms) {
    std::vector<std::pair<std::string_view, std::vector<std::string>>> byPlace;
    for (const std::string& key : keys) {
        auto [name, place] = shownName(key, forms);
        auto group = std::ranges::find(byPlace, place, &decltype(byPlace)::value_type::first);
        if (group == byPlace.end()) group = byPlace.insert(byPlace.end(), {place, {}});
        // A hidden store reads as the field it serves: that caption is said once.
        if (std::ranges::find(group->second, name) == group->second.end())
            group->second.push_back(std::move(name));
    }
    std::string names;
    for (const auto& [place, inPlace] : byPlace) {
        if (!names.empty()) names += "; ";
        for (std::size_t i = 0; i < inPlace.size(); ++i) names += (i ? ", " : "") + inPlace[i];
        if (!place.empty()) names += " (" + std::string(place) + ")";
    }
    return "В расчете «" + std::string(file) + "» нет значений: " + names +
           ". Они остались с начальными значениями.";
}

}  // namespace cases
