#include "play/ui/TablesPanel.h"

#include "chart/ChartGeometry.h"
#include "chart/RackDrag.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/WidgetColour.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/ResourcePictures.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Tables.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

using namespace chartgeo;
using fontfaces::Face;

namespace {
// The minutes list of a closed tournament does not open.
class MinutesList : public ListCombo {
public:
    using ListCombo::ListCombo;
    void showPopup() override {
        if (play::minutesListOpening()) ListCombo::showPopup();
    }
};

constexpr quint32 NumberOn = 0x00C0C000;
constexpr quint32 NumberOff = 0x00808080;
constexpr quint32 ClockGreen = 0x0000C000;
constexpr quint32 ClockLate = 0x0000FFFF;
constexpr int ClosedTable = 101;
constexpr int OpenTable = 102;


// Where `place`, in table t's own twips, lies on the panel.
QRect onPanel(int t, const QRect& place) {
    return twips::rect(tablePlace(t).x() + place.x(), tablePlace(t).y() + place.y(), place.width(),
                       place.height());
}

QLabel* label(QWidget* parent, int t, const QRect& place, const QFont& font, const QString& name) {
    QLabel* l = kit::label(parent, name + QString::number(t), QString(), onPanel(t, place));
    l->setFont(font);
    return l;
}
} // namespace

TablesPanel::TablesPanel(ResourcePictures& pictures, QWidget* parent)
    : QWidget(parent)
    , m_pictures(pictures)
    , m_numberFont(fontfaces::font(Face::Tahoma, 8.25, true)) {
    setObjectName(QStringLiteral("CapTable"));
    setGeometry(twips::rect(0, 1065, 3840, 7755));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0x00000000);

    // The tables' pictures and numbers are painted by the panel; the labels that change
    // during play are widgets over them.
    const QFont race = fontfaces::font(Face::SmallFonts, 6.75);
    const QFont clock = fontfaces::font(Face::Terminal, 6, true);
    const QFont player = fontfaces::font(Face::MSSerif, 6.75, true);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, vbcolour::toQColor(0x00FFFFFF));
    for (int t = 0; t < TableCount; ++t) {
        Table& tb = m_tables(t);
        tb.place = twips::rect(tablePlace(t).x(), tablePlace(t).y(), TableWidth, TableHeight);
        tb.numberPlace = onPanel(t, table::TabNum);
        tb.number = vbcolour::toQColor(NumberOff);
        tb.lblOF = label(this, t, table::raceBox, race, QStringLiteral("lblOF"));
        tb.lblOF->setPalette(white);

        tb.lblTimer = label(this, t, table::clockBox, clock, QStringLiteral("lblTimer"));
        tb.lblTimer->setText(QStringLiteral("00:00"));
        tb.lblTimer->setAlignment(Qt::AlignCenter);
        tb.lblTimer->setAutoFillBackground(true);
        setColour(tb.lblTimer, QPalette::Window, 0x00000000);
        setColour(tb.lblTimer, QPalette::WindowText, ClockGreen);

        tb.lblP1 = label(this, t, table::player1Box, player, QStringLiteral("lblP1"));
        tb.lblP2 = label(this, t, table::player2Box, player, QStringLiteral("lblP2"));
        tb.lblP1->setAlignment(Qt::AlignCenter);
        tb.lblP2->setAlignment(Qt::AlignCenter);
    }
    // Racks (and players, by mistake) dragged off the chart are dropped on the tables.
    setAcceptDrops(true);

    m_cmbTimeA = new MinutesList(this);
    m_cmbTimeA->setObjectName(QStringLiteral("cmbTimeA"));
    m_cmbTimeA->setFont(fontfaces::font(Face::MSSansSerif, 8.25));
    m_cmbTimeA->setNarrowArrow(); // "100 min." whole in the laid-out width
    m_cmbTimeA->setGeometry(twips::rect(minutesListPlace.x(), minutesListPlace.y(), minutesListPlace.width(),
                                        minutesListPlace.height()));
    connect(m_cmbTimeA, &ListCombo::click, this, &TablesPanel::cmbTimeA_Click);
    // Its caption above it, and beside the caption the help icon that explains the clocks.
    m_gameTime = new QLabel(QStringLiteral("Game time"), this);
    m_gameTime->setObjectName(QStringLiteral("lblGameTime"));
    m_gameTime->setGeometry(twips::rect(minutesListPlace.x(), 7080, 840, 225));
    m_gameTime->setFont(fontfaces::font(Face::MSSansSerif, 8.25));
    setColour(m_gameTime, QPalette::WindowText, NumberOn);
    m_imaHelp = kit::helpLabel(this, QStringLiteral("imaHelp1"),
                               twips::rect(minutesListPlace.x() + 840, 7050, 300, 285));
    connect(&ctx().play.tables, &TableModel::minutesListChanged, this, &TablesPanel::showMinutes);

    connect(&ctx().play.tables, &TableModel::tableChanged, this,
            [this](int t) { guard(QStringLiteral("TableOn"), [&] { showSwitch(t); }); });
    connect(&ctx().play.tables, &TableModel::matchChanged, this, &TablesPanel::showMatch);

    // Match play takes the table's clicks and what is dropped on it. A drop is the drag this
    // program started from its chart, or nothing.
    connect(this, &TablesPanel::tableClicked, this, [](int table) { play::tableClicked(table - 1); });
    connect(this, &TablesPanel::rackDropped, this, [](int rack, int table) {
        if (rack == ctx().play.DragRack) play::droppedOnTable(table - 1, Dragged::Rack);
    });
    connect(this, &TablesPanel::playerDropped, this, [](int position, int table) {
        if (position == ctx().play.SwapFromPos) play::droppedOnTable(table - 1, Dragged::Player);
    });

    // The table clocks show minutes; a tick every 10 seconds keeps them current.
    m_timer5 = new QTimer(this);
    m_timer5->setObjectName(QStringLiteral("Timer5"));
    m_timer5->setInterval(10000);
    connect(m_timer5, &QTimer::timeout, this, [] { play::clockTick(); });
    m_timer5->start();
}

void TablesPanel::setPicture(int t, int id) {
    Table& tb = m_tables(t);
    tb.image = m_pictures.picture(id);
    tb.picture = id;
    update(tb.place);
}

void TablesPanel::setNumberColour(int t, quint32 colour) {
    Table& tb = m_tables(t);
    const QColor c = vbcolour::toQColor(colour);
    if (tb.number == c) return;
    tb.number = c;
    update(tb.numberPlace);
}

void TablesPanel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setFont(m_numberFont);
    for (int t = 0; t < TableCount; ++t) {
        const Table& tb = m_tables(t);
        if (!tb.place.intersects(event->rect())) continue;
        if (!tb.image.isNull()) p.drawPixmap(tb.place.topLeft(), tb.image);
        p.setPen(tb.number);
        p.drawText(tb.numberPlace, Qt::AlignLeft | Qt::AlignVCenter, QString::number(t + 1));
    }
}

bool TablesPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int t = 0; t < TableCount; ++t) {
            const Table& tb = m_tables(t);
            if (!tb.numberTip.isEmpty() && tb.numberPlace.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), tb.numberTip, this, tb.numberPlace);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

int TablesPanel::tableAt(QPoint at) const {
    // A row's pictures overlap the row above by a pixel; the later table is painted on top.
    for (int t = TableCount - 1; t >= 0; --t) {
        const Table& tb = m_tables(t);
        if (tb.place.contains(at) || tb.numberPlace.contains(at)) return t + 1;
    }
    return 0;
}

namespace {
// What the chart's drags carry: a rack, or a starting player being moved for a swap.
bool fromTheChart(const QMimeData* data) {
    return rackdrag::rack(data) != 0 || playerdrag::position(data) != 0;
}
} // namespace

// A rack of ours is welcome over a table, and only there; so is a player, whom match play
// then refuses with its reason.
bool TablesPanel::acceptsDrop(const QMimeData* data, QPoint at) const {
    return fromTheChart(data) && tableAt(at) != 0;
}

void TablesPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Taken in anywhere on the panel, so moving on to a table is followed.
    if (fromTheChart(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TablesPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsDrop(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TablesPanel::dropEvent(QDropEvent* event) {
    const QPoint at = event->position().toPoint();
    const QMimeData* data = event->mimeData();
    if (!acceptsDrop(data, at)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (const int p = playerdrag::position(data))
        emit playerDropped(p, tableAt(at));
    else
        emit rackDropped(rackdrag::rack(data), tableAt(at));
}

void TablesPanel::showIdle() {
    const QString tag = QStringLiteral("PoolLoad");
    for (int t = 0; t < TableCount; ++t) {
        Table& tb = m_tables(t);
        // A missing picture leaves the table without one; the rest is set all the same.
        guard(tag, [&] { setPicture(t, ClosedTable); });
        tb.numberTip = QStringLiteral("Table number");
        setNumberColour(t, NumberOff);
        for (QLabel* p : {tb.lblP1, tb.lblP2}) {
            setColour(p, QPalette::WindowText, 0x00000000);
            p->hide();
        }
        tb.lblTimer->setToolTip(QStringLiteral("Time allowed: N/A"));
        tb.lblTimer->hide();
    }
}

void TablesPanel::showSwitch(int t) {
    const bool on = ctx().play.tables.isOn(t);
    setNumberColour(t, on ? NumberOn : NumberOff);
    setPicture(t, on ? OpenTable : ClosedTable);
}

void TablesPanel::showMatch(int t) {
    const TableModel& m = ctx().play.tables;
    const Table& tb = m_tables(t);
    tb.lblP1->setText(m.player1(t));
    tb.lblP2->setText(m.player2(t));
    tb.lblP1->setVisible(m.playersShown(t));
    tb.lblP2->setVisible(m.playersShown(t));
    tb.lblOF->setText(m.raceText(t));
    tb.lblTimer->setText(m.clockText(t));
    tb.lblTimer->setToolTip(m.clockTip(t));
    setColour(tb.lblTimer, QPalette::WindowText, m.overdue(t) ? ClockLate : ClockGreen);
    tb.lblTimer->setVisible(m.clockShown(t));
}

void TablesPanel::showMinutes() {
    const TableModel& m = ctx().play.tables;
    QStringList shown;
    for (int i = 0; i < m_cmbTimeA->count(); ++i) shown << m_cmbTimeA->itemText(i);
    if (shown != m.minuteEntries()) {
        m_cmbTimeA->clear();
        for (const QString& e : m.minuteEntries()) m_cmbTimeA->addEntry(e);
    }
    // Selecting by code runs the list's click, as the user's choice does.
    m_cmbTimeA->setListIndex(m.minuteIndex());
}

void TablesPanel::cmbTimeA_Click() {
    const int index = m_cmbTimeA->listIndex();
    if (!play::chooseMinutesPerGame(index)) return;
    emit minutesChanged(index);
    if (window()->isVisible()) emit guardFocusRequested();
}

void TablesPanel::mousePressEvent(QMouseEvent* event) {
    // The labels over a table have clicks of their own.
    const QPoint at = event->position().toPoint();
    if (QWidget* child = childAt(at)) {
        for (int t = 0; t < TableModel::Count; ++t) {
            const Table& tb = m_tables(t);
            if (child != tb.lblP1 && child != tb.lblP2) continue;
            const Qt::MouseButton b = event->button();
            if (b == Qt::LeftButton || b == Qt::RightButton)
                play::tablePlayerPressed(t, child == tb.lblP1 ? 1 : 2,
                               b == Qt::LeftButton ? PopButton::Left : PopButton::Right);
            return;
        }
    }
    m_pressedTable = event->button() == Qt::LeftButton && !childAt(at) ? tableAt(at) : 0;
    QWidget::mousePressEvent(event);
}

void TablesPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click: the left button went down and came up on the same table.
    const int pressed = std::exchange(m_pressedTable, 0);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && pressed != 0 && !childAt(at) && tableAt(at) == pressed)
        emit tableClicked(pressed);
    QWidget::mouseReleaseEvent(event);
}
