// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>

#include "feedback/result_freshness.h"
#include "feedback/tension_marks.h"
#include "numeric/currency.h"
#include "span/span.h"

class QWidget;

namespace formkit {
class Forms;
}

namespace feedback {

// Keeps the marks of both forms' fields up to date as the user types, picks and computes:
// a text that is no number, an implausible value, a stale or typed result, a tension of the
// other choice, and the warning beside the recommendation. It never blocks typing, a button
// or a handler, and opens no message box.
class FieldFeedback : public QObject {
    Q_OBJECT
public:
    explicit FieldFeedback(formkit::Forms& forms, QObject* parent = nullptr);

    // Follows the value fields, options and catalogue lists of a form registered with the
    // forms, and marks them as they stand.
    void watch(QWidget& form);

    // A step of the calculation form reached its end with these writes.
    void computed(span::Step step, const fields::Writes& writes);

    // Whether a result is stale, so that a report would print it beside newer data.
    bool anyStale() const;

    // Marks every field as it stands; for texts written without their change events.
    void refresh();

private:
    void wirePicked();
    QString staleText(fields::ControlName result) const;

    formkit::Forms& forms_;
    ResultFreshness freshness_;
    std::optional<MessengerPick> messengerPick_;
    // The span the last check named; the warning follows the number of wires shown now.
    std::optional<numeric::Currency> recommended_;
};

}  // namespace feedback
