// SPDX-License-Identifier: GPL-3.0-or-later
// The test reader's table of texts: it must read back what was set, under the same meaning
// of insert and assignment as a std::unordered_map, for names however alike.
#include "fields/map_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using fields::MapReader;

TEST(MapReaderTest, SetsTextsAsAnUnorderedMapWould) {
    MapReader forms;
    forms.texts = {{"Form1.Text1", "11,8"}, {"Form1.V", "25"}, {"Form1.Text1", "12"}};
    EXPECT_EQ(forms.text("Form1.Text1"), "11,8");  // the first of a list wins
    forms.texts.insert({{"Form1.V", "30"}, {"Form2.Text2", "20"}});
    EXPECT_EQ(forms.text("Form1.V"), "25");  // insert leaves a text alone
    EXPECT_EQ(forms.text("Form2.Text2"), "20");
    forms.texts.insert_or_assign("Form1.V", "30");
    forms.texts["Form2.Text2"] = "21";
    EXPECT_EQ(forms.text("Form1.V"), "30");
    EXPECT_EQ(forms.text("Form2.Text2"), "21");
    EXPECT_EQ(forms.text("Form2.Text3"), "");  // never set
    EXPECT_EQ(forms.texts.find("Form2.Text3"), nullptr);
    forms.apply({fields::setText("Form2.Text3", "7"), fields::setSelected("Form1.Option1", true),
                 fields::setText("Form1.Text1", "0,5")});
    EXPECT_EQ(forms.text("Form2.Text3"), "7");
    EXPECT_EQ(forms.text("Form1.Text1"), "0,5");
    EXPECT_TRUE(forms.selected("Form1.Option1"));
    forms.texts = {{"Form1.V", "1"}};  // the assignment of a list replaces every text
    EXPECT_EQ(forms.text("Form1.Text1"), "");
    EXPECT_EQ(forms.text("Form1.V"), "1");
}

// Pairs of names that share their length and one or both ends: each must keep its own text.
class AlikeNamesTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(AlikeNamesTest, KeepEachTheirOwnText) {
    const auto& [first, second] = GetParam();
    MapReader forms;
    forms.texts[first] = "first";
    EXPECT_EQ(forms.text(second), "");
    forms.texts[second] = "second";
    EXPECT_EQ(forms.text(first), "first");
    EXPECT_EQ(forms.text(second), "second");
}

INSTANTIATE_TEST_SUITE_P(
    Names, AlikeNamesTest,
    testing::Values(std::pair<std::string, std::string>{"Form1.V", "Form2.V"},    // under 8 bytes
                    std::pair<std::string, std::string>{"Form1.Te", "Form2.Te"},  // 8
                    std::pair<std::string, std::string>{"Form1.Text12", "Form1.Text21"},  // 12
                    std::pair<std::string, std::string>{"Form1.Option1234", "Form1.Option1243"},
                    // 17 bytes differing in the ninth, which neither end's eight bytes cover
                    std::pair<std::string, std::string>{"Form1.OpAion12345", "Form1.OpBion12345"},
                    std::pair<std::string, std::string>{"", "Form1.Text1"}));

TEST(MapReaderTest, KeepsEveryTextBeyondItsFirstTable) {
    MapReader forms;
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) names.push_back("Form2.Text" + std::to_string(i));
    for (const std::string& name : names) forms.texts.insert_or_assign(name, name + "!");
    for (const std::string& name : names) EXPECT_EQ(forms.text(name), name + "!");
}

}  // namespace
