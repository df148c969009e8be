#include <QCoreApplication>
#include <istream>
#include <ostream>
#include <string>

#include "batch/actions.h"
#include "batch/batch.h"

namespace batch {

std::optional<QString> Host::pseudoValue(const QString&) const { return std::nullopt; }

QString Host::caretControl() const { return {}; }

void Host::exportTo(const QString&) {
    throw Refusal(QStringLiteral("this program has nothing to export"));
}

namespace {

// A trailing CR belongs to the line break of a CRLF file, not to the line; a
// byte order mark at the start belongs to the file.
QString lineText(std::string bytes, int number) {
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    if (number == 1 && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return QString::fromStdString(bytes);
}

void run(const Action& action, Host& host, Session& session) {
    if (action.verb == Verb::Print) {
        for (const QString& line : inspect(host, action.control))
            session.out() << line.toStdString() << std::endl;
    } else
        perform(action, host);
}

}  // namespace

int runScript(std::istream& script, Host& host, Session& session, std::ostream& err) {
    std::string bytes;
    for (int number = 1; !session.exited() && std::getline(script, bytes); ++number) {
        try {
            if (const std::optional<Action> action = parseLine(lineText(bytes, number)))
                run(*action, host, session);
        } catch (const Refusal& refusal) {
            err << "error " << number << ": " << refusal.what() << std::endl;
            return 2;
        } catch (const std::exception& failure) {
            err << "error " << number << ": the program failed: " << failure.what() << std::endl;
            return 2;
        }
        QCoreApplication::processEvents();
    }
    return 0;
}

}  // namespace batch
