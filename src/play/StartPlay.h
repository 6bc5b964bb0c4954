#pragma once

namespace play {
// Play begins once the first round is on the chart: every match is resolved, then the
// tournament is marked in progress, the setup and the registrations are locked, and it is
// saved. (Once AssignBye.)
void startPlay();
} // namespace play
