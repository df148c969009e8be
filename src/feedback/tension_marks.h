// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "fields/field_table.h"
#include "fields/fields.h"

// The messenger's tensions are filled from the catalogue when the messenger is picked, for
// the suspension type and the temperature row selected then; a later change of either leaves
// them as they were.
namespace feedback {

// What a messenger pick filled the tensions for, and the texts it wrote.
struct MessengerPick {
    bool semiCompensated = false;
    std::string temperatureRow;
    std::string tension;        // Form1.Text6
    std::string tensionInWind;  // Form1.Text14
};

MessengerPick messengerPicked(const fields::Reader& forms);

// Whether the picked row of the wire catalogue is a messenger: its pick names it beside "+".
bool isMessengerPick(const fields::Reader& forms);

// The mark of a tension field that belongs to the other choice, empty otherwise: the
// tension follows the suspension type, Тв the type and the temperature row. A text typed
// since the pick is the user's own and is not marked.
std::string tensionWarning(fields::ControlName control, const std::optional<MessengerPick>& pick,
                           const fields::Reader& forms);

}  // namespace feedback
