// Numrik: the expression calculator, one window.
#include <QApplication>
#include <QCoreApplication>

#include "calculator/window/calculator_form.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::DesktopMessages messages;
    platform::DesktopShell shell;
    platform::Services services{messages, shell, [] { QCoreApplication::exit(0); },
                                platform::executableFolder()};

    calculator::CalculatorForm form(services);
    form.show();
    return QApplication::exec();
}
