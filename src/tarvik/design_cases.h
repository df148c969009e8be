// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_format.h"
#include "cases/recent_cases.h"

namespace formkit {
class Forms;
}
namespace platform {
class CaseFileChooser;
class Messages;
}  // namespace platform

namespace tarvik {

// Where the cases come from and go to: the store of the recent-cases list and
// the file dialogs. The program passes the user's settings and the desktop's
// dialogs; tests and the batch tool pass their own.
struct CaseServices {
    cases::RecentCasesStore& recentCases;
    platform::CaseFileChooser& files;
};

// The design case that both forms hold: its file, whether it has unsaved
// changes (shown in the design-data form's caption), and the commands of the
// menu "Файл". The calculation form may not exist yet: until it is created the
// case keeps its inputs and puts them in when it is.
class DesignCases {
public:
    DesignCases(formkit::Forms& forms, platform::Messages& messages, CaseServices services,
                QWidget& designForm);

    // "Новый": both forms back to their initial state, after the question.
    void newCase();
    // "Открыть…": the question, then the file dialog.
    void openChosen();
    // A recent case, `tarvik FILE` and `open PATH`: the question, then the file.
    void open(const QString& path);
    // "Сохранить" (into the case's file, or as "Сохранить как…" when it has none)
    // and "Сохранить как…"; false when nothing was saved.
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    // "выход": true when the program may end; a case with unsaved changes asks
    // first, whether it has a file or not.
    bool mayEnd();

    const std::vector<std::string>& recentPaths() const { return recent_.paths(); }
    bool hasUnsavedChanges() const;
    // The case file's name without folder and extension, when the case has a file.
    std::optional<std::string> name() const;

    // The calculation form has been created and loaded: it takes the case's
    // inputs and tells its changes from now on.
    void calculationFormCreated(QWidget& calculationForm);
    // The layout window may have been created since the last call: when it
    // has, it takes the case's layout inputs and tells its changes from now on.
    // Gives back the layout window, nullptr while there is none.
    QWidget* layoutWindowMayHaveOpened();
    // Called after values were restored without their change events (opening a
    // case, "Новый", the calculation form taking a case's inputs).
    void onRestored(std::function<void()> restored) { restored_ = std::move(restored); }

private:
    bool savedOrDropped();
    void read(const QString& path);
    void restore(const std::vector<cases::Entry>& given);
    void restoreCalculationForm();
    void restoreLayoutWindow();
    void afterRestoring();
    std::vector<cases::Entry> entries() const;
    std::vector<cases::Entry> calculationEntries() const;
    void watchChanges(QWidget& form);
    void showCaption();
    void tell(const std::string& text);

    formkit::Forms& forms_;
    platform::Messages& messages_;
    CaseServices services_;
    QWidget& designForm_;
    cases::RecentCases recent_;
    std::optional<QString> file_;
    // The design-data form's values right after its load.
    std::vector<cases::Entry> initialDesign_;
    // What the case held when it was last opened, saved or made new.
    std::vector<cases::Entry> saved_;
    // The calculation form's entries of the case while that form does not exist.
    std::vector<cases::Entry> pendingCalculation_;
    // The layout window once created, and its entries of the case until then.
    QPointer<QWidget> layoutWindow_;
    std::vector<cases::Entry> pendingLayout_;
    std::function<void()> restored_;
};

}  // namespace tarvik
