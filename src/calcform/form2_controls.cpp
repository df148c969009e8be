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
    for (const ControlSpec& spec : kForm2Controls) {
        QWidget* container = spec.container ? controls.value(QString::fromLatin1(spec.container))
                                            : static_cast<QWidget*>(this);
        QWidget* control =
            formkit::makeControl(spec.kind, QString::fromUtf8(spec.caption), container);
        formkit::place(*control, spec.name, spec.geometry, fontOf(spec.look), spec.toolTip);
        if (spec.ink == Ink::Red) paintRed(*control);
        if (spec.kind == ControlKind::Image)
            static_cast<QLabel*>(control)->setPixmap(pictureOf(control->objectName()));
        if (spec.tabIndex != kNoTab) tabStops.push_back({spec.tabIndex, control});
        controls.insert(control->objectName(), control);
    }
    formkit::orderTabs(std::move(tabStops));
}

}  // namespace calcform
