#pragma once

// Until the closing of a tournament is built: declares the champion on the chart and closes the
// tournament in the record. The champion panel and its trophy are shown by the main window.
// position: the position of the side that won the deciding match.
void AnnWinner(int position);
