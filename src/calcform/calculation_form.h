// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

#include "calcform/station_haul.h"
#include "fields/fields.h"
#include "span/span.h"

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

    // Asked before "отчет" writes the report; false leaves everything as it is.
    void setReportConfirmation(std::function<bool()> confirm);

signals:
    // A step reached its end and wrote these results.
    void calculated(span::Step step, const fields::Writes& writes);

private:
    void createControls();
    void connectEvents();
    void load();

    void calculate(span::Step step);
    void selectLocation(Location location);
    void writeReport();
    void startCalculator();
    void openHelp();
    void goBack();

    formkit::Forms& forms_;
    platform::Services& services_;
    std::function<bool()> confirmReport_;
};

}  // namespace calcform
