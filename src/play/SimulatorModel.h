#pragma once

#include "platform/Arr.h"
#include "platform/Twips.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <array>

// The simulator panel PicSim as the rest of the program reads it: whether it is open (simulation
// mode), its lists' entries and selections, which controls are usable, the race boxes, the
// clock, where the panel stands, and the variables of a simulation run. The panel shows it and
// hands the user's actions to the simulator's procedures.
class SimulatorModel : public QObject {
    Q_OBJECT
public:
    SimulatorModel();

    static const QStringList& playerEntries(); // cmbSim: "2  players" .. "64  players"
    static const QStringList& minuteEntries(); // cmbTimeB: "05 minutes per game" .. "120 ..."
    static const QStringList& tableEntries();  // cmbTable: "0 table open" .. "32 tables open"

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    int playersIndex() const { return m_players; }
    int minutesIndex() const { return m_minutes; }
    int tablesIndex() const { return m_tables; }
    void setPlayersIndex(int i);
    void setMinutesIndex(int i);
    void setTablesIndex(int i);
    // The players, the minutes per game and the tables open the lists show.
    int players() const;
    int minutes() const;
    int tables() const;

    // A new tournament: OptSim usable again and neither chosen.
    void resetOptions();

    bool RacesChanged = false; // race values were edited in the panel

    // OptSim(0) "Single", (1) "Double": the one chosen (-1 none) and whether they are usable.
    int simulatedType() const { return m_type; }
    void setSimulatedType(int i);
    bool typeEnabled() const { return m_typeEnabled; }
    void setTypeEnabled(bool enabled);
    // cmbSim and cmdSimAssign "Assign".
    bool playerCountEnabled() const { return m_playerCountEnabled; }
    void setPlayerCountEnabled(bool enabled);
    bool assignEnabled() const { return m_assign; }
    void setAssignEnabled(bool enabled);

    // The run buttons cmdFake(0) "Auto", (1) "Result", (2) "Step", cmdSTP "Stp", and "Show
    // races" cmdDef (disabled while the races are painted on the chart).
    bool runEnabled(int i) const;
    void setRunEnabled(int i, bool enabled);
    bool stepEnabled() const { return m_stepEnabled; }
    void setStepEnabled(bool enabled);
    bool showRacesEnabled() const { return m_showRacesEnabled; }
    void setShowRacesEnabled(bool enabled);
    // The open-tables list cmbTable and the minutes list cmbTimeB, locked while matches are at
    // the tables.
    bool listsEnabled() const { return m_lists; }
    void setListsEnabled(bool enabled);

    // The race boxes txtOF(0..5): their texts. `select`: the box's text is to be selected whole
    // (a value the box put right).
    const QString& raceText(int i) const { return m_raceText(check6(i)); }
    void setRaceText(int i, const QString& text, bool select = false);

    // The clock Label2: its caption, colour (&H00BBGGRR) and font size.
    const QString& clockText() const { return m_clockText; }
    quint32 clockColour() const { return m_clockColour; }
    int clockSize() const { return m_clockSize; }
    void setClock(const QString& text);
    void setClockColour(quint32 colour);
    void setClockSize(int points);
    static constexpr quint32 ClockGrey = vbcolour::LightGrey;
    static constexpr quint32 ClockRed = 0x000000FF;

    // Where the panel stands in the main window (pixels); its drag by the mouse is the main
    // window's (PlayState), shared with the winner panel.
    QPoint panelPos() const { return m_pos; }
    void setPanelPos(QPoint pos);

    // A run: per row i (0 .. SimTableCount - 1) the table's index (column 1) and the games
    // still to play there (column 2); the steps played; ConfirmResults as the run found it.
    Arr2<int, 32, 2> SimTables;
    int SimTableCount = 0;
    int SimSteps = 0;
    int SimSavedConfirm = 0;
    // A run has started since the last new tournament: the run buttons stay disabled.
    bool runStarted = false;
    // A step of an Auto run every 500 ms (once Timer8); one second after a run's end, the
    // clock back to its normal size.
    QTimer autoRunTimer;
    QTimer runEndTimer;
    bool timersWired = false; // the simulator's procedures listen to them
    bool stepping = false;    // a step is under way; a timer tick inside it (a modal box) waits

signals:
    void openChanged(bool open);
    void listChanged();    // a selection changed
    void buttonsChanged(); // a control was enabled or disabled, or an option chosen
    void raceChanged(int i, bool select);
    void clockChanged();
    void panelMoved(QPoint pos);
    // The keyboard focus goes to the main window's guard picture and pending events run, so
    // that no box of the panel keeps it.
    void guardFocusRequested();

private:
    static int check6(int i);
    void toggle(bool& flag, bool value);

    bool m_open = false;
    int m_players = 14; // 16 players
    int m_minutes = 2;  // 15 minutes
    int m_tables = 0;
    int m_type = -1;
    bool m_typeEnabled = true;
    bool m_playerCountEnabled = true;
    bool m_assign = true;
    std::array<bool, 3> m_runEnabled{}; // disabled until tables are open
    bool m_stepEnabled = false;
    bool m_showRacesEnabled = true;
    bool m_lists = true;
    Arr<QString, 5> m_raceText;
    QString m_clockText = QStringLiteral("00:00");
    quint32 m_clockColour = ClockGrey;
    int m_clockSize = 8;
    QPoint m_pos;
};
