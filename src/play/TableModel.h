#pragma once

#include "platform/Arr.h"

#include <QObject>

struct TourRecord;

// The hall's 32 pool tables 0..31 (shown as 1..32). Whether a table is on is the tournament
// record's TableOpen flag; every reader asks here, the tables panel only paints it. A change
// signals just the table it touched.
class TableModel : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 32;

    explicit TableModel(TourRecord& record, QObject* parent = nullptr);

    bool isOn(int t) const;
    void setOn(int t, bool on);
    int countOn() const;

    // Per table 0..32 (0..31 used): the second of the day its match started (0 = none) and the
    // seconds allowed for it.
    Arr<qint32, 32> TableStart;
    Arr<qint32, 32> TableAllowed;
    void resetClock(int t);

    // Simulated matches are being played: tables keep no start or allowance.
    bool SimPlaying = false;

signals:
    void tableChanged(int t);

private:
    static int check(int t);
    TourRecord& m_record;
};
