// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/change_watch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "formkit/access.h"

namespace formkit {

// Ties one callback to the change signal that fits each named control's kind. The connection
// handles are kept so that the next call can undo them before it makes its own; without that, a
// field watched twice in a row would call back twice. The connections also end when the receiver
// is destroyed.
void ChangeWatch::watch(const Forms& forms, const std::vector<std::string>& names,
                        QObject& receiver, const std::function<void()>& changed) {
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    connections_.clear();
    for (const std::string& name : names) {
        QWidget* control = forms.control(name);
        // An unknown name gives a null control, which fails every cast below and so connects
        // nothing.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connections_.push_back(
                QObject::connect(edit, &QLineEdit::textChanged, &receiver, changed));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            connections_.push_back(
                QObject::connect(combo, &QComboBox::currentTextChanged, &receiver, changed));
        else if (auto* list = qobject_cast<QListWidget*>(control))
            connections_.push_back(
                QObject::connect(list, &QListWidget::itemSelectionChanged, &receiver, changed));
        else if (auto* option = qobject_cast<QAbstractButton*>(control))
            connections_.push_back(
                QObject::connect(option, &QAbstractButton::toggled, &receiver, changed));
    }
}

}  // namespace formkit
