#include "records/Snapshot.h"

#include "app/AppContext.h"

// Until the table clocks exist only the chart and the tables' on/off state travel.
void SaveData() {
    AppContext& c = ctx();
    for (int p = 1; p <= 255; ++p) {
        c.mytour.ChartState(p) = qint16(c.chart.state(p));
        c.mytour.ChartName(p) = c.chart.caption(p);
    }
    for (int k = 1; k <= 251; k += 2) c.mytour.RackShown(k) = c.chart.rackShown(k) ? -1 : 0;
}

void LoadData() {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    for (int p = 1; p <= 255; ++p) {
        const int code = r.ChartState(p);
        c.chart.setState(p, isStateCode(code) ? PosState(code) : PosState::PosReset);
        c.chart.setCaption(p, r.ChartName(p).text());
    }
    for (int k = 1; k <= 251; k += 2) c.chart.setRackShown(k, r.RackShown(k) != 0);
    for (int t = 0; t < TableModel::Count; ++t) c.tables.setOn(t, r.TableOpen(t) != 0);
}
