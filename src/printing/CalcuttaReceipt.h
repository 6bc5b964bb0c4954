#pragma once

class PrintSurface;

// The receipt of the buyer of one auctioned competitor (the slot printing.receiptSlot): the
// letterhead, the buyer in the title, the tournament line, the Calcutta payout grid, the
// auction's information with its beneficiary, and the competitor's wager block. One page.
// A slot that is no registration slot draws nothing (the print run refuses it first).
void PrintCalcuttaReceipt(PrintSurface& out);

// The receipt can be printed for `slot`: a registration slot, 1..64.
inline bool receiptPrintable(int slot) {
    return slot >= 1 && slot <= 64;
}
