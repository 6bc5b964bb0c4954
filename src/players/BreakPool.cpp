/*
 * Turns the tickets sold into one shuffled sequence of player ids, and checks the number of
 * tickets to draw as it is typed. Both parts work on the tournament record c.mytour and copy what
 * they store into the players model for display. The count has to be settled first, because the
 * draw refuses to run while it is -1. A draw goes through checks, questions, shuffle, save and
 * report in that order, and a failed save restores the previous sequence.
 */
#include "players/BreakPool.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/RandomService.h"
#include "platform/WindowService.h"
#include "printing/PrintRun.h"
#include "records/TourCommands.h"
#include "setup/SetupWindowProcedures.h"

#include <array>
#include <utility>

// Each return before the sequence is cleared leaves the record as it was, so the user can back out
// at any question.
void RandoBreak() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    const QString tag = QStringLiteral("RandoBreak");
    if (r.BreakOption == 0) {
        c.msgBox(QStringLiteral("The Break pool option as not yet been set for this tournament."));
        return;
    }
    if (r.BreakOption == 2) {
        c.msgBox(QStringLiteral("The Break pool option is set to 'No' for this tournament.  No "
                                "break pool draw generated."));
        return;
    }
    // -1 means that no count has been given; the focus goes to the box where it is typed.
    if (r.TicketsToDraw == -1) {
        c.msgBox(QStringLiteral("You must specify the number of ticket to be drawn."));
        m.requestEntryFocus(PlayersModel::Box::TicketsToDraw);
        return;
    }
    // Only the first 64 registrations take part, and each counts for 0 to 10 tickets whatever its
    // record holds. The fill loop below uses the same bounds, so its t ends equal to T.
    const int L = qMin(m.registrationCount(), 64);
    int T = 0;
    for (int k = 1; k <= L; ++k) T += qBound(0, int(r.Tickets(k)), 10);
    if (T == 0) {
        c.msgBox(QStringLiteral("Break pool ticket sold: 0.  Cannot generate break pool."));
        return;
    }
    if (r.inProgress() &&
        c.msgBox(QStringLiteral("Draw has been assigned, and the tournament is now in progress.  "
                                "The break Pool should be completed by now...  Still want to "
                                "randomize and generate a Break pool listing?"),
                 Msg::YesNo) == Msg::No)
        return;
    if ((r.completed() || r.closed()) &&
        c.msgBox(QStringLiteral("The tournament is now completed.  Still want to randomize and "
                                "generate a Break pool listing?."),
                 Msg::YesNo) == Msg::No)
        return;
    // The wording depends on BreakDraws: the first draw states how many tickets are drawn, a later
    // one warns that a list already exists and how often it was made.
    const QString question =
        r.BreakDraws == 0
            ? QStringLiteral("The break pool draw of ") + QString::number(r.TicketsToDraw) +
                  QStringLiteral(" tickets will now be generated.  Continue?")
            : QStringLiteral("The break pool list was already generated ") +
                  QString::number(r.BreakDraws) +
                  QStringLiteral(" time(s). Are sure you want to randomize and generate again?"
                                 "\r\n\r\n(Note: To reprint the current break pool draw, use "
                                 "the print option from the main window)");
    if (c.msgBox(question, Msg::YesNo) == Msg::No) return;

    // The sequence and count as saved last: a save that fails puts them back.
    std::array<qint16, 641> before{};
    for (int i = 0; i <= 640; ++i) before[size_t(i)] = r.BreakTicket(i);
    const qint16 drawsBefore = r.BreakDraws;

    // The whole array is cleared, not just the part to be filled, so that a shorter sequence
    // leaves no ids of a longer one behind it.
    for (int i = 0; i <= 640; ++i) r.BreakTicket(i) = 0;
    int t = 0;
    // One entry per ticket, starting at place 1; place 0 stays zero. If player 17 holds 3 tickets
    // and player 5 holds 2, places 1 to 5 become 17, 17, 17, 5, 5. The shuffle then only swaps
    // places, so nobody gains or loses a ticket.
    for (int k = 1; k <= L; ++k)
        for (int n = 0; n < qBound(0, int(r.Tickets(k)), 10); ++n)
            r.BreakTicket(++t) = r.PlayerId(k);
    r.BreakDraws = qint16(r.BreakDraws + 1);
    m.setBreakDraws(r.BreakDraws);
    // At most 64 players with 10 tickets each: the sequence stays within its 640 places.
    for (int pass = 0; pass < t; ++pass)
        for (int k = 1; k <= t; ++k)
            std::swap(r.BreakTicket(k), r.BreakTicket(c.random->between(1, t)));
    // The record in memory must match the file, so a failed save puts back both the sequence and
    // the count, and no report is printed.
    if (!SaveTour()) {
        for (int i = 0; i <= 640; ++i) r.BreakTicket(i) = before[size_t(i)];
        r.BreakDraws = drawsBefore;
        m.setBreakDraws(r.BreakDraws);
        c.msgBox(QStringLiteral("The tournament could not be saved, so the new break pool "
                                "sequence was not kept.  The previous sequence stands."));
        return;
    }
    // With 5 tickets sold and 8 to draw, all 5 are listed. The note also appears when the two
    // numbers are equal.
    if (r.TicketsToDraw >= T)
        c.msgBox(QStringLiteral("Note that since only ") + QString::number(T) +
                 QStringLiteral(" tickets were sold.  Every ticket sold is listed on the "
                                "sequence."));
    // The draw is already saved here; a report that fails does not undo it.
    c.printing.printKind = 6;
    guard(tag, [&] { printReport(Report::BreakPool); });
}

// Enter (13) and Escape (27) both finish the entry through TicketDrawWrap and are then swallowed.
// Backspace (8) has to pass along with the digits, or the text could not be corrected.
bool players::ticketsToDrawKeyAccepted(QChar key) {
    AppContext& c = ctx();
    if (key == QChar(13) || key == QChar(27)) {
        TicketDrawWrap();
        return false;
    }
    if (key == QChar(8) || (key >= u'0' && key <= u'9')) return true;
    c.msgBox(QStringLiteral("Only Digits are accepted in this field."));
    return false;
}

void TicketDrawWrap() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    guard(QStringLiteral("TicketDrawWrap"), [&] {
        const QString text = m.ticketsToDraw().trimmed();
        // The stored count as the box shows it: -1 becomes an empty box instead of a number.
        const auto shown = [&] {
            return r.TicketsToDraw == -1 ? QString() : QString::number(r.TicketsToDraw);
        };
        // A record that never held a count (0) counts as not set.
        if (text.isEmpty() && r.TicketsToDraw < 1) return;
        const double v = format::leadingNumber(text);
        // The number is unchanged: the box is only rewritten in its stored form, and no setup
        // change is announced.
        if (!text.isEmpty() && v == r.TicketsToDraw && r.TicketsToDraw > 0) {
            m.setTicketsToDraw(shown());
            return;
        }
        // Too large: nothing is stored, the previous count comes back into the box and the focus
        // returns to it.
        if (v > 99) {
            c.msgBox(QStringLiteral("A maximum of 99 tickets can be drawn from all tickets "
                                    "purchased."));
            m.setTicketsToDraw(shown());
            m.requestEntryFocus(PlayersModel::Box::TicketsToDraw);
            return;
        }
        // Below 1 the count becomes 1, not the previous value as in the case above.
        if (!text.isEmpty() && v < 1) {
            c.msgBox(QStringLiteral("A minimum of 1 ticket must be drawn if the break pool "
                                    "option is set to 'Yes'."));
            r.TicketsToDraw = 1;
            m.setTicketsToDraw(shown());
            m.requestEntryFocus(PlayersModel::Box::TicketsToDraw);
            return;
        }
        // Here v lies between 1 and 99, so it fits a qint16. A half goes to the even neighbour:
        // 2.5 gives 2 and 3.5 gives 4. Emptying the box after a count was set stores -1 and brings
        // the message below once; leaving it empty again returns early.
        r.TicketsToDraw = text.isEmpty() ? -1 : qint16(format::roundHalfEven(v));
        m.setTicketsToDraw(shown());
        if (r.TicketsToDraw == -1) {
            c.msgBox(QStringLiteral("You must specify the number of break pool ticket to be "
                                    "drawn."));
            return;
        }
        if (!c.loading) WarnSetupChange();
    });
}
