// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/lookup.h"

#include <QAction>
#include <QWidget>

#include "batch/script_line.h"
#include "formkit/access.h"

namespace batch {

// Finds the control or menu item that a script names, and refuses one that a user could not reach.
// usableControl builds on existingControl, while usableMenuItem leaves an unknown name to its
// caller.
QWidget& existingControl(const formkit::Forms& forms, const QString& name) {
    QWidget* control = forms.control(name.toStdString());
    if (!control) throw Refusal(echoedName(name) + QStringLiteral(" is unknown"));
    return *control;
}

QWidget& usableControl(const formkit::Forms& forms, const QString& name) {
    QWidget& control = existingControl(forms, name);
    const QString shown = echoedName(name);
    // The window is checked first: controls in a hidden window are not visible either, and would
    // otherwise be reported as hidden themselves.
    if (!control.window()->isVisible())
        throw Refusal(shown + QStringLiteral(" is on a hidden form"));
    if (!control.isVisible()) throw Refusal(shown + QStringLiteral(" is hidden"));
    if (!control.isEnabled()) throw Refusal(shown + QStringLiteral(" is disabled"));
    return control;
}

QAction* usableMenuItem(const formkit::Forms& forms, const QString& name) {
    // Form2.mnuTable splits at its first dot into the form Form2 and the item mnuTable. Without a
    // dot there is no form to search, and the result is nullptr.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QWidget* form = dot < 0 ? nullptr : forms.form(name.left(dot));
    QAction* item = form ? form->findChild<QAction*>(name.mid(dot + 1)) : nullptr;
    if (!item) return nullptr;
    if (!form->isVisible()) throw Refusal(name + QStringLiteral(" is on a hidden form"));
    if (!item->isVisible()) throw Refusal(name + QStringLiteral(" is hidden"));
    if (!item->isEnabled()) throw Refusal(name + QStringLiteral(" is disabled"));
    return item;
}

}  // namespace batch
