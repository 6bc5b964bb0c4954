/*
 * Carries a choice in the date and entry lists into the tournament record and keeps the choices
 * consistent. setList moves the selection and then runs the matching function, which reads the
 * list back and stores it. Day, month and year pass through FixDay, which may move the day list
 * and so run dayChosen inside another choice. The entry functions check a new limit against the
 * other limit and the registrations, and undo a refused one with inCode set, so that their own
 * click is ignored. The two apply functions work the other way, from record to lists.
 */
#include "setup/DrawDate.h"

#include "context/AppContext.h"
#include "records/DrawText.h"
#include "setup/SetupWindowProcedures.h"

namespace {

void runClick(SetupList l) {
    switch (l) {
    case SetupList::DrawDay: setup::dayChosen(); break;
    case SetupList::DrawMonth: setup::monthChosen(); break;
    case SetupList::DrawYear: setup::yearChosen(); break;
    case SetupList::DrawTime: setup::timeChosen(); break;
    case SetupList::MaxEntries: setup::maxEntriesChosen(); break;
    case SetupList::MinEntries: setup::minEntriesChosen(); break;
    }
}

void warn() {
    if (!ctx().loading) WarnSetupChange();
}

// Moves an entry list back by code: its click does nothing.
void moveQuietly(SetupList l, int index) {
    FlagScope quiet(ctx().inCode);
    setup::setList(l, index);
}

// Built from the record, so it has to run after the changed field is stored.
void rebuildDateText() {
    AppContext& c = ctx();
    c.records.tourDateText = drawtext::shortDate(c.mytour);
}

} // namespace

int drawdate::lastDay(int month, int year) {
    switch (month) {
    case 2: return year > 0 && year % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

void setup::setList(SetupList l, int index) {
    SetupModel& f = ctx().setup;
    const ControlList& list = f.list(l);
    if (index < 0 || index >= list.items.size() || list.index == index) return;
    // The selection moves first, because the click functions take the new value from the list.
    f.selectListItem(l, index);
    runClick(l);
}

void FixDay() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    // List positions double as numbers: month 2 is February, day 31 is item 31 and year item k is
    // 2002 + k. Item 0 is the placeholder.
    const int m = f.drawMonth().index, d = f.drawDay().index, k = f.drawYear().index;
    const QString month = f.drawMonth().text();
    int to = 0;
    QString text;
    if (m == 2) {
        if (k <= 0) {
            if (d >= 29) {
                to = 28;
                text = QStringLiteral("There is no ") + QString::number(d) +
                       QStringLiteral(" in ") + month +
                       QStringLiteral(". Day will be change to the 28th. (Set the year first "
                                      "to insert the 29th)");
            }
        } else {
            // Year item 2 is 2004, so a 31 becomes 29; item 1 is 2003 and gives 28.
            const int last = drawdate::lastDay(2, 2002 + k);
            if (d > last) {
                to = last;
                text = QStringLiteral("There is no ") + QString::number(d) +
                       QStringLiteral(" in ") + month + QLatin1Char('-') + f.drawYear().text() +
                       QStringLiteral(". Day will be change to the ") +
                       (last == 29 ? QStringLiteral("29th") : QStringLiteral("28th"));
            }
        }
    } else if ((m == 4 || m == 6 || m == 9 || m == 11) && d == 31) {
        to = 30;
        text = QStringLiteral("There is no 31st in ") + month +
               QStringLiteral(". Day will be change to the 30th");
    }
    if (to == 0) return;
    // Only the message depends on loading; the day is corrected either way.
    if (!c.loading) c.msgBox(text, Msg::OkOnly);
    // This runs dayChosen, which calls FixDay again. The day is valid by then, so the inner call
    // returns at once and the corrected day is stored.
    setup::setList(SetupList::DrawDay, to);
}

void setup::dayChosen() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawDay = c.setup.drawDay().text();
    warn();
    rebuildDateText();
}

void setup::monthChosen() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawMonth = c.setup.drawMonth().text();
    warn();
    rebuildDateText();
}

void setup::yearChosen() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawYear = c.setup.drawYear().text();
    warn();
    rebuildDateText();
}

void setup::timeChosen() {
    AppContext& c = ctx();
    c.mytour.DrawTime = c.setup.drawTime().text();
    warn();
}

void setup::maxEntriesChosen() {
    AppContext& c = ctx();
    if (c.inCode) return;
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    guard(QStringLiteral("cmbEntry"), [&] {
        // Item 0 stores 1, which stands for no maximum: the checks against the maximum apply only
        // above 1.
        if (f.maxEntries().index <= 0) {
            r.MaxEntries = 1;
            return;
        }
        // Item i stands for i + 1 entries, so 16 is item 15. The same shift turns the stored
        // maximum into the position to go back to.
        const int v = f.maxEntries().index + 1;
        const int n = c.players.registrationCount();
        const int back = r.MaxEntries > 1 ? r.MaxEntries - 1 : 0;
        // The choice meets the minimum but not the registrations, so the maximum settles on their
        // count. With 20 registered and a minimum of 8, choosing 16 selects item 19 and stores 20;
        // the quiet move stores nothing, hence the assignment after it.
        if (v < n && v >= r.MinEntries) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' to a number less then "
                                    "the currently registered amount of players.  Remove some "
                                    "registration and retry."),
                     Msg::OkOnly);
            moveQuietly(SetupList::MaxEntries, n - 1);
            r.MaxEntries = qint16(n);
        } else if (v < n) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' lower than the 'Minimum "
                                    "entry' and/or less then the currently registered amount of "
                                    "players. Please adjust 'Minimum' entry and remove some "
                                    "registration."),
                     Msg::OkOnly);
            moveQuietly(SetupList::MaxEntries, back);
        } else if (v < r.MinEntries) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' lower or equal to the "
                                    "'Minimum entry'. Please adjust 'Minimum' entry first."),
                     Msg::OkOnly);
            moveQuietly(SetupList::MaxEntries, back);
        } else {
            r.MaxEntries = qint16(v);
            warn();
        }
    });
}

void setup::minEntriesChosen() {
    AppContext& c = ctx();
    if (c.inCode) return;
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    if (f.minEntries().index < 0) return;
    // Item i stands for i + 2 entries, as the lowest minimum is 2. It may equal the maximum: with
    // 16 set, 16 passes and 17 is refused.
    const int v = f.minEntries().index + 2;
    if (r.MaxEntries > 1 && v > r.MaxEntries) {
        c.msgBox(QStringLiteral("You may not set the 'Minimum entry' higher than the 'Maximum "
                                "entry'. Please adjust 'Maximum' entry first."),
                 Msg::OkOnly);
        moveQuietly(SetupList::MinEntries, r.MinEntries - 2);
        return;
    }
    r.MinEntries = qint16(v);
    warn();
}

bool offerLowerMinimum(int registrations) {
    AppContext& c = ctx();
    if (c.msgBox(QStringLiteral("You don't have the minimum registration required. Decrease "
                                "minimum registration to ") +
                     QString::number(registrations) + u'?',
                 Msg::YesNo) == Msg::No)
        return false;
    c.mytour.MinEntries = qint16(registrations);
    c.setup.selectListItem(SetupList::MinEntries, registrations - 2);
    // Called directly, since setList would skip the click if the list already stood on that item.
    setup::minEntriesChosen();
    return true;
}

namespace {
template <int N>
void applyText(FixedText<N>& field, SetupList l) {
    const ControlList& list = ctx().setup.list(l);
    int i = int(list.items.indexOf(field.text()));
    // The placeholder is written to the record here, because setList runs no click when the list
    // is already on item 0.
    if (i < 0) {
        i = 0;
        field = list.items.value(0);
    }
    setup::setList(l, i);
}
} // namespace

void applyDrawDate() {
    TourRecord& r = ctx().mytour;
    applyText(r.DrawYear, SetupList::DrawYear);
    applyText(r.DrawMonth, SetupList::DrawMonth);
    applyText(r.DrawDay, SetupList::DrawDay);
    applyText(r.DrawTime, SetupList::DrawTime);
    // Needed even when no list moved, as then no click has rebuilt the text.
    rebuildDateText();
}

void applyEntries() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const int n = c.players.registrationCount();
    if (r.MinEntries < 2 || r.MinEntries > 64) r.MinEntries = 2;
    if (r.MaxEntries < 1 || r.MaxEntries > 64) r.MaxEntries = 1;
    // The maximum is raised to the registrations before the minimum is lowered to it. A stored
    // maximum of 16 and minimum of 24 with 20 registered become 20 and 20; the other order would
    // cut the minimum to 16.
    if (r.MaxEntries > 1 && r.MaxEntries < n) r.MaxEntries = qint16(n);
    if (r.MaxEntries > 1 && r.MinEntries > r.MaxEntries) r.MinEntries = r.MaxEntries;
    // Both limits already agree, so the clicks run from here find nothing to refuse and store the
    // same values.
    setup::setList(SetupList::MaxEntries, r.MaxEntries > 1 ? r.MaxEntries - 1 : 0);
    setup::setList(SetupList::MinEntries, r.MinEntries - 2);
}
