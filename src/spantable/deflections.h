// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/catalogues.h"
#include "numeric/currency.h"

namespace spantable {

// The row of the support deflection table that holds for a wind speed: the
// first row whose upper speed is not below it ("до 25м/с" up to 25 m/s and so
// on). Above the last row's speed the last row is taken and `beyondTable` set.
struct DeflectionChoice {
    const design::SupportDeflection* row;
    bool beyondTable;
};

DeflectionChoice deflectionFor(numeric::Currency speed);

}  // namespace spantable
