/*
 * Shows the payout section from the SetupModel and sends the two typed amounts, the prize
 * percentage and the money added, back to it. Typing reaches the model at once, while the commit
 * follows on leaving the box. The model's signals then redraw the purse, the boxes or the grid
 * separately; showModel() redraws them together. While showBoxes() writes the model's text into a
 * box, m_showingText is raised so that this does not count as typing.
 */
#include "setup/ui/PayoutPanel.h"

#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/NumberBox.h"
#include "setup/MoneyFields.h"
#include "setup/Purse.h"
#include "setup/SetupModel.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/ui/TypedNumberBox.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/WidgetColour.h"

#include <QPushButton>
#include <utility>

using kit::label;

namespace {
// Backgrounds that tell a grid row in use from one that is not; the framed amounts above the grid
// take the first.
constexpr quint32 InUse = 0x00FFFFFF, NotInUse = vbcolour::LightGrey;

// An amount as the section shows it; blank before the first computation.
QString money(const std::optional<double>& v) {
    // Only a missing amount gives an empty text; a computed zero still goes through the mask and
    // shows as an amount.
    return v ? format::mask(*v, u"####0.00") : QString();
}

void sunken(QLabel* l) {
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(1); // the room inside the frame is the amount's
    setBackground(l, InUse);
}
} // namespace

PayoutPanel::PayoutPanel(SetupModel& model, QWidget* parent)
    : QGroupBox(QStringLiteral("Payout table"), parent)
    , m_model(model) {
    setObjectName(QStringLiteral("fraPayout"));
    label(this, QStringLiteral("lblFee"), QStringLiteral("Fee:"), twips::rect(60, 195, 330, 240));
    m_lblTtlReg = label(this, QStringLiteral("lblTtlReg"), QString(),
                        twips::rect(390, 195, 615, 240), Qt::AlignRight | Qt::AlignVCenter);
    sunken(m_lblTtlReg);
    label(this, QStringLiteral("lblPrize"), QStringLiteral("Prize %:"),
          twips::rect(1020, 195, 615, 240));
    // What is typed is the model's at once; leaving the box commits it.
    m_txtPprize =
        typedNumberBox(this, QStringLiteral("txtPprize"), twips::rect(1635, 195, 615, 240),
                       NumberBox::Keys::DigitsAndPoint, m_showingText, [this](const QString& t) {
                           m_model.setTypedText(SetupModel::Box::PrizePercent, t);
                       });
    m_txtPprize->setCommitKeys(NumberBox::Enter); // Esc is refused like any other key
    label(this, QStringLiteral("lblAdded"), QStringLiteral("Money added:"),
          twips::rect(60, 435, 1080, 240));
    m_txtAdded =
        typedNumberBox(this, QStringLiteral("txtAdded"), twips::rect(1140, 435, 975, 240),
                       NumberBox::Keys::DigitsAndPoint, m_showingText, [this](const QString& t) {
                           m_model.setTypedText(SetupModel::Box::AddedMoney, t);
                       });
    m_txtAdded->setCommitKeys(NumberBox::Enter | NumberBox::Escape);
    m_txtAdded->setSelectOnFocus(false); // selected by a click only
    m_txtAdded->setUpperLimit(9000000, QStringLiteral("Money added cannot exceed $9 millions"));
    label(this, QStringLiteral("lblTotal"), QStringLiteral("Total prize:"),
          twips::rect(60, 675, 810, 240));
    m_txtPurse = label(this, QStringLiteral("txtPurse"), QString(), twips::rect(870, 675, 930, 240),
                       Qt::AlignCenter);
    sunken(m_txtPurse);
    auto* help = new HelpIcon(0, this);
    help->move(twips::point(1830, 675));
    connect(help, &HelpIcon::clicked, this, [] { setup::showHelp(0); });

    for (int i = 0; i <= 7; ++i) {
        // Eight rows of 210 twips: the first at 930, the last at 930 + 1470 = 2400, ending at
        // 2610, just above the button at 2640. The three columns touch, as 75 + 765 = 840 and 840
        // + 765 = 1605, so a row's background runs unbroken.
        const int top = 930 + 210 * i;
        m_optDP(i) = label(this, QStringLiteral("optDP%1").arg(i), QString(),
                           twips::rect(75, top, 765, 210));
        m_txtDcent(i) = label(this, QStringLiteral("txtDcent%1").arg(i), QString(),
                              twips::rect(840, top, 765, 210), Qt::AlignRight | Qt::AlignVCenter);
        m_lblDCent(i) = label(this, QStringLiteral("lblDCent%1").arg(i), QString(),
                              twips::rect(1605, top, 555, 210), Qt::AlignRight | Qt::AlignVCenter);
        m_txtDcent(i)->setContentsMargins(0, 0, 3, 0); // apart from the share beside it
    }
    // It starts at 1140, where the second row does, and its height of 1470 is seven rows of 210;
    // the first place stays readable above it. It is made after the rows so that it lies over
    // them.
    m_lblNoPrize = label(this, QStringLiteral("lblNoPrize"),
                         QStringLiteral("Cannot find any matched position from the current table "
                                        "in use. Prizes will default to 1st place gets all.  "
                                        "Please verify your Hall table and hit the button below. "),
                         twips::rect(75, 1140, 2085, 1470), Qt::AlignCenter);
    m_lblNoPrize->setWordWrap(true);
    setTextColour(m_lblNoPrize, 0x000000C0);
    setBackground(m_lblNoPrize, NotInUse); // it covers the rows under the first
    m_lblNoPrize->hide();
    m_cmdUpdate = new QPushButton(QStringLiteral("Reload current default table"), this);
    m_cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    m_cmdUpdate->setGeometry(twips::rect(45, 2640, 2190, 270));

    connect(m_txtPprize, &NumberBox::committed, this, [] { setup::commitPrizePercent(); });
    // The key commits the percentage directly. In the money added it only asks for the focus to be
    // parked, and the commit comes from the box being left.
    connect(m_txtPprize, &NumberBox::commitKeyPressed, this, [] { setup::commitPrizePercent(); });
    connect(m_txtAdded, &NumberBox::committed, this, [] { setup::leaveAddedMoney(); });
    connect(m_txtAdded, &NumberBox::commitKeyPressed, this, [this] { emit parkFocus(); });
    connect(m_cmdUpdate, &QPushButton::clicked, this, [] { setup::reloadHallPayoutTable(); });

    // The signal names any box of the setup window; the sections and the window show the others.
    connect(&m_model, &SetupModel::boxChanged, this, [this](SetupModel::Box box) {
        if (box == SetupModel::Box::PrizePercent || box == SetupModel::Box::AddedMoney)
            showBoxes();
    });
    connect(&m_model, &SetupModel::purseChanged, this, &PayoutPanel::showPurse);
    connect(&m_model, &SetupModel::payoutGridChanged, this, &PayoutPanel::showGrid);
    // The place texts and the rows shown follow the elimination.
    connect(&m_model, &SetupModel::optionChanged, this, [this](SetupOption option) {
        if (option == SetupOption::Elimination) showGrid();
    });
    connect(&m_model, &SetupModel::reloadTableChanged, this,
            [this] { m_cmdUpdate->setEnabled(m_model.reloadTableEnabled()); });
}

void PayoutPanel::showModel() {
    // The grid comes last, but the order is free: each step reads the model, none reads another
    // control.
    showPurse();
    showBoxes();
    m_cmdUpdate->setEnabled(m_model.reloadTableEnabled());
    showGrid();
}

void PayoutPanel::showPurse() {
    // The amounts keep their places; one too long for its place is condensed to show whole.
    const QFont type = font();
    fitted::show(m_lblTtlReg, money(m_model.feesTaken()), type);
    fitted::show(m_txtPurse, money(m_model.totalPrize()), type);
}

void PayoutPanel::showBoxes() {
    const SetupModel& f = m_model;
    // Raised around setText, so that the text change is not taken for typing and sent back to the
    // model. It must be lowered again before the user can type.
    m_showingText = true;
    for (auto [box, shown] : {std::pair{m_txtPprize, SetupModel::Box::PrizePercent},
                              std::pair{m_txtAdded, SetupModel::Box::AddedMoney}}) {
        const QString text = f.amountText(shown);
        // An equal text is left alone: what the user has just typed is already the model's, and
        // setting it again would move the cursor to the end.
        if (box->text() != text) box->setText(text);
        box->setEnabled(f.payoutBoxesEnabled());
    }
    m_showingText = false;
}

void PayoutPanel::showGrid() {
    const SetupModel& f = m_model;
    const QFont type = font();
    // A reference into the model, used only within this call. One grid supplies the notice, the
    // amounts, the shares and the backgrounds, so they agree with each other.
    const purse::Grid& g = f.payoutGrid();
    m_lblNoPrize->setVisible(g.noPrize);
    for (int i = 0; i <= 7; ++i) {
        const bool shown = f.payoutRowShown(i);
        const quint32 back = g.inUse(i) ? InUse : NotInUse;
        m_optDP(i)->setText(f.placeText(i));
        fitted::show(m_txtDcent(i), g.amountText(i), type);
        fitted::show(m_lblDCent(i), g.pctText(i), type);
        // A row's three cells are coloured and shown or hidden together. Hidden rows are filled as
        // well, so they are up to date when a change of elimination shows them.
        for (QLabel* l : {m_optDP(i), m_txtDcent(i), m_lblDCent(i)}) {
            setBackground(l, back);
            l->setVisible(shown);
        }
    }
}
