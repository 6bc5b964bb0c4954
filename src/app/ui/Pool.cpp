#include "app/ui/Pool.h"

#include "app/AppContext.h"
#include "app/ui/Piccalc.h"
#include "app/ui/PoolStandIns.h"
#include "app/ui/SearchPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/TablesPanel.h"
#include "records/TourReset.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {
QWidget* blackPanel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    return w;
}
} // namespace

Pool::Pool(QWidget* parent, ResourcePictures* pictures)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Pool"));
    setWindowTitle(QStringLiteral("Marovex"));
    resize(1024, 738);
    if (!pictures) {
        m_ownPictures = std::make_unique<ResourcePictures>();
        pictures = m_ownPictures.get();
    }
    m_pictures = pictures;
    m_windowsBefore = ctx().windows;
    ctx().windows = this;

    QWidget* client = blackPanel(this, QStringLiteral("PoolClient"));
    setCentralWidget(client);
    m_chart = new ChartView(*m_pictures, client);
    m_cap = blackPanel(client, QStringLiteral("Cap"));
    m_cap->setGeometry(twips::rect(11400, 0, 3840, 300 + 10695));
    m_tables = new TablesPanel(*m_pictures, m_cap);
    m_sim = new SimulatorPanel(client);
    m_sim->raise();
    m_image4 = poolstandins::makeHallLink(m_chart->PicMain());
    m_calc = new Piccalc(m_chart->PicMain());
    m_calc->setPanelOpen([this] { return m_sim->isVisible(); });
    // "C" of the adding machine parks the focus on a small picture of the window.
    m_picGuard = new QWidget(client);
    m_picGuard->setObjectName(QStringLiteral("PicGuard"));
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(0, 0, 1, 1);
    connect(m_calc, &Piccalc::guardFocusRequested, this, [this] {
        m_picGuard->setFocus();
        QCoreApplication::processEvents();
    });

    // The two minutes-per-game lists follow each other, but not while the window is built.
    connect(m_sim, &SimulatorPanel::minutesChosen, this, [this](int index) {
        if (!FormLoading) m_tables->cmbTimeA()->setListIndex(index);
    });
    connect(m_tables, &TablesPanel::minutesChanged, this, [this](int index) {
        if (!m_sim->isHidden() && !FormLoading) m_sim->cmbTimeB()->setListIndex(index);
    });

    Form_Load();
    m_search = new SearchPanel(m_chart->PicMain());
    m_search->raise();
    Form_Initialize();
    qApp->installEventFilter(this);
}

Pool::~Pool() {
    qApp->removeEventFilter(this);
    if (ctx().windows == this) ctx().windows = m_windowsBefore;
}

void Pool::Form_Load() {
    const QString tag = QStringLiteral("PoolLoad");
    guard(tag, [&] {
        FormLoading = true;
        ctx().soundOff = true;
        ctx().noClickSound = true;
    });
    guard(tag, [&] { KeyPreview = true; });
    guard(tag, [&] {
        m_calc->reset();
        debugArmed = false;
    });
    guard(tag, [&] { poolstandins::loadWinConf(); });
    guard(tag, [&] { poolstandins::showHallLink(m_image4); });
    guard(tag, [&] { poolstandins::placeInfoPanel(); });
    guard(tag, [&] { m_chart->createPositions(); });
    guard(tag, [&] { m_chart->drawDropNumbers(); });
    guard(tag, [&] { m_tables->showIdle(); });
    guard(tag, [&] { m_chart->createRacks(); });
    guard(tag, [&] { m_sim->fillLists(); });
    guard(tag, [&] { move(0, 0); });
    guard(tag, [&] { UpdateStatus(); });
    guard(tag, [&] {
        FormLoading = false;
        ctx().loading = false;
        ctx().noClickSound = false;
    });
}

void Pool::Form_Initialize() {
    // The fixed tables (drawOrder, LoserDrop, the place labels, RoundColour) are compiled in.
    const QString tag = QStringLiteral("PoolFrmInit");
    guard(tag, [&] {
        for (int i = 1; i <= 6; ++i) {
            QLabel* label = m_sim->lblDef(i - 1);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, vbcolour::toQColor(chart::RoundColour[size_t(i)]));
            label->setPalette(pal);
        }
    });
    guard(tag, [&] { poolstandins::loadSetupWindow(*m_tables); });
    guard(tag, [&] { LoadTour(-1); });
}

bool Pool::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the focus widget (or the window when none has it), then to each
    // parent in turn while ignored: take it at its first delivery only.
    if (KeyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (target->window() == this && (focus ? target == focus : target == this))
            m_calc->keyPress(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void Pool::TableOn(int t, bool on) {
    m_tables->TableOn(t, on);
}

void Pool::TableTime(int t, bool start) {
    m_tables->TableTime(t, start);
}

void Pool::UpdateStatus() {
    m_status = poolstandins::UpdateStatus(*m_chart, *m_tables, *m_sim);
}

void Pool::resetRackPictures() {
    for (int k = 1; k <= 251; k += 2) m_chart->setRackPicture(k, ChartView::sidePicture(k));
}

int Pool::simulatorMinutes() {
    return m_sim->cmbTimeB()->leadingNumber();
}
