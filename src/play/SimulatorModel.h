#pragma once

#include <QObject>
#include <QStringList>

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

signals:
    void openChanged(bool open);
    void listChanged(); // a selection changed

private:
    bool m_open = false;
    int m_players = 14; // 16 players
    int m_minutes = 2;  // 15 minutes
    int m_tables = 0;
};
