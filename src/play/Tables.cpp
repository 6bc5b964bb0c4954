/*
 * Connects the user's actions and the clock timer to the table model. Each entry point first
 * checks whether the tournament or the simulator allows the action, then changes the model, which
 * signals its own views. Switching a table ends in a full status pass, because the number of
 * tables on feeds the simulator's list.
 */
#include "play/Tables.h"

#include "app/Sounds.h"
#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/Status.h"

namespace {
const QString busyText = QStringLiteral(
    "You cannot switch the availability of a table if there is an ongoing match.  Either wait "
    "for the match to end, or right click the players and select; Return players to 'Waiting "
    "for table' status.");
} // namespace

int RoundGroup(int position) {
    return chart::RoundGroup(position);
}

// The position leads to its round group, and the group's race in the record applies to every match
// in it. For a race of 9, Tell::Race gives 9 and the other choice 16 games.
int TellGame(int position, Tell what) {
    int result = 0;
    guard(QStringLiteral("TellGame"), [&] {
        const int r = ctx().mytour.Race(RoundGroup(position));
        result = what == Tell::Race ? r : TableModel::gamesForRace(r);
    });
    return result;
}

void TableOn(int t, bool on) {
    const QString tag = QStringLiteral("TableOn");
    TableModel& tables = ctx().play.tables;
    guard(tag, [&] {
        if (on)
            tables.setOn(t, true);
        else
            tables.switchOff(t);
    });
    // Runs after both branches, once the model holds the new state that the pass counts.
    UpdateStatus();
}

// Starting relies on DragRack still holding the position of the match being seated, since the race
// is looked up from it. Freeing a table does not read it.
void TableTime(int t, bool start) {
    AppContext& c = ctx();
    guard(QStringLiteral("TableTime"), [&] {
        if (start)
            c.play.tables.startMatch(t, TellGame(c.play.DragRack, Tell::Race), c.mytour.GameMinutes,
                                     c.clock->seconds());
        else
            c.play.tables.idle(t);
    });
}

void play::tableClicked(int t) {
    AppContext& c = ctx();
    const TableModel& tables = c.play.tables;
    guard(QStringLiteral("PicTableC"), [&] {
        if (c.mytour.closed()) {
            c.msgBox(QString::fromUtf16(ClosedText));
            return;
        }
        // The simulator holds the tables while it plays, and while its list of open tables
        // chose them and its Step is unavailable.
        if (tables.SimPlaying) return;
        const SimulatorModel& sim = c.play.sim;
        if (sim.isOpen() && !sim.runEnabled(2) && sim.tablesIndex() != 0) return;
        // A shown clock is the sign of a match at the table; switching off would wipe its players
        // and race, so the click is refused.
        if (tables.clockShown(t)) {
            c.msgBox(busyText);
            return;
        }
        TableOn(t, !tables.isOn(t));
    });
}

void play::clockTick() {
    AppContext& c = ctx();
    // Several tables may turn late on one tick; each gets its own beep.
    const QList<int> late = c.play.tables.tick(c.clock->seconds());
    for (qsizetype i = 0; i < late.size(); ++i) PlaySound(Sound::Beep);
}

bool play::chooseMinutesPerGame(int index) {
    AppContext& c = ctx();
    TableModel& tables = c.play.tables;
    bool changed = false;
    guard(QStringLiteral("cmbTimeAC"), [&] {
        if (index < 0 || index >= tables.minuteEntries().size()) return;
        if (c.mytour.closed() && !c.loading) {
            // Only the list's opening refuses; a closed tournament's minutes never change.
            tables.selectMinutes(c.mytour.GameMinutes);
            return;
        }
        // The selection moves even if the minutes turn out unchanged, in which case the function
        // still returns false.
        tables.setMinuteIndex(index);
        const int minutes = format::leadingWhole(tables.minuteEntries()[index]).value_or(0);
        // While loading, only the list follows and the record keeps its minutes. An entry without
        // a leading number counts as 0 and is turned away here too.
        if (c.loading || minutes == c.mytour.GameMinutes || minutes <= 0) return;
        c.mytour.GameMinutes = qint16(minutes);
        tables.reallow(minutes);
        changed = true;
    });
    // The clocks take their new allowance at once, over-time sound included.
    if (changed) play::clockTick();
    return changed;
}

// Asked before the list drops down; false keeps it shut after the message.
bool play::minutesListOpening() {
    AppContext& c = ctx();
    if (!c.mytour.closed()) return true;
    c.msgBox(QString::fromUtf16(ClosedText));
    return false;
}
