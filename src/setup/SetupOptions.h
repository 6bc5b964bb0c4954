#pragma once

// The option handlers of the setup window: each writes its code into the tournament at once,
// with its refusals, the warning after a change and the click sound. The user's click and the
// program's own selection run the same handler: code selects an option with setOption (or
// ticks an open-to box with setChkWho), which runs the handler when the selection changes.

enum class SetupOption { optType, optSD, OptHCP, optCalc, optBreak };

void optType_Click(int index);
void optSD_Click(int index);
void OptHCP_Click(int index);
void optCalc_Click(int index);
void optBreak_Click(int index);
// The open-to box i (0 men, 1 women, 2 pro, 3 amateur) was changed.
void chkWho_Click(int index);
// The "Seeded" box of the registration card now shows `ticked`: the selected slot's flag and
// the "=" mark of its registration line.
void chkSeed_Click(bool ticked);

// Selects `index` of `option` as a click would: the handler runs when the selection changes.
// An index outside the group selects nothing and runs nothing.
void setOption(SetupOption option, int index);
// Ticks or clears open-to box i as a click would.
void setChkWho(int index, bool ticked);
