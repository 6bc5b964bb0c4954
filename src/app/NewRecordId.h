#pragma once

#include <QString>

// A new record id (once `UniStr`): three letters A-Z and five digits 00001..99999, drawn from
// the program's random numbers. Their generator is seeded once per run (not from the clock at
// each draw), so ids made in the same second differ.
QString newRecordId();
