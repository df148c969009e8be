// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>

#include "formkit/access.h"
#include "formkit/layout.h"

namespace formkit {

Forms::Forms(QString defaultForm) : defaultForm_(std::move(defaultForm)) {}

void Forms::add(QWidget& window) { windows_.append(&window); }

// A window destroyed since it was added leaves a null QPointer and is passed over. Of two windows
// with the same name, the one added first is found.
QWidget* Forms::form(const QString& name) const {
    for (const QPointer<QWidget>& window : windows_) {
        if (window && window->objectName() == name) return window;
    }
    return nullptr;
}

// Form1.Text7 names a control of Form1; a name without a dot (Text2(4))
// one of the default form.
QWidget* Forms::control(std::string_view qualifiedName) const {
    const QString name = toQString(qualifiedName);
    // Only hits are remembered, so a name that failed is searched again once its window or control
    // exists.
    if (const auto hit = found_.constFind(name); hit != found_.cend() && *hit) return *hit;
    // "Form1.Text7" has its dot at 5: left(5) gives Form1, mid(6) gives Text7. "Text2(4)" has none
    // and goes whole to the default form.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString formName = dot < 0 ? defaultForm_ : name.left(dot);
    const QString controlName = dot < 0 ? name : name.mid(dot + 1);
    // An empty half ends in nullptr here: an empty form name would match an unnamed window, and
    // findChild takes a null name as matching any child.
    QWidget* window = formName.isEmpty() || controlName.isEmpty() ? nullptr : form(formName);
    QWidget* control = window ? window->findChild<QWidget*>(controlName) : nullptr;
    if (control) found_.insert(name, control);
    return control;
}

std::string Forms::text(std::string_view control) const {
    if (const QWidget* widget = this->control(control)) return controlText(*widget).toStdString();
    qWarning("formkit: no control %s to read", qPrintable(toQString(control)));
    return {};
}

// The cast passes a null pointer through, so a missing control and one that is no button both read
// as false, without a warning.
bool Forms::selected(std::string_view control) const {
    const auto* button = qobject_cast<const QAbstractButton*>(this->control(control));
    return button && button->isChecked();
}

// Writes go out in list order, so a later one to the same control comes last. Where assertions are
// compiled out, an unknown name is logged and skipped and the rest still apply.
void Forms::apply(const fields::Writes& writes) const {
    for (const fields::Write& write : writes) {
        QWidget* widget = control(write.control);
        Q_ASSERT_X(widget, "Forms::apply", write.control.c_str());
        if (!widget) {
            qWarning("formkit: no control %s to write", write.control.c_str());
            continue;
        }
        applyWrite(*widget, write);
    }
}

}  // namespace formkit
