// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace platform {

// The file dialogs of "Открыть…" and "Сохранить как…": the desktop's in the
// program, a chooser of the test's own in tests. Nothing means cancelled.
class CaseFileChooser {
public:
    virtual ~CaseFileChooser() = default;
    virtual std::optional<QString> fileToOpen(QWidget& parent) = 0;
    // `suggested` is the case's file, or empty for a case that has none.
    virtual std::optional<QString> fileToSave(QWidget& parent, const QString& suggested) = 0;
};

// The desktop's file dialogs for design cases (*.tvk).
class DesktopCaseFileChooser : public CaseFileChooser {
public:
    std::optional<QString> fileToOpen(QWidget& parent) override;
    std::optional<QString> fileToSave(QWidget& parent, const QString& suggested) override;
};

}  // namespace platform
