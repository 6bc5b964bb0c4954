/*
 * Shuffles the starting positions of the registrations that are not seeded. randomizePositions
 * checks the tournament's state and asks for confirmation, then MixAll exchanges slots in the
 * tournament record, rebuilds the list from it and sets the animation running.
 * stepShuffleAnimation advances that animation tick by tick until the list shows again. The new
 * order is already in the record when MixAll returns, so the animation decides nothing about it.
 */
#include "players/RandomPositions.h"

#include "app/Sounds.h"
#include "context/AppContext.h"
#include "platform/RandomService.h"
#include "players/Registration.h"
#include "players/SlotFields.h"
#include "setup/DrawDate.h"

#include <QList>
#include <optional>

QString randomizedText(int mixCount) {
    if (mixCount == 0) return QStringLiteral("Positions have not yet been randomized");
    return QStringLiteral("Positions have been randomized ") + QString::number(mixCount) +
           (mixCount > 1 ? QStringLiteral(" times.") : QStringLiteral(" time."));
}

void players::randomizePositions() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    if (r.inProgress()) {
        c.msgBox(QStringLiteral(
            "Draw has been assigned, and the tournament is now in progress.  Cannot randomize.  "
            "You may still swap the starting position of players that have not yet completed "
            "their first match.  To do so...  From the grid's startup position, click & drag the "
            "player, and drop it on the one to swap with."));
        return;
    }
    if (r.completed()) {
        c.msgBox(QStringLiteral(
            "Draw has already been assigned, and the tournament is completed.  Cannot "
            "randomize."));
        return;
    }
    if (r.closed()) {
        c.msgBox(QStringLiteral("This tournament is completed and closed."));
        return;
    }
    const int L = m.registrationCount();
    if (L < 2) {
        c.msgBox(
            QStringLiteral("You need to have at least 2 registrations to randomize positions."));
        return;
    }
    // offerLowerMinimum is called only before the first shuffle. With 6 registrations and a
    // MinEntries of 8, a false result ends here, but once MixCount is above 0 the shortfall no
    // longer stops a shuffle.
    if (L < r.MinEntries && r.MixCount == 0 && !offerLowerMinimum(L)) return;
    if (r.MixCount > 0) {
        if (c.msgBox(QStringLiteral("Starting positions have already been randomized ") +
                         QString::number(r.MixCount) +
                         (r.MixCount > 1 ? QStringLiteral(" times") : QStringLiteral(" time")) +
                         QStringLiteral(".  Randomize again?\r\n\r\nNote: Starting positions may "
                                        "be manually adjusted once the draw took place.  To do "
                                        "so, drag a player's name FROM THE STARTING POSITION of "
                                        "the chart on top of another, and the positions will be "
                                        "swap."),
                     Msg::YesNo) == Msg::No)
            return;
    } else if (c.msgBox(QStringLiteral("Randomizing of starting positions will now take place.  "
                                       "Please ensure that all registrations are in and click "
                                       "OK to continue."),
                        Msg::OkCancel) == Msg::Cancel) {
        return;
    }
    // The registration open on the entry card is found again at its new slot.
    const RegisteredPlayer* open =
        m.registrationCard().Frame8Visible ? m.registration(m.regSlot()) : nullptr;
    // The alias is copied because MixAll empties and refills the list that `open` points into.
    const std::optional<QString> remembered =
        open ? std::optional<QString>(open->alias) : std::nullopt;
    guard(QStringLiteral("command5C"), [] { MixAll(); });
    if (!remembered) return;
    // Slots count from 1 and list lines from 0, so slot 5 is shown as index 4. A slot of 0 means
    // the alias was not found, and no registration is opened.
    if (const int slot = m.slotOfAlias(*remembered)) players::showRegistration(slot - 1);
}

void MixAll() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    QList<int> S;
    const int L = qMin(m.registrationCount(), 64);
    // S maps 1..n onto the unseeded slots: with slots 1 to 4 listed and slot 2 seeded it holds 1,
    // 3, 4. Drawing indexes into S instead of slot numbers is what keeps seeded players in place.
    for (int k = 1; k <= L; ++k)
        if (r.Seeded(k) == 0) S.append(k);
    const int n = int(S.size());
    if (n < 2) {
        c.msgBox(QStringLiteral("You need at least 2 non-seeded registered players to randomize."));
        return;
    }
    // Counted only past the check above, so a refused shuffle leaves MixCount as it was.
    r.MixCount = qint16(r.MixCount + 1);
    m.setShuffleText(randomizedText(r.MixCount));
    PlaySound(Sound::Shuffle);
    PlayersModel::Animation a = m.animation();
    a.Image1Visible = true;
    a.shuffleTextVisible = false;
    a.listVisible = false;
    a.running = true;
    m.setAnimation(a);
    // n passes of n exchanges, each with an index drawn uniform over 1..n.
    for (int pass = 0; pass < n; ++pass)
        for (int k = 1; k <= n; ++k) {
            // j may equal k, and the slot is then exchanged with itself. With n = 3 the two loops
            // make nine exchanges.
            const int j = c.random->between(1, n);
            slotfields::exchange(r, S[k - 1], S[j - 1]);
        }
    // The exchanges work on the record, so the list keeps the old order until it is read again
    // here.
    rebuildList2();
    // The rebuilt list has no line selected and no card open.
    m.setRegSlot(0);
    PlayersModel::RegistrationCard card;
    m.setRegistrationCard(card);
}

void players::stepShuffleAnimation() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    PlayersModel::Animation a = m.animation();
    if (!a.running) return;
    ++a.ticks;
    if (a.ticks < 15) {
        // The draw gives 1..10 after the + 1, so the image lands between 495 and 3465 twips in
        // steps of 330; a draw of 4 gives 5 * 330 + 165 = 1815.
        a.Image1Left = (c.random->between(0, 9) + 1) * 330 + 165;
    } else {
        // The fifteenth tick ends the run after fourteen moves. The counter goes back to 0 here
        // because MixAll does not reset it for the next shuffle.
        a.ticks = 0;
        a.listVisible = true;
        a.running = false;
        a.Image1Visible = false;
        a.shuffleTextVisible = true;
    }
    m.setAnimation(a);
}
