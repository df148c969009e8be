// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>
#include <QWidget>

namespace formkit {

// A field that holds a list, one entry a line: a script sets and prints it
// with its line breaks and tabs written as escapes, so that the whole field
// stays on one line of the script.
inline constexpr const char* kMultiLineProperty = "multiLineField";

inline void markMultiLine(QWidget& field) { field.setProperty(kMultiLineProperty, true); }

inline bool isMultiLine(const QWidget& control) {
    return control.property(kMultiLineProperty).toBool();
}

}  // namespace formkit
