#pragma once

#include <QString>

namespace play {
// Registering a result: the player at resultPosition won the match of that position and its
// opponent (Register WIN), or lost it (Register LOST). With CorrectionMode set the completed
// match's result is corrected instead. The caller saves afterwards; these never do.
void playerWon();
void playerLost();
} // namespace play

// The refusal of a match whose chart cells do not fit together (a damaged file): a result
// registered on it, or its rack sent to a table.
enum class ChartUse { Result, Table };
QString inconsistentChartText(ChartUse use, int position);

// The first words of the confirmation window's message for a new result and for a correction.
inline constexpr char16_t ConfirmNewText[] = u"Please confirm... ";
inline constexpr char16_t ConfirmCorrectionText[] = u"Please confirm update... ";
