// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/export_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "spantable/window/table_export.h"

namespace spantable {

std::function<QString(QWidget& parent)> exportDialogIn(std::function<QString()> folder) {
    return [folder = std::move(folder)](QWidget& parent) {
        const QString name = QStringLiteral("пролеты.csv");
        const QStringList filters = exportFilters();
        QFileDialog dialog(&parent, QStringLiteral("Экспорт таблицы пролетов"),
                           folder ? QDir(folder()).filePath(name) : name);
        dialog.setNameFilters(filters);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffixOfFilter(filters.front()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().front();
    };
}

}  // namespace spantable
