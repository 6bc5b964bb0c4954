/*
 * Drives the main window's small animations and the explanations its controls give on a click. The
 * constructor builds the labels over the client area and the chart and pairs four timers with the
 * state machines of anim. A timer's handler ticks its machine and then copies what the machine
 * reports to a label or to the shared ctx().app.debugArmed. One event filter takes the mouse for
 * the champion's panel, the hidden spots and the controls registered in m_infoBoxes, so a control
 * gets an explanation only by passing through addInfoBox.
 */
#include "app/ui/PoolAnimations.h"

#include "app/InfoTexts.h"
#include "app/ui/Pool.h"
#include "app/ui/TournamentPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "play/AnnWinner.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/StatusBoardPanel.h"
#include "play/ui/TablesPanel.h"
#include "players/ui/PlayerInfoPanel.h"
#include "web/WebDiagnostic.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The black palette colour together with the filled background makes the label paint black before
// it has a pixmap. The top left alignment puts a pixmap's corner on the label's corner, where
// copyFrame draws its frame.
QLabel* blackBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::black);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// One frame of a strip copied to (0, 0) of a picture that keeps the rest of its drawing.
void copyFrame(QLabel* target, const QPixmap& strip, int x, int w, int h) {
    if (strip.isNull()) return; // a failed copy leaves the picture as it was
    // A label with no pixmap yet gets a black canvas of its own size. Later copies start from the
    // pixmap shown now, so whatever lies outside w by h survives.
    QPixmap canvas = target->pixmap();
    if (canvas.isNull()) {
        canvas = QPixmap(target->size());
        canvas.fill(Qt::black);
    }
    QPainter p(&canvas);
    // Source mode replaces the old pixels instead of blending over them; otherwise the previous
    // frame would show through the transparent parts of the new one.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(0, 0, strip, x, 0, w, h);
    p.end();
    target->setPixmap(canvas);
}
} // namespace

PoolAnimations::PoolAnimations(Pool& pool)
    : QObject(&pool)
    , m_pool(pool) {
    setObjectName(QStringLiteral("PoolAnimations"));
    m_picAnim = pictures::pixmap(QStringLiteral(":/pictures/sprite8.png"));
    m_picAni = pictures::pixmap(QStringLiteral(":/pictures/trophy.png"));
    // A window that has no central widget yet carries the labels itself.
    QWidget* client = pool.centralWidget() ? pool.centralWidget() : &pool;

    // At 96 dpi a pixel is 15 twips, which makes this box 18 by 17 pixels, one pixel in from the
    // corner.
    m_picSprite = blackBox(client, QStringLiteral("PicSprite"), twips::rect(15, 15, 270, 255));
    m_picSprite->raise();

    m_lblMessage = new QLabel(client);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setGeometry(twips::rect(8505, 15, 1920, 330));
    m_lblMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblMessage->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 12, true));
    QPalette mp = m_lblMessage->palette();
    mp.setColor(QPalette::WindowText, vbcolour::toQColor(0x00C0C000));
    m_lblMessage->setPalette(mp);
    m_lblMessage->raise();

    // The champion's panel, the hidden spots and the local server label are children of the chart
    // picture, so they move with it. Their coordinates count from its corner.
    QWidget* chart = pool.chartView() ? static_cast<QWidget*>(pool.chartView()->PicMain()) : client;
    m_picWin = blackBox(chart, QStringLiteral("PicWin"), twips::rect(0, 0, 6075, 2505));
    m_picWin->hide();
    // As a child of PicWin the trophy is shown, hidden and moved with the panel; the same goes for
    // the three text lines.
    m_picTroph = blackBox(m_picWin, QStringLiteral("PicTroph"), twips::rect(345, 720, 855, 1110));
    // Must run after m_picWin exists, which becomes the parent of the lines, and before the loop
    // below, which uses the pointers it stores in m_lines.
    buildChampionLines();
    // The panel is moved with the mouse; its trophy and labels leave the presses to it.
    m_picTroph->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel* l : m_lines) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picWin->installEventFilter(this);

    m_label6 = new QLabel(chart);
    m_label6->setObjectName(QStringLiteral("Label6"));
    m_label6->setGeometry(twips::rect(1500, 8895, 195, 195));
    m_label6->installEventFilter(this);
    // Laid out like a rack of balls near the bottom right of the chart.
    static constexpr QPoint debugSpots[10] = {
        {9195, 8955}, {9450, 8820}, {9705, 8685},  {9930, 8565}, {9330, 9210},
        {9555, 9060}, {9795, 8925}, {10050, 8805}, {9465, 9435}, {9690, 9300}};
    for (int i = 0; i < 10; ++i) {
        QLabel* spot = new QLabel(chart);
        spot->setObjectName(QStringLiteral("imaDebug%1").arg(i));
        spot->setGeometry(
            twips::rect(debugSpots[i].x(), debugSpots[i].y(), i == 9 ? 225 : 240, 240));
        spot->installEventFilter(this);
        m_imaDebug[size_t(i)] = spot;
    }
    m_lblLocal = new QLabel(QStringLiteral("Local server"), chart);
    m_lblLocal->setObjectName(QStringLiteral("lblLocal"));
    m_lblLocal->setGeometry(twips::rect(9195, 9930, 1455, 195)); // under the chart's frame
    m_lblLocal->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    QPalette lp = m_lblLocal->palette();
    lp.setColor(QPalette::WindowText, vbcolour::toQColor(0x000000FF));
    m_lblLocal->setPalette(lp);
    // The label takes the present state here, because the signal connected next only reports later
    // changes. With the label as the connection's context object, the connection ends when the
    // label is destroyed.
    m_lblLocal->setVisible(ctx().app.frame.localServer());
    connect(&ctx().app.frame, &FrameState::localServerChanged, m_lblLocal,
            [this] { m_lblLocal->setVisible(ctx().app.frame.localServer()); });

    m_timer10.setObjectName(QStringLiteral("Timer10"));
    // The timers only get their intervals here; each one starts when its animation or gesture
    // begins.
    m_timer10.setInterval(100);
    m_timer6.setObjectName(QStringLiteral("Timer6"));
    m_timer6.setInterval(anim::MessageFlash::BlinkInterval);
    m_timer13.setObjectName(QStringLiteral("Timer13"));
    m_timer13.setInterval(100);
    m_timer11.setObjectName(QStringLiteral("Timer11"));
    m_timer11.setInterval(anim::GestureWindow::Interval);
    connect(&m_timer10, &QTimer::timeout, this, [this] { Timer10_Timer(); });
    connect(&m_timer6, &QTimer::timeout, this, [this] { Timer6_Timer(); });
    connect(&m_timer13, &QTimer::timeout, this, [this] { Timer13_Timer(); });
    connect(&m_timer11, &QTimer::timeout, this, [this] { Timer11_Timer(); });

    // The ball at rest.
    showSprite(anim::BusySprite::restX);
    // Comes last because it registers m_picSprite, which has to be built by now. Panels the window
    // does not have yet are passed over and can be wired by a later call.
    wireInfoBoxes();
}

// x is the left edge of the frame within the strip. It is recorded even when the strip failed to
// load and copyFrame draws nothing, so spriteShown() gives the frame asked for.
void PoolAnimations::showSprite(int x) {
    m_spriteShown = x;
    const int s = anim::BusySprite::spriteSize;
    copyFrame(m_picSprite, m_picAnim, x, s, s);
}

void PoolAnimations::showTrophy(int x) {
    m_trophyShown = x;
    copyFrame(m_picTroph, m_picAni, x, anim::TrophySpin::frameWidth, anim::TrophySpin::frameHeight);
}

// Calls do not nest: however often this ran, the first endBusy takes the wait cursor away.
void PoolAnimations::beginBusy() {
    m_pool.setCursor(Qt::WaitCursor);
    m_sprite.begin();
    m_timer10.start();
}

// The cursor changes back at once, but Timer10 is left running. The state machine decides in its
// ticks when the ball has finished, and Timer10_Timer stops the timer then.
void PoolAnimations::endBusy() {
    m_pool.unsetCursor();
    m_sprite.end();
}

// The frame is drawn before the timer is stopped, so the frame of the last tick still reaches the
// label.
void PoolAnimations::Timer10_Timer() {
    showSprite(m_sprite.tick());
    if (!m_sprite.timerOn()) m_timer10.stop();
}

// Shows the message at once instead of waiting for the first tick. Starting a running timer
// restarts it, so a message that replaces another gets its full first interval.
void PoolAnimations::flashMessage(const QString& message) {
    m_flash.post(message);
    m_lblMessage->setVisible(true);
    m_lblMessage->setText(message);
    m_timer6.start(m_flash.interval());
}

void PoolAnimations::Timer6_Timer() {
    m_flash.tick();
    m_lblMessage->setVisible(m_flash.visible());
    m_lblMessage->setText(m_flash.text());
    // The machine may ask for a different pace after a tick. Setting the interval of a running
    // QTimer restarts it, so this is done only when the value has changed.
    if (!m_flash.timerOn())
        m_timer6.stop();
    else if (m_timer6.interval() != m_flash.interval())
        m_timer6.setInterval(m_flash.interval());
}

// The panel is raised because it shares the chart picture with other child widgets, some of them
// created after it, which would otherwise lie over it.
void PoolAnimations::startTrophy() {
    m_trophy.start();
    m_picWin->show();
    m_picWin->raise();
    m_timer13.start();
}

void PoolAnimations::buildChampionLines() {
    const struct {
        const char16_t* name;
        fontfaces::Face face;
        double points;
        bool italic;
        quint32 colour;
        QRect place;
    } lines[] = {
        {u"lblWinTour", fontfaces::Face::MSSansSerif, 18, true, 0x0080C0FF,
         twips::rect(1320, 195, 4560, 435)},
        {u"Label5", fontfaces::Face::Tahoma, 36, true, 0x00808000,
         twips::rect(1320, 780, 4560, 870)},
        {u"lblCalcWinner", fontfaces::Face::MSSansSerif, 8.25, false, 0x0080C0FF,
         twips::rect(1320, 1860, 4560, 315)},
    };
    // The loop runs over m_lines, so the table above needs a row for each of its three entries.
    // The row order is fixed by showChampion, which writes the tournament name to 0, the champion
    // to 1 and the Calcutta line to 2.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto& l = lines[i];
        QFont design = fontfaces::font(l.face, l.points, true);
        design.setItalic(l.italic);
        auto* label = new FitLabel(design, m_picWin);
        label->setObjectName(QString::fromUtf16(l.name));
        label->setGeometry(l.place);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // names are never markup
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, vbcolour::toQColor(l.colour));
        label->setPalette(pal);
        m_lines[i] = label;
    }
}

// The texts and the position are set before startTrophy shows the panel, so a hidden panel does
// not appear first with old contents or in its old place.
void PoolAnimations::showChampion(const FrameState::Champion& panel) {
    m_lines[0]->setText(panel.tourName);
    m_lines[1]->setText(panel.champion);
    m_lines[2]->setText(panel.calcWinner);
    moveChampion(panel);
    startTrophy();
}

// The position is in twips, relative to the chart picture.
void PoolAnimations::moveChampion(const FrameState::Champion& panel) {
    m_picWin->move(twips::point(panel.left, panel.top));
}

void PoolAnimations::stopTrophy() {
    m_trophy.stop();
    m_timer13.stop();
    m_picWin->hide();
}

// This handler has no end condition, unlike those of the ball and the message; the cup turns until
// stopTrophy stops the timer.
void PoolAnimations::Timer13_Timer() {
    showTrophy(m_trophy.tick());
}

// debugArmed is a copy of the gesture's state for code outside this class, so it is written after
// every change of m_gesture. Another double click restarts the time window.
void PoolAnimations::Label6_DblClick() {
    m_gesture.arm();
    ctx().app.debugArmed = m_gesture.armed();
    m_timer11.start();
}

// Timer11 repeats by nature and is stopped at its first timeout, which makes one double click give
// one window. The tick comes before the copy, so debugArmed receives the state after the window
// has run out.
void PoolAnimations::Timer11_Timer() {
    m_gesture.tick();
    m_timer11.stop();
    ctx().app.debugArmed = m_gesture.armed();
}

// Null and already registered controls are ignored. This lets wireInfoBoxes run repeatedly, and a
// control keeps the text function it was given first.
void PoolAnimations::addInfoBox(QWidget* control, std::function<QString()> text) {
    if (!control || m_infoBoxes.contains(control)) return;
    m_infoBoxes.insert(control, std::move(text));
    control->installEventFilter(this);
}

void PoolAnimations::wireInfoBoxes() {
    addInfoBox(m_picSprite, [] { return info::autoSaveBall(ctx().mytour.closed()); });
    if (TournamentPanel* panel = m_pool.tournamentPanel())
        addInfoBox(panel->lblMess(), info::statusLine);
    addInfoBox(m_pool.Picture2(), info::messageBoard);
    addInfoBox(m_pool.Picture1(), info::figuresBoard);
    if (StatusBoardPanel* board = m_pool.statusBoard())
        for (int i = 0; i <= 5; ++i) addInfoBox(board->lblStatus(i), info::statusBoard);
    if (SimulatorPanel* sim = m_pool.PicSim())
        for (int i : {2, 3}) addInfoBox(sim->imaHelp(i), [i] { return info::helpIcon(i); });
    if (PlayerInfoPanel* panel = m_pool.picInfo())
        addInfoBox(panel->imaHelp(), [] { return info::helpIcon(0); });
    if (TablesPanel* tables = m_pool.tablesPanel()) {
        addInfoBox(tables->imaHelp(), [] { return info::helpIcon(1); });
        for (int t = 0; t <= 31; ++t) {
            // t is captured by value, so each label asks for its own table, and the race is read
            // at the click rather than at the wiring.
            addInfoBox(tables->lblOF(t), [t] { return info::tableRace(ctx().play.tables.race(t)); });
            addInfoBox(tables->lblTimer(t), info::tableClock);
        }
    }
}

bool PoolAnimations::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picWin) {
        // The cast holds only for mouse events, so this is called just from the mouse cases below.
        // The result is relative to the panel and in twips.
        const auto at = [event] {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            return QPoint(twips::fromPx(p.x()), twips::fromPx(p.y()));
        };
        switch (event->type()) {
        case QEvent::MouseButtonPress: play::winnerPanelPressed(at().x(), at().y()); return true;
        // Without mouse tracking, which is not switched on here, Qt sends moves only while a
        // button is held, so these are drags.
        case QEvent::MouseMove: play::winnerPanelDragged(at().x(), at().y()); return true;
        case QEvent::MouseButtonRelease: play::winnerPanelReleased(); return true;
        default: break;
        }
    }
    if (watched == m_label6 && event->type() == QEvent::MouseButtonDblClick) {
        Label6_DblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 10; ++i)
            if (watched == m_imaDebug[size_t(i)]) {
                webdiag::imaDebug_DblClick(i);
                return true;
            }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto box = m_infoBoxes.constFind(watched);
        if (box != m_infoBoxes.cend()) {
            // The text is made at the click. If it is empty no box opens, and the release may
            // travel on to a parent with a box of its own. If a box did open and some ancestor is
            // registered too, true is returned to swallow the release. Without such an ancestor
            // the control handles the release as usual.
            const QString text = (*box)();
            if (!text.isEmpty()) info::show(text);
            // One click, one box: the board a label lies on does not explain itself as well.
            for (QObject* p = watched->parent(); p; p = p->parent())
                if (m_infoBoxes.contains(p)) return !text.isEmpty();
        }
    }
    return QObject::eventFilter(watched, event);
}
