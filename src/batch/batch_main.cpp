// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <array>
#include <cstdlib>
#include <iostream>

#include "batch/batch.h"
#include "cli/command_line.h"
#include "platform/report_folder.h"
#include "platform/shell.h"
#include "platform/written_files.h"

namespace batch {

namespace {

constexpr std::array options = {
    cli::Option{"--dir", "DIR",
                "the program folder: the report is written there, help is looked for there"},
};

constexpr cli::Syntax syntax{
    options, "[SCRIPT]", 1,
    "Runs the actions of SCRIPT (standard input without it) against the program's windows."};

// While Qt starts its platform, the platform's warnings say why it cannot; Qt
// then ends the program with a fatal message, which becomes the error line.
bool platformStarting = false;
QString platformTrouble;

[[noreturn]] void refusePlatform(const QString& fatalMessage) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString why =
        platformTrouble.isEmpty() ? fatalMessage.section(QLatin1Char('\n'), 0, 0) : platformTrouble;
    // Qt's own notes end in a blank now and then.
    std::cerr << "error 0: the platform \"" << platform.toStdString()
              << "\" cannot start: " << why.trimmed().toStdString() << std::endl;
    std::_Exit(2);
}

// Standard error carries the script's error lines only: the offscreen platform's
// notes (no runtime folder, no raise()) would read as output of the script.
void keepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (platformStarting && type == QtFatalMsg) refusePlatform(message);
    if (platformStarting && platformTrouble.isEmpty() && context.category &&
        QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")))
        platformTrouble = message;
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

// The script file, or standard input without one.
bool openScript(QFile& script, const std::vector<std::string>& operands) {
    if (operands.empty()) return script.open(0, QIODevice::ReadOnly);
    script.setFileName(QString::fromLocal8Bit(operands.front()));
    return script.open(QIODevice::ReadOnly);
}

}  // namespace

int main(int argc, char** argv,
         const std::function<std::unique_ptr<Host>(platform::Services&)>& makeHost) {
    const cli::CommandLine commandLine(syntax, argc, argv);
    if (const std::optional<int> status = commandLine.answer(std::cout, std::cerr))
        return std::cout.flush() ? *status : 2;
    const std::optional<std::string> folderArgument = commandLine.value("--dir");
    platform::failWritesBeyondFileSizeLimit();

    QFile script;
    if (!openScript(script, commandLine.operands())) {
        const std::vector<std::string>& operands = commandLine.operands();
        std::cerr << "error 0: cannot read "
                  << (operands.empty() ? std::string("standard input") : operands.front())
                  << std::endl;
        return 2;
    }

    // An empty QT_QPA_PLATFORM is as good as none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalQtMessages);
    // Qt sees no argument: a script's name is never taken for one of its options.
    int qtArgc = 1;
    platformStarting = true;
    QApplication application(qtArgc, argv);
    platformStarting = false;

    const QString folder =
        folderArgument
            ? QDir::toNativeSeparators(QDir(QString::fromLocal8Bit(*folderArgument)).absolutePath())
            : platform::executableFolder();
    Session session(std::cout, folder);
    // --dir pins the report to DIR; without it the report goes where the program puts it.
    if (!folderArgument)
        session.services().reportFolder = [folder] { return platform::reportFolder(folder); };
    const std::unique_ptr<Host> host = makeHost(session.services());
    QCoreApplication::processEvents();
    return runScript(script, *host, session, std::cerr);
}

}  // namespace batch
