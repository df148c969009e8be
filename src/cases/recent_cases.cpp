// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/recent_cases.h"

#include <algorithm>

namespace cases {

// Keeps a short list of distinct paths, newest first, in step with a store. The free functions
// compute a new list from a copy, and RecentCases passes their results through replace, the one
// place that saves. Loading tidies the list in memory without writing it back.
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
    // The older copy of the path now stands further back, so tidying drops it; in a full list a
    // new path pushes out the ninth.
    paths.insert(paths.begin(), path);
    return tidyRecentCases(std::move(paths));
}

std::vector<std::string> withoutRecentCase(std::vector<std::string> paths,
                                           const std::string& path) {
    std::erase(paths, path);
    return paths;
}

RecentCases::RecentCases(RecentCasesStore& store)
    : store_(store), paths_(tidyRecentCases(store.load())) {}

void RecentCases::remember(const std::string& path) { replace(withRecentCase(paths_, path)); }

void RecentCases::forget(const std::string& path) { replace(withoutRecentCase(paths_, path)); }

void RecentCases::replace(std::vector<std::string> paths) {
    // Remembering the path already in front, or forgetting an unknown one, does not touch the
    // store.
    if (paths == paths_) return;
    paths_ = std::move(paths);
    store_.save(paths_);
}

}  // namespace cases
