// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "batch/script_line.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell.h"

class QIODevice;

namespace formkit {
class Forms;
}
namespace pdfreport {
struct ReportDocument;
}

// The headless drivers of the programs' real forms. A script is UTF-8 text,
// one action a line:
//   set CONTROL TEXT | pick CONTROL ITEM | select CONTROL | click CONTROL |
//   dblclick CONTROL | caret N | print
//   CONTROL[.Enabled|.Visible|.Value|.ToolTipText|.Warning|.Stale|.Typed] | answer CAPTION | pdf
//   PATH | save PATH | open PATH | new | export [Layout |Table ]PATH
// Message boxes print "message TITLE: TEXT", shell launches "open PATH", the
// exit button "exit" (and ends the script); an action a user could not do
// prints "error LINE: REASON" on the error stream and ends with status 2.
// A question prints "question TITLE: TEXT" and takes its answer from the very
// next line, "answer CAPTION" with the caption of one of its buttons.
//
// Lines count from 1, blank lines (empty or only blanks) and comments (a "#"
// in the first column) included; a trailing CR and a leading byte order mark
// are no part of a line, and a line longer than 1 MiB, a CR inside a line and
// bytes that are not UTF-8 are errors, as is output that cannot be written. An error
// line shows control characters as \t, \r, \0 or \xNN, a control name with
// a blank at its start or end in «», and at most 200 characters of each text
// it echoes from the line. Words are separated by exactly one blank; the text of
// `set` and the item of `pick` are the rest of the line after the blank that
// follows the control name, blanks included, possibly empty. `print` works on
// every control, hidden, disabled or on a hidden form; `.Visible` and
// `.Enabled` are the control's own settings as its form would show them. A
// line break inside a printed text or message prints as one blank, so that
// every output line is one event; its other control characters print as in
// an error line. A field of many lines (formkit::isMultiLine) is set and
// printed with its line breaks, tabs and backslashes escaped as
// list_escapes.h says. `print` of a table prints one line for the
// header and one for each row, "NAME=CELL;CELL;…". A menu item is clicked by
// its object name on its form (Form2.mnuTable); a button that opens a file
// dialog cannot be clicked.
namespace batch {

// One program's windows as the script sees them.
class Host {
public:
    virtual ~Host() = default;
    virtual formkit::Forms& forms() = 0;
    // `print NAME` of a value that is no control (Numrik's "Postfix").
    virtual std::optional<QString> pseudoValue(const QString& name) const;
    // The control that `caret N` moves in (Numrik's "txtExpression"), if any.
    virtual QString caretControl() const;
    // `export PATH`: what the program's export button does once the file is
    // chosen; PATH is the rest of the line, a first word naming the window
    // included ("Layout x.csv"). Throws Refusal where there is nothing to export.
    virtual void exportTo(const QString& path);
    // Before `pdf PATH` writes the report: false when the user, asked, declines.
    virtual bool confirmReport();
    // What `pdf PATH` writes: the report of the forms as they stand, by default.
    virtual pdfreport::ReportDocument reportDocument();
    // `save PATH`, `open PATH` and `new`: the program's design cases, with
    // PATH as given (relative to the program folder). A program without cases
    // refuses them.
    virtual void caseAction(Verb verb, const QString& path);
};

// The services of a batch run: each message box and shell launch is printed
// as a line on `out` at the moment it happens; the exit button prints "exit",
// ends the script after the current action and silences the rest of it.
class Session : private platform::Messages, private platform::Shell {
public:
    Session(std::ostream& out, QString programFolder);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Services& services() { return services_; }
    std::ostream& out() { return out_; }
    bool exited() const { return exited_; }

    // Where a question reads its answer: the script's next line, or nothing
    // at its end.
    void takeAnswersFrom(std::function<std::optional<QString>()> nextLine);
    // Throws Refusal when a question of the last action got no answer it could
    // take; the question itself was then answered with its last button.
    void throwIfUnanswered();

private:
    void show(const QString& title, const QString& text, platform::MessageIcon icon) override;
    platform::Answer ask(const QString& title, const QString& text,
                         platform::Choice choice) override;
    void open(const QString& path, platform::WindowState state) override;
    void exit();
    void print(const QString& line);

    std::ostream& out_;
    bool exited_ = false;
    std::function<std::optional<QString>()> nextLine_;
    std::optional<QString> unanswered_;
    platform::Services services_;
};

// The file of `pdf` and `export`: an absolute PATH as it is, a relative one in
// the folder where the report goes (platform::reportFolderOf).
QString inReportFolder(const QString& path, const platform::Services& services);

// Runs a script against a host whose forms use `session.services()`.
// Returns the exit status: 0, or 2 after an error line on `err`.
int runScript(QIODevice& script, Host& host, Session& session, std::ostream& err);

// The whole batch program: parses `[--dir DIR] [SCRIPT]` (standard input
// without SCRIPT; --help and --version as every program), starts Qt headless
// (offscreen unless QT_QPA_PLATFORM names a platform), builds the host with
// printing services and runs the script. Bad arguments print the usage, an
// unreadable script "error 0: cannot read SCRIPT" and a platform that cannot
// start "error 0: REASON", all on standard error with status 2.
int main(int argc, char** argv,
         const std::function<std::unique_ptr<Host>(platform::Services&)>& makeHost);

}  // namespace batch
