// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace batch {

// A field that holds a list on one line of a script: `\n` a line break, `\t`
// a tab and `\\` a backslash; any other backslash stands for itself.
QString unescapedList(const QString& line);

// The field's text as `print` writes it: each line break as `\n`, each tab as
// `\t`, each backslash as `\\`, so that unescapedList gives the text back.
QString escapedList(const QString& text);

}  // namespace batch
