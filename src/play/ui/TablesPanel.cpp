#include "play/ui/TablesPanel.h"

#include "app/AppContext.h"
#include "app/Sounds.h"
#include "app/Windows.h"
#include "chart/ChartGeometry.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"

#include <QLabel>
#include <QTimer>

using namespace chartgeo;
using fontfaces::Face;

namespace {
constexpr quint32 NumberOn = 0x00C0C000;
constexpr quint32 NumberOff = 0x00808080;
constexpr quint32 ClockGreen = 0x0000C000;
constexpr quint32 ClockLate = 0x0000FFFF;
constexpr int ClosedTable = 101;
constexpr int OpenTable = 102;

void setColour(QWidget* w, QPalette::ColorRole role, quint32 colour) {
    QPalette pal = w->palette();
    pal.setColor(role, vbcolour::toQColor(colour));
    w->setPalette(pal);
}

QLabel* label(QWidget* parent, const QRect& place, const QFont& font, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(twips::rect(place.x(), place.y(), place.width(), place.height()));
    l->setFont(font);
    return l;
}
} // namespace

TablesPanel::TablesPanel(ResourcePictures& pictures, QWidget* parent)
    : QWidget(parent)
    , m_pictures(pictures) {
    setObjectName(QStringLiteral("CapTable"));
    setGeometry(twips::rect(0, 1065, 3840, 7755));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0x00000000);

    for (int t = 0; t < TableCount; ++t) {
        Table& tb = m_tables(t);
        const QString n = QString::number(t);
        tb.picTable = new QLabel(this);
        tb.picTable->setObjectName(QStringLiteral("picTable") + n);
        tb.picTable->setGeometry(
            twips::rect(tablePlace(t).x(), tablePlace(t).y(), TableWidth, TableHeight));
        tb.picTable->setAutoFillBackground(true);
        tb.picTable->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(tb.picTable, QPalette::Window, 0x00000000);

        tb.TabNum = label(tb.picTable, table::TabNum, fontfaces::font(Face::Tahoma, 8.25, true),
                          QStringLiteral("TabNum") + n);
        tb.TabNum->setText(QString::number(t + 1));
        setColour(tb.TabNum, QPalette::WindowText, NumberOff);

        tb.lblOF = label(tb.picTable, table::lblOF, fontfaces::font(Face::SmallFonts, 6.75),
                         QStringLiteral("lblOF") + n);
        setColour(tb.lblOF, QPalette::WindowText, 0x00FFFFFF);
    }

    m_cmbTimeA = new ListCombo(this);
    m_cmbTimeA->setObjectName(QStringLiteral("cmbTimeA"));
    m_cmbTimeA->setFont(fontfaces::font(Face::MSSansSerif, 8.25));
    m_cmbTimeA->setGeometry(twips::rect(cmbTimeAPlace.x(), cmbTimeAPlace.y(), cmbTimeAPlace.width(),
                                        cmbTimeAPlace.height()));
    connect(m_cmbTimeA, &ListCombo::click, this, &TablesPanel::cmbTimeA_Click);

    connect(&ctx().tables, &TableModel::tableChanged, this,
            [this](int t) { guard(QStringLiteral("TableOn"), [&] { showSwitch(t); }); });
    connect(&ctx().tables, &TableModel::matchChanged, this,
            [this](int t) { guard(QStringLiteral("TableTime"), [&] { showMatch(t); }); });

    // The table clocks show minutes; a tick every 10 seconds keeps them current.
    m_timer5 = new QTimer(this);
    m_timer5->setObjectName(QStringLiteral("Timer5"));
    m_timer5->setInterval(10000);
    connect(m_timer5, &QTimer::timeout, this, &TablesPanel::Timer5_Timer);
    m_timer5->start();
}

void TablesPanel::setPicture(int t, int id) {
    Table& tb = m_tables(t);
    tb.picTable->setPixmap(m_pictures.picture(id));
    tb.picture = id;
}

// The clock and the players of a table are made when first needed: a table shows them only
// while it holds a match, and 96 labels fewer make the window's start quicker.
QLabel* TablesPanel::lblTimer(int t) {
    Table& tb = m_tables(t);
    if (!tb.lblTimer) {
        QLabel* l = label(tb.picTable, table::lblTimer, fontfaces::font(Face::Terminal, 6, true),
                          QStringLiteral("lblTimer%1").arg(t));
        l->setText(QStringLiteral("00:00"));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        setColour(l, QPalette::Window, 0x00000000);
        setColour(l, QPalette::WindowText, ClockGreen);
        tb.lblTimer = l;
        idleTimer(tb);
        if (tb.matchShown) showClock(t);
        emit labelMade(l);
    }
    return tb.lblTimer;
}

QLabel* TablesPanel::lblP1(int t) {
    makePlayers(t);
    return m_tables(t).lblP1;
}

QLabel* TablesPanel::lblP2(int t) {
    makePlayers(t);
    return m_tables(t).lblP2;
}

void TablesPanel::makePlayers(int t) {
    Table& tb = m_tables(t);
    if (tb.lblP1) return;
    const QFont player = fontfaces::font(Face::MSSerif, 6.75, true);
    const QString n = QString::number(t);
    tb.lblP1 = label(tb.picTable, table::lblP1, player, QStringLiteral("lblP1") + n);
    tb.lblP2 = label(tb.picTable, table::lblP2, player, QStringLiteral("lblP2") + n);
    for (QLabel* p : {tb.lblP1, tb.lblP2}) p->setAlignment(Qt::AlignCenter);
    idlePlayers(tb);
    if (tb.matchShown) showPlayers(t);
}

void TablesPanel::idlePlayers(const Table& tb) {
    for (QLabel* p : {tb.lblP1, tb.lblP2}) {
        if (!p) continue;
        setColour(p, QPalette::WindowText, 0x00000000);
        p->hide();
    }
}

void TablesPanel::idleTimer(const Table& tb) {
    if (!tb.lblTimer) return;
    tb.lblTimer->setToolTip(QStringLiteral("Time allowed: N/A"));
    tb.lblTimer->hide();
}

void TablesPanel::showIdle() {
    const QString tag = QStringLiteral("PoolLoad");
    for (int t = 0; t < TableCount; ++t) {
        Table& tb = m_tables(t);
        tb.matchShown = false;
        guard(tag, [&] { setPicture(t, ClosedTable); });
        guard(tag, [&] {
            tb.TabNum->setToolTip(QStringLiteral("Table number"));
            setColour(tb.TabNum, QPalette::WindowText, NumberOff);
        });
        guard(tag, [&] { idlePlayers(tb); });
        guard(tag, [&] { idleTimer(tb); });
    }
}

void TablesPanel::showSwitch(int t) {
    const bool on = ctx().tables.isOn(t);
    setColour(m_tables(t).TabNum, QPalette::WindowText, on ? NumberOn : NumberOff);
    setPicture(t, on ? OpenTable : ClosedTable);
}

void TablesPanel::TableOn(int t, bool on) {
    const QString tag = QStringLiteral("TableOn");
    guard(tag, [&] {
        if (on)
            ctx().tables.setOn(t, true);
        else
            ctx().tables.switchOff(t);
    });
    guard(tag, [&] { ctx().windows->UpdateStatus(); });
}

void TablesPanel::TableTime(int t, bool start) {
    guard(QStringLiteral("TableTime"), [&] {
        if (start) throw RunError(5, QStringLiteral("Table clocks do not start here yet"));
        ctx().tables.idle(t);
    });
}

void TablesPanel::showMatch(int t) {
    const TableModel& m = ctx().tables;
    Table& tb = m_tables(t);
    tb.matchShown = true;
    tb.lblOF->setText(m.raceText(t));
    // Labels not made yet take the match when they are.
    if (tb.lblP1 || m.playersShown(t)) {
        makePlayers(t);
        showPlayers(t);
    }
    if (tb.lblTimer || m.clockShown(t)) {
        lblTimer(t);
        showClock(t);
    }
}

void TablesPanel::showPlayers(int t) {
    const TableModel& m = ctx().tables;
    const Table& tb = m_tables(t);
    tb.lblP1->setText(m.player1(t));
    tb.lblP2->setText(m.player2(t));
    tb.lblP1->setVisible(m.playersShown(t));
    tb.lblP2->setVisible(m.playersShown(t));
}

void TablesPanel::showClock(int t) {
    const TableModel& m = ctx().tables;
    QLabel* l = m_tables(t).lblTimer;
    l->setText(m.clockText(t));
    l->setToolTip(m.clockTip(t));
    setColour(l, QPalette::WindowText, m.overdue(t) ? ClockLate : ClockGreen);
    l->setVisible(m.clockShown(t));
}

void TablesPanel::Timer5_Timer() {
    guard(QStringLiteral("Timer5"), [&] {
        const QList<int> late = ctx().tables.tick(ctx().clock->seconds());
        for (int t : late) {
            Q_UNUSED(t)
            PlaySound(106);
        }
    });
}

void TablesPanel::cmbTimeA_Click() {
    guard(QStringLiteral("cmbTimeAC"), [&] {
        const int minutes = m_cmbTimeA->leadingNumber();
        if (ctx().loading || minutes == ctx().mytour.GameMinutes) return;
        ctx().mytour.GameMinutes = qint16(minutes);
        ctx().tables.reallow(minutes, ctx().clock->seconds());
        emit minutesChanged(m_cmbTimeA->listIndex());
    });
}
