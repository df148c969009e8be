#pragma once

#include <memory>

#include "formkit/access.h"

class QMenu;
class QWidget;

namespace platform {
struct Services;
}
namespace calcform {
class CalculationForm;
}
namespace design {
class Form1;
}

// The composition root of Tarvik: it builds both forms over one set of controls and wires
// "вычислить" of the design-data form to the calculation form. Neither form knows the other.
namespace tarvik {

// Tarvik's windows: the design-data form from the start, and the calculation
// form, created at the first successful "вычислить" and kept until the end.
class TarvikProgram {
public:
    explicit TarvikProgram(platform::Services& services);
    ~TarvikProgram();
    TarvikProgram(const TarvikProgram&) = delete;
    TarvikProgram& operator=(const TarvikProgram&) = delete;

    // Shows the design-data form (centred on the screen).
    void show();

    formkit::Forms& forms() noexcept { return forms_; }
    design::Form1& designForm() noexcept { return *designForm_; }
    // nullptr until the first successful "вычислить".
    calcform::CalculationForm* calculationForm() noexcept { return calculationForm_.get(); }

private:
    // Creates the calculation form on first use, beside the design-data form,
    // and shows it without blocking the design-data form.
    void showCalculationForm();
    static QMenu& addReportMenu(QWidget& calculationForm);

    platform::Services& services_;
    formkit::Forms forms_;
    std::unique_ptr<design::Form1> designForm_;
    std::unique_ptr<calcform::CalculationForm> calculationForm_;
};

}  // namespace tarvik
