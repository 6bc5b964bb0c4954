#pragma once

class PrintSurface;

// The receipt of the buyer of one auctioned competitor (the slot printing.receiptSlot): the
// letterhead, the buyer in the title, the tournament line, the Calcutta payout grid, the
// auction's information with its beneficiary, and the competitor's wager block. One page.
// A slot that is no registration slot prints nothing and says "Cannot print receipt.".
void PrintCalcuttaReceipt(PrintSurface& out);
