#include "players/PlayerCard.h"

#include <QtDebug>

void cmdBank_Click(int index) {
    qInfo("The player card's button %d is not built yet.", index);
}
