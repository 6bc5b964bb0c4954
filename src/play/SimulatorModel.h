#pragma once

#include <QObject>
#include <QStringList>
#include <array>

// The simulator panel PicSim as the rest of the program reads it: whether it is open (simulation
// mode), its three lists' entries and selections, and whether race values were edited in it.
// The panel shows it and writes the user's choices back.
class SimulatorModel : public QObject {
    Q_OBJECT
public:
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
    // The minutes per game and the tables open the lists show.
    int minutes() const;
    int tables() const;

    // Until the simulator is built its options have nothing to reset.
    void resetOptions() {}

    bool RacesChanged = false; // race values were edited in the panel

    // The run buttons cmdFake(0) "Auto", (1) "Result", (2) "Step", cmdSTP "Stp", and "Show
    // races" cmdDef (disabled while the races are painted on the chart).
    bool fakeEnabled(int i) const;
    void setFakeEnabled(int i, bool enabled);
    bool stpEnabled() const { return m_stp; }
    void setStpEnabled(bool enabled);
    bool defEnabled() const { return m_def; }
    void setDefEnabled(bool enabled);
    // The open-tables list cmbTable and the minutes list cmbTimeB, locked while matches are at
    // the tables.
    bool listsEnabled() const { return m_lists; }
    void setListsEnabled(bool enabled);

signals:
    void openChanged(bool open);
    void listChanged();    // a selection changed
    void buttonsChanged(); // a run button was enabled or disabled

private:
    bool m_open = false;
    int m_players = 14; // 16 players
    int m_minutes = 2;  // 15 minutes
    int m_tables = 0;
    std::array<bool, 3> m_fake{}; // disabled until tables are open
    bool m_stp = false;
    bool m_def = true;
    bool m_lists = true;
};
