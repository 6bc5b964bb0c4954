#include "play/TableModel.h"

#include "records/TourRecord.h"

TableModel::TableModel(TourRecord& record, QObject* parent)
    : QObject(parent)
    , m_record(record) {}

int TableModel::check(int t) {
    if (t < 0 || t >= Count) RunError::subscript(t);
    return t;
}

bool TableModel::isOn(int t) const {
    // A file may hold any nonzero value for true.
    return m_record.TableOpen(check(t)) != 0;
}

void TableModel::setOn(int t, bool on) {
    const bool was = isOn(t);
    m_record.TableOpen(t) = on ? -1 : 0;
    if (was != on) emit tableChanged(t);
}

int TableModel::countOn() const {
    int n = 0;
    for (int t = 0; t < Count; ++t) n += isOn(t) ? 1 : 0;
    return n;
}

void TableModel::resetClock(int t) {
    TableStart(check(t)) = 0;
    TableAllowed(t) = 0;
}
