/*
 * Lays out the event settings and the prize figures and keeps them in step with the auction.
 * Typing goes to setSetting letter by letter, leaving a box goes to settingLeft or allotmentLeft,
 * and the Hall/Other choice to OptRetain_Click; refresh brings the auction's values back into the
 * controls. m_refreshing marks that copying for the option group, while m_quiet, set once by
 * quieten, cuts off the key filter and the leaving of boxes when the window goes. The event filter
 * adds what depends on mouse clicks.
 */
#include "calcutta/ui/SummaryFrame.h"

#include "calcutta/Auction.h"
#include "calcutta/ui/CalcuttaControls.h"
#include "platform/Twips.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

using namespace calcuttaui;

SummaryFrame::SummaryFrame(Auction& auction, std::function<void()> guardFocus, QWidget* parent)
    : QGroupBox(u"Calcutta summary and details"_qs, parent)
    , m_auction(auction)
    , m_guardFocus(std::move(guardFocus)) {
    setObjectName(u"Frame2"_qs);
    QWidget* f = this;
    auto caption = [f](const QString& name, const QString& text, int left, int top, int width) {
        return fittedLabel(f, name, text, twips::rect(left, top, width, BoxHeight));
    };
    caption(u"lblStampCaption"_qs, u"Gaming Stamp / Calcutta board #"_qs, 90, 255, 2100);
    m_txtStamp = new TextBox(f, u"txtStamp"_qs, twips::rect(2220, 240, 1320, BoxHeight + 15));
    m_txtStamp->setMaxLength(12);
    caption(u"lblOrgCaption"_qs, u"Organized by:"_qs, 90, 495, 900);
    m_txtOrg = new TextBox(f, u"txtOrg"_qs, twips::rect(1020, 480, 2520, BoxHeight + 15));
    m_txtOrg->setMaxLength(30);
    caption(u"lblRetainCaption"_qs, u"Prize allotment VS Total Calcutta wager: "_qs, 90, 735, 2600);
    m_txtRetain = new TextBox(f, u"txtRetain"_qs, twips::rect(2700, 720, 600, BoxHeight + 15));
    m_txtRetain->setAlignment(Qt::AlignCenter);
    m_txtRetain->setSelectOnFocus(false); // selected by a click the auction lets through
    // True lets the key into the box. Once the frame is quietened the auction is no longer asked.
    m_txtRetain->setKeyFilter([this](QChar key) { return m_quiet || m_auction.allotmentKey(key); });
    connect(m_txtRetain, &TextBox::left, this, [this] {
        if (!m_quiet) m_auction.allotmentLeft();
    });
    caption(u"lblRetainPct"_qs, u"%"_qs, 3330, 735, 200);
    caption(u"lblPerCaption"_qs, u"Remainder:"_qs, 90, 975, 750);
    m_lblPer = caption(u"lblPer"_qs, QString(), 840, 975, 450);
    m_lblPer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(u"lblGoing"_qs, u"% going to:"_qs, 1320, 975, 780);
    m_optRetain = new OptionGroup(this);
    // refresh sets the choice from the auction; the guard tells the group that such a change is
    // not the user's click.
    m_optRetain->setGuard([this] { return m_refreshing; });
    // The index is the value the auction holds in OptRetain: 0 for Hall, 1 for Other, the choice
    // that shows the beneficiary boxes.
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? u"Hall"_qs : u"Other"_qs, f);
        o->setObjectName(u"OptRetain%1"_qs.arg(i));
        o->setGeometry(twips::rect(i == 0 ? 2130 : 2820, 960, i == 0 ? 660 : 750, BoxHeight + 30));
        o->installEventFilter(this);
        m_optRetain->add(o);
    }
    connect(m_optRetain, &OptionGroup::click, this,
            [this](int i) { m_auction.OptRetain_Click(i); });
    const std::array<QString, 3> charity{u"Beneficiary:"_qs, u"Address:"_qs, u"City/State:"_qs};
    for (int i = 0; i < 3; ++i) {
        // Rows are 225 twips apart, the caption 15 below the top of its box. For i = 2 the box is
        // at 1230 + 450 = 1680, the caption at 1695 with the name lblHist19.
        const int top = 1230 + i * 225;
        m_charityCaption.at(size_t(i)) =
            caption(u"lblHist%1"_qs.arg(17 + i), charity.at(size_t(i)), 90, top + 15, 900);
        auto* e = new TextBox(f, u"txtCharity%1"_qs.arg(i), twips::rect(1020, top, 2520, BoxHeight + 15));
        e->setMaxLength(30);
        m_txtCharity.at(size_t(i)) = e;
    }
    caption(u"lblCurCalcCaption"_qs, u"Current Calcutta:"_qs, 90, 1935, 1050);
    m_lblCurCalc = caption(u"lblCurCalc"_qs, QString(), 1140, 1935, 840);
    m_lblCurCalc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(u"lblPurseCaption"_qs, u"Ttl Prizes:"_qs, 2040, 1935, 660);
    m_txtpurse = caption(u"txtpurse"_qs, QString(), 2700, 1935, 840);
    m_txtpurse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblNoPrize = fittedLabel(f, u"lblNoPrize"_qs, QString::fromUtf16(calcutta::NoPrizeText),
                         twips::rect(90, 2145, 3450, 180), Qt::AlignCenter);
    m_lblNoPrize->hide();
    const std::array<QString, 8> ranks{u"1st-"_qs, u"2nd-"_qs, u"3rd-"_qs, u"4th-"_qs,
                                       u"5th-"_qs, u"6th-"_qs, u"7th-"_qs, u"8th-"_qs};
    // Places 1 to 4 on the left, 5 to 8 on the right: rank, amount and percentage, the last
    // row clear of the frame's bottom line.
    constexpr int RankRow = 165;
    // The quotient picks the column, the remainder the row: r = 5 gives left 90 + 1755 = 1845 and
    // top 2325 + 165 = 2490. The fourth row ends at 2325 + 4 * 165 = 2985, within the frame's
    // 3045.
    for (int r = 0; r < 8; ++r) {
        const int left = 90 + (r / 4) * 1755;
        const int top = 2325 + (r % 4) * RankRow;
        fittedLabel(f, u"lblRank%1"_qs.arg(r), ranks.at(size_t(r)), twips::rect(left, top, 330, RankRow));
        QLabel* amount = fittedLabel(f, u"txtDcent%1"_qs.arg(r), QString(), twips::rect(left + 330, top, 720, RankRow));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_txtDcent.at(size_t(r)) = amount;
        QLabel* pct = fittedLabel(f, u"lblDcent%1"_qs.arg(r), QString(), twips::rect(left + 1080, top, 570, RankRow));
        pct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lblDcent.at(size_t(r)) = pct;
    }
    // Reaches only the labels that exist by now, so a label added further down would keep the
    // default colour.
    for (QLabel* l : f->findChildren<QLabel*>()) setColour(l, QPalette::WindowText, TitleColour);
    // Has to follow the loop, which would otherwise paint this label in TitleColour too.
    setColour(m_lblNoPrize, QPalette::WindowText, 0x80);

    for (QLineEdit* e : {m_txtStamp, m_txtOrg, m_txtRetain, m_txtCharity.at(0), m_txtCharity.at(1),
                         m_txtCharity.at(2)})
        e->installEventFilter(this);
    // The places here are the numbers settingLeft receives and must match the first five of the
    // settings list below. The allotment is left out because it reports through allotmentLeft.
    const std::array<TextBox*, 5> texts{m_txtStamp, m_txtOrg, m_txtCharity.at(0),
                                        m_txtCharity.at(1), m_txtCharity.at(2)};
    for (int i = 0; i < int(texts.size()); ++i)
        connect(texts.at(size_t(i)), &TextBox::left, this, [this, i] {
            if (!m_quiet) m_auction.settingLeft(i);
        });
    const std::array<QLineEdit*, 6> settings{m_txtStamp, m_txtOrg, m_txtCharity.at(0),
                                             m_txtCharity.at(1), m_txtCharity.at(2), m_txtRetain};
    // textEdited is sent for the user's edits and not for setText, so the values refresh writes do
    // not come back to the auction and no guard is needed.
    for (int i = 0; i < int(settings.size()); ++i)
        connect(settings.at(size_t(i)), &QLineEdit::textEdited, this,
                [this, i](const QString& t) { m_auction.setSetting(i, t); });
}

// There is no way back from this: a later refresh restores m_refreshing to true. The filters go as
// well, so a control being deleted cannot reach eventFilter and through it the auction.
void SummaryFrame::quieten() {
    m_refreshing = true;
    m_quiet = true;
    for (QObject* o : findChildren<QObject*>()) o->removeEventFilter(this);
}

void SummaryFrame::refresh() {
    const QScopedValueRollback<bool> quiet(m_refreshing, true);
    const Auction& a = m_auction;
    auto text = [](QLabel* l, const QString& t) {
        if (l->text() != t) l->setText(t);
    };
    // Setting even the same text would move the cursor to the end and drop the selection, which
    // would disturb someone typing while the auction reports changes.
    auto edit = [](QLineEdit* e, const QString& t) {
        if (e->text() != t) e->setText(t);
    };
    const calcutta::Summary& s = a.summary;
    text(m_lblCurCalc, s.wagersTotal);
    text(m_txtpurse, s.prizePool);
    for (size_t i = 0; i < 8; ++i) {
        text(m_txtDcent.at(i), s.placeAmounts.at(i));
        text(m_lblDcent.at(i), s.placePercents.at(i));
    }
    m_lblNoPrize->setVisible(s.noPlacePaid);
    edit(m_txtStamp, a.stamp);
    edit(m_txtOrg, a.organiser);
    edit(m_txtRetain, a.allotment);
    text(m_lblPer, a.remainder);
    // The beneficiary's texts are written even while hidden, so they are up to date when choice 1
    // shows them.
    for (size_t i = 0; i < 3; ++i) {
        edit(m_txtCharity.at(i), a.beneficiary.at(i));
        m_txtCharity.at(i)->setVisible(a.OptRetain == 1);
        m_charityCaption.at(i)->setVisible(a.OptRetain == 1);
    }
    if (m_optRetain->selected() != a.OptRetain) m_optRetain->setSelected(a.OptRetain);
}

// The beneficiary's box is visible only under choice 1; while hidden it cannot take the focus at
// once.
void SummaryFrame::focusBox(bool retain) {
    QLineEdit* e = retain ? m_txtRetain : m_txtCharity.at(0);
    e->setFocus();
    e->selectAll();
}

// Sees the events before the controls do. Returning true withholds an event from its control,
// false lets the control handle it as usual.
bool SummaryFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_txtRetain) {
        if (type != QEvent::MouseButtonPress) return false;
        // When the auction refuses, the press is swallowed and the box does not place its cursor.
        if (!m_auction.allotmentPressed()) return true;
        // The box handles the press only after this filter returns and would then clear a
        // selection made now, so the selecting waits for the event loop.
        QTimer::singleShot(0, m_txtRetain, &QLineEdit::selectAll);
        return false;
    }
    // The auction is only told of this press, which still goes on to the box.
    if (watched == m_txtCharity.at(0) && type == QEvent::MouseButtonPress)
        m_auction.beneficiaryPressed();
    // The radio button has yet to handle this release and make its choice, so the focus is moved
    // off it afterwards, from the event loop.
    if (type == QEvent::MouseButtonRelease && window()->isVisible())
        for (int i = 0; i < 2; ++i)
            if (watched == m_optRetain->option(i))
                QTimer::singleShot(0, this, [this] { m_guardFocus(); });
    return QGroupBox::eventFilter(watched, event);
}
