#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>
#include <sstream>

#include "batch/batch.h"
#include "platform/report_folder.h"
#include "platform/shell.h"

namespace batch {

namespace {

struct Arguments {
    std::optional<QString> folder;
    std::optional<QString> script;
};

// arguments = ["--dir" DIR] [SCRIPT]
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments parsed;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--dir") && !parsed.folder && !parsed.script && i + 1 < argc)
            parsed.folder = QString::fromLocal8Bit(argv[++i]);
        else if (!argument.startsWith(QLatin1String("--")) && !parsed.script)
            parsed.script = argument;
        else
            return std::nullopt;
    }
    return parsed;
}

// Standard error carries the script's error lines only: the offscreen platform's
// notes (no runtime folder, no raise()) would read as output of the script.
void keepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

QString programName(const char* argv0) {
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}

}  // namespace

int main(int argc, char** argv,
         const std::function<std::unique_ptr<Host>(platform::Services&)>& makeHost) {
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: " << programName(argv[0]).toStdString() << " [--dir DIR] [SCRIPT]\n"
                  << "Runs the actions of SCRIPT (standard input without it) against the "
                     "program's windows.\n";
        return 2;
    }

    std::istringstream fileScript;
    if (arguments->script) {
        QFile file(*arguments->script);
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "error 0: cannot read " << arguments->script->toStdString() << std::endl;
            return 2;
        }
        fileScript.str(file.readAll().toStdString());
    }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalQtMessages);
    QApplication application(argc, argv);

    const QString folder = arguments->folder
                               ? QDir::toNativeSeparators(QDir(*arguments->folder).absolutePath())
                               : platform::executableFolder();
    Session session(std::cout, folder);
    // --dir pins the report to DIR; without it the report goes where the program puts it.
    if (!arguments->folder)
        session.services().reportFolder = [folder] { return platform::reportFolder(folder); };
    const std::unique_ptr<Host> host = makeHost(session.services());
    QCoreApplication::processEvents();
    std::istream& script = arguments->script ? static_cast<std::istream&>(fileScript) : std::cin;
    return runScript(script, *host, session, std::cerr);
}

}  // namespace batch
