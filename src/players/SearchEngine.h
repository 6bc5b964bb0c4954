#pragma once

#include "players/DatabaseSearch.h"

#include <QString>

class OpenRecordFile;

// One step of the player database search (Engine): a new search starts at record 1, a
// continued one where the last hit left it. The two refusals are shown as messages.
struct SearchStep {
    enum class Kind {
        Refused,  // a text under 2 characters, or a player number out of range: the search box
                  // takes the focus with its text selected
        Hit,      // player `id` found: select his line (which loads him on the card), show
                  // `box` highlighted and start Timer2
        NotFound, // the search box shows `notice` in red and Timer1 starts
    };
    Kind kind = Kind::NotFound;
    int unhighlight = -1; // the box of the previous hit, to show plain first (-1: none)
    int id = 0;
    int box = -1;
    QString notice;
};

// `playerCount` is the list's count of players (RecordCount as the list was built); the step
// reads the records themselves.
SearchStep Engine(DatabaseSearch& search, OpenRecordFile& file, int playerCount, SearchField field,
                  const QString& boxText, bool newSearch);
