// The Calcutta manager's prize summary, event settings, saving and closing.
#include "calcutta/Auction.h"

#include "calcutta/CalcuttaFields.h"
#include "calcutta/CalcuttaPrizes.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/WindowService.h"
#include "players/PlayerCard.h"
#include "printing/PrintRun.h"
#include "records/TourCommands.h"

namespace {

const QString EditingText = u"Please complete your payout editing before going any further."_qs;

// Both ends are included: 1 and 100 pass, 0.9 and 100.5 fail.
bool inRange(double v) {
    return v >= 1 && v <= 100;
}

} // namespace

// Rounds the allotment box to one decimal, writes it back and rebuilds the summary from the open
// tournament. A box value outside 1..100 is not stored, so the figures then rest on the percentage
// accepted before.
void Auction::ShowPrize() {
    AppContext& c = ctx();
    guard(u"ShowPrize"_qs, [&] {
        const double v = calcutta::allotmentValue(allotment);
        allotment = calcutta::percentText(v);
        // Must come before summaryOf, which works from the percentage in the record and not from
        // the box.
        if (inRange(v)) c.mytour.CalcPrizePct = v;
        const calcutta::Summary s = calcutta::summaryOf(c.mytour, competitors());
        if (s.ranged) {
            summary = s;
        } else {
            // The places keep what they showed.
            summary.wagersTotal = s.wagersTotal;
            summary.prizePool = s.prizePool;
            summary.total = s.total;
            summary.pool = s.pool;
            summary.ranged = false;
            // Sent before the message box opens, so the window already shows the new totals while
            // the message is up.
            emit changed();
            msg(QString::fromUtf16(NoCalcuttaRangeText), Msg::OkOnly);
        }
    });
    emit changed();
}

// Checks and writes the manager's data. With tableOnly just the payout table is stored and saved;
// otherwise the allotment and beneficiary must pass too. The result is true only when SaveTour
// succeeded, and m_saveFailed tells a failed write from a refused check, which QueryUnload relies
// on.
bool Auction::SaveCalcutta(bool tableOnly) {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    // Starts as Ok so that a refusal whose box has no Cancel, such as the allotment range, never
    // leads to the exit question.
    int answer = Msg::Ok;
    m_saveFailed = false;
    auto refused = [&] {
        if (answer == Msg::Cancel &&
            msg(u"Cannot save a Calcutta setup containing errors.  Exit Calcutta manager without "
                "saving changes?"_qs,
                Msg::YesNo) == Msg::Yes) {
            ExitWithoutSave = true;
            // What was changed since the last save is not kept for a later save to write.
            dropChanges();
            // A close already under way goes ahead; otherwise the window is asked to close.
            if (!m_closingNow) emit closeRequested();
        }
        emit changed();
        return false;
    };
    // Tested before storeInto, so an unbalanced table does not get into the record.
    if (!TableBalanced()) {
        answer = msg(u"There are errors in your Calcutta distribution.  The table must be "
                     "balanced prior to saving or printing report."_qs,
                     Msg::OkCancel);
        return refused();
    }
    m_table->storeInto(r);
    if (tableOnly) return saved(SaveTour());
    // Also normalises the allotment text read below: "85.25" becomes 852.5 tenths, rounds to the
    // even 852 and reads "85.2".
    ShowPrize();
    m_table->leaveEditMode();
    const double v = format::leadingNumber(allotment);
    const bool other = OptRetain == 1;
    const bool noName = beneficiary.at(0).trimmed().isEmpty();
    if (!inRange(v)) {
        msg(u"The prize allotment percentage must be between 1 and 100."_qs, Msg::OkOnly);
        focus(RetainFocus);
        return refused();
    }
    // The beneficiary receives what the pool leaves of the wagers, so 'Other' needs both a name
    // and an allotment below 100. A missing name alone sends the focus to the beneficiary; at 100%
    // it goes to the allotment, named or not.
    if (other && (noName || v == 100)) {
        QString text;
        int target = RetainFocus;
        if (v < 100) {
            text =
                u"Since 'Other' is selected as beneficiary, you must at the minimum identify the "
                "beneficiary's name."_qs;
            target = CharityFocus;
        } else if (!noName) {
            text = u"Since 'Other' is selected as beneficiary, allocating a minimum percentage of "
                   "the Calcutta is expected.  The prize allotment is currently set to 100% "
                   "towards prizes"_qs;
        } else {
            text = u"Since 'Other' is selected as beneficiary, allocating a minimum percentage of "
                   "the Calcutta is expected along with the name of the beneficiary.  The prize "
                   "allotment is currently set to 100% towards prizes, and the beneficiary is not "
                   "identified either."_qs;
        }
        answer = msg(text, Msg::OkCancel);
        focus(target);
        return refused();
    }
    allotment = calcutta::percentText(v);
    r.CalcStamp = stamp.trimmed();
    r.CalcOrganizer = organiser.trimmed();
    // Goes through the same rounding as the box text, so record and window agree.
    r.CalcPrizePct = calcutta::allotmentValue(allotment);
    r.BenefKind = other ? 1 : 0;
    r.BenefName = beneficiary.at(0).trimmed();
    r.BenefAddress = beneficiary.at(1).trimmed();
    r.BenefCity = beneficiary.at(2).trimmed();
    emit changed();
    return saved(SaveTour());
}

// The snapshot is renewed only after a successful write, so m_saved matches the last save and a
// failed one leaves the earlier copy for dropChanges.
bool Auction::saved(bool ok) {
    m_saveFailed = !ok;
    if (ok) m_saved = std::make_unique<TourRecord>(ctx().mytour);
    return ok;
}

// Restores the Calcutta part of the record from the snapshot. Without a snapshot the record stays
// as it is, but the wagers are shown again either way.
void Auction::dropChanges() {
    if (m_saved) calcutta::copyCalcutta(*m_saved, ctx().mytour);
    showWagersInSetup(ctx().players.regSlot());
}

// Each step can stop the printing: an open table edit, a pending wager that is refused, a failed
// save. The report therefore follows a complete save.
void Auction::printCalcutta() {
    AppContext& c = ctx();
    if (tableEditing()) {
        focus(GuardFocus);
        msg(EditingText, Msg::OkOnly);
        return;
    }
    if (WagerPending && !RegisterWager(true)) return;
    if (!SaveCalcutta(false)) return;
    c.printing.printKind = int(Report::CalcuttaReport);
    printReport(Report::CalcuttaReport);
}

// Returns false when the allotment may not be changed now. A started tournament is tested first,
// so its message wins over the one about table editing.
bool Auction::allotmentPressed() {
    QString refusal;
    if (ctx().mytour.started())
        refusal = u"Tournament started, no Calcutta modification to this field allowed."_qs;
    else if (tableEditing())
        refusal = EditingText;
    if (!refusal.isEmpty()) {
        focus(GuardFocus);
        msg(refusal, Msg::OkOnly);
        return false;
    }
    // Warns once; while there are no wagers the flag stays clear, so the warning can still come
    // later.
    if (!m_retainWarned && anyWager()) {
        m_retainWarned = true;
        msg(u"There are wagers already registered.  Ensure that all are advised of any "
            "modification to the prize payout."_qs,
            Msg::OkOnly);
    }
    return true;
}

// Returns true for a key the box may take: digits, the point and Backspace (8). Enter (13) and
// Escape (27) are both swallowed and treated as the end of the entry, moving the focus on only if
// the number is in range.
bool Auction::allotmentKey(QChar key) {
    if (key == QChar(13) || key == QChar(27)) {
        if (inRange(format::leadingNumber(allotment))) {
            focus(GuardFocus);
        } else {
            msg(u"The prize allotment percentage must be between 1 and 100%."_qs, Msg::OkOnly);
            focus(RetainFocus);
        }
        return false;
    }
    if (key == QChar(8) || key == u'.' || (key >= u'0' && key <= u'9')) return true;
    msg(u"Only Digits and the decimal separator are accepted in this field."_qs, Msg::OkOnly);
    return false;
}

// The range is tested on the number as typed, before rounding: "0.96" is refused although it would
// round to 1.0. "72.54" is accepted, becomes "72.5" and leaves a remainder of "27.5".
bool Auction::allotmentLeft() {
    if (!inRange(format::leadingNumber(allotment))) {
        msg(u"The prize allotment percentage must be between 1 and 100%."_qs, Msg::OkOnly);
        focus(RetainFocus);
        return false;
    }
    const double v = calcutta::allotmentValue(allotment);
    allotment = calcutta::percentText(v);
    ctx().mytour.CalcPrizePct = v;
    remainder = calcutta::percentText(100 - v);
    ShowPrize();
    return true;
}

// The beneficiary choice and the beneficiary boxes share this one flag, so whichever is touched
// first gives the warning; the allotment has its own flag.
void Auction::wagerWarning(const QString& text) {
    if (m_charityWarned || !anyWager()) return;
    m_charityWarned = true;
    msg(text, Msg::OkOnly);
}

void Auction::OptRetain_Click(int index) {
    OptRetain = index == 1 ? 1 : 0;
    emit changed();
    // Setting the option while the form loads is no change by the user and gives no warning.
    if (!FormLoading)
        wagerWarning(u"There are wagers already registered.  Ensure that all are advised of any "
                     "modification to the Calcutta."_qs);
}

void Auction::beneficiaryPressed() {
    wagerWarning(u"There are wagers already registered.  Ensure that all are advised of any "
                 "modification to the Calcutta."_qs);
}

// Boxes 2, 3 and 4 are the beneficiary's name, address and city, elements 0 to 2. Text is kept as
// typed, since trimming and checks come later; an unknown box changes nothing and sends no signal.
void Auction::setSetting(int box, const QString& text) {
    switch (box) {
    case 0: stamp = text; break;
    case 1: organiser = text; break;
    case 2:
    case 3:
    case 4: beneficiary.at(size_t(box - 2)) = text; break;
    case 5: allotment = text; break;
    default: return;
    }
    emit changed();
}

// Only the organiser and the three beneficiary boxes are recased; the stamp and the allotment give
// a null pointer and are left alone, as is blank text.
void Auction::settingLeft(int box) {
    QString* text = box == 1               ? &organiser
                    : box >= 2 && box <= 4 ? &beneficiary.at(size_t(box - 2))
                                           : nullptr;
    if (!text || text->trimmed().isEmpty()) return;
    *text = playercard::CapIt(text->trimmed().toLower());
    emit changed();
}

// Returns true when the window may close. The pending wager is settled first, then an open table
// edit is confirmed, then everything is saved, so the save includes both.
bool Auction::QueryUnload() {
    AppContext& c = ctx();
    m_closingNow = true;
    // Clears the flag on every return path; left set, it would stop a later refused save from
    // asking the window to close.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_closingNow};
    if (WagerPending) {
        const int answer = msg(
            u"Save change to "_qs + cardHeading.at(1).trimmed() + u"'s wager info?"_qs, Msg::YesNo);
        // Saved through the register button's checks; a change they refuse keeps the window
        // open with the card as it is.
        if (answer == Msg::Yes) {
            // A failed registration that no longer leaves a wager pending does not hold the window
            // open.
            if (!RegisterWager(true) && WagerPending) return false;
        } else {
            WagerPending = false;
        }
    }
    if (tableEditing() && !ExitWithoutSave) {
        const int answer = msg(u"The Calcutta payout table is currently being edited.  Save "_qs +
                                   c.mytour.TourName.text() + u" table as shown?"_qs,
                               Msg::YesNo);
        // No returns to the table with the edit still open; it does not discard the edit.
        if (answer != Msg::Yes) return false;
    }
    if (ExitWithoutSave) return true;
    if (SaveCalcutta(false)) return true;
    // Left without saving, or the program is ending.
    if (ExitWithoutSave || c.closing) return true;
    // A file that cannot be written must not hold the window open for good: SaveTour has said
    // why; leaving without saving puts the tournament's Calcutta back as the file has it.
    if (!m_saveFailed ||
        msg(u"The tournament could not be saved.  Exit Calcutta manager without saving "
            "changes?"_qs,
            Msg::YesNo) != Msg::Yes)
        return false;
    dropChanges();
    return true;
}
