// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/field_feedback.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "feedback/input_checks.h"
#include "feedback/limit_warning.h"
#include "fields/field_table.h"
#include "fields/reading.h"
#include "formkit/access.h"
#include "formkit/controls.h"
#include "formkit/field_marks.h"
#include "formkit/layout.h"
#include "numeric/failure.h"
#include "span/chain.h"
#include "wording/field_marks.h"

namespace feedback {

namespace {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

// The option pairs a calculation reads, each by both its buttons.
constexpr fields::ControlName kWatchedOptions[] = {
    form1::kStraight,    form1::kCurve,       form1::kFullWind,
    form1::kReducedWind, form1::kCompensated, form1::kSemiCompensated,
};

const QString kTypedText = QString::fromUtf8(
    wording::kTypedResultText.data(), static_cast<qsizetype>(wording::kTypedResultText.size()));

// Puts a line break only between two non-empty texts, so a mark with a single reason has no blank
// line before or after it.
QString joined(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QLatin1Char('\n') + second;
}

}  // namespace

FieldFeedback::FieldFeedback(formkit::Forms& forms, QObject* parent)
    : QObject(parent), forms_(forms) {}

// The form must be registered with forms_ before this call, because the controls are looked up
// there by name; a control that is not found, or is of another kind, is left unconnected.
void FieldFeedback::watch(QWidget& form) {
    const QString formName = form.objectName();
    for (const fields::Field& field : fields::allFields()) {
        // The form's object name has to equal the part before the dot, so "Form1" connects
        // Form1.Text7 and passes over Form2.Text2.
        if (formkit::toQString(fields::formName(field.control)) != formName) continue;
        QWidget* control = forms_.control(field.control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, &FieldFeedback::refresh);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::currentTextChanged, this, &FieldFeedback::refresh);
    }
    for (fields::ControlName option : kWatchedOptions) {
        if (auto* button = qobject_cast<QAbstractButton*>(forms_.control(option)))
            connect(button, &QAbstractButton::toggled, this, &FieldFeedback::refresh);
    }
    // A wire pick goes through wirePicked instead of refresh, since the remembered messenger pick
    // must be renewed before the tension marks are worked out.
    if (auto* wires = qobject_cast<formkit::ListBox*>(forms_.control(form1::kWireList)))
        connect(wires, &formkit::ListBox::picked, this, &FieldFeedback::wirePicked);
    if (auto* rows = qobject_cast<formkit::ListBox*>(forms_.control(form1::kTensionShareList)))
        connect(rows, &formkit::ListBox::picked, this, &FieldFeedback::refresh);
    refresh();
}

// Runs after the catalogue's own handler, which was connected first.
void FieldFeedback::wirePicked() {
    // A pick of another kind of wire leaves the remembered messenger pick in place, so its
    // tensions are still checked against the choice they were filled for.
    if (isMessengerPick(forms_)) messengerPick_ = messengerPicked(forms_);
    refresh();
}

void FieldFeedback::computed(span::Step step, const fields::Writes& writes) {
    // Comes before refresh, which would otherwise compare the new texts with the previous
    // computation and mark them as typed.
    freshness_.computed(step, writes, forms_);
    const bool recommends = std::ranges::any_of(
        writes, [](const fields::Write& write) { return write.control == form2::kRecommendation; });
    if (recommends) {
        try {
            recommended_ =
                span::recommendedSpan(fields::readCurrency(forms_, form2::kSpanWith),
                                      fields::readCurrency(forms_, form2::kClearanceSpan));
        } catch (const numeric::Failure&) {
            // Without two readable spans there is nothing to recommend from, and dropping the old
            // value keeps the limit warning from speaking of an earlier check.
            recommended_.reset();
        }
    }
    refresh();
}

// Names the button that wrote the result, as the form shows it.
QString FieldFeedback::staleText(fields::ControlName result) const {
    // A result with no recorded step, or whose button is not found, gets the stale text with an
    // empty button name.
    const std::optional<span::Step> step = freshness_.stepOf(result);
    const auto* button =
        step ? qobject_cast<QAbstractButton*>(forms_.control(span::buttonOf(*step))) : nullptr;
    const QString pressed = button ? button->text().trimmed() : QString();
    return QString::fromStdString(wording::staleResultText(pressed.toStdString()));
}

bool FieldFeedback::anyStale() const { return freshness_.anyStale(forms_); }

void FieldFeedback::refresh() {
    // Works the marks out afresh from the current texts, so several signals can share this one
    // slot without saying which control changed.
    for (const fields::Field& field : fields::allFields()) {
        QWidget* control = forms_.control(field.control);
        if (control == nullptr) continue;
        const QString input = QString::fromStdString(inputWarning(field, forms_));
        const QString tension =
            QString::fromStdString(tensionWarning(field.control, messengerPick_, forms_));
        formkit::FieldMark mark;
        mark.warning = !input.isEmpty();
        mark.stale = !tension.isEmpty();
        QString state;
        // Replaces the stale flag set from the tension, which loses nothing: the two messenger
        // tensions are design inputs, not results.
        if (field.role == fields::Role::Result) {
            const ResultState result = freshness_.state(field.control, forms_);
            mark.stale = result == ResultState::Stale;
            mark.typed = result == ResultState::Typed;
            state = mark.stale ? staleText(field.control) : mark.typed ? kTypedText : QString();
        }
        const QString warning = joined(input, tension);
        mark.text = joined(warning, state);
        formkit::showMark(*control, mark);
    }
    if (auto* label = qobject_cast<QLabel*>(forms_.control(form2::kLimitWarning))) {
        // Clearing the recommendation hides the warning although the span is still remembered; a
        // change of the wire count rewrites it from that same span.
        const bool shown = recommended_ && !forms_.text(form2::kRecommendation).empty();
        label->setText(shown ? QString::fromStdString(
                                   limitWarning(*recommended_, forms_.text(form1::kContactWires)))
                             : QString());
    }
}

}  // namespace feedback
