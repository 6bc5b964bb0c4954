#include "play/SimulatorModel.h"

#include "platform/Format.h"
#include "platform/RunError.h"

namespace {
QStringList numbered(int from, int to, int step, const auto& text) {
    QStringList list;
    for (int n = from; n <= to; n += step) list << text(n);
    return list;
}

int entryNumber(const QStringList& entries, int i) {
    return i >= 0 && i < entries.size() ? format::leadingWhole(entries[i]).value_or(0) : 0;
}
} // namespace

const QStringList& SimulatorModel::playerEntries() {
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

int SimulatorModel::minutes() const {
    return entryNumber(minuteEntries(), m_minutes);
}

int SimulatorModel::tables() const {
    return entryNumber(tableEntries(), m_tables);
}

bool SimulatorModel::fakeEnabled(int i) const {
    if (i < 0 || i > 2) RunError::subscript(i);
    return m_fake[size_t(i)];
}

void SimulatorModel::setFakeEnabled(int i, bool enabled) {
    if (i < 0 || i > 2) RunError::subscript(i);
    if (m_fake[size_t(i)] == enabled) return;
    m_fake[size_t(i)] = enabled;
    emit buttonsChanged();
}

void SimulatorModel::setStpEnabled(bool enabled) {
    if (m_stp == enabled) return;
    m_stp = enabled;
    emit buttonsChanged();
}

void SimulatorModel::setDefEnabled(bool enabled) {
    if (m_def == enabled) return;
    m_def = enabled;
    emit buttonsChanged();
}

void SimulatorModel::setListsEnabled(bool enabled) {
    if (m_lists == enabled) return;
    m_lists = enabled;
    emit buttonsChanged();
}
