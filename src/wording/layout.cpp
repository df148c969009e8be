// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording/layout.h"

#include <algorithm>
#include <array>

#include "layout/cells.h"
#include "numeric/conversions.h"
#include "wording/wording.h"

namespace wording {

namespace {

using layout::FixedSupport;
using layout::Obstacle;
using layout::picketWord;
using layout::Reason;
using layout::Zone;
using numeric::Currency;

// The two names of one input of the layout window. Which of them a message uses depends on whether
// named is empty: lists are called by named, rules by their caption in guillemets.
struct InputWording {
    Input input;
    const char* caption;  // beside the field
    const char* named;    // the list as a message names it; empty for a rule
};

// Each Input needs a row, because wordingOf dereferences the search result without checking that
// one was found. The captions of the rules also appear inside messages, so changing one changes
// both the window and the failure texts.
constexpr std::array kInputWordings{
    InputWording{Input::Track, "План пути: от, до, «прямая» или R, м", "План пути"},
    InputWording{Input::Zones, "Где опор быть не может: от, до, название", "Зоны без опор"},
    InputWording{Input::Fixed, "Опоры на своем месте: место, название", "Опоры на месте"},
    InputWording{Input::Step, "шаг, м", ""},
    InputWording{Input::MaxDifference, "разница смежных пролетов, не более %", ""},
    InputWording{Input::MinSpan, "пролет не менее, м", ""},
    InputWording{Input::MaxSection, "анкерный участок не более, м", ""},
};

const InputWording& wordingOf(Input input) {
    return *std::ranges::find(kInputWordings, input, &InputWording::input);
}

// For text as the user typed it; echo cuts it, so a long line from a list cannot swell the
// message.
std::string quoted(std::string_view text) { return "\"" + echo(text) + "\""; }

std::string metres(Currency value) { return numeric::CurrencyToText(value) + " м"; }

std::string lineText(std::size_t line) { return "строка " + std::to_string(line); }

// What is wrong, after the list and line or the rule that names where.
std::string reasonText(const InputFailure& failure) {
    // What the text holds depends on the reason: typed input is put through quoted, while places,
    // lengths and an explanation of a span that cannot be computed are inserted bare.
    const std::string& text = failure.text;
    switch (failure.reason) {
        case Reason::MissingWord:
            return "не хватает слов: " + quoted(text);
        case Reason::ExtraWord:
            return "лишнее слово " + quoted(text);
        case Reason::NotAPlace:
            return "не место: " + quoted(text) + " (метры или пикет вида ПК12+34,5)";
        case Reason::NotARadius:
            return "не «прямая» и не радиус: " + quoted(text);
        case Reason::RadiusNotPositive:
            return "R кривой должен быть больше 0: " + quoted(text);
        case Reason::StartNotBeforeEnd:
            return "начало не меньше конца: " + quoted(text);
        case Reason::EmptyTrack:
            return "нет ни одного участка пути";
        case Reason::Gap:
            return "разрыв: участок начинается в " + text + ", после конца предыдущего";
        case Reason::Overlap:
            return "наложение: участок начинается в " + text + ", до конца предыдущего";
        case Reason::LengthOffGrid:
            return "длина перегона не кратна шагу";
        case Reason::OutsideHaul:
            return "место " + text + " вне перегона";
        case Reason::OffGrid:
            return "опора " + text + " не на сетке шага от начала перегона";
        // Two lists are involved: the caller's prefix names the input at fault, so the zone's line
        // must be given together with the name of its own list. The second support at one place,
        // below, gives only a line number.
        case Reason::InsideZone:
            return "опора " + text + " внутри зоны (" + wordingOf(Input::Zones).named + ", " +
                   lineText(failure.other) + ")";
        case Reason::SecondAtPlace:
            return "вторая опора на том же месте (первая — " + lineText(failure.other) + ")";
        case Reason::NotANumber:
            return "не число: " + quoted(text);
        case Reason::StepNotPositive:
            return "шаг должен быть больше 0";
        case Reason::DifferenceOutOfRange:
            return "разница должна быть от 0 до 100 %";
        case Reason::MinSpanNegative:
            return "пролет не может быть меньше 0";
        case Reason::SectionNotPositive:
            return "анкерный участок должен быть больше 0";
        case Reason::SpanNotComputable:
            return "пролет не вычисляется: " + text;
        case Reason::StepAboveAllowedSpan:
            return "допустимый пролет " + text + " м короче шага";
        case Reason::SectionBelowSpan:
            return "короче допустимого пролета " + text + " м";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // checks switches over enums can point out a Reason that has no words yet.
    return {};
}

// Both ends are written as pickets, joined by a dash without spaces.
std::string span(Currency from, Currency to) { return picketWord(from) + "–" + picketWord(to); }

}  // namespace

std::string inputCaption(Input input) { return wordingOf(input).caption; }

std::string failureText(const InputFailure& failure) {
    const InputWording& wording = wordingOf(failure.input);
    std::string where = *wording.named != '\0' ? std::string(wording.named)
                                               : "«" + std::string(wording.caption) + "»";
    if (failure.line > 0) where += ", " + lineText(failure.line);
    return "Раскладка не рассчитана. " + where + ": " + reasonText(failure);
}

std::string failureText(const WiresFailure& failure) {
    return "Раскладка не рассчитана: число контактных проводов должно быть 1 или 2, а не " +
           quoted(failure.text);
}

// The failure refers to supports and zones by index, so the haul must be the one the search ran
// on, with its lists unchanged since; otherwise the message names another entry or reads past the
// end.
std::string failureText(const NoLayout& failure, const Haul& haul) {
    std::string text = "Раскладки нет: допустимая раскладка от начала перегона доходит до " +
                       picketWord(failure.reached);
    std::string obstacle;
    // An unreachable fixed support is worded first and takes precedence over the two rules below,
    // which speak only when this text is still empty. An unnamed support is told by its picket
    // alone, without empty guillemets.
    if (failure.fixed) {
        const FixedSupport& fixed = haul.fixed[*failure.fixed];
        obstacle = "опора " + (fixed.name.empty() ? "" : "«" + fixed.name + "» ") +
                   picketWord(fixed.place) + " недостижима";
    }
    switch (failure.obstacle) {
        case Obstacle::Zone:
            // A known zone replaces the text about the support, since it is the more exact cause.
            // Without a zone index, the support's text, if there is one, stays.
            if (failure.zone) {
                const Zone& zone = haul.zones[*failure.zone];
                obstacle = "зона " + (zone.name.empty() ? "" : "«" + zone.name + "» ") +
                           span(zone.start, zone.end) + " длиннее допустимого пролета " +
                           metres(failure.allowed);
            }
            break;
        // The rule is named by its caption, so the user can find the field to relax. With a
        // support set as well, the message ends with the support and the rule is not mentioned.
        case Obstacle::MinSpan:
            if (obstacle.empty())
                obstacle =
                    "не пускает правило «" + std::string(wordingOf(Input::MinSpan).caption) + "»";
            break;
        case Obstacle::Difference:
            if (obstacle.empty())
                obstacle = "не пускает правило «" +
                           std::string(wordingOf(Input::MaxDifference).caption) + "»";
            break;
    }
    // If nothing above supplied an obstacle, the sentence stops at the farthest place reached,
    // without a dangling "дальше".
    return obstacle.empty() ? text : text + "; дальше " + obstacle;
}

// The failure carries nothing this message uses; its type only selects the overload, and the step
// shown comes from the haul's rules.
std::string failureText(const TooLarge&, const Haul& haul) {
    return "Раскладка не рассчитана: перегон слишком длинный для шага " + metres(haul.rules.step) +
           ", увеличьте шаг";
}

std::string staleNote() { return "Раскладка не пересчитана после изменения данных"; }

// Repeats the sentence of staleNote and adds the question, so a change to one wording needs the
// same change in the other.
std::string staleExportQuestion() {
    return "Раскладка не пересчитана после изменения данных. Экспортировать?";
}

std::string nothingToExport() { return "Раскладка не рассчитана"; }

}  // namespace wording
