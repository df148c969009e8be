#pragma once

#include <string>

#include "spantable/deflections.h"
#include "spantable/lists.h"
#include "spantable/overlay_reader.h"

namespace spantable {

// The spans of one row, each a number's text or the reason why it is missing.
struct RowSpans {
    std::string withoutMessenger;
    std::string withMessenger;
    std::string clearance;
    std::string recommended;
    bool recommendedIsNumber = false;
};

// What the engineer does on the design-data form for one row: selects the
// track profile ("прямая" writes "0" into the radius, "кривая" empties it)
// and types the radius.
void enterRadius(OverlayReader& row, const Radius& radius);
// Types the wind speed and picks its row of support deflections.
void enterSpeed(OverlayReader& row, const Speed& speed, const DeflectionChoice& deflections);
// Presses the calculation form's four buttons in turn, each step reading what
// the earlier ones wrote in this row and no result of the forms.
RowSpans pressTheFourButtons(OverlayReader& row);

}  // namespace spantable
