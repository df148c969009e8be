// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cases {

// The caption of the design-data form: "Tarvik", then " — " and the case's
// name when the case has a file, then "*" when it has unsaved changes:
// "Tarvik", "Tarvik*", "Tarvik — кривая 850", "Tarvik — кривая 850*".
std::string windowCaption(const std::optional<std::string>& caseName, bool unsavedChanges);

// A case's name: its file's name without folder and extension
// ("/home/i/кривая 850.tvk" gives "кривая 850"). The path is UTF-8 in the
// system's own spelling.
std::string caseName(std::string_view path);

}  // namespace cases
