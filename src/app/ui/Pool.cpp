#include "app/ui/Pool.h"
#include "platform/ui/TabOrder.h"

#include "context/AppContext.h"
#include "app/FrameCommands.h"
#include "app/ui/ExitDialog.h"
#include "platform/ui/FitLabel.h"
#include "app/ui/Piccalc.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/PoolLinkPictures.h"
#include "app/ui/PoolMenus.h"
#include "app/ui/Forms.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/PoolToolbar.h"
#include "app/ui/SearchPanel.h"
#include "app/ui/TournamentPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"
#include "app/ui/ChartActions.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/StatusBoardPanel.h"
#include "play/ui/TablesPanel.h"
#include "players/PlayerInfo.h"
#include "players/ui/PlayerInfoPanel.h"
#include "play/Simulator.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "records/LoadTour.h"
#include "setup/SetupLoad.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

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

Pool::Pool(Forms& forms, ResourcePictures* pictures)
    : m_forms(forms) {
    setObjectName(QStringLiteral("Pool"));
    FrameState& frame = ctx().app.frame;
    setWindowTitle(frame.text(FrameText::PoolCaption));
    // A fixed single border: a title with its icon, minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    resize(1024, 738);
    if (!pictures) {
        m_ownPictures = std::make_unique<ResourcePictures>();
        pictures = m_ownPictures.get();
    }
    m_pictures = pictures;

    QWidget* client = blackPanel(this, QStringLiteral("PoolClient"));
    setCentralWidget(client);
    m_chart = new ChartView(*m_pictures, client);
    connectChartActions(*m_chart->PicMain());
    m_cap = blackPanel(client, QStringLiteral("Cap"));
    m_cap->setGeometry(twips::rect(11400, 0, 3840, 300 + 10695));
    m_tables = new TablesPanel(*m_pictures, m_cap);
    // Where the chart viewport and the tables panel meet (the compact layout with the tables
    // shown), the viewport lies on top, so its scroll bar shows whole.
    m_chart->raise();
    m_sim = new SimulatorPanel(client);
    m_sim->raise();
    m_tour = new TournamentPanel(m_chart->PicMain());
    m_image4 = m_tour->Image4();
    m_picture1 = new ChartPlate(m_chart->PicMain(), QStringLiteral("Picture1"),
                                QRect(9600, 540, 1740, 1800));
    m_links = new PoolLinkPictures(m_chart->PicMain(), m_image4, m_tour);
    m_calc = new Piccalc(m_chart->PicMain());
    buildFrame(client);
    // "C" of the adding machine parks the focus on a small picture of the window.
    m_picGuard = new QWidget(client);
    m_picGuard->setObjectName(QStringLiteral("PicGuard"));
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(0, 0, 1, 1);
    connect(m_calc, &Piccalc::guardFocusRequested, this, [this] {
        m_picGuard->setFocus();
        QCoreApplication::processEvents();
    });
    connect(m_tables, &TablesPanel::guardFocusRequested, this, [this] {
        m_picGuard->setFocus();
        QCoreApplication::processEvents();
    });
    // The status board's lines, inside its panel in the chart's top right corner.
    m_status = new StatusBoardPanel(m_picture1);
    m_status->move(twips::point(135, 315));

    // The tables panel's minutes list takes the simulator's along, but not while the window is
    // built.
    connect(&ctx().play.sim, &SimulatorModel::guardFocusRequested, this, [this] {
        m_picGuard->setFocus();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    });
    connect(m_tables, &TablesPanel::minutesChanged, this, [this](int index) {
        if (ctx().simulation() && !ctx().app.FormLoading) ctx().play.sim.setMinutesIndex(index);
    });
    connect(&frame, &FrameState::textChanged, this, &Pool::showText);
    connect(&frame, &FrameState::championChanged, this, &Pool::showChampion);
    connect(&frame, &FrameState::championMoved, this,
            [this] { m_animations->moveChampion(ctx().app.frame.champion()); });

    Form_Load();
    m_search = new SearchPanel(m_chart->PicMain());
    m_search->raise();
    m_info = new PlayerInfoPanel(ctx().players.info, client);
    Form_Initialize();
    m_animations = new PoolAnimations(*this);
    connect(&frame, &FrameState::messageFlashed, m_animations, &PoolAnimations::flashMessage);
    m_identity = new HallIdentityPanel(m_cap, m_tables);
    connect(&frame, &FrameState::infoPanelClosing, this, [this] {
        if (ctx().players.info.visible()) cmdCloseInfo_Click();
    });
    m_info->raise();
    taborder::followScreen(this);
    qApp->installEventFilter(this);
}

void Pool::load() {
    {
        // The last step of the window's load, which also loads the setup window.
        const FlagScope building(ctx().app.FormLoading);
        const FlagScope quiet(ctx().noClickSound);
        UpdateStatus();
    }
    const QString tag = QStringLiteral("PoolFrmInit");
    guard(tag, [] { LoadSetupWindow(); });
    guard(tag, [] { LoadTour(TourLoad::NewBlank); });
}

Pool::~Pool() {
    qApp->removeEventFilter(this);
}

void Pool::buildFrame(QWidget* client) {
    m_menus = new PoolMenus(*this);
    m_toolbar = new PoolToolbar(client, [this](int i) { m_menus->toolCommand(i); });
    m_exit = new ExitDialog(*this);
    m_hScroll = new QScrollBar(Qt::Horizontal, client);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setGeometry(twips::rect(0, 7530, 8175 - 300 - 90, 255));
    m_hScroll->setRange(0, 3400);
    m_hScroll->setSingleStep(100);
    m_hScroll->setPageStep(3400);
    m_hScroll->hide();
    // Dragging the box changes the value as it goes, so one connection serves both.
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int v) {
        QWidget* picMain = m_chart->PicMain();
        picMain->move(-twips::toPx(v), picMain->y());
    });
}

void Pool::Form_Load() {
    AppContext& c = ctx();
    // Both clear when the load ends; `loading` is set only while SetTour runs.
    const FlagScope building(c.app.FormLoading);
    const FlagScope quiet(c.noClickSound);
    c.app.soundOff = true;
    m_keyPreview = true;
    m_calc->reset();
    c.app.debugArmed = false;
    const HallRecord& hall = c.myhall;
    // Publishing shows the link later through the frame.
    const auto showHallLink = [this] {
        m_image4->setToolTip(ctx().app.frame.hallLinkTip());
        m_image4->setVisible(ctx().app.frame.hallLinkShown());
    };
    connect(&c.app.frame, &FrameState::hallLinkChanged, this, showHallLink);
    if (hall.Published == -1) c.app.frame.showHallLink(hall.Hall.text() + QStringLiteral(" on the Web"));
    showHallLink();
    // Building the chart and the tables reads pictures: each reports a missing one and goes on.
    m_chart->createPositions();
    m_chart->drawDropNumbers();
    m_tables->showIdle();
    m_chart->createRacks();
    // The simulator's lists are filled with their handlers held back.
    m_sim->fillLists();
    move(0, 0);
}

void Pool::Form_Initialize() {
    // The fixed tables (drawOrder, LoserDrop, the place labels, RoundColour) are compiled in.
    for (int i = 1; i <= 6; ++i) {
        QLabel* label = m_sim->lblDef(i - 1);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, vbcolour::toQColor(chart::RoundColour[size_t(i)]));
        label->setPalette(pal);
    }
}

bool Pool::eventFilter(QObject* watched, QEvent* event) {
    if (m_keyPreview && keypreview::firstDelivery(watched, event, this))
        m_calc->keyPress(*static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

void Pool::TableOn(int t, bool on) {
    ::TableOn(t, on);
}

void Pool::setOuterSize(const QSize& outer) {
    m_outerSize = outer;
    fitOuterSize();
}

void Pool::fitOuterSize() {
    if (!m_outerSize.isValid()) return;
    // The title bar and the borders are known once the window is on the screen.
    const QSize inner = m_outerSize - (frameGeometry().size() - size());
    if (size() != inner || minimumSize() != inner || maximumSize() != inner) setFixedSize(inner);
}

bool Pool::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) fitOuterSize();
    return done;
}

void Pool::closeEvent(QCloseEvent* event) {
    if (m_exit->closeRequested())
        event->accept();
    else
        event->ignore();
}

void Pool::ShowTable() {
    ChartView* picSc = m_chart;
    QScrollBar* v = picSc->VScroll1();
    QScrollBar* h = m_hScroll;
    bool& shown = ctx().app.tablesShown;
    const bool show = !shown;
    if (!show) picSc->PicMain()->move(0, picSc->PicMain()->y());
    shown = show;
    m_cap->setVisible(show);
    picSc->resize(twips::size(show ? 8175 : 12000, show ? 7200 : 7400));
    v->resize(v->width(), picSc->height());
    v->move(picSc->width() - twips::toPx(300), v->y());
    v->raise();
    if (show) {
        h->resize(v->x() - twips::toPx(90), h->height());
        h->show();
    } else {
        h->hide();
        h->setValue(0);
    }
}

void Pool::cmdCloseInfo_Click() {
    picinfo::closeInfo();
}

void Pool::showText(FrameText t) {
    const QString& text = ctx().app.frame.text(t);
    switch (t) {
    case FrameText::PoolCaption: setWindowTitle(text); break;
    case FrameText::TourLabel: m_tour->lblTourID()->setText(text); break;
    case FrameText::StatusLine: m_tour->lblMess()->setText(text); break;
    case FrameText::Count: break;
    }
}

void Pool::showChampion() {
    const FrameState::Champion& c = ctx().app.frame.champion();
    if (c.shown)
        m_animations->showChampion(c);
    else
        m_animations->stopTrophy();
}

QWidget* Pool::Picture2() const {
    return m_tour;
}

QWidget* Pool::Picture1() const {
    return m_picture1;
}
