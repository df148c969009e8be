// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/window_caption.h"

#include <filesystem>

namespace cases {

std::string windowCaption(const std::optional<std::string>& caseName, bool unsavedChanges) {
    std::string caption = "Tarvik";
    if (caseName) caption += " — " + *caseName;
    if (unsavedChanges) caption += '*';
    return caption;
}

std::string caseName(std::string_view path) {
    // Through char8_t the path keeps its UTF-8 on every system.
    const std::u8string utf8(path.begin(), path.end());
    const std::u8string stem = std::filesystem::path(utf8).stem().u8string();
    return std::string(stem.begin(), stem.end());
}

}  // namespace cases
