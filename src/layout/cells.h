// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout.h"

// The texts a layout is shown in: the grid of supports, its CSV and the
// drawn plan write the same cells. Numbers as the forms write them
// (numeric::CurrencyToText).
namespace layout {

inline constexpr std::array<std::string_view, 9> kSupportColumns{
    "№",         "пикет",     "место, м",  "пролет, м", "путь", "допустимый, м",
    "зигзаг, м", "анкеровка", "примечание"};

// "ПК12+05,00": whole pickets of 100 m, then the metres to two decimals at least
// (more where the place has them). A place below 0 counts pickets below 0: -50 is "ПК-1+50,00".
std::string picketText(Currency place);

// "ПК21+00", "ПК21+85,5": a place as the lists take it, as messages name it.
std::string picketWord(Currency place);

// "прямая", or "R 850" for a curve.
std::string trackText(const Piece& piece);

// "анкерная", "средняя" or empty.
std::string_view anchoringText(Anchoring anchoring);

// The cells of a support's row, in the order of kSupportColumns.
std::vector<std::string> supportCells(const Layout& layout, std::size_t support);

// "опор 78 (при равных пролетах по участкам — 92), пролетов 77, анкерных участков 3,
// средний пролет 62,2 м"
std::string summaryText(const Summary& summary);

}  // namespace layout
