// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/recent_cases.h"

#include <algorithm>

namespace cases {

// Keeps the list of recent cases as plain functions on vectors, with RecentCases applying them to
// a store. Each change loads the stored list afresh, derives the new one from it, saves it if it
// differs and then replaces the copy that paths() returns.
std::vector<std::string> tidyRecentCases(std::vector<std::string> paths) {
    std::vector<std::string> kept;
    for (std::string& path : paths) {
        if (kept.size() == maxRecentCases) break;
        if (!path.empty() && std::find(kept.begin(), kept.end(), path) == kept.end())
            kept.push_back(std::move(path));
    }
    return kept;
}

std::vector<std::string> withRecentCase(std::vector<std::string> paths, const std::string& path) {
    // Going in front before the tidying makes the new place the one kept: c added to a, b, c gives
    // c, a, b, and a ninth path drops off the end.
    paths.insert(paths.begin(), path);
    return tidyRecentCases(std::move(paths));
}

std::vector<std::string> withoutRecentCase(std::vector<std::string> paths,
                                           const std::string& path) {
    std::erase(paths, path);
    return paths;
}

// stored() reads through `store_`, so `store_` must stay declared before `paths_`.
RecentCases::RecentCases(RecentCasesStore& store) : store_(store), paths_(stored()) {}

void RecentCases::remember(const std::string& path) {
    const std::vector<std::string> now = stored();
    update(now, withRecentCase(now, path));
}

void RecentCases::forget(const std::string& path) {
    const std::vector<std::string> now = stored();
    update(now, withoutRecentCase(now, path));
}

std::vector<std::string> RecentCases::stored() const { return tidyRecentCases(store_.load()); }

void RecentCases::update(const std::vector<std::string>& stored, std::vector<std::string> paths) {
    if (paths != stored) store_.save(paths);
    // Done even when nothing was saved, as the store may have changed since the last load.
    paths_ = std::move(paths);
}

}  // namespace cases
