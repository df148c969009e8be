// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "fields/fields.h"

// The calculation report: what both forms show at this moment, restated
// record by record with the formulas of the calculation. It computes and
// converts nothing; an empty field gives an empty value after its "=".
namespace calcform {

// The bytes of the report file (Windows-1251) from the current texts, captions and option
// states of both forms. Never fails.
std::string reportBytes(const fields::Reader& forms);

}  // namespace calcform
