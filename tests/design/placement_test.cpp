#include "design/placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect designFrame;
    QSize frameSize;
    std::optional<QPoint> expected;
};

class BesideToTheRight : public testing::TestWithParam<PlacementCase> {};

TEST_P(BesideToTheRight, PlacesOnlyWhenTheWholeFrameFits) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(design::besideToTheRight(c.designFrame, c.frameSize, QRect(0, 0, 1920, 1080)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BesideToTheRight,
    testing::Values(
        PlacementCase{
            "fitsRightOfCentredForm", {662, 280, 597, 520}, {602, 500}, QPoint(1259, 280)},
        PlacementCase{"endsOnTheLastColumn", {0, 0, 1318, 520}, {602, 500}, QPoint(1318, 0)},
        PlacementCase{"oneColumnTooWide", {0, 0, 1319, 520}, {602, 500}, std::nullopt},
        PlacementCase{"tooLowForTheScreen", {0, 700, 597, 520}, {602, 500}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
