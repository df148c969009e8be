#include <QCoreApplication>
#include <ostream>

#include "batch/actions.h"
#include "batch/batch.h"
#include "batch/script_reader.h"

namespace batch {

std::optional<QString> Host::pseudoValue(const QString&) const { return std::nullopt; }

QString Host::caretControl() const { return {}; }

namespace {

void run(const Action& action, Host& host, Session& session) {
    if (action.verb == Verb::Print)
        session.out() << inspect(host, action.control).toStdString() << std::endl;
    else
        perform(action, host);
}

}  // namespace

int runScript(QIODevice& script, Host& host, Session& session, std::ostream& err) {
    ScriptReader reader(script);
    while (!session.exited()) {
        try {
            const std::optional<QString> line = reader.next();
            if (!line) break;
            if (const std::optional<Action> action = parseLine(*line)) run(*action, host, session);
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
    }
    return 0;
}

}  // namespace batch
