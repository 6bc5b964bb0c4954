/*
 * Keeps what the chart shows for its positions and racks and signals each real change. The setters
 * check the index, return early if nothing differs, and store before they emit, so a listener that
 * reads back gets the new value.
 */
#include "chart/ChartModel.h"

#include "platform/RunError.h"

ChartModel::ChartModel(QObject* parent)
    : QObject(parent) {
    m_state.fill(PosState::PosReset);
    m_shown.fill(true);
}

const QString& ChartModel::byeCaption() {
    static const QString bye = QStringLiteral("Bye");
    return bye;
}

void ChartModel::setCaption(int p, const QString& caption) {
    QString& c = m_caption[check(p)];
    if (c == caption) return;
    c = caption;
    emit positionChanged(p);
}

void ChartModel::setState(int p, PosState s) {
    PosState& cur = m_state[check(p)];
    if (cur == s) return;
    cur = s;
    emit positionChanged(p);
}

void ChartModel::setPaint(int p, quint32 colour) {
    const size_t i = check(p);
    // The flag is tested too, because reset leaves the old colour in m_paint: painting that same
    // colour again must still signal.
    if (m_painted[i] && m_paint[i] == colour) return;
    m_painted[i] = true;
    m_paint[i] = colour;
    emit positionChanged(p);
}

void ChartModel::setShown(int p, bool shown) {
    bool& cur = m_shown[check(p)];
    if (cur == shown) return;
    cur = shown;
    emit positionChanged(p);
}

void ChartModel::setRackShown(int rack, bool shown) {
    bool& cur = m_rack[checkRack(rack)];
    if (cur == shown) return;
    cur = shown;
    emit rackChanged(rack);
}

void ChartModel::setHotRack(int rack) {
    if (rack != 0) checkRack(rack);
    if (rack == m_hotRack) return;
    const int before = m_hotRack;
    m_hotRack = rack;
    // Both racks change their look, the one losing the mark and the one gaining it; 0 means no
    // rack and is not signalled.
    if (before != 0) emit rackChanged(before);
    if (rack != 0) emit rackChanged(rack);
}

// Shown flags are not touched here, so a hidden label stays hidden.
void ChartModel::reset() {
    for (int p = chart::FirstPos; p <= chart::LastPos; ++p) {
        if (m_painted[size_t(p)]) {
            m_painted[size_t(p)] = false;
            emit positionChanged(p);
        }
        setCaption(p, QString());
        setState(p, PosState::PosReset);
    }
    for (int r = 1; r <= 251; r += 2) setRackShown(r, false);
    setHotRack(0);
}
