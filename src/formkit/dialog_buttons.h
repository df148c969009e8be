// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QVariant>

namespace formkit {

// A button whose click opens a file dialog: a script cannot answer the
// dialog, so the batch tools refuse to click it and offer their own action.
inline constexpr const char* kOpensDialogProperty = "opensDialog";

inline void markOpensDialog(QAbstractButton& button) {
    button.setProperty(kOpensDialogProperty, true);
}

inline bool opensDialog(const QWidget& control) {
    return control.property(kOpensDialogProperty).toBool();
}

}  // namespace formkit
