// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The typical design of the span tests and benchmarks: an МФ-100 contact wire
// (11,8 × 12,81) under an М-120 messenger on straight track, compensated, k = 1,
// the default zigzags, insulated cantilever; the ice inputs of the calculation
// form at their defaults, on a haul. As the forms' field texts and as the typed
// design of the same values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fields/map_reader.h"
#include "numeric/conversions.h"
#include "span/design.h"

namespace typical_design {

using Texts = std::vector<std::pair<std::string, std::string>>;

inline const Texts kTexts{
    {"Form1.Text15", "1,25"}, {"Form1.V", "25"},         {"Form1.Text1", "11,8"},
    {"Form1.Text3", "1000"},  {"Form1.Text11", "0,3"},   {"Form1.Text16", "-0,3"},
    {"Form1.Text12", "0,5"},  {"Form1.Text9", "0,01"},   {"Form1.Text7", "0"},
    {"Form1.Text2", "0,89"},  {"Form1.Text5", "1,058"},  {"Form1.Combo3", "1"},
    {"Form1.Text6", "1800"},  {"Form1.Combo4", "1,8"},   {"Form1.Text13", "1,25"},
    {"Form1.Text4", "14"},    {"Form1.Text8", "0,16"},   {"Form1.Text10", "0,015"},
    {"Form1.Text14", "1350"}, {"Form1.Text19", "12,81"}, {"Form2.Text2", "20"},
    {"Form2.Text6", "10"},    {"Form2.Text7", "0,85"},
};

// Straight track, k = 1, compensated.
inline const std::vector<std::string> kOptions{"Form1.Option1", "Form1.Option7", "Form1.Option11"};

// The forms holding the design's texts and options.
inline fields::MapReader forms() {
    fields::MapReader forms;
    forms.texts.set(kTexts.begin(), kTexts.end());
    forms.selectedOptions.insert(kOptions.begin(), kOptions.end());
    return forms;
}

// The same design as values.
inline span::Design typed() {
    const auto value = [](std::string_view text) { return numeric::TextToCurrency(text); };
    span::Design design;
    design.dragContact = value("1,25");
    design.windSpeed = value("25");
    design.contactHeight = value("11,8");
    design.contactTension = value("1000");
    design.zigzag1 = value("0,3");
    design.zigzag2 = value("-0,3");
    design.allowedDeflection = value("0,5");
    design.contactDeflection = value("0,01");
    design.contactWeight = value("0,89");
    design.messengerWeight = value("1,058");
    design.wires = value("1");
    design.messengerTension = value("1800");
    design.structuralHeight = value("1,8");
    design.dragMessenger = value("1,25");
    design.messengerDiameter = value("14");
    design.insulatorHeight = value("0,16");
    design.messengerDeflection = value("0,015");
    design.tensionInWind = value("1350");
    design.contactWidth = value("12,81");
    design.iceWall = value("20");
    design.dropperDistance = value("10");
    design.allowedRise = value("0,85");
    return design;
}

}  // namespace typical_design
