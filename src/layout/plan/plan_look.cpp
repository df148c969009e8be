// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_look.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace layout::plan {

namespace {

// Holds the appearance of the plan's inks in one constant table and turns a row into a font.
// lookOf finds an ink's row, and fontOf builds the QFont from the row's size and weight. Colours
// are 0xRRGGBB without alpha, which QColor takes as opaque. Rows with a font size are for text and
// have stroke width 0, their stroke being the text's colour.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGrey = 0x606060;
constexpr QRgb kBlue = 0x1F4E9A;
constexpr QRgb kRed = 0xB00000;
constexpr QRgb kGreen = 0x2E7D32;

// clang-format off
constexpr std::array kLooks{
    //   ink                stroke    width  fill      filled hatched font  bold
    Look{Ink::Axis,          kBlack,   1,    0,        false, false,  0,    false},
    Look{Ink::Kilometre,     kBlack,   2,    0,        false, false,  0,    false},
    Look{Ink::AxisLabel,     kBlack,   0,    0,        false, false,  10,   false},
    Look{Ink::Track,         kBlack,   2,    0,        false, false,  0,    false},
    Look{Ink::Wire,          kBlue,    1,    0,        false, false,  0,    false},
    Look{Ink::CurveBand,     kGreen,   1,    0xE3F1E4, true,  false,  0,    false},
    Look{Ink::CurveLabel,    kGreen,   0,    0,        false, false,  10,   false},
    Look{Ink::Zone,          kRed,     1,    kRed,     true,  true,   0,    false},
    Look{Ink::ZoneLabel,     kRed,     0,    0,        false, false,  10,   false},
    Look{Ink::Support,       kBlack,   1,    0xFFFFFF, true,  false,  0,    false},
    Look{Ink::FixedSupport,  kBlack,   1,    kBlack,   true,  false,  0,    false},
    Look{Ink::AnchorSupport, kRed,     2,    0xFFFFFF, true,  false,  0,    false},
    Look{Ink::MiddleAnchor,  kRed,     1,    kRed,     true,  false,  0,    false},
    Look{Ink::SupportNumber, kBlack,   0,    0,        false, false,  10,   true},
    Look{Ink::SpanLength,    kGrey,    0,    0,        false, false,  10,   false},
    Look{Ink::Section,       kRed,     1,    0,        false, false,  0,    false},
    Look{Ink::SectionLabel,  kRed,     0,    0,        false, false,  10,   false},
    Look{Ink::Selected,      0xE0A000, 1,    0xFFE9A8, true,  false,  0,    false},
    Look{Ink::StripLabel,    kBlack,   0,    0,        false, false,  12,   true},
};
// clang-format on

}  // namespace

// Searches by the row's ink, so the order of the rows is free, but each Ink must have a row
// because the result is dereferenced unchecked. The reference points into the constant table and
// stays valid.
const Look& lookOf(Ink ink) { return *std::ranges::find(kLooks, ink, &Look::ink); }

QFont fontOf(const Look& look) {
    QFont font;
    // What the set-up installs; both cover Cyrillic.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // Sized in pixels, not points, so texts keep their proportion to the plan's rows when the
    // painter is scaled. Stroke-only looks have size 0, which setPixelSize does not accept, and
    // get 10 instead, as PainterCanvas builds a font for them too.
    font.setPixelSize(static_cast<int>(look.fontSize > 0 ? look.fontSize : 10));
    font.setBold(look.bold);
    return font;
}

}  // namespace layout::plan
