/*
 * Builds the numbered sections of the tournament setup and ties their controls to the SetupModel.
 * The user's choices go out through the setup procedures, and typed text goes straight to the
 * model, to be committed on a key or on leaving the box. The model's signals come back to the show
 * methods, which raise m_showing or m_showingText so that a value shown is not taken for one
 * entered. Buttons that start larger commands only emit signals, which the window answers. The
 * sections must be built before the options and lists placed in them.
 */
#include "setup/ui/SetupSections.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "players/PlayersModel.h"
#include "setup/DrawDate.h"
#include "setup/MoneyFields.h"
#include "setup/SetupOptions.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/Validation.h"
#include "setup/ui/PayoutPanel.h"
#include "setup/ui/TypedNumberBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using kit::frame;
using kit::label;

namespace {
// Backgrounds of the break-pool boxes while the pool is chosen and while it is not; the totals
// start with the first.
constexpr quint32 Open = 0x00FFFFFF, Closed = vbcolour::LightGrey;

// One row of the table below: object name, caption and place. The numbers are twips, counted from
// the corner of the surrounding group box.
struct Section {
    const char* name;
    const char* title;
    int left, top, width, height;
};
// In the order the lock hides them in.
// Each section is as wide and high as its captions and longest values need in the window's
// type; together they fill the place of the summary that covers them.
constexpr Section sections[8] = {
    {"Frame11", "1) Draw (day - month - year - time)", 45, 165, 3465, 540},
    {"Frame12", "2) Game", 45, 720, 1770, 720},
    {"Frame4", "6) Entry", 45, 2670, 3465, 765},
    {"Frame2", "3) Elim. / Hcp", 1845, 720, 1665, 720},
    {"Frame13", "7) Define Race", 45, 3450, 3465, 630},
    {"Frame9", "4) Calcutta", 45, 1455, 1095, 1200},
    {"Frame5", "5) Break Pool", 1170, 1455, 2340, 1200},
    {"Frame15", "8) Open to", 45, 4095, 3465, 480},
};
// Indices into the table above and into m_sections, so they must keep the table's order. That is
// not the order of the printed numbers: Entry is 2 here but carries the caption "6) Entry".
enum { Draw, Game, Entry, ElimHcp, Race, Calcutta, BreakPool, OpenTo };

// The option buttons keep their indicator small and close to the caption, which leaves the
// narrow sections room for their captions.
const QString smallIndicator = QStringLiteral(
    "QRadioButton { spacing: 2px; } QRadioButton::indicator { width: 9px; height: 9px; }");
} // namespace

SetupSections::SetupSections(SetupModel& model, QWidget* parent)
    : QGroupBox(QStringLiteral("Tournament setup"), parent)
    , m_model(model) {
    setObjectName(QStringLiteral("fraSetup"));
    // The options and lists are placed inside the frames made here, so this call comes first.
    // observeModel() comes last, because the show methods use the controls without testing for
    // null.
    buildSections();
    buildOptions();
    buildLists();
    // The payout panel and the Finalize frame are children of this box but not entries of
    // m_sections, so hiding the sections leaves them on screen.
    m_payout = new PayoutPanel(model, this);
    m_payout->setGeometry(twips::rect(45, 4635, 2280, 2955));
    // Passed on as it is: the parking place belongs to the window, not to this box.
    connect(m_payout, &PayoutPanel::parkFocus, this, &SetupSections::parkFocus);
    auto* s9 = frame(this, QStringLiteral("Frame10"), QStringLiteral("9) Finalize "),
                     twips::rect(2340, 4635, 1170, 2955));
    buildFinalize(s9);
    observeModel();
}

// The common recipe of the amount and race boxes. Here Esc commits just as Enter does, unlike in
// the prize percentage. The typed text goes to `typed`, with m_showingText to tell typing from
// text that showText() sets.
NumberBox* SetupSections::numberBox(QWidget* parent, const QString& name, const QRect& place,
                                    bool digitsOnly, std::function<void(const QString&)> typed) {
    NumberBox* box = typedNumberBox(
        parent, name, place, digitsOnly ? NumberBox::Keys::Digits : NumberBox::Keys::DigitsAndPoint,
        m_showingText, std::move(typed));
    box->setCommitKeys(NumberBox::Enter | NumberBox::Escape);
    return box;
}

void SetupSections::buildSections() {
    for (int i = 0; i < 8; ++i) {
        const Section& s = sections[i];
        m_sections(i) = frame(this, QLatin1String(s.name), QLatin1String(s.title),
                              twips::rect(s.left, s.top, s.width, s.height));
    }
    // The lambdas below capture f by reference. As f is itself a reference, they hold the model
    // and not this local name, so they stay valid after the method returns as long as the model
    // lives.
    SetupModel& f = m_model;
    using Box = SetupModel::Box;

    m_txtOther = new TextBox(m_sections(Game));
    m_txtOther->setObjectName(QStringLiteral("txtOther"));
    m_txtOther->setCommitKeys(TextBox::Enter | TextBox::Escape);
    m_txtOther->setSelectOnFocus(false);
    m_txtOther->setGeometry(twips::rect(675, 450, 1065, 255));
    m_txtOther->setMaxLength(10);
    connect(m_txtOther, &QLineEdit::textChanged, this,
            [&f](const QString& t) { f.setOtherGameText(t); });
    // Unlike the number boxes, this one commits through `left` alone; the typed text is already in
    // the model by then.
    connect(m_txtOther, &TextBox::left, this, [] { setup::commitOtherGame(); });

    QGroupBox* pool = m_sections(BreakPool);
    label(pool, QStringLiteral("lblCurPot"), QStringLiteral("Starting pot:"),
          twips::rect(510, 195, 885, 240));
    m_txtCurPot = numberBox(pool, QStringLiteral("txtCurPot"), twips::rect(1410, 195, 900, 240),
                            false, [&f](const QString& t) { f.setTypedText(Box::StartingPot, t); });
    // Leaving the box and pressing a commit key run the same procedure, so Enter commits without
    // the focus having to move. The ticket cost, the entry fee and the race boxes work alike.
    connect(m_txtCurPot, &NumberBox::committed, this, [] { setup::commitStartingPot(); });
    connect(m_txtCurPot, &NumberBox::commitKeyPressed, this, [] { setup::commitStartingPot(); });
    label(pool, QStringLiteral("lblBreakCost"), QStringLiteral("T. Cost:"),
          twips::rect(510, 435, 885, 240));
    m_txtBreakCost = numberBox(pool, QStringLiteral("txtBreakCost"),
                               twips::rect(1410, 435, 900, 240), false,
                               [&f](const QString& t) { f.setTypedText(Box::TicketCost, t); });
    connect(m_txtBreakCost, &NumberBox::committed, this, [] { setup::commitTicketCost(); });
    connect(m_txtBreakCost, &NumberBox::commitKeyPressed, this, [] { setup::commitTicketCost(); });
    buildTotals();

    QGroupBox* entry = m_sections(Entry);
    label(entry, QStringLiteral("lblFee"), QStringLiteral("Entry Fee:"),
          twips::rect(90, 195, 780, 240));
    m_txtFee = numberBox(entry, QStringLiteral("txtFee"), twips::rect(870, 195, 720, 240), false,
                         [&f](const QString& t) { f.setTypedText(Box::EntryFee, t); });
    m_txtFee->setUpperLimit(9999, QStringLiteral("Entry fee cannot exceed $10000.00"));
    m_txtFee->setSelectOnFocus(false); // selected by a click only
    connect(m_txtFee, &NumberBox::committed, this, [] { setup::commitEntryFee(); });
    connect(m_txtFee, &NumberBox::commitKeyPressed, this, [] { setup::commitEntryFee(); });

    QGroupBox* race = m_sections(Race);
    static const char* const rounds[6] = {"32th", "16th", "8th", "4th", "Semi", "Final"};
    for (int k = 0; k <= 5; ++k) {
        // For the last round the caption runs from 180 + 2550 = 2730 to 2730 + 480 = 3210, exactly
        // where the help icon begins.
        const int left = 180 + 510 * k; // the last one clear of the help icon above the row
        label(race, QStringLiteral("lblOF%1").arg(k), QLatin1String(rounds[k]),
              twips::rect(left, 180, 480, 195), Qt::AlignCenter);
        // Race lengths are whole numbers, so the box takes digits without a point. The round k is
        // copied into each lambda, which keeps the boxes apart after the loop has ended.
        m_txtOF(k) = numberBox(race, QStringLiteral("txtOF%1").arg(k),
                               twips::rect(left + 45, 375, 390, 225), true,
                               [&f, k](const QString& t) { f.setRaceText(k, t); });
        m_txtOF(k)->setAlignment(Qt::AlignCenter);
        connect(m_txtOF(k), &NumberBox::committed, this, [k] { setup::commitRace(k); });
        connect(m_txtOF(k), &NumberBox::commitKeyPressed, this, [k] { setup::commitRace(k); });
    }
    auto* help = new HelpIcon(1, race);
    help->move(twips::point(3210, 0));
    connect(help, &HelpIcon::clicked, this, [] { setup::showHelp(1); });
}

// The totals the registration list keeps: the auctions' in the Calcutta section, the break pot
// with its ticket money in the break-pool section.
void SetupSections::buildTotals() {
    QGroupBox* calcutta = m_sections(Calcutta);
    kit::fittedLabel(calcutta, QStringLiteral("lblCPotCaption"),
                     QStringLiteral("Total of auctions:"), twips::rect(60, 690, 975, 225));
    // Empty until showTotals() fills it; the window calls that once after building this box and
    // again whenever the players' totals change.
    m_lblCPot = label(calcutta, QStringLiteral("lblCPot"), QString(),
                      twips::rect(60, 915, 975, 240), Qt::AlignRight | Qt::AlignVCenter);
    QGroupBox* pool = m_sections(BreakPool);
    label(pool, QStringLiteral("lblBPot"), QStringLiteral("Cummulative:"),
          twips::rect(45, 675, 1365, 240));
    m_txtBPot = label(pool, QStringLiteral("txtBPot"), QString(), twips::rect(1410, 675, 900, 240),
                      Qt::AlignRight | Qt::AlignVCenter);
    // Both totals are labels dressed as boxes: they show what the registrations add up to and
    // cannot be typed in.
    for (QLabel* l : {m_lblCPot, m_txtBPot}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setIndent(2);
        setBackground(l, Open);
    }
}

// The totals come from the players' model and not from the setup model, so showModel() does not
// refresh them. A long amount is fitted to its label.
void SetupSections::showTotals(const RegistrationTotals& totals) {
    const QFont type = font();
    fitted::show(m_lblCPot, format::mask(totals.calcuttaTotal, u"####0.00"), type);
    fitted::show(m_txtBPot, totals.cumulativePot.text(), type);
}

// Makes one radio button for each caption and adds it to a group in caption order, so that the
// index a click reports is the place in `captions`. `places` must have at least as many entries.
// The setup option travels as an int and is turned back into a SetupOption in the click.
OptionGroup* SetupSections::options(QWidget* parent, const QString& name,
                                    const QStringList& captions, const QList<QRect>& places,
                                    int option) {
    auto* g = new OptionGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* o = new QRadioButton(captions[i], parent);
        o->setObjectName(name + QString::number(i));
        o->setGeometry(places[i]);
        o->setStyleSheet(smallIndicator);
        g->add(o);
    }
    // The guard answers true while showOption() sets a button from the model, so that showing a
    // choice does not run setOption again.
    g->setGuard([this] { return m_showing; });
    connect(g, &OptionGroup::click, this,
            [option](int i) { setup::setOption(SetupOption(option), i); });
    return g;
}

void SetupSections::buildOptions() {
    using twips::rect;
    m_optType = options(m_sections(Game), QStringLiteral("optType"),
                        {u"9 ball"_qs, u"14.1"_qs, u"8 Ball"_qs, u"Other"_qs},
                        {rect(45, 210, 585, 240), rect(630, 210, 510, 240),
                         rect(1140, 210, 600, 240), rect(45, 450, 600, 240)},
                        int(SetupOption::Game));
    // Elimination and handicap share one frame, but each has its own group and its own setup
    // option, so a choice in one is reported apart from the other.
    m_optSD =
        options(m_sections(ElimHcp), QStringLiteral("optSD"), {u"Single"_qs, u"Double"_qs},
                {rect(30, 210, 720, 240), rect(30, 450, 720, 240)}, int(SetupOption::Elimination));
    m_OptHCP =
        options(m_sections(ElimHcp), QStringLiteral("OptHCP"), {u"Handicap"_qs, u"No Hcp"_qs},
                {rect(750, 210, 885, 240), rect(750, 450, 885, 240)}, int(SetupOption::Handicap));
    m_optCalc =
        options(m_sections(Calcutta), QStringLiteral("optCalc"), {u"Yes"_qs, u"No"_qs},
                {rect(60, 195, 480, 240), rect(570, 195, 420, 240)}, int(SetupOption::Calcutta));
    m_cmdManager = new QPushButton(QStringLiteral("Manager"), m_sections(Calcutta));
    m_cmdManager->setObjectName(QStringLiteral("cmdManager"));
    m_cmdManager->setGeometry(rect(60, 435, 735, 255)); // under the options, its caption whole
    connect(m_cmdManager, &QPushButton::clicked, this, &SetupSections::managerClicked);
    // Yes stands first and so has index 0, the value showBreakPoolBoxes() tests for. Changing the
    // order of the captions would turn that test round.
    m_optBreak =
        options(m_sections(BreakPool), QStringLiteral("optBreak"), {u"Yes"_qs, u"No"_qs},
                {rect(45, 195, 435, 240), rect(45, 435, 435, 240)}, int(SetupOption::BreakPool));
    static const char* const who[4] = {"Men", "Women", "Pro", "Amateur"};
    static const int whoLeft[4] = {90, 870, 1770, 2490};
    for (int i = 0; i <= 3; ++i) {
        auto* box = new CheckBox(QLatin1String(who[i]), m_sections(OpenTo));
        box->setObjectName(QStringLiteral("chkWho%1").arg(i));
        // The last box is wider for its longer caption: 2490 + 960 = 3450, still inside the
        // section's 3465.
        box->setGeometry(rect(whoLeft[i], 210, i == 3 ? 960 : 870, 240));
        // The same guard as for the option buttons: showOpenTo() raises m_showing while it sets
        // the check mark.
        box->setGuard([this] { return m_showing; });
        connect(box, &CheckBox::clickEvent, this,
                [box, i] { setup::setOpenTo(i, box->isChecked()); });
        m_chkWho(i) = box;
    }
}

void SetupSections::buildLists() {
    using twips::rect;
    const SetupModel& f = m_model;
    struct Place {
        const char* name;
        int section;
        QRect place;
        const ControlList* list;
    };
    // The position in this table is also the number of the SetupList, both in the click below and
    // in showList(). A new row or another order must match that enumeration.
    const Place places[6] = {
        {"cmbDay", Draw, rect(75, 195, 465, 300), &f.drawDay()},
        {"cmbMonth", Draw, rect(585, 195, 1095, 300), &f.drawMonth()},
        {"cmbYear", Draw, rect(1725, 195, 645, 300), &f.drawYear()},
        {"cmbTime", Draw, rect(2415, 195, 1005, 300), &f.drawTime()},
        {"cmbEntry", Entry, rect(1050, 450, 540, 285), &f.maxEntries()},
        {"cmbMin", Entry, rect(2970, 300, 450, 285), &f.minEntries()},
    };
    for (int i = 0; i < 6; ++i) {
        auto* box = new ListCombo(m_sections(places[i].section));
        box->setObjectName(QLatin1String(places[i].name));
        box->setGeometry(places[i].place);
        box->setNarrowArrow();
        // The entries are read from the model once, here. Later only the chosen index is shown
        // anew, so a list whose items change afterwards would need its box filled again.
        for (const QString& item : places[i].list->items) box->addEntry(item);
        connect(box, &ListCombo::click, this, [this, box, i] {
            // These boxes are given no guard, so the handler itself tests whether the index was
            // set by showList().
            if (!m_showing) setup::setList(SetupList(i), box->listIndex());
        });
        m_lists.at(size_t(i)) = box;
    }
    // The maximum under the fee, the minimum's three lines beside them.
    label(m_sections(Entry), QStringLiteral("lblMax"), QStringLiteral("Max entries:"),
          rect(90, 450, 930, 285));
    label(m_sections(Entry), QStringLiteral("lblMin"),
          QStringLiteral("Min entries\nrequired for\nthis event:"), rect(2070, 150, 870, 585));
}

void SetupSections::buildFinalize(QGroupBox* s9) {
    m_chkLock = new CheckBox(QString(), s9);
    m_chkLock->setObjectName(QStringLiteral("chkLock"));
    m_chkLock->setGeometry(twips::rect(60, 255, 240, 240));
    // The model takes the new state first, then lockChanged() runs, so the procedure finds the
    // lock already as the box shows it. A click on the words beside the box takes another way: the
    // window answers lockLabelClicked.
    connect(m_chkLock, &CheckBox::clickEvent, this, [this] {
        m_model.setLocked(m_chkLock->isChecked());
        setup::lockChanged();
    });
    m_label9 = new ClickLabel(QStringLiteral("Verify and lock setup"), s9);
    m_label9->setObjectName(QStringLiteral("Label9"));
    m_label9->setGeometry(twips::rect(300, 195, 855, 390));
    m_label9->setWordWrap(true);
    connect(m_label9, &ClickLabel::clicked, this, &SetupSections::lockLabelClicked);

    m_optWS = new OptionGroup(this);
    static const char* const status[5] = {"New event", "Regs. status", "Cancelled", "In progress",
                                          "Completed"};
    for (int i = 0; i <= 4; ++i) {
        auto* o = new QRadioButton(QLatin1String(status[i]), s9);
        o->setObjectName(QStringLiteral("optWS%1").arg(i));
        // Five rows of 195 twips from 585 on: the last starts at 1365 and ends at 1560, above the
        // upload button at 1590.
        o->setGeometry(twips::rect(30, 585 + 195 * i, 1125, 195));
        o->setStyleSheet(smallIndicator);
        m_optWS->add(o);
    }
    // Choosing one does nothing of itself: publishing reads which one is chosen.
    connect(m_optWS, &OptionGroup::click, this,
            [this](int i) { m_model.setWebStatusChecked(i, true); });

    auto* help = new HelpIcon(4, s9);
    help->move(twips::point(870, 1605));
    connect(help, &HelpIcon::clicked, this, [] { setup::showHelp(4); });
    m_command3 = new QPushButton(QStringLiteral("Local setup"), s9);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setGeometry(twips::rect(60, 1860, 1050, 255));
    // This button and the four below only emit a signal. The window commits the box being edited
    // and then runs the command, which this class could not do alone, as it has no parking place
    // for the focus.
    connect(m_command3, &QPushButton::clicked, this, &SetupSections::localSetupClicked);
    m_cmdUpload = new QPushButton(QStringLiteral("Upload..."), s9);
    m_cmdUpload->setObjectName(QStringLiteral("cmdUpload"));
    m_cmdUpload->setGeometry(twips::rect(60, 1590, 780, 255));
    connect(m_cmdUpload, &QPushButton::clicked, this, &SetupSections::uploadClicked);
    m_cmdFlyer = new QPushButton(QStringLiteral("Print Flyer"), s9);
    m_cmdFlyer->setObjectName(QStringLiteral("cmdFlyer"));
    m_cmdFlyer->setGeometry(twips::rect(60, 2130, 1050, 255));
    connect(m_cmdFlyer, &QPushButton::clicked, this, &SetupSections::flyerClicked);
    m_command5 = new QPushButton(QStringLiteral("Randomize"), s9);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setGeometry(twips::rect(60, 2400, 1050, 255));
    connect(m_command5, &QPushButton::clicked, this, &SetupSections::randomizeClicked);
    m_cmdAssign = new QPushButton(QStringLiteral("Draw"), s9);
    m_cmdAssign->setObjectName(QStringLiteral("cmdAssign"));
    m_cmdAssign->setGeometry(twips::rect(60, 2670, 1050, 255));
    connect(m_cmdAssign, &QPushButton::clicked, this, &SetupSections::drawClicked);
}

void SetupSections::observeModel() {
    SetupModel& f = m_model;
    // Reports the race, fee and pool boxes, but also boxes shown elsewhere, which showBox() passes
    // over.
    connect(&f, &SetupModel::boxChanged, this, &SetupSections::showBox);
    connect(&f, &SetupModel::listChanged, this, &SetupSections::showList);
    connect(&f, &SetupModel::optionChanged, this, &SetupSections::showOption);
    connect(&f, &SetupModel::openToChanged, this, &SetupSections::showOpenTo);
    connect(&f, &SetupModel::lockedChanged, this, &SetupSections::showLock);
    connect(&f, &SetupModel::sectionsChanged, this, &SetupSections::showSectionsVisible);
    connect(&f, &SetupModel::webStatusChanged, this, &SetupSections::showWebStatus);
    // The manager button comes and goes by its own signal, apart from the Calcutta choice that
    // showOption() sets.
    connect(&f, &SetupModel::calcuttaManagerChanged, this,
            [this] { m_cmdManager->setVisible(m_model.calcuttaManagerVisible()); });
}

void SetupSections::showText(QLineEdit* box, const QString& text) {
    // An equal text is not set again, which keeps the cursor where the user is typing. The flag is
    // raised only around setText, whose change signal arrives before setText returns.
    if (box->text() == text) return;
    m_showingText = true;
    box->setText(text);
    m_showingText = false;
}

// Shows one box from the model. The index counts only for the race, where it must be 0 to 5; the
// other boxes ignore it. The other game's box also follows the model in being visible or not.
void SetupSections::showBox(SetupModel::Box box, int index) {
    using Box = SetupModel::Box;
    const SetupModel& f = m_model;
    switch (box) {
    case Box::EntryFee: showText(m_txtFee, f.amountText(box)); break;
    case Box::StartingPot: showText(m_txtCurPot, f.amountText(box)); break;
    case Box::TicketCost: showText(m_txtBreakCost, f.amountText(box)); break;
    case Box::Race: showText(m_txtOF(index), f.raceText(index)); break;
    case Box::OtherGame:
        showText(m_txtOther, f.otherGameText());
        m_txtOther->setVisible(f.otherGameVisible());
        break;
    default: break; // the payout panel's, or the window's text block
    }
}

void SetupSections::showList(SetupList list) {
    ListCombo* box = m_lists.at(size_t(list));
    const int index = m_model.list(list).index;
    // Nothing is set when the box already stands there, as after the user's own choice. Otherwise
    // m_showing keeps the click handler from sending the index back to the model.
    if (box->listIndex() == index) return;
    m_showing = true;
    box->setListIndex(index);
    m_showing = false;
}

void SetupSections::showOption(SetupOption option) {
    const OptionState& o = m_model.option(option);
    // Raised over the whole switch, so that each group's guard sees it, and lowered before the
    // break-pool boxes are shown.
    m_showing = true;
    switch (option) {
    case SetupOption::Game: m_optType->setSelected(o.selected); break;
    case SetupOption::Elimination:
        // The only group here whose buttons the model can also disable.
        m_optSD->setSelected(o.selected);
        m_optSD->setEnabled(o.enabled);
        break;
    case SetupOption::Handicap: m_OptHCP->setSelected(o.selected); break;
    case SetupOption::Calcutta: m_optCalc->setSelected(o.selected); break;
    case SetupOption::BreakPool: m_optBreak->setSelected(o.selected); break;
    }
    m_showing = false;
    // The boxes depend on this choice alone, so the other options leave them untouched.
    if (option == SetupOption::BreakPool) showBreakPoolBoxes();
}

void SetupSections::showBreakPoolBoxes() {
    // The break-pool boxes are open while the break pool is chosen.
    const bool pool = m_model.breakPoolChoice().selected == 0;
    // The cumulative pot is a label, yet it is greyed with the two boxes, so the section looks
    // open or closed as a whole. The casts give the list one common type.
    for (QWidget* box : {static_cast<QWidget*>(m_txtCurPot), static_cast<QWidget*>(m_txtBreakCost),
                         static_cast<QWidget*>(m_txtBPot)}) {
        box->setEnabled(pool);
        setBackground(box, pool ? Open : Closed);
    }
}

void SetupSections::showOpenTo(int i) {
    m_showing = true;
    m_chkWho(i)->setChecked(m_model.openTo(i));
    m_showing = false;
}

void SetupSections::showLock() {
    // The lock box has no guard, so its signals are blocked until this method ends. Otherwise a
    // lock set by the model could run the click handler, which sets the lock and calls
    // lockChanged() again.
    const QSignalBlocker quiet(m_chkLock);
    m_chkLock->setChecked(m_model.locked());
}

void SetupSections::showSectionsVisible() {
    // The eight sections go together, on one state of the model; the window shows the summary
    // picture in their place.
    for (int i = 0; i < 8; ++i) m_sections(i)->setVisible(m_model.sectionsVisible());
}

void SetupSections::showWebStatus() {
    const SetupModel& f = m_model;
    // Which statuses can be chosen is set first, then the chosen one is marked from the model.
    for (int i = 0; i <= 4; ++i) m_optWS->option(i)->setEnabled(f.webStatusEnabled(i));
    m_optWS->setSelected(f.webStatus());
}

// Brings the whole box up to date without waiting for signals, as the window does after building
// it and at each showing. The single show methods are reused, so both ways give the same picture.
void SetupSections::showModel() {
    using Box = SetupModel::Box;
    showSectionsVisible();
    // These four take no index, so 0 is passed; the race boxes follow with their round.
    for (Box box : {Box::EntryFee, Box::StartingPot, Box::TicketCost, Box::OtherGame})
        showBox(box, 0);
    for (int k = 0; k <= 5; ++k) showBox(Box::Race, k);
    showBreakPoolBoxes();
    showLock();
    for (int i = 0; i < 6; ++i) showList(SetupList(i));
    for (SetupOption o : {SetupOption::Game, SetupOption::Elimination, SetupOption::Handicap,
                          SetupOption::Calcutta, SetupOption::BreakPool})
        showOption(o);
    for (int i = 0; i <= 3; ++i) showOpenTo(i);
    m_cmdManager->setVisible(m_model.calcuttaManagerVisible());
    showWebStatus();
    // The payout panel has its own connections to the model, but its first filling comes from
    // here.
    m_payout->showModel();
    m_payout->show();
}
