/*
 * Checks the field lists against the fixed record lengths at compile time and adds results to a
 * player's history.
 */
#include "records/PlayerRecord.h"

static_assert(record::wireLength<HistoryEntry>() == HistoryEntry::length,
              "the field list must add up to a history entry's length");
static_assert(record::wireLength<PlayerRecord>() == PlayerRecLen,
              "the field list must add up to the player file's record length");

void PlayerRecord::appendHistory(const HistoryEntry& entry) {
    for (int k = 1; k <= historySize; ++k)
        if (History(k).Used == 0) {
            History(k) = entry;
            return;
        }
    // Copying must run upward: starting from 24 would spread entry 25 over all.
    for (int k = 1; k < historySize; ++k) History(k) = History(k + 1);
    History(historySize) = entry;
}
