#pragma once

#include "records/SetTour.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QString>

// Opens inplay16.tor (the tournament Inplay16: 16 players P1..P16 registered by another
// computer's player database, double elimination, 9 Ball, drawn for 05 March 2008 at 07:30 PM,
// fourteen matches played) as the program opens a file. Empty when it opened, else why not.
inline QString openInplay16(TestContext& t) {
    QString why;
    if (!tourfile::read(QStringLiteral(MAROVEX_FIXTURES "/inplay16.tor"), t.app().mytour, &why))
        return why;
    if (!SetTour()) return QStringLiteral("the tournament was refused");
    t.messages.clear();
    return {};
}
