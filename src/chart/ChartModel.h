#pragma once

#include "chart/ChartTables.h"
#include "chart/PosState.h"
#include "platform/RunError.h"

#include <QObject>
#include <QString>
#include <array>

// The running chart: a caption and a state for each position 1..255, and whether each match's
// rack shows (racks are numbered by the match's odd position 1..251). Every reader of the chart
// asks here; the view only paints what this holds. A change signals just the position or rack
// it touched.
class ChartModel : public QObject {
    Q_OBJECT
public:
    explicit ChartModel(QObject* parent = nullptr);

    const QString& caption(int p) const { return m_caption[check(p)]; }
    PosState state(int p) const { return m_state[check(p)]; }
    // The background shown: the state's colour, unless the position was painted over.
    quint32 colour(int p) const {
        const size_t i = check(p);
        return m_painted[i] ? m_paint[i] : stateColour(m_state[i]);
    }
    // Paints the position's background over its state's colour (the simulator shows its races
    // so), until the next reset.
    void setPaint(int p, quint32 colour);

    void setCaption(int p, const QString& caption);
    void setState(int p, PosState s);

    bool isBye(int p) const { return caption(p) == byeCaption(); }
    bool isBlank(int p) const { return caption(p).isEmpty(); }
    // A player (or "N/A") rather than a bye or nothing.
    bool hasName(int p) const { return !isBlank(p) && !isBye(p); }

    // Whether the position's label shows: blinking hides and shows it; shown unless a blink
    // has it hidden at the moment.
    bool isShown(int p) const { return m_shown[check(p)]; }
    void setShown(int p, bool shown);

    bool rackShown(int rack) const { return m_rack[checkRack(rack)]; }
    void setRackShown(int rack, bool shown);

    // The rack shown as the hot rack (the next match to send to a table), 0 = none.
    int hotRack() const { return m_hotRack; }
    void setHotRack(int rack);

    // Every position PosReset with an empty caption and not painted over, every rack hidden, no
    // hot rack. Whether a label shows is the blinking's business and stays as it is.
    void reset();

    static const QString& byeCaption();

signals:
    void positionChanged(int position);
    void rackChanged(int rack);

private:
    // Inline: every reader of the chart passes here, the status pass 128 times.
    static size_t check(int p) {
        if (p < chart::FirstPos || p > chart::LastPos) RunError::subscript(p);
        return size_t(p);
    }
    static size_t checkRack(int rack) {
        if (rack < 1 || rack > 251 || rack % 2 == 0) RunError::subscript(rack);
        return size_t(rack);
    }

    std::array<QString, 256> m_caption;
    std::array<PosState, 256> m_state;
    std::array<bool, 256> m_shown;
    std::array<bool, 256> m_painted{};
    std::array<quint32, 256> m_paint{};
    std::array<bool, 252> m_rack{};
    int m_hotRack = 0;
};
