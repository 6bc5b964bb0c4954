/*
 * Makes the draw: the registrations are put on the first-round positions of the chart, byes fill
 * the rest, and play is started. drawPositions runs its checks and questions first and changes the
 * chart only after the last confirmation. placeRegistrations then writes the chart and the slot
 * aliases, which have to be in place before play starts.
 */
#include "players/Draw.h"

#include "app/Sounds.h"
#include "chart/ChartTables.h"
#include "play/StartPlay.h"
#include "context/AppContext.h"
#include "play/PlaceTexts.h"
#include "setup/DrawDate.h"
#include "setup/Validation.h"

void placeRegistrations(int L) {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    for (int p = 1; p <= chart::Slots; ++p) {
        // p is the registration slot and q its position on the chart. With 5 registrations, slots
        // 1 to 5 are looked up and every later slot becomes a bye; so does a slot for which no
        // registration is returned.
        const int q = chart::drawOrder[size_t(p)];
        const RegisteredPlayer* placed = p <= L ? c.players.registration(p) : nullptr;
        if (placed) {
            chart.setState(q, PosState::PosPlaced);
            chart.setCaption(q, placed->alias);
            // The alias is read back from the chart, so the record holds exactly the caption shown
            // there.
            c.mytour.Alias(p) = chart.caption(q);
        } else {
            chart.setState(q, PosState::PosBye);
            chart.setCaption(q, ChartModel::byeCaption());
        }
    }
}

void players::drawPositions() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    const QString tag = QStringLiteral("cmdAssignC");
    const int L = qMin(m.registrationCount(), 64);
    if (L < 2) {
        c.msgBox(QStringLiteral(
            "You must have at least 2 players registered in the tournament to make the draw"));
        return;
    }
    // Too few entries stop the draw unless offerLowerMinimum returns true.
    if (L < r.MinEntries && !offerLowerMinimum(L)) return;
    if (r.inProgress()) {
        c.msgBox(QStringLiteral("The draw already took place."));
        return;
    }
    if (r.completed()) {
        c.msgBox(
            QStringLiteral("The draw already took place and this tournament is now completed."));
        return;
    }
    // Starts as false, so a validation that fails inside the guard also stops the draw.
    bool valid = false;
    guard(tag, [&] { valid = ValidTour(); });
    if (!valid) return;
    if (r.MixCount == 0 &&
        c.msgBox(QStringLiteral("Player's starting positions have not yet been randomized.  "
                                "Continue with draw without randomizing?"),
                 Msg::YesNo) == Msg::No)
        return;
    if (m.totals().balancesDue > 0 &&
        c.msgBox(QStringLiteral("Some players have not yet fully paid their entry, continue with "
                                "assigning draw?"),
                 Msg::YesNo) == Msg::No)
        return;
    const QString confirm =
        QStringLiteral("Assigning the draw will lock all tournament setup options.") +
        (r.hasCalcutta() ? QStringLiteral("  The Calcutta auction will also be closed, "
                                          "preventing any further modification.")
                         : QString()) +
        QStringLiteral("  Continue?");
    if (c.msgBox(confirm, Msg::YesNo) == Msg::No) return;
    PlaySound(Sound::Draw);
    // The player count and the chart are set before startPlay is called.
    m.numPlayers = L;
    placeRegistrations(L);
    SetPositionLabels(L);
    {
        // Sounds are muted only for the start of play; the draw's own sound was started before.
        const FlagScope mute(c.muteSounds);
        guard(tag, [] { play::startPlay(); });
    }
}
