#pragma once

#include <QChar>

// The break-pool ticket sequence: every ticket sold in one random order, the first
// TicketsToDraw of them drawn; and the number of tickets to draw, typed into Text1.

// Generates the sequence, saves the tournament and shows the sequence's report.
void RandoBreak();
// Text1 left: the number typed (the model's Text1) checked and stored as TicketsToDraw.
void TicketDrawWrap();
namespace players {
// A key typed into Text1: true when it goes into the box. (once `Text1_KeyPress`)
bool ticketsToDrawKeyAccepted(QChar key);
}
