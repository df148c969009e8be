// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QSet>

#include "formkit/access.h"
#include "formkit/layout.h"

namespace formkit {

// Resolves control names across the registered windows and reads or writes the controls found.
// Adding a window fills the shared cache found_ with its uniquely named descendants, under
// "Form.Control" and, for the default form, under the bare name too. A lookup tries that cache
// first, then searches the window and caches what it finds. Reading a text, testing a button and
// applying writes all go through this one lookup.
Forms::Forms(QString defaultForm) : defaultForm_(std::move(defaultForm)) {}

void Forms::add(QWidget& window) {
    windows_.append(&window);
    // form() answers the first live window of a name, so a later window of the same name is listed
    // but must not overwrite the first one's entries.
    if (window.objectName().isEmpty() || form(window.objectName()) != &window) return;
    // One pass over the form's controls spares each first read a search through every
    // descendant. A name that two descendants share is left to that search.
    QHash<QString, QWidget*> named;
    QSet<QString> shared;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || shared.contains(name)) continue;
        // remove() succeeds at the second sighting of a name: of three controls named Text1, the
        // first is stored, the second moves the name to `shared` and the third is skipped above.
        if (named.remove(name)) {
            shared.insert(name);
            continue;
        }
        named.insert(name, control);
    }
    const QString prefix = window.objectName() + QLatin1Char('.');
    const bool isDefault = window.objectName() == defaultForm_;
    for (auto control = named.cbegin(); control != named.cend(); ++control) {
        found_.insert(prefix + control.key(), control.value());
        if (isDefault) found_.insert(control.key(), control.value());
    }
    // A destroyed window of the same name may have left entries under these names; without the
    // removal they would keep the lookup from its search.
    for (const QString& name : shared) {
        found_.remove(prefix + name);
        if (isDefault) found_.remove(name);
    }
}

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
    if (const auto hit = found_.constFind(name); hit != found_.cend() && *hit) return *hit;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString formName = dot < 0 ? defaultForm_ : name.left(dot);
    const QString controlName = dot < 0 ? name : name.mid(dot + 1);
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

bool Forms::selected(std::string_view control) const {
    // The cast gives nullptr for a missing control as well as for one that is no button, so both
    // count as not selected.
    const auto* button = qobject_cast<const QAbstractButton*>(this->control(control));
    return button && button->isChecked();
}

void Forms::apply(const fields::Writes& writes) const {
    for (const fields::Write& write : writes) {
        QWidget* widget = control(write.control);
        // Stops a debug build only; a release build warns and goes on with the remaining writes.
        Q_ASSERT_X(widget, "Forms::apply", write.control.c_str());
        if (!widget) {
            qWarning("formkit: no control %s to write", write.control.c_str());
            continue;
        }
        applyWrite(*widget, write);
    }
}

}  // namespace formkit
