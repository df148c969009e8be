// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace formkit {
class Forms;
}
namespace platform {
struct Services;
}

namespace design {

// Tarvik's design-data form, "Form1": the design data, the catalogues that
// fill them and the buttons that open the calculation form, start a
// calculator, open the help and end the program. Its controls are the only
// store of the design data; every handler reads and writes them through the
// program's Forms by control name.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls, registers the form with `forms` and runs its load.
    // `showCalculationForm` is called by a successful "вычислить"; it creates
    // the calculation form on first use and shows it.
    Form1(formkit::Forms& forms, platform::Services& services,
          std::function<void()> showCalculationForm, QWidget* parent = nullptr);

    // Removes the window's Close command: "выход" is the one way out.
    void DisableXbutton();

private:
    void createControls();
    void connectSelections();
    void connectCommands();
    void load();
    void fillLists();

    void calculate();
    void exitProgram();
    void startCalculator();
    void openHelp();

    formkit::Forms& forms_;
    platform::Services& services_;
    std::function<void()> showCalculationForm_;
};

}  // namespace design
