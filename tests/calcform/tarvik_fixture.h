#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/recording_services.h"
#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "tarvik/program.h"
#include "formkit/controls.h"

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
        auto* found = qobject_cast<T*>(program->forms().control(qualifiedName));
        if (found == nullptr) qFatal("no control %s", qualifiedName);
        return found;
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
        auto* combo = control<formkit::ComboBox>("Form1.Combo3");
        const int index = combo->findText(count);
        QVERIFY2(index >= 0, qPrintable(count));
        combo->pick(index);
    }

    // An МФ-100 contact wire under an М-120 messenger, the first deflection row, Cx 1,25.
    void pickDesignData() const {
        control<formkit::ListBox>("Form1.List1")->pick(2);
        control<formkit::ListBox>("Form1.List1")->pick(7);
        control<formkit::ListBox>("Form1.List2")->pick(0);
        control<formkit::ListBox>("Form1.List3")->pick(7);
        control<formkit::ListBox>("Form1.List4")->pick(7);
    }

    calcform::CalculationForm& openCalculationForm() const {
        click("Form1.Command4");
        calcform::CalculationForm* form = program->calculationForm();
        if (form == nullptr) qFatal("the calculation form did not open");
        return *form;
    }

    testing_services::Recorder recorder;
    std::unique_ptr<tarvik::TarvikProgram> program;
};
