#pragma once

#include <QString>

// The information boxes' texts, by clicked control.
namespace info {
QString lblMess();
QString Picture2();
QString Picture1();
QString lblStatus();
// The race label of a table: a race of 1 or more is a match under way there.
QString lblOF(int race);
QString lblTimer();
QString PicSprite(bool tournamentClosed);
QString imaHelp(int index); // 0..3
// Shows one of them with an OK button under the program's title.
void show(const QString& text);
} // namespace info
