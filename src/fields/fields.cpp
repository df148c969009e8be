// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/fields.h"

#include <utility>

namespace fields {

namespace {
// Builds the Write values that handlers return, each owning a copy of its control name, so the
// caller's view may expire afterwards. Boolean properties pass through flag, which yields exactly
// "1" or "0".
std::string flag(bool on) { return on ? "1" : "0"; }
}  // namespace

Write setText(std::string_view control, std::string text) {
    return {std::string(control), Property::Text, std::move(text)};
}
Write setEnabled(std::string_view control, bool enabled) {
    return {std::string(control), Property::Enabled, flag(enabled)};
}
Write setVisible(std::string_view control, bool visible) {
    return {std::string(control), Property::Visible, flag(visible)};
}
Write setToolTip(std::string_view control, std::string tip) {
    return {std::string(control), Property::ToolTip, std::move(tip)};
}
Write setSelected(std::string_view control, bool selected) {
    return {std::string(control), Property::Selected, flag(selected)};
}
// The value stays empty and, as in the other builders, field stays null.
Write setFocus(std::string_view control) { return {std::string(control), Property::Focus, {}}; }

}  // namespace fields
