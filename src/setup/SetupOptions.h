#pragma once

// The option handlers of the setup window: each writes its code into the tournament at once,
// with its refusals, the warning after a change and the click sound. The user's click and the
// program's own selection run the same handler: code selects an option with setOption (or
// ticks an open-to box with setup::setOpenTo), which runs the handler when the selection changes.

#include "setup/SetupModel.h"

namespace setup {

void gameChosen(int index);
void eliminationChosen(int index);
void handicapChosen(int index);
void calcuttaChosen(int index);
void breakPoolChosen(int index);
// The open-to box i (0 men, 1 women, 2 pro, 3 amateur) was changed.
void openToChanged(int index);
// The "Seeded" box of the registration card now shows `ticked`: the selected slot's flag and
// the "=" mark of its registration line.
void seededChanged(bool ticked);

// Selects `index` of `option` as a click would: the handler runs when the selection changes.
// An index outside the group selects nothing and runs nothing.
void setOption(SetupOption option, int index);
// Ticks or clears open-to box i as a click would.
void setOpenTo(int index, bool ticked);

} // namespace setup
