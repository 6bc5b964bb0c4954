/*
 * Shows the wager card of the current competitor and passes what the user does with it to the
 * auction. The seven boxes are known by their Auction box numbers, which tie together the widget,
 * its entry in wagerFields and each call about a key, an edit, a focus or a press. The auction
 * decides and refresh shows the result, including the paid choice, the receipt button and the look
 * of the sold picture. As in the summary frame, m_refreshing marks the program's own changes and
 * m_quiet ends the reporting when the window goes.
 */
#include "calcutta/ui/WagerCard.h"

#include "calcutta/ui/CalcuttaControls.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

using namespace calcuttaui;

WagerCard::WagerCard(Auction& auction, std::function<void()> guardFocus, QWidget* parent)
    : QGroupBox(u"Wager information:"_qs, parent)
    , m_auction(auction)
    , m_guardFocus(std::move(guardFocus)) {
    setObjectName(u"Frame3"_qs);
    QWidget* f = this;
    // One line of the card; top and width are in twips, and box is the Auction's number for it.
    struct Row {
        const char16_t* caption;
        int box, top, width;
    };
    // The lines stand in reading order, while names and storage follow the box number. refresh
    // uses every box below BoxCount, so each number needs its line here. The amount box ends at
    // 945 + 630 = 1575, just short of the "Paid:" caption at 1590.
    const std::array<Row, 7> rows{{{u"Full name:", Auction::NameBox, 255, 2220},
                                   {u"Address:", Auction::AddressBox, 480, 2220},
                                   {u"City, State:", Auction::CityBox, 705, 2220},
                                   {u"Contact :", Auction::ContactBox, 930, 2220},
                                   {u"ID card:", Auction::IdCardBox, 1155, 2220},
                                   {u"Wager $:", Auction::WagerBox, 1380, 630},
                                   {u"Memo:", Auction::MemoBox, 1605, 2220}}};
    for (const Row& r : rows) {
        fittedLabel(f, u"lblCard%1"_qs.arg(r.box), QString::fromUtf16(r.caption),
              twips::rect(150, r.top, 795, BoxHeight));
        auto* e = new TextBox(f, u"txtWager%1"_qs.arg(r.box), twips::rect(945, r.top, r.width, BoxHeight));
        // A limit of 0 or less means none is set. The amount box is left out because a maximum
        // length would also cut the text the program writes; its key filter does the limiting.
        if (const int limit = Auction::boxLimit(r.box); limit > 0 && r.box != Auction::WagerBox)
            e->setMaxLength(limit);
        e->installEventFilter(this);
        const int i = r.box;
        // The auction decides whether a box's text is selected as it takes the focus.
        e->setSelectOnFocus(false);
        // The auction judges the key first, the length comes after. A selection counts as free
        // room, since the key replaces it: with six characters and two selected, 6 - 2 = 4 lets a
        // digit in; with none selected it is refused. Keys that do not print, such as Backspace,
        // pass the length test.
        e->setKeyFilter([this, i, e](QChar key) {
            if (m_quiet) return true;
            if (!m_auction.boxKey(i, key)) return false;
            // The amount box takes six characters; what the program writes there may be longer.
            return !(i == Auction::WagerBox && key.isPrint() &&
                     e->text().size() - e->selectedText().size() >= Auction::boxLimit(i));
        });
        connect(e, &TextBox::left, this, [this, i] {
            if (!m_quiet) m_auction.boxLeft(i);
        });
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_auction.setBox(i, t); });
        m_txtWager.at(size_t(r.box)) = e;
    }
    // The amount box is narrow for the largest wagers: their type is condensed to fit.
    QLineEdit* amount = m_txtWager.at(Auction::WagerBox);
    // Listens to textChanged, which setText sends too, so amounts written by refresh are fitted as
    // well. Each fit starts from the full design font, so the type widens again when the text gets
    // shorter.
    connect(amount, &QLineEdit::textChanged, amount, [amount](const QString& text) {
        const QFont design = sansSerif();
        const QFont shown = fitted::font(design, text + u' ', QSize(amount->width() - 10, amount->height()));
        if (amount->font() != shown) amount->setFont(shown);
    });
    fittedLabel(f, u"lblHist5"_qs, u"Paid:"_qs, twips::rect(1590, 1380, 390, BoxHeight));
    m_optPaid = new OptionGroup(this);
    m_optPaid->setGuard([this] { return m_refreshing; });
    // Index 0 "No", 1 "Yes".
    auto* no = new QRadioButton(u"No"_qs, f);
    no->setObjectName(u"optPaid0"_qs);
    no->setGeometry(twips::rect(2550, 1380, 600, BoxHeight + 15));
    auto* yes = new QRadioButton(u"Yes"_qs, f);
    yes->setObjectName(u"optPaid1"_qs);
    yes->setGeometry(twips::rect(1980, 1380, 570, BoxHeight + 15));
    // The order of adding gives the index, not the position: "No" is 0 although it stands to the
    // right of "Yes".
    m_optPaid->add(no);
    m_optPaid->add(yes);
    connect(m_optPaid, &OptionGroup::click, this, [this](int i) { m_auction.choosePaid(i); });

    fittedLabel(f, u"lblHist11"_qs, u"Auction :"_qs, twips::rect(150, 1830, 795, BoxHeight));
    // The places in m_lblWager are those of the auction's cardHeading: 0 the auction, 1 the
    // competitor, 2 the prize won. They are filled here out of order because the prize shares the
    // first line.
    m_lblWager.at(0) = fittedLabel(f, u"lblWager0"_qs, QString(), twips::rect(945, 1830, 420, BoxHeight));
    fittedLabel(f, u"lblHist13"_qs, u"Prize won:"_qs, twips::rect(1380, 1830, 795, BoxHeight));
    m_lblWager.at(2) = fittedLabel(f, u"lblWager2"_qs, QString(), twips::rect(2175, 1830, 990, BoxHeight));
    fittedLabel(f, u"lblHist12"_qs, u"Competitor:"_qs, twips::rect(150, 2055, 795, BoxHeight));
    m_lblWager.at(1) = fittedLabel(f, u"lblWager1"_qs, QString(), twips::rect(945, 2055, 2220, BoxHeight));

    m_image2 = new QLabel(f);
    m_image2->setObjectName(u"Image2"_qs);
    m_image2->setGeometry(twips::rect(150, 2280, 3030, 405));
    m_image2->setPixmap(pictures::pixmap(u":/pictures/calcsold.png"_qs));
    m_image2->setScaledContents(true);
    m_image2->installEventFilter(this);
    m_lblAlias = new QLabel(m_image2);
    m_lblAlias->setObjectName(u"lblAlias"_qs);
    // Placed relative to the picture, its parent: 510 - 150 = 360 and 2340 - 2280 = 60.
    m_lblAlias->setGeometry(QRect(twips::point(510 - 150, 2340 - 2280), twips::size(2430, 240)));
    m_lblAlias->setAlignment(Qt::AlignCenter);
    m_lblAlias->setFont(sansSerif(8.25, true));
    // The caption covers much of the picture and gets the mouse there, so both need the filter for
    // a click to work anywhere on it.
    m_lblAlias->installEventFilter(this);
    for (QLabel* l : f->findChildren<QLabel*>()) setColour(l, QPalette::WindowText, TitleColour);

    m_command6 = new QPushButton(u"Register wager info"_qs, f);
    m_command6->setObjectName(u"Command6"_qs);
    m_command6->setGeometry(twips::rect(150, 2700, 1755, 285));
    m_command6->setAutoDefault(false);
    // The focus leaves the boxes first, so what the auction does when a box is left comes before
    // the card is registered.
    connect(m_command6, &QPushButton::clicked, this, [this] {
        m_guardFocus();
        m_auction.registerCard();
    });
    m_command8 = new QPushButton(u"Print receipt"_qs, f);
    m_command8->setObjectName(u"Command8"_qs);
    m_command8->setGeometry(twips::rect(1950, 2700, 1230, 285));
    m_command8->setAutoDefault(false);
    // Stays off until refresh takes over receiptEnabled from the auction.
    m_command8->setEnabled(false);
    connect(m_command8, &QPushButton::clicked, this, [this] {
        m_guardFocus();
        m_auction.printReceipt();
    });
}

// Final, like its counterpart in the summary frame: called by the window's destructor, before the
// controls are deleted and while the auction still exists.
void WagerCard::quieten() {
    m_refreshing = true;
    m_quiet = true;
    for (QObject* o : findChildren<QObject*>()) o->removeEventFilter(this);
}

void WagerCard::refresh() {
    const QScopedValueRollback<bool> quiet(m_refreshing, true);
    const Auction& a = m_auction;
    for (size_t i = 0; i < 3; ++i)
        if (m_lblWager.at(i)->text() != a.cardHeading.at(i)) m_lblWager.at(i)->setText(a.cardHeading.at(i));
    if (m_lblAlias->text() != a.blockCaption) m_lblAlias->setText(a.blockCaption);
    // Only boxes that differ are written, so the one being typed in keeps its cursor and selection
    // as long as the auction holds the same text.
    for (size_t i = 0; i < Auction::BoxCount; ++i)
        if (m_txtWager.at(i)->text() != a.wagerFields.at(i)) m_txtWager.at(i)->setText(a.wagerFields.at(i));
    if (m_optPaid->selected() != a.paidChoice) m_optPaid->setSelected(a.paidChoice);
    m_command8->setEnabled(a.receiptEnabled);
    // The frame follows the auction's sold state, so each refresh overrides the look a mouse press
    // has left.
    setLook(a.sold);
}

// The box must be a valid number; FrmCalcutta::focusTarget tests the range before calling.
void WagerCard::focusBox(int box) {
    QLineEdit* e = m_txtWager.at(size_t(box));
    e->setFocus();
    e->selectAll();
}

void WagerCard::setLook(bool raised) {
    if (raised) {
        m_image2->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_image2->setLineWidth(2);
    } else {
        m_image2->setFrameStyle(QFrame::NoFrame);
    }
}

// Gives -1 for an object that is not a stored box. This also covers a box under construction,
// whose filter is installed before it is stored.
int WagerCard::boxOf(QObject* watched) const {
    for (size_t i = 0; i < m_txtWager.size(); ++i)
        if (m_txtWager.at(i) == watched) return int(i);
    return -1;
}

bool WagerCard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_image2 || watched == m_lblAlias) {
        if (type == QEvent::MouseButtonPress) {
            // The raised look appears only if the auction accepts the press, and the release below
            // removes it unless the competitor is now sold.
            if (m_auction.Image2_MouseDown()) setLook(true);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            if (!m_auction.sold) setLook(false);
            return true;
        }
        return false;
    }
    const int b = boxOf(watched);
    if (b < 0) return QGroupBox::eventFilter(watched, event);
    auto* e = m_txtWager.at(size_t(b));
    // The cast holds for focus events only, so the reason is read on demand, in the FocusIn case.
    const auto reason = [event] { return static_cast<QFocusEvent*>(event)->reason(); };
    switch (type) {
    case QEvent::FocusIn:
        // Focus that arrives for a reason isFocusMove rejects is not reported to the auction, and
        // the selection stays as it is.
        if (!isFocusMove(reason())) break;
        // The box has yet to handle the focus event, and perhaps a mouse press, which could undo a
        // selection made now; hence the zero timer.
        if (m_auction.boxFocus(b)) QTimer::singleShot(0, e, &QLineEdit::selectAll);
        break;
    case QEvent::MouseButtonPress:
        // A refused press is withheld from the box, so it cannot move the cursor there.
        if (!m_auction.boxPress(b)) return true;
        break;
    default: break;
    }
    return false;
}
