#include "records/ApplyTour.h"

#include "app/AppContext.h"
#include "chart/PosState.h"

namespace {
// The chart, racks and tables as the record holds them; a state code the chart does not know
// shows as reset.
void restoreChart(AppContext& c) {
    const TourRecord& r = c.mytour;
    for (int p = 1; p <= 255; ++p) {
        const int code = r.ChartState(p);
        c.chart.setState(p, isStateCode(code) ? PosState(code) : PosState::PosReset);
        c.chart.setCaption(p, r.ChartName(p).text());
    }
    for (int k = 1; k <= 251; k += 2) c.chart.setRackShown(k, r.RackShown(k) != 0);
    for (int t = 0; t < TableModel::Count; ++t) c.tables.setOn(t, r.TableOpen(t) != 0);
}
} // namespace

bool SetTour() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("SetTour");
    c.loading = true;
    c.muteSounds = true;
    guard(tag, [&] {
        // From here on the tournament is saved in the data folder under its title.
        c.mytour.FilePath = c.dataPath + c.mytour.FileTitle.raw();
    });
    guard(tag, [&] {
        if (c.mytour.MinEntries <= 1) c.mytour.MinEntries = 2;
    });
    guard(tag, [&] { restoreChart(c); });
    c.muteSounds = false;
    c.loading = false;
    return true;
}
