#pragma once

#include <QString>
#include <QStringList>

#include "batch/script_line.h"

namespace batch {

class Host;

// Does one user action on the host's forms, as the user would with mouse and
// keyboard; its events run before it returns. Throws Refusal when a user
// could not do it.
void perform(const Action& action, Host& host);

// The lines that `print NAME` writes: "NAME=VALUE", or for a table the header
// and then each row as "NAME=CELL;CELL;…". Looks at any control, hidden or
// disabled ones and those of hidden forms included. Throws Refusal for an
// unknown name.
QStringList inspect(Host& host, const QString& name);

}  // namespace batch
