// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields/fields.h"

// The selection handlers of the design-data form. Each reads the design
// fields it needs (form1::kWindCoefficient, form1::kCompensated, ...) at the moment its
// event is raised and answers with the writes to apply in order. A text that
// matches no catalogue entry answers with no writes; only the wind speed
// lookup can fail (a typed coefficient or region that is no number), with a
// message and no writes.
namespace design {

// An item of Form1.Combo1 picked: terrain tooltip, region-1 speed, region "1".
fields::Outcome onCoefficientPicked(const fields::Reader& form);
// An item of Form1.Combo2 picked: V from the wind speed table, "0" when no
// entry matches.
fields::Outcome onWindRegionPicked(const fields::Reader& form);
// An item of Form1.Combo3 picked: the summary shows the number of contact wires.
fields::Outcome onContactWireCountPicked(const fields::Reader& form);
// An item of Form1.Combo4 picked: tooltip of the constructive height.
fields::Outcome onConstructiveHeightPicked(const fields::Reader& form);

// A row of Form1.List1 picked: the wire's data; always rewrites Form1.Text14.
fields::Outcome onWirePicked(const fields::Reader& form);
// A row of Form1.List2 picked: the two support deflections.
fields::Outcome onSupportDeflectionPicked(const fields::Reader& form);
// A row of Form1.List3 (contact wire) or Form1.List4 (messenger) picked.
fields::Outcome onContactWireDragPicked(const fields::Reader& form);
fields::Outcome onMessengerDragPicked(const fields::Reader& form);
// A row of Form1.List5 picked: the Тв share, used by the next messenger pick.
fields::Outcome onTensionSharePicked(const fields::Reader& form);

// Form1.Option1 or Form1.Option2 selected: radius, zigzags and bk доп.
fields::Outcome onTrackProfileSelected(const fields::Reader& form);
// Form1.Option9 or Form1.Option10 selected: the second zigzag.
fields::Outcome onZigzagDirectionSelected(const fields::Reader& form);
// Form1.Option11 or Form1.Option12 selected: column captions and enabling.
fields::Outcome onSuspensionTypeSelected(const fields::Reader& form);
// Form1.Option13 or Form1.Option14 selected: which drag coefficient list shows.
fields::Outcome onDragListSelected(const fields::Reader& form);
// One of Form1.Option3 to Form1.Option6 selected: the insulator height.
fields::Outcome onInsulatorsSelected(const fields::Reader& form);

}  // namespace design
