#pragma once

#include "fields/fields.h"

namespace design {

// What the design-data form's options show for their states as they stand,
// without any value their handlers write: whether the radius can be typed
// (track profile), the tension captions and which tension fields are enabled
// (suspension type), which drag coefficient list is shown. Opening a case and
// "Новый" apply these after putting the options back without their events.
fields::Writes optionDisplays(const fields::Reader& form);

}  // namespace design
