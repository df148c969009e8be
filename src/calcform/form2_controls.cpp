// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>

#include "calcform/calculation_form.h"
#include "calcform/form2_layout.h"
#include "calcform/report_icons.h"
#include "formkit/form_builder.h"

namespace calcform {

namespace {

// Any name other than Image4 gets the notepad icon, so a further Image row with its own picture
// needs a case here.
QPixmap pictureOf(const QString& image) {
    return image == u"Image4" ? documentIcon() : notepadIcon();
}

}  // namespace

void CalculationForm::createControls() {
    QWidget* first =
        formkit::buildControls(*this, kForm2Controls, [](const ControlSpec& row, QWidget& control) {
            // The kind check guards the static_cast, which verifies nothing itself: Image rows
            // must be built as QLabel.
            if (row.kind == ControlKind::Image)
                static_cast<QLabel&>(control).setPixmap(pictureOf(control.objectName()));
        });
    first->setFocus();  // "назад", tab index 0
}

}  // namespace calcform
