// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "fields/field_table.h"

// What a design case holds besides the texts of the value fields whose role is
// Role::DesignInput or Role::CalculationInput (kFields): the captions of the
// suspension summary, the selected row of each list and the state of each
// option group that the calculations and the report read. Results are not
// kept; they are computed again. The calculator's and the report's choices
// are no part of the design.
namespace fields {

inline constexpr std::array<ControlName, 4> kCaseCaptions{
    form1::kWireCountShown, form1::kContactWireName, form1::kWirePlus, form1::kMessengerName};

inline constexpr std::array<ControlName, 5> kCaseLists{
    form1::kTensionShareList, form1::kWireList, form1::kDeflectionList, form1::kContactDragList,
    form1::kMessengerDragList};

// The options of one group in the order of the form; unused places stay empty.
using OptionGroup = std::array<ControlName, 4>;

inline constexpr std::array<OptionGroup, 7> kCaseOptionGroups{{
    {form1::kFullWind, form1::kReducedWind},
    {form1::kCompensated, form1::kSemiCompensated},
    {form1::kStraight, form1::kCurve},
    {form1::kZigzagsOpposite, form1::kZigzagsAlike},
    {form1::kConsoleInsulator, form1::kTwoInsulators, form1::kThreeInsulators,
     form1::kFourInsulators},
    {form1::kContactDragShown, form1::kMessengerDragShown},
    {form2::kStation, form2::kHaul},
}};

constexpr bool isCaseText(const Field& field) {
    return field.role == Role::DesignInput || field.role == Role::CalculationInput;
}

}  // namespace fields
