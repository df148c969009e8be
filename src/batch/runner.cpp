// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QScopeGuard>
#include <ostream>

#include "batch/actions.h"
#include "batch/batch.h"
#include "batch/script_reader.h"

namespace batch {

// Runs a script line by line against a host and turns the first failure into an error line and
// status 2. runScript reads a line, parseLine makes an action of it, and run passes that to
// inspection, the PDF writer, the host or perform. A question raised during an action takes its
// answer from the same reader, so both move one shared line position.
std::optional<QString> Host::pseudoValue(const QString&) const { return std::nullopt; }

QString Host::caretControl() const { return {}; }

void Host::exportTo(const QString&) {
    throw Refusal(QStringLiteral("this program has nothing to export"));
}

bool Host::confirmReport() { return true; }

void Host::caseAction(Verb, const QString&) {
    throw Refusal(QStringLiteral("this program keeps no design cases"));
}

namespace {

void run(const Action& action, Host& host, Session& session) {
    // An answer that belongs to a question is read by that question, so one that arrives here
    // follows none.
    if (action.verb == Verb::Answer) throw Refusal(QStringLiteral("answer without a question"));
    if (action.verb == Verb::Print) {
        for (const QString& line : inspect(host, action.control))
            session.out() << line.toStdString() << std::endl;
    } else if (action.verb == Verb::Pdf)
        writeReportPdf(action.argument, host, session);
    else if (action.verb == Verb::Save || action.verb == Verb::Open || action.verb == Verb::New)
        host.caseAction(action.verb, action.argument.isEmpty()
                                         ? QString()
                                         : inProgramFolder(action.argument, session));
    else
        perform(action, host);
}

}  // namespace

int runScript(QIODevice& script, Host& host, Session& session, std::ostream& err) {
    ScriptReader reader(script);
    // A question reads the line after its action, which then counts as done.
    // A line too long to read is no answer; the question then reports it.
    session.takeAnswersFrom([&reader]() -> std::optional<QString> {
        try {
            return reader.next();
        } catch (const Refusal&) {
            return std::nullopt;
        }
    });
    const auto stopAnswering = qScopeGuard([&session] { session.takeAnswersFrom({}); });
    while (!session.exited()) {
        try {
            const std::optional<QString> line = reader.next();
            if (!line) break;
            if (const std::optional<Action> action = parseLine(*line)) run(*action, host, session);
            session.throwIfUnanswered();
            // A full disk or a closed pipe behind the output loses what the script prints.
            if (!session.out().flush())
                throw Refusal(QStringLiteral("the output cannot be written"));
        } catch (const Refusal& refusal) {
            err << "error " << reader.lineNumber() << ": "
                << visible(refusal.reason()).toStdString() << std::endl;
            return 2;
        } catch (const std::exception& failure) {
            err << "error " << reader.lineNumber() << ": the program failed: " << failure.what()
                << std::endl;
            return 2;
        }
        QCoreApplication::processEvents();
        // What the line's handlers deleted later goes now, as the desktop's event loop
        // deletes it: processEvents() leaves it, and a long script would keep it all
        // (the chart's removed series at each "рассчитать").
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}

}  // namespace batch
