#include "players/PlayerBook.h"

#include "context/AppContext.h"

#include <QtDebug>

void LoadBook() {
    qInfo("The player database list is not built yet.");
}

void LoadBank() {
    // The edits are dropped: nothing is left to save.
    ctx().players.setCmdBank4Enabled(false);
    qInfo("The player card is not built yet.");
}

void LoadAny() {
    LoadBank();
}

void cmdBank_Click(int index) {
    qInfo("The player card's button %d is not built yet.", index);
}
