/*
 * Holds the state behind the simulator panel and announces each change by signal, so the
 * procedures that run the simulation write here and whatever listens redraws. Setters compare
 * first and stay silent when nothing changes, apart from a race text sent with its select flag.
 * List choices are kept as indexes, and the numbers the procedures need are read back out of the
 * entry texts, so wording and value cannot drift apart.
 */
#include "play/SimulatorModel.h"

#include "platform/Format.h"
#include "platform/RunError.h"
#include "platform/Twips.h"

namespace {
// `to` is included when the steps land on it: 5 to 120 by 5 gives 24 entries, index 0 for 5 and
// index 23 for 120.
QStringList numbered(int from, int to, int step, const auto& text) {
    QStringList list;
    for (int n = from; n <= to; n += step) list << text(n);
    return list;
}

int entryNumber(const QStringList& entries, int i) {
    // An index of -1 or past the end counts as 0, so callers cannot tell "nothing chosen" from an
    // entry whose number is 0.
    return i >= 0 && i < entries.size() ? format::leadingWhole(entries[i]).value_or(0) : 0;
}
} // namespace

SimulatorModel::SimulatorModel()
    : m_pos(twips::point(7680, 675)) {
    SimTables.fill(0);
    autoRunTimer.setInterval(500);
    runEndTimer.setInterval(1000);
    runEndTimer.setSingleShot(true);
}

const QStringList& SimulatorModel::playerEntries() {
    // Built on the first call and shared afterwards. The list starts at 2, so index i stands for i
    // + 2 players.
    static const QStringList list =
        numbered(2, 64, 1, [](int n) { return QString::number(n) + QStringLiteral("  players"); });
    return list;
}

const QStringList& SimulatorModel::minuteEntries() {
    static const QStringList list = numbered(5, 120, 5, [](int m) {
        return format::mask(m, u"00") + QStringLiteral(" minutes per game");
    });
    return list;
}

const QStringList& SimulatorModel::tableEntries() {
    static const QStringList list = numbered(0, 32, 1, [](int n) {
        return QString::number(n) +
               (n <= 1 ? QStringLiteral(" table open") : QStringLiteral(" tables open"));
    });
    return list;
}

void SimulatorModel::setOpen(bool open) {
    if (open == m_open) return;
    m_open = open;
    emit openChanged(open);
}

// -1 clears the choice. An index outside the list is dropped without a report and the old choice
// stays, unlike the setters that go through RunError.
static void select(int& index, int i, int count, SimulatorModel& m) {
    if (i < -1 || i >= count || i == index) return;
    index = i;
    emit m.listChanged();
}

void SimulatorModel::setPlayersIndex(int i) {
    select(m_players, i, int(playerEntries().size()), *this);
}

void SimulatorModel::setMinutesIndex(int i) {
    select(m_minutes, i, int(minuteEntries().size()), *this);
}

void SimulatorModel::setTablesIndex(int i) {
    select(m_tables, i, int(tableEntries().size()), *this);
}

int SimulatorModel::players() const {
    return entryNumber(playerEntries(), m_players);
}

int SimulatorModel::minutes() const {
    return entryNumber(minuteEntries(), m_minutes);
}

int SimulatorModel::tables() const {
    return entryNumber(tableEntries(), m_tables);
}

void SimulatorModel::resetOptions() {
    setSimulatedType(-1);
    setTypeEnabled(true);
    runStarted = false;
}

// The flags share one signal that does not say which of them changed, so a listener has to read
// them all again.
void SimulatorModel::toggle(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    emit buttonsChanged();
}

void SimulatorModel::setSimulatedType(int i) {
    if (i < -1 || i > 1) RunError::subscript(i);
    if (m_type == i) return;
    m_type = i;
    emit buttonsChanged();
}

void SimulatorModel::setTypeEnabled(bool enabled) {
    toggle(m_typeEnabled, enabled);
}

void SimulatorModel::setPlayerCountEnabled(bool enabled) {
    toggle(m_playerCountEnabled, enabled);
}

void SimulatorModel::setAssignEnabled(bool enabled) {
    toggle(m_assign, enabled);
}

int SimulatorModel::check6(int i) {
    if (i < 0 || i > 5) RunError::subscript(i);
    return i;
}

// With `select` the signal goes out even for an unchanged text. If the model holds "1" and the
// user types 0, raceTyped sets "1" again, and only this signal can replace the 0 in the box.
void SimulatorModel::setRaceText(int i, const QString& text, bool select) {
    QString& cur = m_raceText(check6(i));
    if (cur == text && !select) return;
    cur = text;
    emit raceChanged(i, select);
}

void SimulatorModel::setClock(const QString& text) {
    if (m_clockText == text) return;
    m_clockText = text;
    emit clockChanged();
}

void SimulatorModel::setClockColour(quint32 colour) {
    if (m_clockColour == colour) return;
    m_clockColour = colour;
    emit clockChanged();
}

void SimulatorModel::setClockSize(int points) {
    if (m_clockSize == points) return;
    m_clockSize = points;
    emit clockChanged();
}

void SimulatorModel::setPanelPos(QPoint pos) {
    if (m_pos == pos) return;
    m_pos = pos;
    emit panelMoved(pos);
}

bool SimulatorModel::runEnabled(int i) const {
    if (i < 0 || i > 2) RunError::subscript(i);
    return m_runEnabled[size_t(i)];
}

void SimulatorModel::setRunEnabled(int i, bool enabled) {
    if (i < 0 || i > 2) RunError::subscript(i);
    if (m_runEnabled[size_t(i)] == enabled) return;
    m_runEnabled[size_t(i)] = enabled;
    emit buttonsChanged();
}

// More than a button's look: stepRun does nothing while this is off, and Compile refreshes the
// status board only while it is on.
void SimulatorModel::setStepEnabled(bool enabled) {
    toggle(m_stepEnabled, enabled);
}

void SimulatorModel::setShowRacesEnabled(bool enabled) {
    toggle(m_showRacesEnabled, enabled);
}

void SimulatorModel::setListsEnabled(bool enabled) {
    toggle(m_lists, enabled);
}
