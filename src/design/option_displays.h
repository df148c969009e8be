// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"

namespace design {

// What the design-data form shows for its values as they stand, without any
// value its handlers write: whether the radius can be typed (track profile),
// the tension captions and which tension fields are enabled (suspension
// type), which drag coefficient list is shown, and the tooltips of the combo
// boxes whose texts are items of their lists. Opening a case and "Новый"
// apply these after putting the values back without their events.
fields::Writes optionDisplays(const fields::Reader& form);

// The tooltips that picking the texts of Form1.Combo1 and Form1.Combo4 shows.
fields::Writes comboTips(const fields::Reader& form);

}  // namespace design
