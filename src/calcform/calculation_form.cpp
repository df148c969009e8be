#include "calcform/calculation_form.h"


#include "calcform/calculation_menu.h"
#include "calcform/form2_layout.h"
#include "design/launches.h"
#include "design/program_icon.h"
#include "formkit/access.h"
#include "platform/services.h"
#include "platform/window.h"

namespace calcform {

CalculationForm::CalculationForm(formkit::Forms& forms, platform::Services& services,
                                 QWidget* parent)
    : QWidget(parent), forms_(forms), services_(services) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Tarvik"));
    setWindowIcon(design::programIcon());
    setFixedSize(formkit::toPixels(kFormWidthTwips), formkit::toPixels(kFormHeightTwips));
    platform::makeFixedDialogFrame(*this);

    createControls();
    addCalculationMenu(*this);
    connectEvents();
    forms_.add(*this);
    load();
}

void CalculationForm::DisableXbutton() { platform::removeCloseCommand(*this); }

void CalculationForm::load() {
    DisableXbutton();
    // Selecting "перегон" raises its event, which applies the haul rule to Text7.
    forms_.apply({fields::setSelected("Form2.Option2", true)});
    forms_.apply({
        fields::setEnabled("Form2.Command3", false),
        fields::setEnabled("Form2.Command5", false),
        fields::setSelected("Form2.Option3", true),
        fields::setSelected("Form2.Option15", true),
    });
}

void CalculationForm::calculate(Calculation calculation) {
    forms_.apply(calculation(forms_), services_.messages);
}

void CalculationForm::selectLocation(Location location) {
    forms_.apply(onLocationSelected(location, forms_));
}

void CalculationForm::startCalculator() {
    design::startCalculator(services_, forms_.selected("Form2.Option15"));
}

void CalculationForm::openHelp() { design::openHelp(services_); }

void CalculationForm::goBack() {
    hide();
    if (QWidget* designForm = forms_.form(QStringLiteral("Form1"))) designForm->activateWindow();
}

}  // namespace calcform
