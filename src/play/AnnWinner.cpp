#include "play/AnnWinner.h"

#include "context/AppContext.h"

void AnnWinner(int position) {
    AppContext& c = ctx();
    if (c.chart.EndPos > 0) return; // once per tournament
    ChartModel& chart = c.chart.model;
    if (c.singleElimination()) {
        chart.setState(125, PosState::PosDone);
        chart.setState(126, PosState::PosDone);
        chart.setCaption(127, chart.caption(position));
        chart.setState(127, PosState::PosDone);
    } else {
        if (position == 127) {
            for (int p : {128, 254}) {
                chart.setCaption(p, QStringLiteral("N/A"));
                chart.setState(p, PosState::PosPlaced);
            }
        }
        chart.setCaption(255, chart.caption(position));
        chart.setState(255, PosState::PosDone);
    }
    c.chart.EndPos = position;
    c.mytour.TourState = 2;
    if (!c.simulation()) c.mytour.Closed = -1;
}
