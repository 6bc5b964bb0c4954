#include "setup/ui/SetupSections.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "players/BreakPool.h"
#include "setup/MoneyFields.h"
#include "setup/DrawDate.h"
#include "setup/SetupOptions.h"
#include "setup/SetupShell.h"
#include "setup/Validation.h"
#include "setup/ui/PayoutPanel.h"
#include "setup/ui/SetupWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace setupui;

namespace {
const QString moneyKeys =
    QStringLiteral("Only Digits and the decimal separator are accepted in this field.");
const QString digitKeys = QStringLiteral("Only Digits are accepted in this field.");
constexpr quint32 Open = 0x00FFFFFF, Closed = 0x00E0E0E0;

struct Section {
    const char* name;
    const char* title;
    int left, top, width, height;
};
// In the order of the model's frameVisible: the order the lock hides them in.
constexpr Section sections[8] = {
    {"Frame11", "1) Draw (day - month - year - time)", 45, 165, 3465, 540},
    {"Frame12", "2) Game", 45, 735, 2010, 780},
    {"Frame4", "6) Entry", 45, 2280, 3465, 705},
    {"Frame2", "3) Elim. / Hcp", 2085, 735, 1425, 780},
    {"Frame13", "7) Define Race", 45, 3015, 3465, 645},
    {"Frame9", "4) Calcutta", 45, 1545, 1155, 705},
    {"Frame5", "5) Break Pool", 1230, 1545, 2280, 705},
    {"Frame15", "8) Open to", 45, 3690, 3465, 675},
};
enum { Draw, Game, Entry, ElimHcp, Race, Calcutta, BreakPool, OpenTo };

// A type a little smaller than the window's, for captions in the narrowest sections.
void smaller(QWidget* w) {
    QFont f = w->font();
    if (f.pixelSize() > 0)
        f.setPixelSize(f.pixelSize() - 2);
    else
        f.setPointSizeF(f.pointSizeF() - 1.5);
    w->setFont(f);
}
} // namespace

SetupSections::SetupSections(SetupModel& model, QWidget* parent)
    : QGroupBox(QStringLiteral("Tournament setup"), parent)
    , m_model(model) {
    setObjectName(QStringLiteral("fraSetup"));
    buildSections();
    buildOptions();
    buildLists();
    m_payout = new PayoutPanel(model, this);
    m_payout->setGeometry(twips::rect(45, 4440, 2190, 3150));
    connect(m_payout, &PayoutPanel::parkFocus, this, &SetupSections::parkFocus);
    auto* s9 = frame(this, QStringLiteral("Frame10"), QStringLiteral("9) Finalize "),
                     twips::rect(2250, 4440, 1260, 3150));
    buildFinalize(s9);
}

NumberBox* SetupSections::numberBox(QWidget* parent, const QString& name, const QRect& place,
                                    bool digitsOnly, QString& field) {
    auto* box =
        new NumberBox(digitsOnly ? NumberBox::Keys::Digits : NumberBox::Keys::DigitsAndPoint,
                      digitsOnly ? digitKeys : moneyKeys, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setCommitKeys(NumberBox::Enter | NumberBox::Escape);
    connect(box, &QLineEdit::textChanged, this, [&field](const QString& t) { field = t; });
    connect(box, &NumberBox::message, this, [](const QString& text) { ctx().msgBox(text); });
    return box;
}

void SetupSections::buildSections() {
    for (int i = 0; i < 8; ++i) {
        const Section& s = sections[i];
        m_sections(i) = frame(this, QLatin1String(s.name), QLatin1String(s.title),
                              twips::rect(s.left, s.top, s.width, s.height));
    }
    SetupModel& f = m_model;

    m_txtOther = new TextBox(m_sections(Game));
    m_txtOther->setObjectName(QStringLiteral("txtOther"));
    m_txtOther->setGeometry(twips::rect(1050, 465, 870, 255));
    m_txtOther->setMaxLength(10);
    connect(m_txtOther, &QLineEdit::textChanged, this, [&f](const QString& t) { f.txtOther = t; });
    connect(m_txtOther, &TextBox::left, this, [] { txtOther_LostFocus(); });

    QGroupBox* pool = m_sections(BreakPool);
    label(pool, QStringLiteral("lblCurPot"), QStringLiteral("Starting pot:"),
          twips::rect(615, 210, 900, 240));
    m_txtCurPot = numberBox(pool, QStringLiteral("txtCurPot"), twips::rect(1515, 210, 330, 240),
                            false, f.txtCurPot);
    connect(m_txtCurPot, &NumberBox::committed, this, [] { CheckBPot(); });
    connect(m_txtCurPot, &NumberBox::commitKeyPressed, this, [] { CheckBPot(); });
    label(pool, QStringLiteral("lblBreakCost"), QStringLiteral("T. Cost:"),
          twips::rect(615, 450, 900, 240));
    m_txtBreakCost = numberBox(pool, QStringLiteral("txtBreakCost"),
                               twips::rect(1515, 450, 330, 240), false, f.txtBreakCost);
    connect(m_txtBreakCost, &NumberBox::committed, this, [] { BreakCostWrap(); });
    connect(m_txtBreakCost, &NumberBox::commitKeyPressed, this, [] { BreakCostWrap(); });
    // The tickets to draw belong to the registrations' model: its filter and commit are theirs.
    m_text1 = new NumberBox(NumberBox::Keys::Digits, digitKeys, pool);
    m_text1->setObjectName(QStringLiteral("Text1"));
    smaller(label(pool, QStringLiteral("lblTDrawn"), QStringLiteral("T. Drawn:"),
                  twips::rect(1860, 210, 420, 240)));
    m_text1->setGeometry(twips::rect(1860, 450, 375, 240));
    m_text1->setCommitKeys(NumberBox::Enter | NumberBox::Escape);
    connect(m_text1, &QLineEdit::textEdited, this,
            [](const QString& t) { ctx().players.setText1(t); });
    connect(m_text1, &NumberBox::message, this, [](const QString& text) { ctx().msgBox(text); });
    connect(m_text1, &NumberBox::committed, this, [] { TicketDrawWrap(); });
    connect(m_text1, &NumberBox::commitKeyPressed, this, [] { TicketDrawWrap(); });
    connect(&ctx().players, &PlayersModel::labelsChanged, m_text1, [this] {
        if (m_text1->text() != ctx().players.Text1()) m_text1->setText(ctx().players.Text1());
    });

    QGroupBox* entry = m_sections(Entry);
    label(entry, QStringLiteral("lblFee"), QStringLiteral("Entry Fee:"),
          twips::rect(90, 255, 780, 240));
    m_txtFee = numberBox(entry, QStringLiteral("txtFee"), twips::rect(870, 255, 720, 240), false,
                         f.txtFee);
    m_txtFee->setUpperLimit(9999, QStringLiteral("Entry fee cannot exceed $10000.00"));
    connect(m_txtFee, &NumberBox::committed, this, [] { WrapFee(); });
    connect(m_txtFee, &NumberBox::commitKeyPressed, this, [] { WrapFee(); });

    QGroupBox* race = m_sections(Race);
    static const char* const rounds[6] = {"32th", "16th", "8th", "4th", "Semi", "Final"};
    for (int k = 0; k <= 5; ++k) {
        const int left = 135 + 555 * k;
        label(race, QStringLiteral("lblOF%1").arg(k), QLatin1String(rounds[k]),
              twips::rect(left, 195, 480, 195), Qt::AlignCenter);
        m_txtOF(k) = numberBox(race, QStringLiteral("txtOF%1").arg(k),
                               twips::rect(left + 45, 390, 390, 225), true, f.txtOF(k));
        m_txtOF(k)->setAlignment(Qt::AlignCenter);
        connect(m_txtOF(k), &NumberBox::committed, this, [k] { WrapRace(k); });
        connect(m_txtOF(k), &NumberBox::commitKeyPressed, this, [k] { WrapRace(k); });
    }
    auto* help = new HelpIcon(1, race);
    help->move(twips::point(3150, 0));
    connect(help, &HelpIcon::clicked, this, [] { imaHelp_Click(1); });
}

OptionGroup* SetupSections::options(QWidget* parent, const QString& name,
                                    const QStringList& captions, const QList<QRect>& places,
                                    int option) {
    auto* g = new OptionGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* o = new QRadioButton(captions[i], parent);
        o->setObjectName(name + QString::number(i));
        o->setGeometry(places[i]);
        // The narrow sections hold their captions with a small indicator close to the text.
        o->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"
                                        "QRadioButton::indicator { width: 9px; height: 9px; }"));
        g->add(o);
    }
    g->setGuard([this] { return m_showing; });
    connect(g, &OptionGroup::click, this,
            [option](int i) { setOption(SetupOption(option), i); });
    return g;
}

void SetupSections::buildOptions() {
    using twips::rect;
    m_optType = options(m_sections(Game), QStringLiteral("optType"),
                        {u"9 ball"_qs, u"14.1"_qs, u"8 Ball"_qs, u"Other"_qs},
                        {rect(45, 225, 660, 240), rect(705, 225, 570, 240),
                         rect(1275, 225, 705, 240), rect(45, 465, 900, 240)},
                        int(SetupOption::optType));
    m_optSD = options(m_sections(ElimHcp), QStringLiteral("optSD"), {u"Single"_qs, u"Double"_qs},
                      {rect(30, 225, 630, 240), rect(30, 465, 630, 240)},
                      int(SetupOption::optSD));
    m_OptHCP = options(m_sections(ElimHcp), QStringLiteral("OptHCP"),
                       {u"Handicap"_qs, u"No Hcp"_qs},
                       {rect(645, 225, 765, 240), rect(645, 465, 765, 240)},
                       int(SetupOption::OptHCP));
    m_optCalc = options(m_sections(Calcutta), QStringLiteral("optCalc"), {u"Yes"_qs, u"No"_qs},
                        {rect(90, 210, 540, 240), rect(90, 450, 540, 240)},
                        int(SetupOption::optCalc));
    m_cmdManager = new QPushButton(QStringLiteral("Manager"), m_sections(Calcutta));
    m_cmdManager->setObjectName(QStringLiteral("cmdManager"));
    m_cmdManager->setGeometry(rect(600, 270, 510, 300));
    connect(m_cmdManager, &QPushButton::clicked, this, &SetupSections::managerClicked);
    for (OptionGroup* g : {m_optSD, m_OptHCP})
        for (int i = 0; i < g->count(); ++i) smaller(g->option(i));
    m_optBreak = options(m_sections(BreakPool), QStringLiteral("optBreak"), {u"Yes"_qs, u"No"_qs},
                         {rect(45, 210, 570, 240), rect(45, 450, 570, 240)},
                         int(SetupOption::optBreak));
    static const char* const who[4] = {"Men", "Women", "Pro", "Amateur"};
    static const int whoLeft[4] = {90, 870, 1770, 2490};
    for (int i = 0; i <= 3; ++i) {
        auto* box = new CheckBox(QLatin1String(who[i]), m_sections(OpenTo));
        box->setObjectName(QStringLiteral("chkWho%1").arg(i));
        box->setGeometry(rect(whoLeft[i], 285, i == 3 ? 960 : 870, 240));
        box->setGuard([this] { return m_showing; });
        connect(box, &CheckBox::clickEvent, this, [box, i] { setChkWho(i, box->isChecked()); });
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
    const Place places[6] = {
        {"cmbDay", Draw, rect(90, 195, 600, 300), &f.cmbDay},
        {"cmbMonth", Draw, rect(735, 195, 1200, 300), &f.cmbMonth},
        {"cmbYear", Draw, rect(1980, 195, 660, 300), &f.cmbYear},
        {"cmbTime", Draw, rect(2685, 195, 735, 300), &f.cmbTime},
        {"cmbEntry", Entry, rect(1620, 390, 600, 285), &f.cmbEntry},
        {"cmbMin", Entry, rect(2955, 330, 465, 285), &f.cmbMin},
    };
    for (int i = 0; i < 6; ++i) {
        auto* box = new ListCombo(m_sections(places[i].section));
        box->setObjectName(QLatin1String(places[i].name));
        box->setGeometry(places[i].place);
        // A narrow arrow leaves the short lists room for their text.
        box->setStyleSheet(QStringLiteral("QComboBox { padding-left: 2px; }"
                                          "QComboBox::drop-down { width: 12px; }"));
        for (const QString& item : places[i].list->items) box->addEntry(item);
        connect(box, &ListCombo::click, this, [this, box, i] {
            if (!m_showing) setList(SetupList(i), box->listIndex());
        });
        m_lists.at(size_t(i)) = box;
    }
    // The entry section is narrow: its two labels take a smaller type.
    QLabel* max = label(m_sections(Entry), QStringLiteral("lblMax"), QStringLiteral("Max entries:"),
                        rect(1620, 150, 720, 225));
    QLabel* min = label(m_sections(Entry), QStringLiteral("lblMin"),
                        QStringLiteral("Min entries\nrequired for\nthis event:"),
                        rect(2265, 120, 690, 570));
    smaller(max);
    smaller(min);
}

void SetupSections::buildFinalize(QGroupBox* s9) {
    m_chkLock = new CheckBox(QString(), s9);
    m_chkLock->setObjectName(QStringLiteral("chkLock"));
    m_chkLock->setGeometry(twips::rect(60, 255, 240, 240));
    connect(m_chkLock, &CheckBox::clickEvent, this, [this] {
        m_model.chkLock = m_chkLock->isChecked();
        chkLock_Click();
    });
    m_label9 = new ClickLabel(QStringLiteral("Verify and lock setup"), s9);
    m_label9->setObjectName(QStringLiteral("Label9"));
    m_label9->setGeometry(twips::rect(300, 195, 930, 390));
    m_label9->setWordWrap(true);
    connect(m_label9, &ClickLabel::clicked, this, &SetupSections::lockLabelClicked);

    m_optWS = new OptionGroup(this);
    static const char* const status[5] = {"New event", "Regs. status", "Cancelled", "In progress",
                                          "Completed"};
    for (int i = 0; i <= 4; ++i) {
        auto* o = new QRadioButton(QLatin1String(status[i]), s9);
        o->setObjectName(QStringLiteral("optWS%1").arg(i));
        o->setGeometry(twips::rect(30, 645 + 225 * i, 1215, 225));
        m_optWS->add(o);
    }
    // Choosing one does nothing of itself: publishing reads which one is chosen.
    connect(m_optWS, &OptionGroup::click, this,
            [this](int i) { m_model.setWebStatusChecked(i, true); });

    auto* help = new HelpIcon(4, s9);
    help->move(twips::point(990, 1845));
    connect(help, &HelpIcon::clicked, this, [] { imaHelp_Click(4); });
    m_command3 = new QPushButton(QStringLiteral("Local setup"), s9);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setGeometry(twips::rect(60, 2190, 1140, 300));
    connect(m_command3, &QPushButton::clicked, this, &SetupSections::localSetupClicked);
    m_cmdUpload = new QPushButton(QStringLiteral("Upload..."), s9);
    m_cmdUpload->setObjectName(QStringLiteral("cmdUpload"));
    m_cmdUpload->setGeometry(twips::rect(60, 1830, 900, 300));
    connect(m_cmdUpload, &QPushButton::clicked, this, &SetupSections::uploadClicked);
    m_cmdFlyer = new QPushButton(QStringLiteral("Print Flyer"), s9);
    m_cmdFlyer->setObjectName(QStringLiteral("cmdFlyer"));
    m_cmdFlyer->setGeometry(twips::rect(60, 2550, 1140, 300));
    connect(m_cmdFlyer, &QPushButton::clicked, this, &SetupSections::flyerClicked);
    m_command5 = new QPushButton(QStringLiteral("Randomize"), s9);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setGeometry(twips::rect(60, 2865, 555, 255));
    connect(m_command5, &QPushButton::clicked, this, &SetupSections::randomizeClicked);
    m_cmdAssign = new QPushButton(QStringLiteral("Draw"), s9);
    m_cmdAssign->setObjectName(QStringLiteral("cmdAssign"));
    m_cmdAssign->setGeometry(twips::rect(645, 2865, 555, 255));
    connect(m_cmdAssign, &QPushButton::clicked, this, &SetupSections::drawClicked);
    smaller(m_command5);
    smaller(m_cmdAssign);
}

void SetupSections::showModel() {
    const SetupModel& f = m_model;
    for (int i = 0; i < 8; ++i) m_sections(i)->setVisible(f.frameVisible(i));
    auto show = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    show(m_txtFee, f.txtFee);
    show(m_txtCurPot, f.txtCurPot);
    show(m_txtBreakCost, f.txtBreakCost);
    for (int k = 0; k <= 5; ++k) show(m_txtOF(k), f.txtOF(k));
    show(m_txtOther, f.txtOther);
    m_txtOther->setVisible(f.txtOtherVisible);
    // The break-pool boxes are open while the break pool is chosen.
    const bool pool = f.optBreak.selected == 0;
    for (NumberBox* box : {m_txtCurPot, m_txtBreakCost}) {
        box->setEnabled(pool);
        setBackground(box, pool ? Open : Closed);
    }
    {
        const QSignalBlocker quiet(m_chkLock);
        m_chkLock->setChecked(f.chkLock);
    }
    m_showing = true;
    const ControlList* lists[6] = {&f.cmbDay,  &f.cmbMonth, &f.cmbYear,
                                   &f.cmbTime, &f.cmbEntry, &f.cmbMin};
    for (int i = 0; i < 6; ++i)
        if (m_lists.at(size_t(i))->listIndex() != lists[i]->index)
            m_lists.at(size_t(i))->setListIndex(lists[i]->index);
    m_optType->setSelected(f.optType.selected);
    m_optSD->setSelected(f.optSD.selected);
    m_optSD->setEnabled(f.optSD.enabled);
    m_OptHCP->setSelected(f.OptHCP.selected);
    m_optCalc->setSelected(f.optCalc.selected);
    m_optBreak->setSelected(f.optBreak.selected);
    for (int i = 0; i <= 3; ++i) m_chkWho(i)->setChecked(f.chkWho(i));
    m_showing = false;
    m_cmdManager->setVisible(f.calcuttaManagerVisible());
    for (int i = 0; i <= 4; ++i) {
        m_optWS->option(i)->setEnabled(f.webStatusEnabled(i));
        if (f.webStatusChecked(i)) m_optWS->setSelected(i);
    }
    bool any = false;
    for (int i = 0; i <= 4; ++i) any = any || f.webStatusChecked(i);
    if (!any) m_optWS->setSelected(-1);
    m_payout->showModel();
    m_payout->show();
}
