// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/case_files.h"

#include <QFileDialog>

namespace platform {

namespace {

// Asks for a case file with Qt's dialogs and turns a cancelled dialog into nothing. Opening uses
// the ready-made function, whose empty result means cancelled, while saving builds the dialog
// itself, because only a dialog object takes a default suffix.
const QString filter = QStringLiteral("Расчеты Tarvik (*.tvk)");

std::optional<QString> chosen(const QString& file) {
    if (file.isEmpty()) return std::nullopt;
    return file;
}

}  // namespace

std::optional<QString> DesktopCaseFileChooser::fileToOpen(QWidget& parent) {
    return chosen(
        QFileDialog::getOpenFileName(&parent, QStringLiteral("Открыть расчет"), {}, filter));
}

std::optional<QString> DesktopCaseFileChooser::fileToSave(QWidget& parent,
                                                          const QString& suggested) {
    QFileDialog dialog(&parent, QStringLiteral("Сохранить расчет"), suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one, so "bridge" becomes "bridge.tvk".
    dialog.setDefaultSuffix(QStringLiteral("tvk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace platform
