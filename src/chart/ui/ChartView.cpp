/*
 * Builds the chart picture inside a scrolled viewport and keeps its labels and racks in step with
 * the chart model. The constructor makes the picture and the bar and connects the model's signals;
 * createPositions, drawDropNumbers and createRacks then fill the picture. Building and later
 * changes share one path: showPosition and showRack read the model afresh through ctx() and push
 * the result into the picture. A context must therefore be installed before a view is made.
 */
#include "chart/ui/ChartView.h"

#include "context/AppContext.h"
#include "chart/ChartGeometry.h"
#include "chart/ui/ChartPicture.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"

#include <QScrollBar>

using namespace chartgeo;

namespace {
const QString loadTag = QStringLiteral("PoolLoad");

void setBackColour(QWidget* w, quint32 colour) {
    const QColor c = vbcolour::toQColor(colour);
    // An unchanged colour returns before the palette is copied and set again.
    if (w->palette().color(QPalette::Window) == c) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}
} // namespace

ChartView::ChartView(ResourcePictures& pictures, QWidget* parent)
    : QWidget(parent)
    , m_pictures(pictures) {
    setObjectName(QStringLiteral("PicSc"));
    setGeometry(twips::rect(0, 300, PictureWidth, PictureHeight));
    setAutoFillBackground(true);
    setBackColour(this, 0x00C0E0FF);

    m_picMain = new ChartPicture(this);
    // A background that fails to load is reported under the tag, and the construction goes on.
    guard(loadTag, [&] { m_picMain->setBackground(m_pictures.chartBackground()); });

    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(twips::rect(PictureWidth - 300, 0, 255, PictureHeight));
    // The bar counts twips, not pixels: value 2800 moves the picture up by twips::toPx(2800). The
    // page step equals the whole range, so one page goes from top to bottom.
    m_vScroll->setRange(0, 2800);
    m_vScroll->setSingleStep(100);
    m_vScroll->setPageStep(2800);
    m_vScroll->hide();
    // The picture moves against the bar; the labels and racks on it move along.
    connect(m_vScroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_picMain->move(m_picMain->x(), -twips::toPx(v)); });

    connect(&ctx().chart.model, &ChartModel::positionChanged, this, &ChartView::showPosition);
    connect(&ctx().chart.model, &ChartModel::rackChanged, this, &ChartView::showRack);
}

int ChartView::rackPicture(int k) const {
    imaRack(k);
    return m_rackPicture(k);
}

void ChartView::createPositions() {
    for (int p = 1; p <= 255; ++p) {
        m_picMain->placePosition(
            p, twips::rect(positionPlace(p).x(), positionPlace(p).y(), LabelWidth, LabelHeight));
        showPosition(p);
        for (const Segment& s : connectorsAfter(p)) m_picMain->drawConnector(s);
    }
}

void ChartView::drawDropNumbers() {
    for (const DropNumber& n : dropNumbers()) m_picMain->drawDropNumber(n);
}

void ChartView::createRacks() {
    for (int k = 1; k <= 251; k += 2) {
        m_picMain->placeRack(
            k, twips::rect(rackPlace(k).x(), rackPlace(k).y(), RackWidth, RackHeight));
        // A rack's picture is loaded here: one that is missing leaves the rack without it.
        guard(loadTag, [&] { showRack(k); });
    }
}

void ChartView::setRackPicture(int k, int id) {
    imaRack(k);
    // The picture is fetched before its number is recorded: if loading fails, m_rackPicture keeps
    // the old number and the next showRack tries again.
    m_picMain->setRackImage(k, m_pictures.picture(id));
    m_rackPicture(k) = id;
}

void ChartView::showPosition(int p) {
    const ChartModel& chart = ctx().chart.model;
    // Blinking hides and shows the label.
    m_picMain->setPosition(p, chart.caption(p), vbcolour::toQColor(chart.colour(p)),
                           chart.isShown(p));
}

void ChartView::showRack(int k) {
    const ChartModel& chart = ctx().chart.model;
    // The hot rack has a picture of its own.
    const int picture = chart.hotRack() == k ? 105 : sidePicture(k);
    // Comparing numbers first saves loading the picture again when only the rack's visibility has
    // changed.
    if (m_rackPicture(k) != picture) setRackPicture(k, picture);
    m_picMain->setRackShown(k, chart.rackShown(k));
}
