#pragma once

#include <QString>

// The information boxes' texts, by clicked control.
namespace info {
QString statusLine();
QString messageBoard();
QString figuresBoard();
QString statusBoard();
// The race label of a table: a race of 1 or more is a match under way there.
QString tableRace(int race);
QString tableClock();
QString autoSaveBall(bool tournamentClosed);
QString helpIcon(int index); // 0..3
// Shows one of them with an OK button under the program's title.
void show(const QString& text);
} // namespace info
