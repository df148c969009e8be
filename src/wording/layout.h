// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "layout/inputs.h"
#include "layout/layout.h"
#include "layout/piece_spans.h"
#include "layout/search.h"

// Every sentence the layout window says: the engine answers its failures as
// values, and these are their words.
namespace wording {

using layout::Haul;
using layout::Input;
using layout::InputFailure;
using layout::NoLayout;
using layout::TooLarge;
using layout::WiresFailure;

// A field's caption as the window shows it beside the field.
std::string inputCaption(Input input);

// The first input that cannot be used, naming the list and its line, or the rule.
std::string failureText(const InputFailure& failure);
std::string failureText(const WiresFailure& failure);
// Why no layout exists: the farthest place a valid layout from the start
// reaches and what stops it there.
std::string failureText(const NoLayout& failure, const Haul& haul);
std::string failureText(const TooLarge& failure, const Haul& haul);

// The note above the grid of a layout older than its data.
std::string staleNote();
// The question before a stale layout is exported.
std::string staleExportQuestion();
// The export before any layout was computed.
std::string nothingToExport();

}  // namespace wording
