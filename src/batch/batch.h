#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "platform/services.h"

namespace formkit {
class Forms;
}

// The headless drivers of the programs' real forms. A script is UTF-8 text,
// one action a line:
//   set CONTROL TEXT | pick CONTROL ITEM | select CONTROL | click CONTROL |
//   dblclick CONTROL | caret N | print CONTROL[.Enabled|.Visible|.Value|.ToolTipText]
// Message boxes print "message TITLE: TEXT", shell launches "open PATH", the
// exit button "exit" (and ends the script); an action a user could not do
// prints "error LINE: REASON" on the error stream and ends with status 2.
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
};

// Runs a script against a host whose forms use `services`. Returns the exit
// status: 0, or 2 after an error line.
int runScript(std::istream& script, Host& host, std::ostream& out, std::ostream& err);

// The whole batch program: parses `[--dir DIR] [SCRIPT]` (standard input
// without SCRIPT), starts Qt headless (offscreen unless QT_QPA_PLATFORM is
// set), builds the host with printing services and runs the script.
int main(int argc, char** argv,
         const std::function<std::unique_ptr<Host>(platform::Services&)>& makeHost);

}  // namespace batch
