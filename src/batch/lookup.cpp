#include "batch/lookup.h"

#include <QWidget>

#include "batch/script_line.h"
#include "formkit/access.h"

namespace batch {

QWidget& existingControl(const formkit::Forms& forms, const QString& name) {
    QWidget* control = forms.control(name.toStdString());
    if (!control) throw Refusal(echoedName(name) + QStringLiteral(" is unknown"));
    return *control;
}

QWidget& usableControl(const formkit::Forms& forms, const QString& name) {
    QWidget& control = existingControl(forms, name);
    const QString shown = echoedName(name);
    if (!control.window()->isVisible())
        throw Refusal(shown + QStringLiteral(" is on a hidden form"));
    if (!control.isVisible()) throw Refusal(shown + QStringLiteral(" is hidden"));
    if (!control.isEnabled()) throw Refusal(shown + QStringLiteral(" is disabled"));
    return control;
}

}  // namespace batch
