// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace design {

// Checks where design::placeSideBySide puts two forms within an available area. Each case gives
// the area, the design form's frame and the calculation form's height, together with the two
// corners worked out by hand. The test body builds both frames, calls the function and compares
// the resulting pair as a whole. The stream operators make a mismatch readable in the failure
// output.
std::ostream& operator<<(std::ostream& out, const Frame& frame) {
    return out << "(" << frame.left << ", " << frame.top << ", " << frame.width << " x "
               << frame.height << ")";
}

// Both operators sit in namespace design because GoogleTest finds them by argument-dependent
// lookup; in the unnamed namespace below they would not be picked up.
std::ostream& operator<<(std::ostream& out, const SideBySide& places) {
    return out << "design-data form " << places.designForm << ", calculation form "
               << places.calculationForm;
}

}  // namespace design

namespace {

using design::Frame;

// The frames of Tarvik's forms under a window manager with a 1-pixel border
// and a 23-pixel title bar.
constexpr int kDesignWidth = 597;
// Tops depend on the taller form: in a 1024-pixel area the pair starts at (1024 - 520) / 2 = 252,
// for both forms.
constexpr int kDesignHeight = 520;
// With the usual design width the pair needs 597 + 602 = 1199 columns, the number that the centred
// cases subtract from the area's width.
constexpr int kCalculationWidth = 602;
constexpr int kCalculationHeight = 500;

struct PlacementCase {
    const char* name;
    Frame available;
    Frame designForm;
    // Only the height varies between cases; the width stays kCalculationWidth.
    int calculationHeight;
    // Worked out by hand from the rule: beside, else the pair centred, else
    // opposite corners.
    int designLeft, designTop;
    // Only corners are given, since both forms must keep the sizes they came with.
    int calculationLeft, calculationTop;
};

class PlaceSideBySide : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceSideBySide, KeepsBothInsideTheAvailableArea) {
    const PlacementCase& c = GetParam();
    // The starting corner is the same 0, 0 in every case, so expected positions follow from the
    // design form and the area alone.
    const Frame calculation{0, 0, kCalculationWidth, c.calculationHeight};
    // Sizes are copied from the inputs, so a placement that shrinks a form to make it fit fails
    // too.
    const design::SideBySide expected{
        {c.designLeft, c.designTop, c.designForm.width, c.designForm.height},
        {c.calculationLeft, c.calculationTop, kCalculationWidth, c.calculationHeight}};
    EXPECT_EQ(design::placeSideBySide(c.designForm, calculation, c.available), expected);
}

constexpr Frame kWide{0, 0, 1920, 1080};
// Wide enough for the pair with 81 columns to spare, yet a centred design form ends at 938 and
// leaves only 342 of the 602 columns needed beside it.
constexpr Frame kSquare{0, 0, 1280, 1024};

// The cases stay one to a row, their expectations after the forms they place.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceSideBySide,
    testing::Values(
        // 661 + 597 = 1258; 1258 + 602 = 1860 <= 1920.
        PlacementCase{"rightOfTheCentredForm", kWide, {661, 280, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 661, 280, 1258, 280},
        PlacementCase{"endsOnTheLastColumn", kWide, {0, 0, 1318, kDesignHeight},
                      kCalculationHeight, 0, 0, 1318, 0},
        // Top 700 would end at 1200; 1080 - 500 = 580.
        PlacementCase{"rightAndRaisedIntoTheArea", kWide, {100, 700, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 100, 700, 697, 580},
        // 1597 + 602 = 2199 > 1920; 1000 - 602 = 398.
        PlacementCase{"leftWhenTheRightHasNoRoom", kWide, {1000, 100, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 1000, 100, 398, 100},
        // 938 + 602 = 1540 > 1280, 341 - 602 < 0; pair 1199: (1280 - 1199) / 2 = 40,
        // (1024 - 520) / 2 = 252.
        PlacementCase{"pairCentred", kSquare, {341, 252, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 40, 252, 637, 252},
        // A panel of 48 pixels on the left: 48 + (1232 - 1199) / 2 = 64.
        PlacementCase{"pairCentredBesideAPanel", {48, 0, 1232, 1024},
                      {365, 252, kDesignWidth, kDesignHeight}, kCalculationHeight, 64, 252, 661,
                      252},
        // The taller calculation form centres the pair: (1000 - 600) / 2 = 200,
        // (1300 - 1199) / 2 = 50.
        PlacementCase{"pairCentredByTheTallerForm", {0, 0, 1300, 1000},
                      {350, 300, kDesignWidth, 400}, 600, 50, 200, 647, 200},
        PlacementCase{"pairExactlyAsWideAsTheArea", {0, 0, 1199, 900},
                      {301, 190, kDesignWidth, kDesignHeight}, kCalculationHeight, 0, 190, 597,
                      190},
        PlacementCase{"pairOnTheSecondScreen", {1920, 0, 1280, 1024},
                      {2261, 252, kDesignWidth, kDesignHeight}, kCalculationHeight, 1960, 252,
                      2557, 252},
        // One column short: corners, 1198 - 602 = 596, 900 - 500 = 400; they share
        // one column and 120 rows.
        PlacementCase{"oneColumnTooNarrow", {0, 0, 1198, 900},
                      {300, 190, kDesignWidth, kDesignHeight}, kCalculationHeight, 0, 0, 596,
                      400},
        // 1024 - 602 = 422, 768 - 500 = 268.
        PlacementCase{"tooNarrowForBoth", {0, 0, 1024, 768}, {213, 124, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 0, 0, 422, 268},
        // 640 - 602 = 38; 500 rows do not fit into 480: the top stays inside.
        PlacementCase{"smallerThanAForm", {0, 0, 640, 480}, {21, 0, kDesignWidth, kDesignHeight},
                      kCalculationHeight, 0, 0, 38, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
