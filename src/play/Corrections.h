#pragma once

// The pop-up's state line chosen: blinks the contender match the line offers; editing a
// completed match's result and scores is not built yet.
void UpdateScore();
