/*
 * Lays out the simulator's controls and keeps them in step with SimulatorModel. User actions go to
 * procedures in play, except the players list, which writes its index straight to the model; the
 * model's signals then bring the new state back through the show methods. showButtons and
 * showLists raise m_showing while they write, so that the list handlers do not take a selection
 * made by code for the user's choice. The constructor leaves the three lists empty, and fillLists
 * has to run before they offer anything. Mouse events on the panel are passed on as well, and a
 * new position comes back as panelMoved.
 */
#include "play/ui/SimulatorPanel.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/WidgetColour.h"
#include "play/SimulationRun.h"
#include "play/Simulator.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr quint32 White = 0x00FFFFFF;

// Returns the widget with its own type, so one expression can create, name, place and store it.
// The place is in twips, relative to the parent.
template <class W>
W* place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}

// A race box: its whole text selected on click and focus; every key released hands the text to
// the simulator.
class RaceBox : public QLineEdit {
public:
    RaceBox(int index, QWidget* parent)
        : QLineEdit(parent)
        , m_index(index) {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // The click that brings the focus is handled after this event and sets the cursor, which
        // would undo a selection made now. The zero timer selects once that press is done; being
        // tied to the box, it is dropped if the box is destroyed first.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        // Runs after the base class has finished with the mouse, so a part selected by dragging is
        // widened to the whole text too.
        selectAll();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QLineEdit::keyReleaseEvent(e);
        // A held key sends repeated releases; only the real one is reported, with the text as it
        // then stands. Keys that change nothing report too: a Tab pressed in one box is released
        // in the next, which then hands over its unchanged text.
        if (!e->isAutoRepeat()) play::raceTyped(m_index, text());
    }

private:
    int m_index;
};
} // namespace

SimulatorPanel::SimulatorPanel(QWidget* parent)
    : QWidget(parent) {
    SimulatorModel& model = ctx().play.sim;
    setObjectName(QStringLiteral("PicSim"));
    // The model owns the position. It is read once here and followed afterwards through
    // panelMoved, while the size stays fixed.
    setGeometry(QRect(model.panelPos(), twips::size(2730, 6450)));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0x00000000);
    setColour(this, QPalette::WindowText, White);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    build();
    hide();

    // The panel shares its parent with other widgets, so it is raised at each opening to lie above
    // them.
    connect(&model, &SimulatorModel::openChanged, this, [this](bool open) {
        setVisible(open);
        if (open) raise();
    });
    connect(&model, &SimulatorModel::listChanged, this, &SimulatorPanel::showLists);
    connect(&model, &SimulatorModel::buttonsChanged, this, &SimulatorPanel::showButtons);
    connect(&model, &SimulatorModel::clockChanged, this, &SimulatorPanel::showClock);
    connect(&model, &SimulatorModel::raceChanged, this, &SimulatorPanel::showRace);
    connect(&model, &SimulatorModel::panelMoved, this, [this](QPoint p) { move(p); });
    // Brings in the state the model had before the connections were made. The selections are left
    // to fillLists, as the lists have no entries yet.
    showButtons();
    showClock();
}

// Qt's tab order follows the order in which the controls are created, so moving a block here also
// changes the keyboard's path through the panel.
void SimulatorPanel::build() {
    m_optSim = new OptionGroup(this);
    // Gives the group the same flag that the list handlers test, for the selection showButtons
    // makes.
    m_optSim->setGuard([this] { return m_showing; });
    for (int i = 0; i <= 1; ++i) {
        auto* o = place(new QRadioButton(i == 0 ? u"Single"_qs : u"Double"_qs, this),
                        QStringLiteral("OptSim%1").arg(i), i == 0 ? 375 : 1335, 975, 1020, 195);
        setColour(o, QPalette::WindowText, White);
        m_optSim->add(o);
    }
    connect(m_optSim, &OptionGroup::click, this, [](int i) { play::chooseSimulatedType(i); });

    m_cmbSim = place(new ListCombo(this), QStringLiteral("cmbSim"), 765, 1335, 1125, 315);
    m_cmdSimAssign = place(new QPushButton(u"Assign"_qs, this), QStringLiteral("cmdSimAssign"),
                           360, 1815, 975, 300);
    m_command3 =
        place(new QPushButton(u"Reset"_qs, this), QStringLiteral("Command3"), 1410, 1815, 960, 300);
    // Wider at the left than laid out, so that "100 minutes per game" shows whole.
    m_cmbTimeB = place(new ListCombo(this), QStringLiteral("cmbTimeB"), 195, 2325, 1905, 315);
    m_cmbTable = place(new ListCombo(this), QStringLiteral("cmbTable"), 360, 2655, 1740, 315);
    for (ListCombo* box : {m_cmbSim, m_cmbTimeB, m_cmbTable}) box->setNarrowArrow();
    for (int i : {2, 3}) {
        m_imaHelp(i) = kit::helpLabel(this, QStringLiteral("imaHelp%1").arg(i),
                                      twips::rect(2130, i == 2 ? 2340 : 2685, 300, 285));
    }

    // The index is not the order on screen: Result, Auto and Step stand left to right as 1, 0 and
    // 2. The same number selects the run in startRun and the flag in runEnabled.
    struct Button {
        int index, left, width;
        const char16_t* caption;
    };
    for (const Button& b : {Button{1, 375, 645, u"Result"}, Button{0, 1065, 645, u"Auto"},
                            Button{2, 1755, 615, u"Step"}}) {
        m_cmdFake(b.index) =
            place(new QPushButton(QString::fromUtf16(b.caption), this),
                  QStringLiteral("cmdFake%1").arg(b.index), b.left, 3135, b.width, 300);
        // The index is copied into the handler: b refers to a temporary list that is gone after
        // the loop, long before a click.
        connect(m_cmdFake(b.index), &QPushButton::clicked, this,
                [i = b.index] { play::startRun(i); });
    }
    m_cmdSTP =
        place(new QPushButton(u"Stp"_qs, this), QStringLiteral("cmdSTP"), 1755, 3495, 615, 300);
    // The fixed captions are not kept in members; as children of the panel they are deleted with
    // it.
    place(new QLabel(u"Time required"_qs, this), QStringLiteral("Label3_3"), 405, 3555, 1155, 240);
    m_label2 = place(new QLabel(this), QStringLiteral("Label2"), 435, 3825, 1140, 315);
    m_label2->setAlignment(Qt::AlignCenter);
    place(new QLabel(u"Race"_qs, this), QStringLiteral("Label3_4"), 1950, 3915, 435, 195);

    const QString legend[] = {u"32th of final"_qs, u"16th of final"_qs, u"8th of final"_qs,
                              u"4th of final"_qs,  u"Semi final"_qs,    u"Final"_qs};
    // A box starts 15 twips above its legend and is 15 taller, so both end level. The last row
    // ends at 4200 + 1200 + 225 = 5625, clear of the buttons at 5730.
    for (int i = 0; i <= 5; ++i) {
        m_lblDef(i) = place(new QLabel(legend[i], this), QStringLiteral("lblDef%1").arg(i), 390,
                            4200 + 240 * i, 1605, 225);
        // A label paints no background by default; with this, each legend can carry a colour of
        // its own behind the black text.
        m_lblDef(i)->setAutoFillBackground(true);
        setColour(m_lblDef(i), QPalette::WindowText, 0x00000000);
        m_txtOF(i) = place(new RaceBox(i, this), QStringLiteral("txtOF%1").arg(i), 1995,
                           4185 + 240 * i, 345, 240);
    }
    m_cmdDef = place(new QPushButton(u"Show races"_qs, this), QStringLiteral("cmdDef"), 390, 5730,
                     1185, 300);
    m_command4 =
        place(new QPushButton(u"Close"_qs, this), QStringLiteral("Command4"), 1620, 5730, 750, 300);

    // cmbSim has no click handler: the simulator reads it when players are placed.
    connect(m_cmbSim, &ListCombo::click, this, [this] {
        if (!m_showing) ctx().play.sim.setPlayersIndex(m_cmbSim->listIndex());
    });
    connect(m_cmbTimeB, &ListCombo::click, this, [this] {
        if (!m_showing) play::chooseSimulatedMinutes(m_cmbTimeB->listIndex());
    });
    connect(m_cmbTable, &ListCombo::click, this, [this] {
        if (!m_showing) play::chooseOpenTables(m_cmbTable->listIndex());
    });
    connect(m_cmdSimAssign, &QPushButton::clicked, this, [] { play::assignSimulatedPlayers(); });
    connect(m_command3, &QPushButton::clicked, this, [] { play::resetSimulation(); });
    connect(m_command4, &QPushButton::clicked, this, [] { play::closeSimulator(); });
    connect(m_cmdSTP, &QPushButton::clicked, this, [] { play::stepRun(); });
    connect(m_cmdDef, &QPushButton::clicked, this, [] { play::showRacesClicked(); });
}

// Each list gets its entries before the model's index is set, since an index can select only an
// entry that exists.
void SimulatorPanel::fillLists() {
    SimulatorModel& model = ctx().play.sim;
    m_showing = true;
    m_cmbSim->clear();
    for (const QString& e : SimulatorModel::playerEntries()) m_cmbSim->addEntry(e);
    model.setPlayersIndex(14); // 16 players
    m_cmbTimeB->clear();
    for (const QString& e : SimulatorModel::minuteEntries()) m_cmbTimeB->addEntry(e);
    // The chosen entry and the minutes are held in two places. Index 2 stands for 15 minutes, so
    // this line and the next must change together.
    model.setMinutesIndex(2);
    ctx().mytour.GameMinutes = 15;
    m_cmbTable->clear();
    for (const QString& e : SimulatorModel::tableEntries()) m_cmbTable->addEntry(e);
    model.setTablesIndex(0);
    for (int i = 0; i <= 2; ++i) model.setRunEnabled(i, false);
    model.setStepEnabled(false);
    m_showing = false;
    // Called outright, so the refilled lists get their selections even if a setter found its value
    // unchanged and gave no signal.
    showLists();
    showButtons();
}

// Copies the whole state on each call, whichever flag changed. The players list has a flag of its
// own, while the tables and minutes lists share one.
void SimulatorPanel::showButtons() {
    const SimulatorModel& model = ctx().play.sim;
    m_showing = true;
    m_optSim->setSelected(model.simulatedType());
    m_optSim->setEnabled(model.typeEnabled());
    m_cmbSim->setEnabled(model.playerCountEnabled());
    m_cmdSimAssign->setEnabled(model.assignEnabled());
    for (int i = 0; i <= 2; ++i) m_cmdFake(i)->setEnabled(model.runEnabled(i));
    m_cmdSTP->setEnabled(model.stepEnabled());
    m_cmdDef->setEnabled(model.showRacesEnabled());
    m_cmbTable->setEnabled(model.listsEnabled());
    m_cmbTimeB->setEnabled(model.listsEnabled());
    m_showing = false;
}

// Relies on the entries being there already: it sets selections and adds nothing.
void SimulatorPanel::showLists() {
    const SimulatorModel& model = ctx().play.sim;
    m_showing = true;
    m_cmbSim->setListIndex(model.playersIndex());
    m_cmbTimeB->setListIndex(model.minutesIndex());
    m_cmbTable->setListIndex(model.tablesIndex());
    m_showing = false;
}

// Colour, text and size all come from the model; the font is built anew each time because the size
// can change between calls.
void SimulatorPanel::showClock() {
    const SimulatorModel& model = ctx().play.sim;
    setColour(m_label2, QPalette::WindowText, model.clockColour());
    // A long run's clock, large at its end, is condensed to show whole in its place.
    fitted::show(m_label2, model.clockText(),
                 fontfaces::font(fontfaces::Face::MSSansSerif, model.clockSize()));
}

void SimulatorPanel::showRace(int i, bool select) {
    QLineEdit* box = m_txtOF(i);
    const QString& text = ctx().play.sim.raceText(i);
    // Typing in a box can come back here through the model. Leaving equal text alone keeps the
    // user's cursor where it was, as setText would move it to the end.
    if (box->text() != text) box->setText(text);
    // With the whole text selected, the next character typed replaces it.
    if (select) box->selectAll();
}

// The base handler is not called, so the press stays accepted and does not go on to the widget
// beneath. The point is in pixels from the panel's own corner, not the chart's.
void SimulatorPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    play::simulatorPanelPressed(at.x(), at.y());
}

// Without mouse tracking, moves arrive only while a button is held. The point is relative to a
// panel that itself moves: pressed at x 40 and dragged to 50, the pointer reads 40 again once the
// panel has gone 10 to the right.
void SimulatorPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    play::simulatorPanelDragged(at.x(), at.y());
}

// Neither this nor the press looks at which button it was, so a release of any button is passed
// on.
void SimulatorPanel::mouseReleaseEvent(QMouseEvent*) {
    play::simulatorPanelReleased();
}
