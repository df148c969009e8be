// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/window_caption.h"

#include <gtest/gtest.h>

namespace {

// Two tables of rows drive two parameterized tests: a Caption row goes through
// cases::windowCaption, a Name row through cases::caseName, and the result must equal the text
// kept in the same row. The rows share no state, so a new situation needs only a new row.
struct Caption {
    const char* name;
    std::optional<std::string> caseName;
    bool unsavedChanges;
    std::string caption;
};

class WindowCaption : public testing::TestWithParam<Caption> {};

TEST_P(WindowCaption, FollowsTheCase) {
    EXPECT_EQ(cases::windowCaption(GetParam().caseName, GetParam().unsavedChanges),
              GetParam().caption);
}

// The last argument names each test after its row's name field. GoogleTest accepts only letters
// and digits there and the names must differ, so the Cyrillic case names cannot serve.
INSTANTIATE_TEST_SUITE_P(
    Captions, WindowCaption,
    testing::Values(Caption{"NewCase", std::nullopt, false, "Tarvik"},
                    Caption{"NewCaseChanged", std::nullopt, true, "Tarvik*"},
                    Caption{"SavedCase", "кривая 850", false, "Tarvik — кривая 850"},
                    Caption{"SavedCaseChanged", "кривая 850", true, "Tarvik — кривая 850*"},
                    Caption{"NameWithBlanksAndDots", " v.2 ", false, "Tarvik —  v.2 "}),
    [](const testing::TestParamInfo<Caption>& info) { return std::string(info.param.name); });

struct Name {
    const char* name;
    std::string path;
    std::string caseName;
};

class CaseName : public testing::TestWithParam<Name> {};

TEST_P(CaseName, IsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(cases::caseName(GetParam().path), GetParam().caseName);
}

// Only the last extension goes: "вариант.1.tvk" gives "вариант.1", while the dot in the folder
// "v.2" cuts nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, CaseName,
    testing::Values(Name{"Cyrillic", "/home/i/кривая 850.tvk", "кривая 850"},
                    Name{"NoFolder", "прямая.tvk", "прямая"},
                    Name{"OnlyTheLastExtension", "/c/вариант.1.tvk", "вариант.1"},
                    Name{"NoExtension", "/c/кривая", "кривая"},
                    Name{"DotFolder", "/c/v.2/кривая.tvk", "кривая"}),
    [](const testing::TestParamInfo<Name>& info) { return std::string(info.param.name); });

#ifdef _WIN32
// Built on Windows only, because elsewhere a backslash is an ordinary character of a file name.
TEST(CaseName, TakesWindowsFolders) {
    EXPECT_EQ(cases::caseName("C:\\Проекты\\кривая 850.tvk"), "кривая 850");
}
#endif

}  // namespace
