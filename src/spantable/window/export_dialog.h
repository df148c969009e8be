// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace spantable {

// Asks where to export; the empty text when the engineer cancels.
using ExportFileChooser = std::function<QString(QWidget& parent)>;

// The desktop's file dialog of an export, titled `title` and offering
// `offered`. A name without an extension takes that of the chosen filter (the
// suffix of the same place in `suffixes`), as "Сохранить как…" adds ".tvk". It
// answers the empty text when the engineer cancels.
QString chosenExportFile(QWidget& parent, const QString& title, const QString& offered,
                         const QStringList& filters, const QStringList& suffixes);

// The export dialog of the span table, offering "пролеты.csv" in the folder
// that `folder` gives at each export (the current folder without it).
ExportFileChooser exportDialogIn(std::function<QString()> folder);

}  // namespace spantable
