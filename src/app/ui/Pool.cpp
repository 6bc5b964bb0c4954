#include "app/ui/Pool.h"

#include "app/AppContext.h"
#include "app/FrameCommands.h"
#include "app/ui/ExitDialog.h"
#include "app/ui/Piccalc.h"
#include "app/ui/PoolAids.h"
#include "app/ui/PoolLinkPictures.h"
#include "app/ui/PoolMenus.h"
#include "app/ui/PoolStandIns.h"
#include "app/ui/PoolToolbar.h"
#include "app/ui/SearchPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/TablesPanel.h"
#include "records/TourReset.h"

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

Pool::Pool(QWidget* parent, ResourcePictures* pictures)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Pool"));
    setWindowTitle(QStringLiteral("Marovex V2.0 / 64 Players Billiard Tournament Manager"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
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
    m_links = new PoolLinkPictures(m_chart->PicMain(), m_image4, m_cap);
    m_calc = new Piccalc(m_chart->PicMain());
    m_calc->setPanelOpen([this] { return m_sim->isVisible(); });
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
    setWaitCursor(false);
    if (ctx().windows == this) ctx().windows = m_windowsBefore;
}

void Pool::buildFrame(QWidget* client) {
    m_openers = standInOpeners(*this);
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

void Pool::closeEvent(QCloseEvent* event) {
    if (m_exit->closeRequested())
        event->accept();
    else
        event->ignore();
}

void Pool::setMenuEnabled(const QString& menuName, bool enabled) {
    if (QAction* a = m_menus->action(menuName)) a->setEnabled(enabled);
}

void Pool::setMenuCaption(const QString& menuName, const QString& caption) {
    if (QAction* a = m_menus->action(menuName)) a->setText(caption);
}

void Pool::setMenuChecked(const QString& menuName, bool checked) {
    if (QAction* a = m_menus->action(menuName)) a->setChecked(checked);
}

void Pool::setPoolCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Pool::CloseSim() {
    if (m_sim->isHidden()) return;
    const QString tag = QStringLiteral("CloseSim");
    guard(tag, [&] {
        if (RacesChanged) m_openers.SaveMatchDefinitions();
    });
    guard(tag, [&] { m_sim->hide(); });
    for (const char* item : {"mnuSave", "mnuSaveAs", "mnuTourSet", "mnuHall", "mnuSim", "mnuRank"})
        guard(tag, [&] { setMenuEnabled(QLatin1String(item), true); });
    guard(tag, [&] { setMenuCaption(u"mnuSave"_qs, u"Save tournament"_qs); });
}

void Pool::showSetupWindow() {
    m_openers.frmTour();
}

void Pool::setWaitCursor(bool on) {
    if (on == m_waitCursor) return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Pool::chkEmail_Click() {
    frame::clickSound();
}

void Pool::optSex_Click(int /*index*/) {
    frame::clickSound();
}

void Pool::selectTableMinutes(int minutes) {
    ListCombo* list = m_tables->cmbTimeA();
    for (int i = 0; i < list->count(); ++i) {
        if (format::leadingWhole(list->itemText(i)) == minutes) {
            list->setListIndex(i);
            return;
        }
    }
}

void Pool::beginBusy() {
    if (auto* aids = findChild<PoolAids*>()) aids->beginBusy();
}

void Pool::endBusy() {
    if (auto* aids = findChild<PoolAids*>()) aids->endBusy();
}

void Pool::showChampionPanel(const QString& champion, const QString& tourName,
                             const QString& calcWinner) {
    if (auto* aids = findChild<PoolAids*>()) aids->showChampion(champion, tourName, calcWinner);
}

void Pool::hideChampionPanel() {
    if (auto* aids = findChild<PoolAids*>()) aids->stopTrophy();
}

void Pool::flashMessage(const QString& message) {
    if (auto* aids = findChild<PoolAids*>()) aids->flashMessage(message);
}

void Pool::setLabel(const QString& name, const QString& text) {
    // Looked up once: the window holds hundreds of widgets, and status texts change often.
    QPointer<QLabel>& label = m_labels[name];
    if (!label) label = findChild<QLabel*>(name);
    if (label) label->setText(text);
}

void Pool::setTourLabel(const QString& text) {
    setLabel(u"lblTourID"_qs, text);
}

void Pool::setStatusMessage(const QString& text) {
    setLabel(u"lblMess"_qs, text);
}
