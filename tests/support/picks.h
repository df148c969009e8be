// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtTest>

#include "formkit/controls.h"

// The user's picks, by the text of the row or item as the user reads it.
namespace testing_picks {

// Picks the row whose text is `text`; `occurrence` counts rows of the same text from 0.
inline void pickRow(formkit::ListBox& list, const QString& text, int occurrence = 0) {
    const auto items = list.findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() > occurrence, qPrintable(text));
    list.pick(list.row(items[occurrence]));
}

// Picks the item of a combo box's list whose text is `text`.
inline void pickItem(formkit::ComboBox& combo, const QString& text) {
    const int index = combo.findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo.pick(index);
}

}  // namespace testing_picks
