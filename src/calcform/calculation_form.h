#pragma once

#include <QWidget>

#include "calcform/station_haul.h"
#include "fields/fields.h"

namespace formkit {
class Forms;
}
namespace platform {
struct Services;
}

namespace calcform {

// Tarvik's calculation form, "Form2": the preliminary calculation, the span
// with the messenger's influence and the check by the vertical clearance,
// each a button that reads both forms' fields at the moment it is pressed and
// writes its results back; the report, a calculator, the help and "назад".
// Every result lives in the controls only; hiding the form keeps them all.
class CalculationForm : public QWidget {
    Q_OBJECT
public:
    // Builds the controls, registers the form with `forms` and runs its load,
    // which reads Form1.Combo3 for the permissible height difference.
    CalculationForm(formkit::Forms& forms, platform::Services& services, QWidget* parent = nullptr);

    // Removes the window's Close command: "назад" is the way out.
    void DisableXbutton();

private:
    using Calculation = fields::Outcome (*)(const fields::Reader&);

    void createControls();
    void connectEvents();
    void load();

    void calculate(Calculation calculation);
    void selectLocation(Location location);
    void writeReport();
    void startCalculator();
    void openHelp();
    void goBack();

    formkit::Forms& forms_;
    platform::Services& services_;
};

}  // namespace calcform
