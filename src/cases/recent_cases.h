// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The cases opened or saved last, most recent first, for the "Файл" menu.
// Paths are UTF-8 and compared exactly: the caller gives each case by one
// spelling, its absolute clean path. The list never looks at the disk: a file
// that is missing now (a removed stick, a network folder) keeps its place, and
// the caller forgets it when opening it has failed.
namespace cases {

inline constexpr std::size_t maxRecentCases = 8;

// Where the list lives between runs: the user's settings in the program,
// something of the test's own in tests and the batch tool.
class RecentCasesStore {
public:
    virtual ~RecentCasesStore() = default;
    virtual std::vector<std::string> load() = 0;
    virtual void save(const std::vector<std::string>& paths) = 0;
};

// The list as it is kept: no empty path, each path once (its first place),
// at most maxRecentCases.
std::vector<std::string> tidyRecentCases(std::vector<std::string> paths);

// The list after the case at `path` has been opened or saved: first, and
// nowhere else.
std::vector<std::string> withRecentCase(std::vector<std::string> paths, const std::string& path);

// The list without `path`.
std::vector<std::string> withoutRecentCase(std::vector<std::string> paths, const std::string& path);

// The list over its store: read at the start, and read again at each change,
// which goes into the list as the store holds it then, so that the cases
// another program saved or opened meanwhile keep their places.
class RecentCases {
public:
    explicit RecentCases(RecentCasesStore& store);

    const std::vector<std::string>& paths() const noexcept { return paths_; }
    void remember(const std::string& path);
    void forget(const std::string& path);

private:
    std::vector<std::string> stored() const;
    // Saves `paths` unless the store holds them already.
    void update(const std::vector<std::string>& stored, std::vector<std::string> paths);

    RecentCasesStore& store_;
    std::vector<std::string> paths_;
};

}  // namespace cases
