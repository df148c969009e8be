// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace spantable {

// The desktop's file dialog of the export, offering "пролеты.csv" in the
// folder that `folder` gives at each export (the current folder without it).
// A name without an extension takes that of the chosen filter, as "Сохранить
// как…" adds ".tvk". It answers the empty text when the engineer cancels.
std::function<QString(QWidget& parent)> exportDialogIn(std::function<QString()> folder);

}  // namespace spantable
