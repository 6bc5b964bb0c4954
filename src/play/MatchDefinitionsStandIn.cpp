/*
 * Settles changed races by one question: Yes copies and saves them, any other answer reloads the
 * hall, and the flag is cleared outside the guarded step.
 */
#include "play/MatchDefinitionsStandIn.h"

#include "context/AppContext.h"
#include "records/HallCommands.h"

void SaveMatchDefinitions(bool& racesChanged) {
    AppContext& c = ctx();
    guard(QStringLiteral("SaveMatchDefinitions"), [&] {
        if (c.msgBox(QStringLiteral("Save new match definitions in Local standard?"), Msg::YesNo) ==
            Msg::Yes) {
            for (int i = 1; i <= 7; ++i) c.myhall.Race(i) = c.mytour.Race(i);
            SaveHall();
        } else {
            LoadHall();
        }
    });
    racesChanged = false;
}
