#include "setup/DrawDate.h"

#include "context/AppContext.h"
#include "records/DrawText.h"
#include "setup/SetupWindowProcedures.h"

namespace {

ControlList& listOf(SetupModel& f, SetupList l) {
    switch (l) {
    case SetupList::cmbDay: return f.cmbDay;
    case SetupList::cmbMonth: return f.cmbMonth;
    case SetupList::cmbYear: return f.cmbYear;
    case SetupList::cmbTime: return f.cmbTime;
    case SetupList::cmbEntry: return f.cmbEntry;
    case SetupList::cmbMin: return f.cmbMin;
    }
    return f.cmbDay;
}

void runClick(SetupList l) {
    switch (l) {
    case SetupList::cmbDay: cmbDay_Click(); break;
    case SetupList::cmbMonth: cmbMonth_Click(); break;
    case SetupList::cmbYear: cmbYear_Click(); break;
    case SetupList::cmbTime: cmbTime_Click(); break;
    case SetupList::cmbEntry: cmbEntry_Click(); break;
    case SetupList::cmbMin: cmbMin_Click(); break;
    }
}

void warn() {
    if (!ctx().loading) WarnSetupChange();
}

// Moves an entry list back by code: its click does nothing.
void moveQuietly(SetupList l, int index) {
    FlagScope quiet(ctx().inCode);
    setList(l, index);
}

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

void setList(SetupList l, int index) {
    SetupModel& f = ctx().setup;
    ControlList& list = listOf(f, l);
    if (index < 0 || index >= list.items.size() || list.index == index) return;
    list.index = index;
    runClick(l);
    f.changed();
}

void FixDay() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    const int m = f.cmbMonth.index, d = f.cmbDay.index, k = f.cmbYear.index;
    const QString month = f.cmbMonth.text();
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
            const int last = drawdate::lastDay(2, 2002 + k);
            if (d > last) {
                to = last;
                text = QStringLiteral("There is no ") + QString::number(d) +
                       QStringLiteral(" in ") + month + QLatin1Char('-') + f.cmbYear.text() +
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
    if (!c.loading) c.msgBox(text, Msg::OkOnly);
    setList(SetupList::cmbDay, to);
}

void cmbDay_Click() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawDay = c.setup.cmbDay.text();
    warn();
    rebuildDateText();
}

void cmbMonth_Click() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawMonth = c.setup.cmbMonth.text();
    warn();
    rebuildDateText();
}

void cmbYear_Click() {
    AppContext& c = ctx();
    FixDay();
    c.mytour.DrawYear = c.setup.cmbYear.text();
    warn();
    rebuildDateText();
}

void cmbTime_Click() {
    AppContext& c = ctx();
    c.mytour.DrawTime = c.setup.cmbTime.text();
    warn();
}

void cmbEntry_Click() {
    AppContext& c = ctx();
    if (c.inCode) return;
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    guard(QStringLiteral("cmbEntry"), [&] {
        if (f.cmbEntry.index <= 0) {
            r.MaxEntries = 1;
            return;
        }
        const int v = f.cmbEntry.index + 1;
        const int n = c.players.registrationCount();
        const int back = r.MaxEntries > 1 ? r.MaxEntries - 1 : 0;
        if (v < n && v >= r.MinEntries) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' to a number less then "
                                    "the currently registered amount of players.  Remove some "
                                    "registration and retry."),
                     Msg::OkOnly);
            moveQuietly(SetupList::cmbEntry, n - 1);
            r.MaxEntries = qint16(n);
        } else if (v < n) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' lower than the 'Minimum "
                                    "entry' and/or less then the currently registered amount of "
                                    "players. Please adjust 'Minimum' entry and remove some "
                                    "registration."),
                     Msg::OkOnly);
            moveQuietly(SetupList::cmbEntry, back);
        } else if (v < r.MinEntries) {
            c.msgBox(QStringLiteral("You may not set the 'Maximum entry' lower or equal to the "
                                    "'Minimum entry'. Please adjust 'Minimum' entry first."),
                     Msg::OkOnly);
            moveQuietly(SetupList::cmbEntry, back);
        } else {
            r.MaxEntries = qint16(v);
            warn();
        }
    });
}

void cmbMin_Click() {
    AppContext& c = ctx();
    if (c.inCode) return;
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    if (f.cmbMin.index < 0) return;
    const int v = f.cmbMin.index + 2;
    if (r.MaxEntries > 1 && v > r.MaxEntries) {
        c.msgBox(QStringLiteral("You may not set the 'Minimum entry' higher than the 'Maximum "
                                "entry'. Please adjust 'Maximum' entry first."),
                 Msg::OkOnly);
        moveQuietly(SetupList::cmbMin, r.MinEntries - 2);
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
    c.setup.cmbMin.select(registrations - 2);
    cmbMin_Click();
    return true;
}

namespace {
template <int N>
void applyText(FixedText<N>& field, SetupList l) {
    ControlList& list = listOf(ctx().setup, l);
    int i = int(list.items.indexOf(field.text()));
    if (i < 0) {
        i = 0;
        field = list.items.value(0);
    }
    setList(l, i);
}
} // namespace

void applyDrawDate() {
    TourRecord& r = ctx().mytour;
    applyText(r.DrawYear, SetupList::cmbYear);
    applyText(r.DrawMonth, SetupList::cmbMonth);
    applyText(r.DrawDay, SetupList::cmbDay);
    applyText(r.DrawTime, SetupList::cmbTime);
    rebuildDateText();
}

void applyEntries() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const int n = c.players.registrationCount();
    if (r.MinEntries < 2 || r.MinEntries > 64) r.MinEntries = 2;
    if (r.MaxEntries < 1 || r.MaxEntries > 64) r.MaxEntries = 1;
    if (r.MaxEntries > 1 && r.MaxEntries < n) r.MaxEntries = qint16(n);
    if (r.MaxEntries > 1 && r.MinEntries > r.MaxEntries) r.MinEntries = r.MaxEntries;
    setList(SetupList::cmbEntry, r.MaxEntries > 1 ? r.MaxEntries - 1 : 0);
    setList(SetupList::cmbMin, r.MinEntries - 2);
}
