#include <QHash>
#include <QLabel>
#include <vector>

#include "calcform/calculation_form.h"
#include "calcform/form2_layout.h"
#include "calcform/report_icons.h"
#include "formkit/control_kind.h"
#include "formkit/layout.h"

namespace calcform {

namespace {

// Every control states its weight, so a plain one inside a bold frame stays plain.
QFont fontOf(Look look) {
    switch (look) {
        case Look::Plain:
            return formkit::fontWith(formkit::Weight::Plain);
        case Look::Bold:
            return formkit::fontWith(formkit::Weight::Bold);
        case Look::LargeBold:
            return formkit::fontWith(formkit::Weight::Bold, 12);
    }
    return formkit::fontWith(formkit::Weight::Plain);
}

void paintRed(QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Text, Qt::red);
    control.setPalette(palette);
}

QPixmap pictureOf(const QString& image) {
    return image == u"Image4" ? documentIcon() : notepadIcon();
}

}  // namespace

void CalculationForm::createControls() {
    setFont(formkit::classicFont());

    QHash<QString, QWidget*> controls;
    std::vector<formkit::TabStop> tabStops;
    for (const ControlSpec& row : kForm2Controls) {
        QWidget* container = row.container ? controls.value(QString::fromLatin1(row.container))
                                            : static_cast<QWidget*>(this);
        QWidget* control =
            formkit::makeControl(row.kind, QString::fromUtf8(row.caption), container);
        formkit::place(*control, row.name, row.geometry, fontOf(row.look), row.toolTip);
        if (row.ink == Ink::Red) paintRed(*control);
        if (row.kind == ControlKind::Image)
            static_cast<QLabel*>(control)->setPixmap(pictureOf(control->objectName()));
        if (row.tabIndex != kNoTab) tabStops.push_back({row.tabIndex, control});
        controls.insert(control->objectName(), control);
    }
    formkit::orderTabs(std::move(tabStops))->setFocus();  // "назад", tab index 0
}

}  // namespace calcform
