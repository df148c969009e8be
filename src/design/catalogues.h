// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "numeric/currency.h"

// The reference data of the design-data form: every list, combo box and
// option group that fills design fields takes its rows from these tables.
// Texts are the exact field texts (decimal comma); handlers find a row by
// comparing its full text.
namespace design {

// Wire catalogue (Form1.List1), in list order.
enum class WireKind { Heading, ContactWire, Messenger };

struct WireRow {
    std::string_view name;
    WireKind kind;
    std::string_view size;     // height of a contact wire's section, diameter of a messenger, mm
    std::string_view weight;   // kgf/m
    std::string_view tension;  // K of a contact wire, kgf
    std::string_view width;    // width of a contact wire's section, mm
};

extern const std::array<WireRow, 10> kWires;

// Messenger tensions by suspension type, kgf.
struct MessengerTension {
    std::string_view name;
    std::string_view compensated;      // nominal T, "комп"
    std::string_view semiCompensated;  // To in the no-sag position, "пол"
    int maxTension;                    // Tmax, "пол"
};

extern const std::array<MessengerTension, 4> kMessengerTensions;

// Design wind speed V, m/s, by correction coefficient k and wind region 1 to 7.
struct WindSpeedRow {
    std::string_view coefficient;  // the item of Form1.Combo1
    numeric::Currency k;
    std::array<int, 7> speeds;
};

extern const std::array<WindSpeedRow, 3> kWindSpeeds;

// Items of Form1.Combo2; the last carries a trailing blank.
extern const std::array<std::string_view, 7> kWindRegions;

// Tooltip of Form1.Combo1 by coefficient.
struct TextTip {
    std::string_view text;
    std::string_view tip;
};

extern const std::array<TextTip, 3> kTerrainTips;

// Support deflections (Form1.List2), m.
struct SupportDeflection {
    std::string_view row;
    std::string_view atContactWire;  // Form1.Text9
    std::string_view atMessenger;    // Form1.Text10
};

extern const std::array<SupportDeflection, 4> kSupportDeflections;

// Drag coefficient list (Form1.List3 and Form1.List4). Description rows have
// no value; they explain the row that follows.
struct DragRow {
    std::string_view row;
    std::string_view value;
};

extern const std::array<DragRow, 26> kDragRows;

// Messenger tension in maximum wind as a share of Tmax (Form1.List5), by
// material and lowest temperature; material headings have no share.
struct TensionFraction {
    std::string_view row;
    std::string_view percent;  // Form1.Text17
    std::string_view share;    // Form1.Text18
};

extern const std::array<TensionFraction, 8> kTensionFractions;

// Insulator heights by the options of "Изоляторы", m.
struct InsulatorHeight {
    std::string_view option;
    std::string_view caption;
    std::string_view height;
};

extern const std::array<InsulatorHeight, 4> kInsulatorHeights;

// Values that the track profile options write.
struct TrackProfile {
    std::string_view option;
    std::string_view caption;
    bool curve;
    std::string_view zigzag1;        // a1, Form1.Text11
    std::string_view maxDeflection;  // bk доп, Form1.Text12
    std::string_view zigzag2;        // a2 for zigzags to different sides, Form1.Text16
};

extern const std::array<TrackProfile, 2> kTrackProfiles;

// The second zigzag a2 (Form1.Text16) by direction and track profile.
struct ZigzagDirection {
    std::string_view option;
    std::string_view caption;
    std::string_view onStraight;
    std::string_view onCurve;
};

extern const std::array<ZigzagDirection, 2> kZigzagDirections;

// Items of Form1.Combo3.
extern const std::array<std::string_view, 2> kContactWireCounts;

// Items and tooltips of Form1.Combo4.
extern const std::array<TextTip, 4> kConstructiveHeights;

// Column captions and enabling by suspension type.
struct SuspensionType {
    std::string_view option;
    std::string_view caption;
    bool semiCompensated;
    std::string_view tensionCaption;      // Form1.Label6
    std::string_view windTensionCaption;  // Form1.Label20
};

extern const std::array<SuspensionType, 2> kSuspensionTypes;

}  // namespace design
