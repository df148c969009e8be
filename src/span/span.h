// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "fields/field_table.h"
#include "fields/fields.h"
#include "span/design.h"

// The span calculations behind the calculation form's buttons. Each reads the
// field texts it needs from both forms (form1::kContactDrag, form2::kContactLoad, ...)
// at the moment it runs and answers with all its writes at once, the next
// step's button enabled last, or with the first failure as a Russian message
// and no writes.
//
// The option pairs of the design-data form are read by one button each, so a
// pair with neither button set (which the forms never show) reads as follows:
// the track is straight only with "прямая" (Form1.Option1) set, the wind
// coefficient is below 1 only with "<1" (Form1.Option8) set, and the
// suspension is semi-compensated only with "пол" (Form1.Option12) set.
namespace span {

// Every input of the design as the forms hold it now, for a run of the typed core
// (chain.h). Throws numeric::Failure naming the first field that holds no number.
Design readDesign(const fields::Reader& forms);

// Form2.Command2: wind loads, weight load, span without the messenger, eср.
fields::Outcome preliminary(const fields::Reader& forms);
// Form2.Command3: resulting load on the messenger, equivalent load, span with it.
// With any of the preliminary results empty it converts nothing and answers
// "не установленны значения".
fields::Outcome withMessenger(const fields::Reader& forms);
// Form2.Command4: ice loads and the coefficients A and B.
fields::Outcome iceLoads(const fields::Reader& forms);
// Form2.Command5: span by the vertical clearance and the recommendation, which
// names the smaller of it and Form2.Text22 by value (the clearance span when
// both are equal). Form2.Text10 is written even when reading Form2.Text22
// then fails.
fields::Outcome check(const fields::Reader& forms);

// The four buttons, in the order of the form.
enum class Step { Preliminary, WithMessenger, IceLoads, Check };

fields::Outcome run(Step step, const fields::Reader& forms);

// The button of the calculation form that runs the step.
fields::ControlName buttonOf(Step step);

// What a result that a step writes was computed from: the fields the step reads for it, and
// one option button of each pair whose choice its formulas use.
struct Sources {
    std::vector<fields::ControlName> fields;
    std::vector<fields::ControlName> options;
};
Sources sourcesOf(Step step, fields::ControlName result);

}  // namespace span
