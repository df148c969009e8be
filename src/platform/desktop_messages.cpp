#include <QApplication>
#include <QMessageBox>

#include "platform/messages.h"

namespace platform {

void DesktopMessages::show(const QString& title, const QString& text, MessageIcon icon) {
    const QMessageBox::Icon boxIcon =
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace platform
