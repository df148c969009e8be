// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/design_cases.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

#include "calcform/report_file.h"
#include "calcform/station_haul.h"
#include "cases/tarvik_case.h"
#include "cases/window_caption.h"
#include "design/option_displays.h"
#include "fields/case_controls.h"
#include "fields/field_table.h"
#include "fields/map_reader.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "layout/inputs.h"
#include "platform/case_files.h"
#include "platform/messages.h"
#include "platform/recent_cases_settings.h"
#include "platform/regular_file.h"
#include "wording/case_files.h"
#include "wording/file_writes.h"
#include "wording/message_box.h"
#include "wording/questions.h"

namespace tarvik {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

namespace {

const QString kCalculationForm = QStringLiteral("Form2");
constexpr std::string_view kDesignFormName = "Form1";
constexpr std::string_view kCalculationFormName = "Form2";
constexpr std::string_view kLayoutForm = fields::formName(layout::kInputFields.front().control);
const QString kLayoutWindow = QString::fromLatin1(kLayoutForm);

std::string utf8(const QString& text) { return text.toStdString(); }

// The case's file as the program keeps it: the same file whatever folder the
// program runs in later.
QString absolute(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Reads the design-data form from the forms, and the calculation form and the
// layout window, while they do not exist, from stand-ins.
class CaseView : public fields::Reader {
public:
    CaseView(const formkit::Forms& forms, const fields::Reader* calculationStandIn,
             const fields::Reader* layoutStandIn = nullptr)
        : forms_(forms), calculationStandIn_(calculationStandIn), layoutStandIn_(layoutStandIn) {}
    std::string text(std::string_view control) const override {
        return reader(control).text(control);
    }
    bool selected(std::string_view control) const override {
        return reader(control).selected(control);
    }

private:
    const fields::Reader& reader(std::string_view control) const {
        const std::string_view form = fields::formName(control);
        if (calculationStandIn_ && form == kCalculationFormName) return *calculationStandIn_;
        if (layoutStandIn_ && form == kLayoutForm) return *layoutStandIn_;
        return forms_;
    }
    const formkit::Forms& forms_;
    const fields::Reader* calculationStandIn_;
    const fields::Reader* layoutStandIn_;
};

// The entries over `base` with those of `given` in their places.
std::vector<cases::Entry> overlaid(std::vector<cases::Entry> base,
                                   const std::vector<cases::Entry>& given) {
    for (cases::Entry& entry : base) {
        const auto found = std::ranges::find(given, entry.key, &cases::Entry::key);
        if (found != given.end()) entry = *found;
    }
    return base;
}

// Applies the writes with the controls' events held back: no selection
// handler runs, and no value follows from another.
void applyQuietly(const formkit::Forms& forms, const fields::Writes& writes) {
    for (const fields::Write& write : writes) {
        QWidget* control = forms.control(write.control);
        if (control == nullptr) continue;
        const QSignalBlocker quiet(control);
        formkit::applyWrite(*control, write);
    }
}

// What the calculation form's load leaves: the ice wall and dropper distance
// of the table of fields, "перегон" and its allowance for the number of wires.
void putLoadedCalculationForm(fields::MapReader& form, const fields::Reader& designForm) {
    for (const fields::ControlName input : {form2::kIceWall, form2::kDropperDistance})
        form.texts[std::string(input)] = std::string(fields::findField(input)->initialText);
    form.texts[std::string(form2::kAllowedRise)] = std::string(
        calcform::heightAllowance(calcform::Location::Haul, designForm.text(form1::kContactWires)));
    form.selectedOptions = {std::string(form2::kHaul)};
}

// The case's entries over the stand-in of the calculation form, whose one
// option group is its station/haul choice.
void putEntries(fields::MapReader& form, const std::vector<cases::Entry>& entries) {
    for (const cases::Entry& entry : entries) {
        if (entry.kind == cases::EntryKind::Option)
            form.selectedOptions = {entry.value};
        else
            form.texts[entry.key] = entry.value;
    }
}

// The calculation form as after its load: no results, the steps that need the
// one before them disabled.
fields::Writes clearedResults() {
    fields::Writes writes;
    for (const fields::Field& field : fields::kFields) {
        if (field.role == fields::Role::Result &&
            fields::formName(field.control) == kCalculationFormName)
            writes.push_back(fields::setText(field.control, ""));
    }
    writes.push_back(fields::setEnabled(form2::kWithMessengerButton, false));
    writes.push_back(fields::setEnabled(form2::kCheckButton, false));
    return writes;
}

// Every list as the load leaves it: no row selected or current, scrolled to its start.
void listsToStart(const formkit::Forms& forms) {
    for (const fields::ControlName name : fields::kCaseLists) {
        auto* list = qobject_cast<QListWidget*>(forms.control(name));
        if (list == nullptr) continue;
        const QSignalBlocker quiet(list);
        list->selectionModel()->clear();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->minimum());
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->minimum());
    }
}

// The fields of a case, each list with the rows it holds.
std::vector<cases::Field> caseFields(const formkit::Forms& forms) {
    std::vector<cases::Field> fields = cases::tarvikCaseFields();
    for (cases::Field& field : fields) {
        const auto* list = qobject_cast<const QListWidget*>(forms.control(field.key));
        if (field.kind != cases::EntryKind::Row || list == nullptr) continue;
        for (int row = 0; row < list->count(); ++row)
            field.rows.push_back(utf8(list->item(row)->text()));
    }
    return fields;
}

}  // namespace

DesignCases::DesignCases(formkit::Forms& forms, platform::Messages& messages, CaseServices services,
                         QWidget& designForm)
    : forms_(forms),
      messages_(messages),
      services_(services),
      designForm_(designForm),
      recent_(services.recentCases) {
    saved_ = entries();
    initialDesign_ = cases::entriesOfForm(saved_, kDesignFormName);
    watchChanges(designForm_);
    showCaption();
}

bool DesignCases::hasUnsavedChanges() const { return entries() != saved_; }

std::optional<std::string> DesignCases::name() const {
    if (!file_) return std::nullopt;
    return cases::caseName(utf8(*file_));
}

void DesignCases::newCase() {
    if (!savedOrDropped()) return;
    restore({});
    file_.reset();
    saved_ = entries();
    showCaption();
}

void DesignCases::openChosen() {
    if (!savedOrDropped()) return;
    if (const std::optional<QString> file = services_.files.fileToOpen(designForm_)) read(*file);
}

void DesignCases::open(const QString& path) {
    if (savedOrDropped()) read(path);
}

bool DesignCases::save() { return file_ ? saveTo(*file_) : saveAs(); }

bool DesignCases::saveAs() {
    const std::optional<QString> file =
        services_.files.fileToSave(designForm_, file_.value_or(QString()));
    return file && saveTo(*file);
}

bool DesignCases::saveTo(const QString& path) {
    const std::vector<cases::Entry> held = entries();
    if (const auto failure = calcform::saveFile(path, cases::caseFile(held))) {
        tell(wording::notWritten(wording::Output::DesignCase, utf8(path), *failure));
        return false;
    }
    file_ = absolute(path);
    saved_ = held;
    recent_.remember(platform::recentCasePath(path));
    showCaption();
    return true;
}

bool DesignCases::mayEnd() { return savedOrDropped(); }

void DesignCases::calculationFormCreated(QWidget& calculationForm) {
    if (!pendingCalculation_.empty()) restoreCalculationForm();
    watchChanges(calculationForm);
    showCaption();
}

QWidget* DesignCases::layoutWindowMayHaveOpened() {
    QWidget* window = forms_.form(kLayoutWindow);
    if (window == nullptr || window == layoutWindow_) return window;
    layoutWindow_ = window;
    restoreLayoutWindow();
    watchChanges(*window);
    showCaption();
    return window;
}

// The question before a case is left: true when the user saved it or let its
// changes go, false when the user cancelled or saving failed.
bool DesignCases::savedOrDropped() {
    if (!hasUnsavedChanges()) return true;
    switch (wording::ask(messages_, wording::kSaveChanges, platform::Choice::SaveDontSaveCancel)) {
        case platform::Answer::Save:
            return save();
        case platform::Answer::DontSave:
            return true;
        default:
            return false;
    }
}

// The case is read whole before anything changes, so a file that fails
// leaves both forms as they were.
void DesignCases::read(const QString& path) {
    const std::string shown = utf8(path);
    QFile file(path);
    if (const std::optional<platform::OpenFailure> failure = platform::openRegularFile(file)) {
        tell(wording::caseNotOpened(*failure, shown));
        recent_.forget(platform::recentCasePath(path));
        return;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(cases::maxCaseSize) + 1);
    const cases::ReadOutcome outcome =
        file.error() != QFileDevice::NoError
            ? cases::ReadOutcome(cases::ReadFailure{cases::ReadError::CannotRead, 0, {}})
            : cases::readCase(std::string_view(bytes.constData(), bytes.size()),
                              caseFields(forms_));
    if (const auto* failure = std::get_if<cases::ReadFailure>(&outcome)) {
        tell(wording::caseNotOpened(*failure, shown));
        recent_.forget(platform::recentCasePath(path));
        return;
    }
    const cases::Case& opened = std::get<cases::Case>(outcome);
    restore(opened.entries);
    file_ = absolute(path);
    saved_ = entries();
    recent_.remember(platform::recentCasePath(path));
    showCaption();
    if (!opened.missing.empty()) tell(wording::caseFieldsMissing(opened.missing, shown, forms_));
}

// Both forms take the given entries, and the initial values where the case
// holds none, without running a selection handler; what the options show
// then follows their states. Every list starts again from its top, and shows
// its selected row. The calculation form's results are cleared.
void DesignCases::restore(const std::vector<cases::Entry>& given) {
    listsToStart(forms_);
    applyQuietly(forms_, cases::restoringWrites(overlaid(
                             initialDesign_, cases::entriesOfForm(given, kDesignFormName))));
    forms_.apply(design::optionDisplays(forms_));
    pendingCalculation_ = cases::entriesOfForm(given, kCalculationFormName);
    if (forms_.form(kCalculationForm) != nullptr) restoreCalculationForm();
    pendingLayout_ = cases::entriesOfForm(given, kLayoutForm);
    if (layoutWindow_ != nullptr) restoreLayoutWindow();
    afterRestoring();
}

// The marks and the extras' stale looks follow values restored without their
// change events.
void DesignCases::afterRestoring() {
    if (restored_) restored_();
}

void DesignCases::restoreLayoutWindow() {
    applyQuietly(forms_,
                 cases::restoringWrites(overlaid(cases::initialLayoutEntries(), pendingLayout_)));
    pendingLayout_.clear();
}

void DesignCases::restoreCalculationForm() {
    fields::MapReader loaded;
    putLoadedCalculationForm(loaded, forms_);
    putEntries(loaded, pendingCalculation_);
    pendingCalculation_.clear();
    const fields::MapReader layoutUnread;  // the layout's entries are not taken here
    const CaseView view(forms_, &loaded, &layoutUnread);
    applyQuietly(forms_, cases::restoringWrites(
                             cases::entriesOfForm(cases::caseEntries(view), kCalculationFormName)));
    forms_.apply(clearedResults());
    afterRestoring();
}

std::vector<cases::Entry> DesignCases::entries() const {
    fields::MapReader calculationStandIn;
    const bool calculationFormExists = forms_.form(kCalculationForm) != nullptr;
    if (!calculationFormExists) {
        putLoadedCalculationForm(calculationStandIn, forms_);
        putEntries(calculationStandIn, pendingCalculation_);
    }
    fields::MapReader layoutStandIn;
    if (layoutWindow_ == nullptr)
        putEntries(layoutStandIn, overlaid(cases::initialLayoutEntries(), pendingLayout_));
    return cases::caseEntries(CaseView(forms_,
                                       calculationFormExists ? nullptr : &calculationStandIn,
                                       layoutWindow_ ? nullptr : &layoutStandIn));
}

// Every control of the case tells its changes: a text typed or set, an
// option or row selected, and a pick, after whose handler a summary caption
// may have changed.
void DesignCases::watchChanges(QWidget& form) {
    const auto changed = [this] { showCaption(); };
    for (const cases::Field& field : cases::tarvikCaseFields()) {
        std::vector<std::string> controls = field.options;
        if (controls.empty()) controls.push_back(field.key);
        for (const std::string& name : controls) {
            QWidget* control = forms_.control(name);
            if (control == nullptr || control->window() != &form) continue;
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                QObject::connect(edit, &QLineEdit::textChanged, &form, changed);
            if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
                QObject::connect(plain, &QPlainTextEdit::textChanged, &form, changed);
            if (auto* combo = qobject_cast<QComboBox*>(control))
                QObject::connect(combo, &QComboBox::currentTextChanged, &form, changed);
            if (auto* combo = qobject_cast<formkit::ComboBox*>(control))
                QObject::connect(combo, &formkit::ComboBox::picked, &form, changed);
            if (auto* list = qobject_cast<formkit::ListBox*>(control)) {
                QObject::connect(list, &QListWidget::itemSelectionChanged, &form, changed);
                QObject::connect(list, &formkit::ListBox::picked, &form, changed);
            }
            if (auto* option = qobject_cast<QAbstractButton*>(control))
                QObject::connect(option, &QAbstractButton::toggled, &form, changed);
        }
    }
}

void DesignCases::showCaption() {
    designForm_.setWindowTitle(
        QString::fromStdString(cases::windowCaption(name(), hasUnsavedChanges())));
}

void DesignCases::tell(const std::string& text) { wording::warn(messages_, text); }

}  // namespace tarvik
