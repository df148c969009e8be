// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "support/picks.h"
#include "support/recording_services.h"
#include "tarvik/program.h"

// A control of Tarvik's forms by its qualified name ("Form1.Text1"); a name that
// no form has ends the test program.
template <typename T = QWidget>
T* tarvikControl(tarvik::TarvikProgram& program, const char* qualifiedName) {
    auto* found = qobject_cast<T*>(program.forms().control(qualifiedName));
    if (found == nullptr) qFatal("no control %s", qualifiedName);
    return found;
}

// The user picks an МФ-100 contact wire under an М-120 messenger, the first
// deflection row and Cx 1,25 for both wires from the lists of the design-data form.
inline void pickTypicalDesignData(tarvik::TarvikProgram& program) {
    for (const auto& [list, row] : {std::pair{"Form1.List1", "МФ-100"},
                                    {"Form1.List1", "М-120"},
                                    {"Form1.List2", "до 25м/с"},
                                    {"Form1.List3", "Cx=1,25"},
                                    {"Form1.List4", "Cx=1,25"}})
        testing_picks::pickRow(*tarvikControl<formkit::ListBox>(program, list), row);
}

// Tarvik's two real windows with recording services, the calculation form
// opened the way the user opens it: design data picked, then "вычислить".
struct TarvikFixture {
    explicit TarvikFixture(const QString& programFolder = QStringLiteral("/opt/tarvik")) {
        recorder.services.programFolder = programFolder;
        program = std::make_unique<tarvik::TarvikProgram>(recorder.services);
        program->show();
    }

    template <typename T = QWidget>
    T* control(const char* qualifiedName) const {
        return tarvikControl<T>(*program, qualifiedName);
    }
    QString text(const char* qualifiedName) const {
        return QString::fromStdString(program->forms().text(qualifiedName));
    }
    bool enabled(const char* qualifiedName) const { return control(qualifiedName)->isEnabled(); }
    bool selected(const char* qualifiedName) const {
        return program->forms().selected(qualifiedName);
    }
    void click(const char* button) const { control<QAbstractButton>(button)->click(); }

    // The user picks the number of contact wires from Form1.Combo3's list.
    void pickWireCount(const QString& count) const {
        testing_picks::pickItem(*control<formkit::ComboBox>("Form1.Combo3"), count);
    }

    void pickDesignData() const { pickTypicalDesignData(*program); }

    calcform::CalculationForm& openCalculationForm() const {
        click("Form1.Command4");
        calcform::CalculationForm* form = program->calculationForm();
        if (form == nullptr) qFatal("the calculation form did not open");
        return *form;
    }

    testing_services::Recorder recorder;
    std::unique_ptr<tarvik::TarvikProgram> program;
};

// Ends the program, then fails the test on any message that it showed, closing
// included, and that the test did not take.
inline void endTarvik(std::unique_ptr<TarvikFixture>& tarvik) {
    if (!tarvik) return;
    tarvik->program.reset();
    const auto left = testing_services::leftOverMessages(tarvik->recorder);
    tarvik.reset();
    QVERIFY(left.empty());
}
