#pragma once

#include "platform/Arr.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct TourRecord;

// The hall's 32 pool tables 0..31 (shown as 1..32): whether each is on, the match it holds
// (players, race) and its clock. Whether a table is on is the tournament record's TableOpen
// flag; the rest lives here. Every reader asks here, the tables panel only paints it. A change
// signals just the table it touched.
//
// Clock values are seconds on a count that runs on across midnight (Clock::seconds), so a
// match that passes midnight keeps its time. Callers hand in the current reading.
class TableModel : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 32;

    explicit TableModel(TourRecord& record, QObject* parent = nullptr);

    bool isOn(int t) const;
    void setOn(int t, bool on);
    int countOn() const;

    // Per table 0..32 (0..31 used): the clock reading, in whole seconds, at which its match
    // started (0 = none) and the seconds allowed for it.
    Arr<qint64, 32> TableStart;
    Arr<qint32, 32> TableAllowed;
    void resetClock(int t);

    // Simulated matches are being played: tables keep no start or allowance.
    bool SimPlaying = false;

    // The match at table t as its labels show it: players (lblP1, lblP2, and whether they
    // show), the race (lblOF, 0 = empty), the clock's caption, whether it shows, whether it
    // passed the time allowed, and its tooltip.
    const QString& player1(int t) const { return m_tables(check(t)).p1; }
    const QString& player2(int t) const { return m_tables(check(t)).p2; }
    bool playersShown(int t) const { return m_tables(check(t)).playersShown; }
    int race(int t) const { return m_tables(check(t)).race; }
    QString raceText(int t) const;
    const QString& clockText(int t) const { return m_tables(check(t)).clock; }
    bool clockShown(int t) const { return m_tables(check(t)).clockShown; }
    bool overdue(int t) const { return m_tables(check(t)).overdue; }
    const QString& clockTip(int t) const { return m_tables(check(t)).tip; }
    bool isRunning(int t) const { return TableStart(check(t)) != 0; }

    void setPlayers(int t, const QString& p1, const QString& p2);
    void setPlayersShown(int t, bool shown);
    void setRace(int t, int race);

    // Switching a table off clears its match from view: no players, no race, no clock. Its
    // start and allowance stay as they are.
    void switchOff(int t);
    // Frees table t: no players, no race, the clock "00:00" and hidden; unless simulated
    // matches are being played its start and allowance go and the clock reads "N/A" allowed.
    void idle(int t);

    // A match starts at table t now: its clock starts at 00:00 with the time its race allows.
    void startClock(int t, double now, int race, int gameMinutes);
    // The match whose players the table holds sits down: the players, the race and the clock
    // at 00:00 show; unless simulated matches are being played, the clock starts now.
    void startMatch(int t, int race, int gameMinutes, double now);
    // Restarts table t's clock as if it had already run `elapsed` seconds at `now`.
    void resumeClock(int t, qint64 elapsed, double now, qint32 allowed);
    // Whole seconds the match at table t has run at `now` (halves to even); 0 without a match.
    qint64 elapsedAt(int t, double now) const;

    // The minutes per game changed: every shown clock gets the allowance of the race it shows
    // anew, and its tooltip. Its time and colour follow at the next tick.
    void reallow(int gameMinutes);

    // The 10-second clock tick: every running clock shows its time; a clock that passed its
    // allowance turns overdue. Returns the tables that turned overdue on this tick.
    QList<int> tick(double now);

    // Games a race is expected to take (race 1: 1, race 2: 3, race 9: 16) and the seconds they
    // allow at `gameMinutes` a game; an allowance beyond 32 bits is an overflow error.
    static int gamesForRace(int race);
    static qint32 allowedSeconds(int race, int gameMinutes);
    // hh:mm, hours with at least two digits; a negative time reads 00:00.
    static QString hhmm(qint64 seconds);

    // The main window's minutes-per-game list cmbTimeA: its entries (filled by the setup
    // window's load) and the one selected (-1 = none).
    const QStringList& minuteEntries() const { return m_minuteEntries; }
    int minuteIndex() const { return m_minuteIndex; }
    void setMinuteEntries(const QStringList& entries);
    void setMinuteIndex(int index);
    // Selects the entry of these minutes; none keeps the selection.
    void selectMinutes(int minutes);
    // The entry of `items` that starts with these minutes; -1 for none.
    static int minutesIndexIn(const QStringList& items, int minutes);

signals:
    void minutesListChanged();
    void tableChanged(int t); // switched on or off
    void matchChanged(int t); // players, race or clock

private:
    struct Table {
        QString p1, p2;
        bool playersShown = false;
        int race = 0;
        QString clock = QStringLiteral("00:00");
        bool clockShown = false;
        bool overdue = false;
        QString tip = QStringLiteral("Time allowed: N/A");
    };
    static int check(int t);
    void showClock(int t, double now);
    TourRecord& m_record;
    // What the tables were last switched to and signalled as: a record replaced whole (a file
    // opened) changes the flags without a word, and the next switch still tells.
    Arr<bool, 31> m_switched{};
    Arr<Table, 31> m_tables;
    QStringList m_minuteEntries;
    int m_minuteIndex = -1;
};
