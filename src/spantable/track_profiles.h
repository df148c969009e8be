// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"
#include "numeric/currency.h"

namespace spantable {

// The zigzags and bk доп that selecting a track profile writes on the
// design-data form, which every row of the table takes.
struct ProfileValues {
    numeric::Currency zigzag1;
    numeric::Currency allowedDeflection;
    numeric::Currency zigzag2;
};

ProfileValues profileValues(bool curve);

// Whether the design-data form holds an a1, bk доп or a2 other than its
// selected profile writes: typed over, "одн", or a text that is no number.
bool zigzagsDifferFromProfile(const fields::Reader& forms);

}  // namespace spantable
