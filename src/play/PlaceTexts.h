#pragma once

// Until the place texts are built: the loser-round headings for this many players. Nothing
// changes yet.
void SetPositionLabels(int players);
