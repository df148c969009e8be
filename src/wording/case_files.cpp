// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/case_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cases/tarvik_case.h"
#include "fields/field_table.h"
#include "wording/wording.h"

namespace wording {

namespace {

using cases::ReadError;
namespace form1 = fields::form1;
namespace form2 = fields::form2;
namespace places = fields::places;

// What is wrong, around the key of the line where there is one; the value at
// fault follows in quotes.
struct ReadErrorWording {
    ReadError error;
    std::string_view beforeKey;
    std::string_view afterKey = {};
};

// clang-format off
constexpr std::array kReadErrorWordings{
    ReadErrorWording{ReadError::TooLarge,       "файл больше 1 МБ, это не файл расчета"},
    ReadErrorWording{ReadError::CannotRead,     "файл не читается"},
    ReadErrorWording{ReadError::NotACase,       "это не файл расчета Tarvik"},
    ReadErrorWording{ReadError::NewerVersion,   "расчет записан более новой версией Tarvik"},
    ReadErrorWording{ReadError::NotUtf8,        "текст не в кодировке UTF-8"},
    ReadErrorWording{ReadError::UnreadableLine, "строка не читается"},
    ReadErrorWording{ReadError::UnknownKey,     "неизвестное поле"},
    ReadErrorWording{ReadError::DuplicateKey,   "поле задано второй раз"},
    ReadErrorWording{ReadError::WrongKind,      "значение не подходит полю"},
    ReadErrorWording{ReadError::NotInList,      "в списке", "нет строки"},
    ReadErrorWording{ReadError::TooLong,        "текст поля", "длиннее"},  // then the length it may have
};

constexpr std::array<Words<platform::OpenFailure>, 4> kOpenFailureWordings{{
    {platform::OpenFailure::NotFound,    "файл не найден"},
    {platform::OpenFailure::Folder,      "это папка, а не файл"},
    {platform::OpenFailure::NotRegular,  "это не обычный файл (канал, устройство или сокет)"},
    {platform::OpenFailure::NotReadable, "файл не читается (нет прав на чтение)"},
}};

// How messages name the controls of a case that have no entry in the table of
// fields: what they show and where they sit.
struct ControlWording {
    fields::ControlName control;
    std::string_view name;
    std::string_view place;
};

constexpr std::string_view kWirePlace = "окно данных, провода/троса/проволока";

constexpr std::array kControlWordings{
    ControlWording{form1::kWireCountShown,    "сводка подвески: к-во проводов",     kWirePlace},
    ControlWording{form1::kContactWireName,   "сводка подвески: контактный провод", kWirePlace},
    ControlWording{form1::kWirePlus,          "сводка подвески: «+»",               kWirePlace},
    ControlWording{form1::kMessengerName,     "сводка подвески: несущий трос",      kWirePlace},
    ControlWording{form1::kTensionShareList,  "список Тв в % при tmin",             places::kWind},
    ControlWording{form1::kWireList,          "каталог проводов",                   kWirePlace},
    ControlWording{form1::kDeflectionList,    "список прогиба опор",                places::kDeflection},
    ControlWording{form1::kContactDragList,   "список Cx к/пр",                     places::kDrag},
    ControlWording{form1::kMessengerDragList, "список Cx н/тр",                     places::kDrag},
    ControlWording{form1::kFullWind,          "коэф.к V ветра (=1, <1)",            places::kWind},
    ControlWording{form1::kCompensated,       "тип подвески (комп, пол)",           places::kWind},
    ControlWording{form1::kStraight,          "профиль пути (прямая, кривая)",      places::kCommon},
    ControlWording{form1::kZigzagsOpposite,   "зигзаги (разн, одн)",                places::kCommon},
    ControlWording{form1::kConsoleInsulator,  "к-во изоляторов",                    places::kInsulators},
    ControlWording{form1::kContactDragShown,  "список Cx (к/провод, н/трос)",       places::kDrag},
    ControlWording{form2::kStation,           "станция или перегон",                places::kClearanceData},
};
// clang-format on

std::string notOpened(std::string_view file) {
    return "Расчет не открыт: «" + std::string(file) + "»";
}

// A missing value as the user reads it: its caption, and where it sits.
std::pair<std::string, std::string_view> shownName(const std::string& key,
                                                   const fields::Reader& forms) {
    if (const fields::Field* field = fields::findField(key))
        return {fieldName(key, forms, Detail::Short), field->place};
    const auto wording = std::ranges::find(kControlWordings, key, &ControlWording::control);
    if (wording == kControlWordings.end()) return {key, {}};
    return {std::string(wording->name), wording->place};
}

}  // namespace

std::string caseNotOpened(const cases::ReadFailure& failure, std::string_view file) {
    std::string text = notOpened(file);
    if (failure.line > 0) text += ", строка " + std::to_string(failure.line);
    const ReadErrorWording& wording =
        *std::ranges::find(kReadErrorWordings, failure.error, &ReadErrorWording::error);
    text += ": ";
    text += wording.beforeKey;
    // A key is what the file holds, of any length; the message names it as fields are named.
    if (!failure.key.empty()) text += " " + echo(failure.key);
    if (!wording.afterKey.empty()) text += " " + std::string(wording.afterKey);
    if (failure.error == ReadError::TooLong)
        text += " " + std::to_string(cases::kTextBoxLength) + " символов";
    if (!failure.value.empty()) text += " «" + echo(failure.value) + "»";
    return text;
}

std::string caseNotOpened(platform::OpenFailure failure, std::string_view file) {
    return notOpened(file) + ": " + std::string(wordsOf(kOpenFailureWordings, failure));
}

// The values by where they sit, in the order of the fields: "«R кривой, м», «конст.высота,
// м» (окно данных, общие данные); «h1 доп, м» (окно расчета, проверка по габариту: данные)".
std::string caseFieldsMissing(const std::vector<std::string>& keys, std::string_view file,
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

}  // namespace wording
