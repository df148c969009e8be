#include "fields/fields.h"

#include <utility>

namespace fields {

namespace {
std::string flag(bool on) { return on ? "1" : "0"; }
}  // namespace

Write setText(std::string control, std::string text) {
    return {std::move(control), Property::Text, std::move(text)};
}
Write setEnabled(std::string control, bool enabled) {
    return {std::move(control), Property::Enabled, flag(enabled)};
}
Write setVisible(std::string control, bool visible) {
    return {std::move(control), Property::Visible, flag(visible)};
}
Write setToolTip(std::string control, std::string tip) {
    return {std::move(control), Property::ToolTip, std::move(tip)};
}
Write setSelected(std::string control, bool selected) {
    return {std::move(control), Property::Selected, flag(selected)};
}
Write setFocus(std::string control) { return {std::move(control), Property::Focus, {}}; }

}  // namespace fields
