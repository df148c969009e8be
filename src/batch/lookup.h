// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace formkit {
class Forms;
}

namespace batch {

// The control of that name; throws Refusal when there is none (also when its
// form does not exist yet).
QWidget& existingControl(const formkit::Forms& forms, const QString& name);

// The control, if a user could reach it now: on a shown window, visible and
// enabled. Throws Refusal otherwise.
QWidget& usableControl(const formkit::Forms& forms, const QString& name);

// The menu item of that object name on its form (Form2.mnuTable), if a user
// could choose it now: on a shown window, visible and enabled. nullptr when the
// form has no such item; throws Refusal when it has one that cannot be chosen.
QAction* usableMenuItem(const formkit::Forms& forms, const QString& name);

}  // namespace batch
