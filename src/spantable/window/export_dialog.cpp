// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/export_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "spantable/window/table_export.h"

namespace spantable {

// Asks for an export file with a save dialog and answers its path. exportDialogIn wraps this for
// the span table, deriving the suffixes from the export filters in the same order, because the two
// lists are matched by index. Both lists must be of equal length and not empty, since the first
// suffix is the default from the start.
QString chosenExportFile(QWidget& parent, const QString& title, const QString& offered,
                         const QStringList& filters, const QStringList& suffixes) {
    QFileDialog dialog(&parent, title, offered);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffixes.front());
    // Capturing by reference is enough: the dialog lives and emits only within this call. Choosing
    // the filter at index 1 makes the suffix at index 1 the default.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const auto index = filters.indexOf(chosen);
        if (index >= 0) dialog.setDefaultSuffix(suffixes[index]);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

ExportFileChooser exportDialogIn(std::function<QString()> folder) {
    return [folder = std::move(folder)](QWidget& parent) {
        const QString name = QStringLiteral("пролеты.csv");
        const QStringList filters = exportFilters();
        QStringList suffixes;
        for (const QString& filter : filters) suffixes << suffixOfFilter(filter);
        return chosenExportFile(parent, QStringLiteral("Экспорт таблицы пролетов"),
                                folder ? QDir(folder()).filePath(name) : name, filters, suffixes);
    };
}

}  // namespace spantable
