// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/recent_cases.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

// One row serves both tests below: the same list and path are once remembered and once forgotten,
// each time from the list before.
struct Change {
    const char* name;
    Paths before;
    std::string path;
    Paths remembered;  // after opening or saving `path`
    Paths forgotten;   // after forgetting `path`
};

class RecentCaseChange : public testing::TestWithParam<Change> {};

TEST_P(RecentCaseChange, Remember) {
    EXPECT_EQ(cases::withRecentCase(GetParam().before, GetParam().path), GetParam().remembered);
}

TEST_P(RecentCaseChange, Forget) {
    EXPECT_EQ(cases::withoutRecentCase(GetParam().before, GetParam().path), GetParam().forgotten);
}

// A full list: the limit is eight, so one more path has to push /8.tvk out.
const Paths eight = {"/1.tvk", "/2.tvk", "/3.tvk", "/4.tvk",
                     "/5.tvk", "/6.tvk", "/7.tvk", "/8.tvk"};

INSTANTIATE_TEST_SUITE_P(
    Lists, RecentCaseChange,
    testing::Values(
        Change{"FirstCase", {}, "/a.tvk", {"/a.tvk"}, {}},
        Change{"NewGoesFirst",
               {"/a.tvk", "/b.tvk"},
               "/c.tvk",
               {"/c.tvk", "/a.tvk", "/b.tvk"},
               {"/a.tvk", "/b.tvk"}},
        Change{"KnownMovesToTheFront",
               {"/a.tvk", "/b.tvk", "/c.tvk"},
               "/c.tvk",
               {"/c.tvk", "/a.tvk", "/b.tvk"},
               {"/a.tvk", "/b.tvk"}},
        Change{"FirstStaysFirst", {"/a.tvk", "/b.tvk"}, "/a.tvk", {"/a.tvk", "/b.tvk"}, {"/b.tvk"}},
        Change{"NinthPushesTheOldestOut",
               eight,
               "/9.tvk",
               {"/9.tvk", "/1.tvk", "/2.tvk", "/3.tvk", "/4.tvk", "/5.tvk", "/6.tvk", "/7.tvk"},
               eight},
        Change{"KnownOfEightKeepsAll",
               eight,
               "/8.tvk",
               {"/8.tvk", "/1.tvk", "/2.tvk", "/3.tvk", "/4.tvk", "/5.tvk", "/6.tvk", "/7.tvk"},
               {"/1.tvk", "/2.tvk", "/3.tvk", "/4.tvk", "/5.tvk", "/6.tvk", "/7.tvk"}},
        Change{"SpellingsDiffer", {"/a.tvk"}, "/A.tvk", {"/A.tvk", "/a.tvk"}, {"/a.tvk"}},
        Change{"CyrillicNames",
               {"/кривая 850.tvk"},
               "/прямая.tvk",
               {"/прямая.tvk", "/кривая 850.tvk"},
               {"/кривая 850.tvk"}}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Of the eleven paths the empty one and the second /a go, which leaves nine; the limit of eight
// then cuts /7 off the end.
TEST(RecentCases, TidiesAListFromAnOlderOrEditedStore) {
    EXPECT_EQ(
        cases::tidyRecentCases({"/a", "", "/b", "/a", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}),
        (Paths{"/a", "/b", "/1", "/2", "/3", "/4", "/5", "/6"}));
}

// It keeps the list in memory and counts the writes, so a test can tell a change that was written
// from one that was not.
class MemoryStore : public cases::RecentCasesStore {
public:
    // Inside the brackets the name means the parameter, outside it the member.
    explicit MemoryStore(Paths paths) : paths(std::move(paths)) {}
    Paths load() override { return paths; }
    void save(const Paths& saved) override {
        paths = saved;
        ++saves;
    }
    Paths paths;
    int saves = 0;
};

TEST(RecentCases, ReadsItsStoreAndWritesEachChange) {
    MemoryStore store({"/a", "/a", "/b"});
    cases::RecentCases recent(store);
    EXPECT_EQ(recent.paths(), (Paths{"/a", "/b"}));
    // The doubled /a was tidied in the list shown, but reading alone writes nothing back.
    EXPECT_EQ(store.saves, 0);

    recent.remember("/c");
    EXPECT_EQ(store.paths, (Paths{"/c", "/a", "/b"}));
    recent.forget("/a");
    EXPECT_EQ(store.paths, (Paths{"/c", "/b"}));
    EXPECT_EQ(recent.paths(), store.paths);
    EXPECT_EQ(store.saves, 2);

    // No change, no write.
    recent.remember("/c");
    // Remembering /c, which is already first, and forgetting an unknown path leave the list as it
    // is, so the count stays at two.
    recent.forget("/missing");
    EXPECT_EQ(store.saves, 2);
}

// Two programs over one store, as two windows over the user's settings: each
// change goes into the list as the store holds it at that moment.
TEST(RecentCases, TwoProgramsKeepEachOthersCases) {
    MemoryStore store({"/a"});
    cases::RecentCases first(store);
    cases::RecentCases second(store);
    first.remember("/b");
    // The second list was read before /b was stored. Writing from that copy would lose /b, so the
    // store has to be read again before the change.
    second.remember("/c");
    EXPECT_EQ(store.paths, (Paths{"/c", "/b", "/a"}));
    first.forget("/a");
    EXPECT_EQ(store.paths, (Paths{"/c", "/b"}));
    // After its own change a list shows what the store holds, here /c of the other program too.
    EXPECT_EQ(first.paths(), store.paths);

    // The other program forgot a case that this one still shows: opening it
    // again puts it back.
    second.forget("/b");
    // A change by the other program does not reach this list by itself: /b still shows here
    // although the store has only /c.
    EXPECT_EQ(first.paths(), (Paths{"/c", "/b"}));
    // The comparison for a change must be with the store, not with the list shown, or /b would be
    // taken as known and not written.
    first.remember("/b");
    EXPECT_EQ(store.paths, (Paths{"/b", "/c"}));
}

}  // namespace
