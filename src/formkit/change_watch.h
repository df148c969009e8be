// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <functional>
#include <string>
#include <vector>

class QObject;

namespace formkit {

class Forms;

// The change events of the controls a result was computed from, so that a
// window can show when its result no longer matches them.
class ChangeWatch {
public:
    // Calls `changed` (in `receiver`'s context) at each change of the named
    // controls, instead of those watched before: a text edited, a choice or a
    // list's selection changed, an option toggled. A name of no control is
    // passed over.
    void watch(const Forms& forms, const std::vector<std::string>& names, QObject& receiver,
               const std::function<void()>& changed);

private:
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace formkit
