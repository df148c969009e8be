#include <QApplication>
#include <iostream>

#include "cli/command_line.h"
#include "tarvik/program.h"
#include "platform/messages.h"
#include "platform/report_folder.h"
#include "platform/services.h"
#include "platform/shell.h"

namespace {

// Only --help and --version so far: options go into a table, a file to open will be an operand.
constexpr cli::Syntax syntax{
    {},
    {},
    0,
    "Span lengths of overhead contact lines: the design-data form and the calculation form."};

}  // namespace

int main(int argc, char** argv) {
    const cli::CommandLine commandLine(syntax, argc, argv);
    if (const std::optional<int> status = commandLine.answer(std::cout, std::cerr)) return *status;
    // Qt sees no argument: every argument is the program's own.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The forms are drawn in the classic geometry: captions on the frame lines, compact boxes.
    QApplication::setStyle(QStringLiteral("Windows"));
    platform::DesktopMessages messages;
    platform::DesktopShell shell;
    // "выход": the event loop ends and no further event of either form runs.
    const QString folder = platform::executableFolder();
    platform::Services services{messages, shell, [] { QCoreApplication::exit(0); }, folder,
                                [folder] { return platform::reportFolder(folder); }};
    tarvik::TarvikProgram program(services);
    program.show();
    return QApplication::exec();
}
