#include <QApplication>

#include "tarvik/program.h"
#include "platform/messages.h"
#include "platform/report_folder.h"
#include "platform/services.h"
#include "platform/shell.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
