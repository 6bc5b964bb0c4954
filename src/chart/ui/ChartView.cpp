#include "chart/ui/ChartView.h"

#include "app/AppContext.h"
#include "chart/ChartGeometry.h"
#include "chart/ui/ChartPicture.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"

#include <QLabel>
#include <QScrollBar>

using namespace chartgeo;

namespace {
const QString loadTag = QStringLiteral("PoolLoad");

void setBackColour(QWidget* w, quint32 colour) {
    const QColor c = vbcolour::toQColor(colour);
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
    m_playRoot.fill(nullptr);
    m_rack.fill(nullptr);

    m_picMain = new ChartPicture(this);
    guard(loadTag, [&] { m_picMain->setBackground(m_pictures.chartBackground()); });

    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(twips::rect(PictureWidth - 300, 0, 255, PictureHeight));
    m_vScroll->setRange(0, 2800);
    m_vScroll->setSingleStep(100);
    m_vScroll->setPageStep(2800);
    m_vScroll->hide();
    // The picture moves against the bar; the labels and racks on it move along.
    connect(m_vScroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_picMain->move(m_picMain->x(), -twips::toPx(v)); });

    // The templates: their look is what every copy takes; they stay hidden.
    QLabel* tpl = makePositionLabel();
    tpl->setObjectName(QStringLiteral("PlayRoot0"));
    tpl->move(twips::point(TemplateLeft, TemplateTop));
    tpl->hide();
    m_playRoot(0) = tpl;
    auto* rackTpl = new QLabel(m_picMain);
    rackTpl->setObjectName(QStringLiteral("imaRack0"));
    rackTpl->resize(twips::size(RackWidth, RackHeight));
    rackTpl->hide();
    m_rack(0) = rackTpl;

    connect(&ctx().chart, &ChartModel::positionChanged, this, &ChartView::showPosition);
    connect(&ctx().chart, &ChartModel::rackChanged, this, &ChartView::showRack);
}

QLabel* ChartView::makePositionLabel() {
    auto* l = new QLabel(m_picMain);
    l->resize(twips::size(LabelWidth, LabelHeight));
    l->setAutoFillBackground(true);
    setBackColour(l, stateColour(PosState::PosReset));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(fontfaces::font(fontfaces::Face::Terminal, 6, true));
    return l;
}

QLabel* ChartView::imaRack(int k) const {
    if (k != 0 && !isRack(k)) RunError::subscript(k);
    return m_rack(k);
}

int ChartView::rackPicture(int k) const {
    imaRack(k);
    return m_rackPicture(k);
}

void ChartView::createPositions() {
    for (int p = 1; p <= 255; ++p) {
        guard(loadTag, [&] {
            QLabel* l = makePositionLabel();
            l->setObjectName(QStringLiteral("PlayRoot%1").arg(p));
            m_playRoot(p) = l;
            l->move(twips::point(positionPlace(p).x(), positionPlace(p).y()));
            showPosition(p);
        });
        for (const Segment& s : connectorsAfter(p))
            guard(loadTag, [&] { m_picMain->drawConnector(s); });
    }
}

void ChartView::drawDropNumbers() {
    for (const DropNumber& n : dropNumbers()) guard(loadTag, [&] { m_picMain->drawDropNumber(n); });
}

void ChartView::createRacks() {
    for (int k = 1; k <= 251; k += 2) {
        QLabel* r = nullptr;
        guard(loadTag, [&] {
            r = new QLabel(m_picMain);
            r->setObjectName(QStringLiteral("imaRack%1").arg(k));
            r->resize(m_rack(0)->size());
            r->hide();
            m_rack(k) = r;
        });
        if (!r) continue;
        guard(loadTag, [&] {
            r->setToolTip(
                QStringLiteral("Drag to a free table.  Hot rack is a priority suggestion."));
        });
        guard(loadTag, [&] { setRackPicture(k, sidePicture(k)); });
        guard(loadTag, [&] { r->move(twips::point(rackPlace(k).x(), rackPlace(k).y())); });
        guard(loadTag, [&] {
            r->raise();
            showRack(k);
        });
    }
}

void ChartView::setRackPicture(int k, int id) {
    QLabel* r = imaRack(k);
    if (!r) return;
    r->setPixmap(m_pictures.picture(id));
    m_rackPicture(k) = id;
}

void ChartView::showPosition(int p) {
    QLabel* l = m_playRoot(p);
    if (!l) return;
    const ChartModel& chart = ctx().chart;
    l->setText(chart.caption(p));
    setBackColour(l, chart.colour(p));
    l->setVisible(chart.isShown(p)); // blinking hides and shows it
}

void ChartView::showRack(int k) {
    if (QLabel* r = imaRack(k)) r->setVisible(ctx().chart.rackShown(k));
}
