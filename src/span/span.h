#pragma once

#include "fields/fields.h"

// The span calculations behind the calculation form's buttons. Each reads the
// field texts it needs from both forms ("Form1.Text15", "Form2.Text13", ...)
// at the moment it runs and answers with all its writes at once, the next
// step's button enabled last, or with the first failure as a Russian message
// and no writes.
namespace span {

// Form2.Command2: wind loads, weight load, span without the messenger, eср.
fields::Outcome preliminary(const fields::Reader& forms);
// Form2.Command3: resulting load on the messenger, equivalent load, span with it.
fields::Outcome withMessenger(const fields::Reader& forms);
// Form2.Command4: ice loads and the coefficients A and B.
fields::Outcome iceLoads(const fields::Reader& forms);
// Form2.Command5: span by the vertical clearance and the recommendation.
// Form2.Text10 is written even when reading Form2.Text22 then fails.
fields::Outcome check(const fields::Reader& forms);

}  // namespace span
