// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/form_window.h"

#include <QString>
#include <QWidget>

#include "common/program_icon.h"
#include "formkit/layout.h"
#include "platform/window.h"

namespace common {

void setUpFormWindow(QWidget& form, std::string_view name, int widthTwips, int heightTwips) {
    // The length is passed explicitly because a string_view need not end in a null character.
    form.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    form.setWindowTitle(QStringLiteral("Tarvik"));
    form.setWindowIcon(programIcon());
    // A fixed size sets the minimum and the maximum alike, so the user cannot resize the form.
    form.setFixedSize(formkit::toPixels(widthTwips), formkit::toPixels(heightTwips));
    platform::makeFixedDialogFrame(form);
}

}  // namespace common
