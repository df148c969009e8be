#include "design/form1.h"

#include <QScreen>

#include "design/form1_layout.h"
#include "design/launches.h"
#include "design/outcomes.h"
#include "design/program_icon.h"
#include "design/validation.h"
#include "formkit/access.h"
#include "platform/services.h"
#include "platform/window.h"

namespace design {

namespace {

// What the load sets after the lists are filled. Selecting each option runs
// its handler, so the initial values of the options' fields come from the
// catalogues; the last writes repeat what those handlers have done.
fields::Writes loadSettings() {
    using fields::setEnabled;
    using fields::setSelected;
    return {
        setEnabled("Form1.Text7", false),
        setSelected("Form1.Option1", true),
        setSelected("Form1.Option3", true),
        setSelected("Form1.Option7", true),
        setSelected("Form1.Option9", true),
        setSelected("Form1.Option11", true),
        setSelected("Form1.Option13", true),
        setSelected("Form1.Option15", true),
        fields::setToolTip("Form1.Combo4", "При одном контактном проводе"),
        fields::setVisible("Form1.List4", false),
        setEnabled("Form1.Text14", false),
        setEnabled("Form1.List5", false),
        setEnabled("Form1.Text17", false),
    };
}

}  // namespace

Form1::Form1(formkit::Forms& forms, platform::Services& services,
             std::function<void()> showCalculationForm, QWidget* parent)
    : QWidget(parent),
      forms_(forms),
      services_(services),
      showCalculationForm_(std::move(showCalculationForm)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvik"));
    setWindowIcon(programIcon());
    setFixedSize(formkit::toPixels(kFormWidthTwips), formkit::toPixels(kFormHeightTwips));
    platform::makeFixedDialogFrame(*this);

    createControls();
    connectSelections();
    connectCommands();
    forms_.add(*this);
    load();
    move(screen()->availableGeometry().center() - rect().center());
}

void Form1::DisableXbutton() { platform::removeCloseCommand(*this); }

void Form1::load() {
    DisableXbutton();
    forms_.apply({fields::setText("Form1.Label23", "")});
    fillLists();
    forms_.apply(loadSettings());
}

void Form1::calculate() {
    if (const auto refusal = checkDesignData(forms_)) {
        forms_.apply(refusing(*refusal), services_.messages);
        return;
    }
    showCalculationForm_();
}

void Form1::exitProgram() { services_.exit(); }

void Form1::startCalculator() {
    design::startCalculator(services_, forms_.selected("Form1.Option15"));
}

void Form1::openHelp() { design::openHelp(services_); }

}  // namespace design
