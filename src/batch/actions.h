// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "batch/script_line.h"

namespace batch {

class Host;
class Session;

// Does one user action on the host's forms, as the user would with mouse and
// keyboard; its events run before it returns. Throws Refusal when a user
// could not do it.
void perform(const Action& action, Host& host);

// `pdf PATH`: writes the PDF of the current report as the calculation form's
// menu does, without asking for the file, and opens it (printed "open PATH").
// A relative PATH is taken in the report's folder (inReportFolder).
// Throws Refusal when the calculation form is not open.
void writeReportPdf(const QString& path, Host& host, Session& session);

// The file of `save` and `open`: an absolute PATH as it is, a relative one in
// the program folder.
QString inProgramFolder(const QString& path, Session& session);

// The lines that `print NAME` writes: "NAME=VALUE", or for a table the header
// and then each row as "NAME=CELL;CELL;…". Looks at any control, hidden or
// disabled ones and those of hidden forms included. Throws Refusal for an
// unknown name.
QStringList inspect(Host& host, const QString& name);

}  // namespace batch
