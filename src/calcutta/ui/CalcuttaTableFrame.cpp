/*
 * Shows the Calcutta payout table and lets the user edit it, reload it or make it the hall's
 * default. Edits live in m_work, which load fills from the tournament and the grid and its editor
 * display; the tournament record changes only through storeInto. load must run before the table is
 * used, as it also fixes the elimination that later loads and stores go by. The Edit button
 * switches between viewing and editing, with the host doing the saving, the prize summary and the
 * focus changes.
 */
#include "calcutta/ui/CalcuttaTableFrame.h"

#include "context/AppContext.h"
#include "hall/ui/PayoutGridEditor.h"
#include "platform/FittedFont.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WidgetColour.h"
#include "records/HallCommands.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {
constexpr quint32 FrameBack = 0xC5BB9E;
constexpr quint32 CaptionColour = 0x800000;
constexpr quint32 EditingColour = 0xFF;
// The frame's caption starts this far in and must end clear of the right edge.
constexpr int TitleMargins = 12;

// Command5 moves the focus away once any mouse button is released on it, after its click.
class EditButton : public QPushButton {
public:
    EditButton(const QString& text, QWidget* parent, std::function<void()> released)
        : QPushButton(text, parent)
        , m_released(std::move(released)) {}

protected:
    // The base class runs first because it emits clicked: Command5_Click finishes before the focus
    // moves. The callback also runs for a release that made no click.
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPushButton::mouseReleaseEvent(e);
        m_released();
    }

private:
    std::function<void()> m_released;
};

// A button whose caption wraps onto a second line where one line is too wide for it.
QPushButton* wrappedButton(const QString& name, const QString& caption, const QRect& place,
                           QWidget* parent) {
    // QPushButton does not wrap its text, so a child label carries the caption. The button's own
    // text stays empty, hence the accessible name.
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(place);
    auto* l = new QLabel(caption, b);
    l->setObjectName(name + u"Caption"_qs);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    // Without this the label would take the mouse presses meant for the button beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    l->setGeometry(b->rect().adjusted(2, 2, -2, -2));
    // Hidden until showMode shows the four buttons for editing.
    b->hide();
    return b;
}
} // namespace

// Builds the grid editor first, because the Edit button sits inside the editor's check frame. The
// three load buttons differ only in the source they hand to loadFrom.
CalcuttaTableFrame::CalcuttaTableFrame(Host& host, QWidget* parent)
    : QGroupBox(parent)
    , m_host(host) {
    setObjectName(QStringLiteral("Frame1"));
    resize(twips::size(4035, 3045));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, FrameBack);

    PayoutGridLook look;
    look.resultCount = 5;
    look.checkLeft = 0;
    look.resultLeft = 660;
    look.boundBackspace = true;
    m_editor = new PayoutGridEditor(m_grid, this, look);
    m_editor->move(twips::point(120, 255));
    setColour(m_editor->PicGrid(), QPalette::ButtonText, CaptionColour);
    QWidget* fraCheck = m_editor->fraCheck();
    fraCheck->setAutoFillBackground(true);
    setColour(fraCheck, QPalette::Window, FrameBack);

    m_command5 = new EditButton(u"Edit"_qs, fraCheck, [this] { m_host.guardFocus(); });
    m_command5->setObjectName(u"Command5"_qs);
    m_command5->setGeometry(twips::rect(15, 15, 630, 195));
    QFont serif = fontfaces::font(fontfaces::Face::MSSerif, 6.75);
    serif.setBold(true);
    m_command5->setFont(serif);
    connect(m_command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    m_command7 =
        wrappedButton(u"Command7"_qs, u"Undo change"_qs, twips::rect(105, 2475, 990, 510), this);
    m_command2 = wrappedButton(u"Command2"_qs, u"Load MX default"_qs,
                               twips::rect(1110, 2475, 900, 510), this);
    m_command3 = wrappedButton(u"Command3"_qs, u"Load Hall default"_qs,
                               twips::rect(2025, 2475, 915, 510), this);
    m_command1 = wrappedButton(u"Command1"_qs, u"Set as new hall default"_qs,
                               twips::rect(2955, 2475, 990, 510), this);
    connect(m_command7, &QPushButton::clicked, this,
            [this] { loadFrom(calcutta::TableSource::Tournament); });
    connect(m_command2, &QPushButton::clicked, this,
            [this] { loadFrom(calcutta::TableSource::Builtin); });
    connect(m_command3, &QPushButton::clicked, this,
            [this] { loadFrom(calcutta::TableSource::Hall); });
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Comes last, as it touches the editor and all five buttons.
    showMode(false);
}

CalcuttaTableFrame::~CalcuttaTableFrame() = default;

void CalcuttaTableFrame::load() {
    AppContext& c = ctx();
    // Kept for the life of this load, so storing uses the row count and table kind the grid was
    // filled with.
    m_elimination = c.mytour.Elimination;
    guard(u"LoadTable"_qs, [&] {
        calcutta::loadWorkTable(m_work, calcutta::TableSource::Tournament, m_elimination, c.mytour,
                                c.myhall, c.records);
    });
    // LoadCommon, LoadTable and CheckPer over all columns.
    m_grid.showCalcutta(m_work, m_elimination);
    showMode(false);
}

bool CalcuttaTableFrame::TableBalanced() const {
    // The error marker and the result labels show exactly this.
    return m_grid.balanced();
}

bool CalcuttaTableFrame::editing() const {
    return m_editing;
}

// Writes whatever the working table holds without testing it; SaveCalcutta asks TableBalanced
// before calling this.
void CalcuttaTableFrame::storeInto(TourRecord& tour) const {
    calcutta::storeWorkTable(m_work, m_elimination, tour);
}

// Closes any open cell editor before the clicks are switched off, then gives back the competitor
// list that enterEditMode disabled.
void CalcuttaTableFrame::leaveEditMode() {
    m_editor->commitEditor();
    showMode(false);
    m_host.setCompetitorListEnabled(true);
}

// Sets all that depends on the mode in this frame: the flag, the grid's clicks, the Edit button's
// text, the title and its colour, and the four table buttons. The competitor list belongs to the
// host and is switched by enterEditMode and leaveEditMode instead.
void CalcuttaTableFrame::showMode(bool editing) {
    m_editing = editing;
    m_editor->setClicksEnabled(editing);
    m_command5->setText(editing ? u"Done"_qs : u"Edit"_qs);
    const QString title =
        editing ? u"EDITING Calcutta payout table"_qs : calcutta::tableCaption(ctx().mytour);
    setTitle(title);
    // A long tournament name narrows the caption's type rather than losing its end.
    const QFont face = fontfaces::font(fontfaces::Face::MSSansSerif, 8.25);
    setFont(fitted::font(face, title, QSize(width() - TitleMargins, QFontMetrics(face).height())));
    // The caption sits on the border line, in the mode's colour.
    const QString back = vbcolour::toQColor(FrameBack).name();
    setStyleSheet(
        u"QGroupBox#Frame1 { border: 1px solid #a0a0a0; margin-top: 6px; background: %1; }"
        u"QGroupBox#Frame1::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
        u" color: %2; background: %1; }"_qs.arg(
            back, vbcolour::toQColor(editing ? EditingColour : CaptionColour).name()));
    for (QPushButton* b : {m_command7, m_command2, m_command3, m_command1}) b->setVisible(editing);
}

// Brings a cell still being typed into the table, so that the balance test, the saving and the
// questions that follow work on what the user sees.
void CalcuttaTableFrame::commitPending() {
    m_host.guardFocus();
    m_editor->commitEditor();
}

// While editing, the button means Done: a save that is refused or fails returns early and leaves
// the table open for correction.
void CalcuttaTableFrame::Command5_Click() {
    commitPending();
    if (m_editing) {
        if (!m_host.saveTable()) return;
        // After the save, because the prizes are worked out from the tournament's own table and
        // not from m_work.
        m_host.showPrize();
        leaveEditMode();
        return;
    }
    enterEditMode();
}

// Editing starts only before the tournament does and once a pending wager is settled. The notice
// about registered wagers has just an OK button and does not stop it.
void CalcuttaTableFrame::enterEditMode() {
    AppContext& c = ctx();
    if (c.mytour.started()) {
        c.msgBox(u"Tournament started, no Calcutta modification allowed."_qs, Msg::OkOnly);
        return;
    }
    if (!m_host.settlePendingWager()) return;
    if (calcutta::wagersRegistered(c.mytour, c.players.registrationCount()))
        c.msgBox(u"There are wagers already registered.  Ensure that all are advised of any "
                 u"modification to the payout table."_qs,
                 Msg::OkOnly);
    // With the list disabled, the user cannot pick another competitor while the table is open.
    m_host.setCompetitorListEnabled(false);
    showMode(true);
}

// Replaces the hall's default for the current kind of elimination only; the default of the other
// kind stays. The balance is tested before the question, so the user is not asked to confirm a
// table that would be refused.
void CalcuttaTableFrame::Command1_Click() {
    commitPending();
    AppContext& c = ctx();
    if (!TableBalanced()) {
        c.msgBox(u"Cannot save an unbalanced table as New Hall default."_qs, Msg::OkOnly);
        return;
    }
    if (c.msgBox(u"Set new Hall default Calcutta table as per current table?"_qs, Msg::YesNo) !=
        Msg::Yes)
        return;
    calcutta::storeHallDefault(m_work, m_elimination, c.myhall);
    SaveHall(); // says so itself when the hall file cannot be written
}

// Shared by Undo and the two default buttons. The open cell is committed first, so its text cannot
// land later in the table just loaded; after a No it therefore stays in the working table.
void CalcuttaTableFrame::loadFrom(calcutta::TableSource source) {
    commitPending();
    AppContext& c = ctx();
    if (c.msgBox(calcutta::loadQuestion(source, c.mytour), Msg::YesNo) != Msg::Yes) return;
    guard(u"LoadTable"_qs, [&] {
        // Only the working table is replaced. The tournament keeps its stored table until the edit
        // is saved, which is why Undo can still bring it back after a default was loaded.
        calcutta::loadWorkTable(m_work, source, m_elimination, c.mytour, c.myhall, c.records);
    });
    // The table changed underneath the editor, so the cells have to be drawn again; the edit mode
    // stays on.
    m_editor->redraw();
}
