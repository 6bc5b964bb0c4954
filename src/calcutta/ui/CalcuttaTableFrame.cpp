#include "calcutta/ui/CalcuttaTableFrame.h"

#include "context/AppContext.h"

// Until the table editor is built: the frame with the tournament's caption, never editing.
CalcuttaTableFrame::CalcuttaTableFrame(Host& host, QWidget* parent)
    : QGroupBox(parent), m_host(host) {
    setObjectName(QStringLiteral("Frame1"));
}

CalcuttaTableFrame::~CalcuttaTableFrame() = default;

void CalcuttaTableFrame::load() {
    setTitle(ctx().mytour.TourName.text().trimmed() +
             QStringLiteral(" tournament / Calcutta payout table"));
}

bool CalcuttaTableFrame::TableBalanced() const {
    return true;
}

bool CalcuttaTableFrame::editing() const {
    return false;
}

void CalcuttaTableFrame::storeInto(TourRecord&) const {}

void CalcuttaTableFrame::leaveEditMode() {
    m_host.setCompetitorListEnabled(true);
}
