#pragma once

class QAction;
class QMenu;
class QWidget;

namespace formkit {
class Forms;
}
namespace platform {
struct Services;
}

namespace tarvik {

// What the calculation form offers beyond its own controls, with the libraries
// that only it needs (Qt Charts, Qt SVG, Qt Print Support): `tableItem` opens the
// span table window, `reportMenu` gets the PDF and print actions. Called once,
// when the calculation form is first created. The batch tool and the tests link
// it directly (calculation_extras.cpp); the desktop program opens it from a
// library of its own at that moment (calculation_extras_loader.cpp), so that
// linking those libraries costs its start nothing.
void addCalculationExtras(QAction& tableItem, QMenu& reportMenu, QWidget& calculationForm,
                          formkit::Forms& forms, platform::Services& services);

}  // namespace tarvik
