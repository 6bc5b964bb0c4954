/*
 * Edits the hall's payout table for one elimination kind at a time, together with the prize
 * percentage, and switches between the table and a payout simulation. m_elimOffset says which half
 * of the record's table is on screen; the grid, the simulation and the marks all depend on it. The
 * grid editor reports through markChanged whether the shown kind is unbalanced, and a marked kind
 * cannot be simulated. Changing the kind therefore needs a fixed order: end the simulation, commit
 * the open cell, change the offset, show the table.
 */
#include "hall/ui/HallPayoutPanel.h"

#include "context/AppContext.h"
#include "hall/PayoutSimulation.h"
#include "hall/TournamentDefaults.h"
#include "hall/ui/HallWindowLook.h"
#include "hall/ui/PayoutGridEditor.h"
#include "hall/ui/PayoutSimPanel.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "records/HallCommands.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using halllook::Back;
using halllook::RowHeight;

namespace {
constexpr quint32 MarkColour = 0x8080FF;
// Under the payout table (twips in the window).
constexpr int PrizeTop = 3780;
constexpr int SimTop = 4260;

// A place given in the window's twips, inside the panel.
constexpr halllook::PanelPlaces at{HallPayoutPanel::PlaceTwips};
} // namespace

// The build methods create the widgets that are connected here, so they run first. buildTable also
// comes before buildPrize, so the grid editor exists before the controls that act on it.
HallPayoutPanel::HallPayoutPanel(std::function<int(const QString&, int)> msg,
                                 std::function<void()> commitPending, QWidget* parent)
    : QWidget(parent)
    , m_msg(std::move(msg))
    , m_commitPending(std::move(commitPending)) {
    setObjectName(u"payoutSection"_qs);
    setGeometry(at.place());
    buildTable();
    buildPrize();
    m_tableHelp = halllook::helpIcon(this, 2, at(9360, 660));
    m_prizeHelp = halllook::helpIcon(this, 9, at(10035, PrizeTop + 75));
    connect(m_optSinDbl, &OptionGroup::click, this, &HallPayoutPanel::optSinDbl_Click);
}

void HallPayoutPanel::buildTable() {
    halllook::caption(this, u"Local payout table"_qs, at(6690, 690, 2400, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_optSinDbl = new OptionGroup(this);
    const QFont serif = fontfaces::font(fontfaces::Face::MSSerif, 8.25);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? u"Single elimination"_qs : u"Double elimination"_qs, this);
        o->setObjectName(u"optSinDbl%1"_qs.arg(i));
        // Wider than designed, and the reset button above them, so the texts show whole in this
        // platform's face.
        o->setGeometry(i == 0 ? at(6690, 960, 1680, 225) : at(8460, 960, 1740, 225));
        o->setFont(serif);
        o->setAutoFillBackground(true);
        setColour(o, QPalette::Window, Back);
        // The order of adding gives the index used throughout: 0 is single and 1 is double
        // elimination, the same as in m_marked.
        m_optSinDbl->add(o);
    }
    m_command5 = new QPushButton(u"Reset to Marovex default"_qs, this);
    m_command5->setObjectName(u"Command5"_qs);
    m_command5->setGeometry(at(9645, 645, 2040, 255));
    m_command5->setFont(serif);
    connect(m_command5, &QPushButton::clicked, this, [this] {
        m_commitPending();
        Command5_Click();
    });
    m_gridEditor = new PayoutGridEditor(m_grid, this);
    m_gridEditor->move(at(6645, 1230));
    // The editor does not know the kind, so the mark goes to the one m_elimOffset names at that
    // moment. The offset must be set before the grid shows another half, or the mark would land on
    // the wrong option.
    connect(m_gridEditor, &PayoutGridEditor::markChanged, this,
            [this](bool on) { setMark(m_elimOffset == payout::SingleOffset ? 0 : 1, on); });
}

void HallPayoutPanel::buildPrize() {
    auto* pct = halllook::caption(
        this, u"Standard percentage of total registration fee allocated to Prize:"_qs,
        at(6690, PrizeTop, 2520, 420));
    pct->setWordWrap(true);
    m_txtPerP = new NumberBox(NumberBox::Keys::DigitsAndPoint,
                              u"Only Digits and the decimal separator are accepted in this field."_qs,
                              this);
    m_txtPerP->setObjectName(u"txtPerP"_qs);
    m_txtPerP->setAlignment(Qt::AlignCenter);
    m_txtPerP->setCommitKeys(NumberBox::Enter);
    m_txtPerP->setGeometry(at(9240, PrizeTop + 60, 600, RowHeight));
    halllook::caption(this, u"%"_qs, at(9870, PrizeTop + 90, 150, 240));
    connect(m_txtPerP, &NumberBox::message, this, [this](const QString& t) { m_msg(t, Msg::OkOnly); });
    // Enter and leaving the box apply different rules to the text, prizeEntered and prizeLeft, but
    // both end in prizeDone with a refusal text that is empty when there is nothing to report.
    connect(m_txtPerP, &NumberBox::commitKeyPressed, this, [this] {
        prizeDone(tourdefaults::prizeEntered(ctx().myhall, m_txtPerP->text()));
    });
    connect(m_txtPerP, &NumberBox::committed, this, [this] {
        prizeDone(tourdefaults::prizeLeft(ctx().myhall, m_txtPerP->text()));
    });
    m_command3 = new QPushButton(u"Simulate payout"_qs, this);
    m_command3->setObjectName(u"Command3"_qs);
    m_command3->setAutoDefault(false);
    m_command3->setGeometry(at(10290, PrizeTop + 30, 1440, 330));
    connect(m_command3, &QPushButton::clicked, this, [this] {
        m_commitPending();
        Command3_Click();
    });
    // The offset is handed over as a function, so the simulation reads the current kind at each
    // run and not the one at construction.
    m_fraSim = new PayoutSimPanel(
        m_grid, [this] { return m_elimOffset; }, m_commitPending, this);
    m_fraSim->move(at(6690, SimTop));
    m_fraSim->hide();
}

// Both marks are cleared before showHall, because drawing the table can set the double kind's mark
// again.
void HallPayoutPanel::load(HallRecord& hall) {
    m_txtPerP->setText(tourdefaults::prizeText(hall.PrizePct));
    m_marked = {false, false};
    m_elimOffset = payout::DoubleOffset;
    {
        // Selecting the option in code must not act as a user's click: optSinDbl_Click returns
        // while inCode is set. The offset is set by hand above for that reason.
        FlagScope code(ctx().inCode);
        m_optSinDbl->setSelected(1);
    }
    m_grid.showHall(hall.dbltable, m_elimOffset);
}

void HallPayoutPanel::commitEditor() {
    m_gridEditor->commitEditor();
}

void HallPayoutPanel::prizeDone(const QString& refusal) {
    if (!refusal.isEmpty()) m_msg(refusal, Msg::OkOnly);
    // The box is rewritten from the record in either case, so it shows the stored percentage and
    // not the typed text. After a refusal the focus returns with the text selected, ready to be
    // typed over.
    m_txtPerP->setText(tourdefaults::prizeText(ctx().myhall.PrizePct));
    if (!refusal.isEmpty()) {
        m_txtPerP->setFocus();
        m_txtPerP->selectAll();
    }
    // isHidden tells whether the panel itself was hidden, whatever the state of the window around
    // it. A running simulation is computed again with the percentage now stored.
    if (!m_fraSim->isHidden()) m_fraSim->SimPO();
}

void HallPayoutPanel::setMark(int kind, bool on) {
    m_marked.at(size_t(kind)) = on;
    QRadioButton* o = m_optSinDbl->option(kind);
    setColour(o, QPalette::Window, on ? MarkColour : Back);
    // The style paints the option's own background only through a style sheet.
    o->setStyleSheet(u"QRadioButton { background: %1; }"_qs.arg(
        vbcolour::toQColor(on ? MarkColour : Back).name()));
}

void HallPayoutPanel::optSinDbl_Click(int index) {
    if (ctx().inCode) return;
    if (!m_fraSim->isHidden()) endSimulation();
    // Must come before the offset changes: the open cell belongs to the kind being left, and so
    // does the mark its commit sends.
    m_gridEditor->commitEditor();
    m_elimOffset = index == 0 ? payout::SingleOffset : payout::DoubleOffset;
    m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
}

// Only the kind on screen is reset, and only after Yes. Showing the table again makes the grid
// read the new values from the record.
void HallPayoutPanel::Command5_Click() {
    const bool single = m_elimOffset == payout::SingleOffset;
    const QString kind = single ? u"single"_qs : u"double"_qs;
    if (m_msg(u"Reset current "_qs + kind + u" table as per Marovex default?"_qs, Msg::YesNo) !=
        Msg::Yes)
        return;
    SetDefaultPayouts(single ? 0 : 1);
    m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
}

// One button both starts and ends the simulation, and the panel's hidden state decides which.
void HallPayoutPanel::Command3_Click() {
    if (!m_fraSim->isHidden()) {
        endSimulation();
        m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
        return;
    }
    const int kind = m_elimOffset == payout::SingleOffset ? 0 : 1;
    if (m_marked.at(size_t(kind))) {
        // The focus to the guard with pending events let run twice, before the message.
        m_commitPending();
        QApplication::processEvents();
        m_msg(payoutsim::unbalancedMessage(m_elimOffset), Msg::OkCancel);
        return;
    }
    m_gridEditor->commitEditor();
    m_command3->setText(u"Return to table"_qs);
    m_fraSim->show();
    // While the simulation shows, the table must stay as it is, so the reset and clicks on the
    // grid are off until endSimulation turns them on again.
    m_command5->setEnabled(false);
    m_gridEditor->setClicksEnabled(false);
    m_fraSim->SimPO();
}

// Restores the controls and the percentage display but does not read the hall's table again. Both
// callers do that afterwards with showHall, one of them for a new offset.
void HallPayoutPanel::endSimulation() {
    m_fraSim->hide();
    m_command5->setEnabled(true);
    m_command3->setText(u"Simulate payout"_qs);
    m_gridEditor->setClicksEnabled(true);
    m_grid.showPercentages();
}
