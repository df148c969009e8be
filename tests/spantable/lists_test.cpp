// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/lists.h"

#include <gtest/gtest.h>

#include "numeric/conversions.h"
#include "spantable/deflections.h"
#include "wording/span_table.h"

namespace {

using spantable::ListError;
using spantable::Radius;
using spantable::Speed;

TEST(RadiiList, BlanksAndSemicolonsSeparateAndStraightHasNoRadius) {
    const auto parsed = spantable::parseRadii("  прямая 3000;2500 ;; 1200,5\t300 ");
    const auto& radii = std::get<std::vector<Radius>>(parsed);
    ASSERT_EQ(radii.size(), 5u);
    EXPECT_TRUE(radii[0].straight);
    EXPECT_FALSE(radii[1].straight);
    EXPECT_EQ(radii[3].typed, "1200,5");
    EXPECT_EQ(numeric::CurrencyToText(radii[3].value), "1200,5");
    EXPECT_EQ(numeric::CurrencyToText(radii[4].value), "300");
}

struct BadList {
    const char* text;
    const char* message;
};

class BadRadii : public testing::TestWithParam<BadList> {};

TEST_P(BadRadii, NameTheTextThatIsNoNumber) {
    const auto parsed = spantable::parseRadii(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<ListError>(parsed));
    EXPECT_EQ(wording::listErrorText(std::get<ListError>(parsed)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadRadii,
    testing::Values(
        BadList{"3000 abc 500", "В списке радиусов не число: \"abc\""},
        BadList{"Прямая", "В списке радиусов не число: \"Прямая\""},
        BadList{"300м", "В списке радиусов не число: \"300м\""},
        // 45 characters: the first 40 are echoed, then "…"
        BadList{"500 ш123456789012345678901234567890123456789012345",
                "В списке радиусов не число: \"ш123456789012345678901234567890123456789…\""},
        BadList{" ; ", "Список радиусов пуст: введите радиусы кривых или «прямая»"}));

TEST(SpeedsList, EmptyMeansTheDesignSpeed) {
    EXPECT_TRUE(std::get<std::vector<Speed>>(spantable::parseSpeeds("  ")).empty());
    const auto speeds = std::get<std::vector<Speed>>(spantable::parseSpeeds("25;30 32,5"));
    ASSERT_EQ(speeds.size(), 3u);
    EXPECT_EQ(speeds[2].typed, "32,5");
    EXPECT_EQ(wording::listErrorText(std::get<ListError>(spantable::parseSpeeds("25 прямая"))),
              "В списке скоростей ветра не число: \"прямая\"");
}

struct SpeedRow {
    const char* speed;
    const char* row;
    bool beyondTable;
};

class DeflectionRows : public testing::TestWithParam<SpeedRow> {};

TEST_P(DeflectionRows, UpToTheRowsSpeed) {
    const spantable::DeflectionChoice choice =
        spantable::deflectionFor(numeric::TextToCurrency(GetParam().speed));
    EXPECT_EQ(choice.row->row, GetParam().row);
    EXPECT_EQ(choice.beyondTable, GetParam().beyondTable);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, DeflectionRows,
    testing::Values(SpeedRow{"0", "до 25м/с", false}, SpeedRow{"25", "до 25м/с", false},
                    SpeedRow{"25,0001", "до 30м/с", false}, SpeedRow{"30", "до 30м/с", false},
                    SpeedRow{"35", "до 35м/с", false}, SpeedRow{"36", "до 40м/с", false},
                    SpeedRow{"40", "до 40м/с", false}, SpeedRow{"40,5", "до 40м/с", true}));

}  // namespace
