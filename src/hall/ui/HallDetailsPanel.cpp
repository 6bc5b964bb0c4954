/*
 * Builds the identity half of the hall window and applies its rules while the user types. load()
 * puts the record into the boxes and lists, and boxes() hands their contents back for the window's
 * save. In between, the event filter and key filter ask hallform what a box shows on entry, which
 * keys it takes and what text remains on leaving. The e-mail option writes EmailReg to the record
 * at once, so program changes to it run under the inCode flag to keep its click handler out.
 */
#include "hall/ui/HallDetailsPanel.h"

#include "app/Links.h"
#include "context/AppContext.h"
#include "hall/CountryLists.h"
#include "hall/HallModel.h"
#include "hall/ui/HallLogoPanel.h"
#include "hall/ui/HallWindowLook.h"
#include "platform/WindowService.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/TextBox.h"
#include "players/PlayerCard.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace hallform;
using halllook::CaptionColour;
using halllook::RequiredColour;
using halllook::RowHeight;

namespace {
constexpr quint32 ListingBack = 0xC5BB9E;

// Identity rows: the caption's left and width, the box's left (twips in the window).
constexpr int CaptionLeft = 120;
constexpr int CaptionWidth = 2220;
// The captions end at 120 + 2220 = 2340, which leaves 60 twips before the boxes.
constexpr int BoxLeft = 2400;

// Window twips, like the constants around it. The list that follows is read by box number, so its
// order must match the box constants; the listing lines have no entry, as their places are
// computed.
struct BoxPlace {
    int left, top, width;
};
// Rows 300 twips apart, so that the logo fits under the listing lines.
constexpr std::array<BoxPlace, 13> identityPlaces{{
    {BoxLeft, 780, 3900},  // Hall
    {BoxLeft, 1080, 3900}, // Street
    {BoxLeft, 1380, 2700}, // City
    {BoxLeft, 2010, 2700}, // State (under the two lists)
    {BoxLeft, 2340, 1200}, // Postal
    {BoxLeft, 2880, 500},  // Area
    {3000, 2880, 1500},    // Phone number
    {5400, 2880, 900},     // Extension
    {BoxLeft, 3195, 3900}, // Email
    {BoxLeft, 3810, 1500}, // Fax
    {BoxLeft, 4110, 3900}, // Inquiry
    {BoxLeft, 4650, 3900}, // Web
    {BoxLeft, 4950, 3900}, // InfoUrl
}};
constexpr int CountryTop = 1680;
// 1680 + 315 = 1995, directly under the country list. The state list, the province list and the
// free State box at 2010 share this spot, and cmbCountry_Click decides which one shows.
constexpr int StateListTop = 1995;
constexpr int CheckTop = 3510;
constexpr int ListingTop = 5310;
constexpr int ListingWidth = 3840;
constexpr int LogoTop = 6525;

// A place given in the window's twips, inside the panel.
constexpr halllook::PanelPlaces at{HallDetailsPanel::PlaceTwips};
} // namespace

HallDetailsPanel::HallDetailsPanel(HallModel& hall, std::function<int(const QString&, int)> msg,
                                   std::function<void()> commitPending, QWidget* parent)
    : QWidget(parent)
    , m_msg(std::move(msg)) {
    setObjectName(u"identitySection"_qs);
    setGeometry(at.place());
    auto* note = halllook::caption(
        this, u"The following info will be linked to all tournaments, printed on all "
              "hard copies and published to the Web  (fields in red are minimum "
              "requirements).  Click the help icon for more details."_qs,
        at(CaptionLeft, 120, 6300, 600));
    note->setWordWrap(true);
    buildBoxes();
    buildCountry();

    m_check2 = new CheckBox(u"Accept Email registration:"_qs, this);
    m_check2->setObjectName(u"Check2"_qs);
    // Puts the caption to the left of the check mark, in line with the captions of the boxes.
    m_check2->setLayoutDirection(Qt::RightToLeft);
    m_check2->setGeometry(at(CaptionLeft + 300, CheckTop, 2400, 255));
    // While inCode is set, a change of the option does not run Check2_Click; load and
    // uncheckEmailRegistration depend on this.
    m_check2->setGuard([] { return ctx().inCode; });
    setColour(m_check2, QPalette::WindowText, CaptionColour);
    connect(m_check2, &CheckBox::clickEvent, this, &HallDetailsPanel::Check2_Click);

    // The callback is moved on to the logo panel, so this panel keeps none and must not use the
    // parameter afterwards.
    m_logoSection = new HallLogoPanel(hall, std::move(commitPending), this);
    m_logoSection->move(at(CaptionLeft, LogoTop));

    m_listingHelp = halllook::helpIcon(this, 1, at(CaptionLeft + ListingWidth + 60, ListingTop));
    m_nameHelp = halllook::helpIcon(this, 7, at(6360, 810));
    m_emailRegistrationHelp = halllook::helpIcon(this, 8, at(5000, CheckTop));
}

void HallDetailsPanel::buildBoxes() {
    for (int i = 0; i < BoxCount; ++i) {
        // Starts with an empty rectangle; the real place is set further down, by a different rule
        // for listing lines and identity boxes.
        auto* box = new TextBox(this, u"txtInfo%1"_qs.arg(i), QRect());
        box->setMaxLength(maxLength(i));
        box->setSelectOnFocus(false); // what the box shows as it is entered decides
        box->setKeyFilter([i](QChar& key) { return txtInfo_KeyPress(i, key); });
        box->installEventFilter(this);
        connect(box, &TextBox::left, this, [this, i] { txtInfo_LostFocus(i); });
        m_txtInfo(i) = box;
        // The listing lines are stacked one RowHeight apart and have no captions, so the loop goes
        // on before the identity places are read.
        if (i >= Line1Box) {
            box->setGeometry(at(CaptionLeft, ListingTop + (i - Line1Box) * RowHeight, ListingWidth,
                                RowHeight));
            setColour(box, QPalette::Base, ListingBack);
            continue;
        }
        const BoxPlace& p = identityPlaces.at(size_t(i));
        box->setGeometry(at(p.left, p.top, p.width, RowHeight));
        const quint32 colour = required(i) ? RequiredColour : CaptionColour;
        // These three share one row, so their captions go 225 twips above the boxes, at 2880 - 225
        // = 2655. The area box also gets the row's caption on the left, which serves for the other
        // two as well; they stop here.
        if (i == PhoneBox || i == ExtBox || i == AreaBox) {
            // Area, Number and Extension stand above their boxes.
            halllook::caption(this, i == AreaBox ? u"Area"_qs : caption(i),
                              at(p.left, p.top - 225, p.width + 300, 225), colour);
            if (i != AreaBox) continue;
        }
        auto* c = halllook::caption(this, caption(i), at(CaptionLeft, p.top + 30, CaptionWidth, 240),
                                    colour);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption is kept because a double click on it opens or closes the address box, which
        // is handled in eventFilter.
        if (i == InfoUrlBox) {
            m_lblidhall10 = c;
            c->setObjectName(u"lblidhall10"_qs);
            c->installEventFilter(this);
        }
    }
    m_txtInfo(InfoUrlBox)->setEnabled(false); // opened by the web settings
    halllook::caption(this, u"Full address, e.g. http://www.example.com"_qs, at(BoxLeft, 4410, 3900, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 6.75));
    for (int i = 0; i < 2; ++i) {
        auto* link = new QToolButton(this);
        link->setObjectName(u"imaLink%1"_qs.arg(i));
        link->setToolTip(u"Test link"_qs);
        link->setIcon(QIcon(u":/pictures/hallweb.png"_qs));
        link->setAutoRaise(true);
        // Link 0 stands beside WebBox and link 1 beside the next box, so InfoUrlBox has to follow
        // WebBox directly; imaLink_MouseUp relies on the same pairing.
        link->setGeometry(at(6330, identityPlaces.at(size_t(WebBox + i)).top, 285, 285));
        connect(link, &QToolButton::clicked, this, [this, i] { imaLink_MouseUp(i); });
        m_imaLink(i) = link;
    }
    auto* listing = halllook::caption(
        this, u"Use these 4 lines (60 chars each) to enter other details to publish "
              "on the Web along with your information.  (Business hours, special "
              "nights...)"_qs,
        at(CaptionLeft + ListingWidth + 360, ListingTop, 2220, 1200));
    listing->setWordWrap(true);
}

void HallDetailsPanel::buildCountry() {
    auto* country = halllook::caption(this, u"Country:"_qs,
                                      at(CaptionLeft, CountryTop + 30, CaptionWidth, 240),
                                      RequiredColour);
    country->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cmbCountry = new ListCombo(this);
    m_cmbCountry->setObjectName(u"cmbCountry"_qs);
    m_cmbCountry->setGeometry(at(BoxLeft, CountryTop, 2700, 315));
    m_cmbState = new QComboBox(this);
    m_cmbState->setObjectName(u"cmbState"_qs);
    m_cmbState->setEditable(true);
    // A state typed by hand stays in the edit field and is not added to the list.
    m_cmbState->setInsertPolicy(QComboBox::NoInsert);
    m_cmbState->lineEdit()->setMaxLength(countrylists::StoredWidth);
    m_cmbState->setGeometry(at(BoxLeft, StateListTop, 2700, 315));
    m_cmbProvince = new ListCombo(this);
    m_cmbProvince->setObjectName(u"cmbProvince"_qs);
    m_cmbProvince->setGeometry(at(BoxLeft, StateListTop, 2700, 315));
    // FillCountryLists
    for (const QString& c : countrylists::countries()) m_cmbCountry->addEntry(c);
    m_cmbState->addItems(countrylists::states());
    for (const QString& p : countrylists::provinces()) m_cmbProvince->addEntry(p);
    m_cmbState->setCurrentIndex(0);
    m_cmbProvince->setListIndex(0);
    m_cmbState->hide();
    m_cmbProvince->hide();
    // Connected after the lists are filled, so nothing done above can run the handler.
    connect(m_cmbCountry, &ListCombo::click, this, &HallDetailsPanel::cmbCountry_Click);
}

void HallDetailsPanel::load(const HallRecord& hall) {
    const Boxes b = fromRecord(hall);
    {
        // Without the flag, checking the option here would run Check2_Click, which could show a
        // message and write EmailReg while the window is still opening. The scope ends before the
        // lists are set.
        FlagScope code(ctx().inCode);
        for (int i = 0; i < BoxCount; ++i) m_txtInfo(i)->setText(b.fields.at(size_t(i)));
        m_check2->setChecked(b.emailReg);
    }
    m_cmbCountry->setListIndex(b.country);
    // Called directly, so that the right state field shows even if the country's index did not
    // change.
    cmbCountry_Click();
    if (b.country == countrylists::UnitedStates)
        m_cmbState->setCurrentIndex(b.state);
    else if (b.country == countrylists::Canada)
        m_cmbProvince->setListIndex(b.province);
}

Boxes HallDetailsPanel::boxes() const {
    Boxes b;
    for (int i = 0; i < BoxCount; ++i) b.fields.at(size_t(i)) = m_txtInfo(i)->text();
    b.country = m_cmbCountry->listIndex();
    // The state goes over as text, since the list can be typed into, the province as an index.
    // Both are filled in whatever the country is, as is the free State box above; the save has to
    // pick by country.
    b.stateText = m_cmbState->currentText();
    b.province = m_cmbProvince->listIndex();
    b.emailReg = m_check2->isChecked();
    return b;
}

void HallDetailsPanel::uncheckEmailRegistration() {
    FlagScope code(ctx().inCode);
    m_check2->setChecked(false);
}

// Shows the list or box that fits the chosen country and hides the others; their contents are
// kept, so a change of country loses nothing typed.
void HallDetailsPanel::cmbCountry_Click() {
    const int i = m_cmbCountry->listIndex();
    m_cmbState->setVisible(i == countrylists::UnitedStates);
    m_cmbProvince->setVisible(i == countrylists::Canada);
    m_txtInfo(StateBox)->setVisible(countrylists::statePlace(i) == countrylists::StatePlace::FreeBox);
}

void HallDetailsPanel::focusBox(int box) {
    QLineEdit* b = m_txtInfo(box);
    b->setFocus();
    b->selectAll();
}

void HallDetailsPanel::txtInfo_LostFocus(int index) {
    QLineEdit* box = m_txtInfo(index);
    const QString left = leftText(index, box->text());
    // Writes back only a real change, so that an untouched box keeps its cursor and sends no
    // change signal.
    if (left != box->text()) box->setText(left);
    if (index != EmailBox) return;
    const EmailLeave e = emailLeft(box->text(), m_check2->isChecked());
    if (e == EmailLeave::Fine) return;
    m_msg(emailLeaveMessage(e), Msg::OkOnly);
    // The option cannot stay on with a bad address. Unchecking it by program skips Check2_Click,
    // so the record's flag has to be cleared here as well.
    if (e == EmailLeave::NeedsValid) {
        uncheckEmailRegistration();
        ctx().myhall.EmailReg = 0;
    }
    // Queued because the focus is still on its way to another widget; set at once, it would be
    // lost when that move completes.
    QTimer::singleShot(0, this, [this] { focusBox(EmailBox); });
}

void HallDetailsPanel::Check2_Click() {
    AppContext& c = ctx();
    // Turning the option on needs a good address; turning it off goes straight to the record.
    if (m_check2->isChecked()) {
        const QString email = m_txtInfo(EmailBox)->text().trimmed();
        // ValidateEmail returns true for an address it refuses, so both halves of the condition
        // mean that the address cannot be used.
        if (email.isEmpty() || playercard::ValidateEmail(email)) {
            m_msg(u"You must enter a valid email address prior to setting this option. (Usage; "
                  "user@example.com with no space)"_qs,
                  Msg::OkOnly);
            // Changes the box without its click, so this handler is not entered again from within
            // itself.
            uncheckEmailRegistration();
            c.myhall.EmailReg = 0;
            focusBox(EmailBox);
            return;
        }
    }
    c.myhall.EmailReg = m_check2->isChecked() ? 1 : 0;
    // Takes the card, changes one field and sets the card back, so its other settings stay as they
    // were.
    PlayersModel::RegistrationCard card = c.players.registrationCard();
    card.ImaMRVisible = c.myhall.EmailReg == 1;
    c.players.setRegistrationCard(card);
}

void HallDetailsPanel::imaLink_MouseUp(int index) {
    // Tests what stands in the box now, saved or not, so the user can try an address before
    // keeping it. A blank box does nothing.
    const QString text = m_txtInfo(index == 0 ? WebBox : InfoUrlBox)->text();
    if (text.trimmed().isEmpty()) return;
    const QUrl link = links::typedWebPage(text);
    if (link.isEmpty()) {
        m_msg(notAWebAddress(text), Msg::OkOnly);
        return;
    }
    ShellOpen(link);
}

void HallDetailsPanel::txtInfo_DblClick() {
    // Registered keys close the base address again.
    if (ctx().windows->showWebKeys()) m_txtInfo(InfoUrlBox)->setEnabled(false);
}

bool HallDetailsPanel::txtInfo_Event(int index, QEvent* event) {
    QLineEdit* box = m_txtInfo(index);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Queued so that the keys window opens after the double click has been dealt with.
        // Returning true keeps the box from selecting the word under the mouse. The box number
        // plays no part here.
        QTimer::singleShot(0, this, [this] { txtInfo_DblClick(); });
        return true;
    case QEvent::FocusIn: {
        // For some boxes the text on entry differs from the one shown after leaving. The selection
        // is queued because the mouse press that brought the focus would clear it if it were made
        // now.
        const QString entered = enteredText(index, box->text());
        if (entered != box->text()) {
            box->setText(entered);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        break;
    }
    default: break;
    }
    // The focus event goes on to the box, which still needs it for its cursor.
    return false;
}

// Returns true when the box may take the key. Backspace is tested first because it is not
// printable and would otherwise pass at the next line without takesBackspace being asked.
bool HallDetailsPanel::txtInfo_KeyPress(int index, QChar& key) {
    if (key == QChar(8)) return takesBackspace(index);
    if (!key.isPrint()) return true; // Enter and Esc
    // An empty result refuses the key; a filled one may hold another character than the one typed,
    // and it reaches the box through the key reference.
    const std::optional<QChar> kept = typed(index, key);
    if (kept) key = *kept;
    return kept.has_value();
}

bool HallDetailsPanel::eventFilter(QObject* watched, QEvent* event) {
    // The double click is taken from the caption because a disabled box gets no mouse events of
    // its own. It switches both ways: closed becomes open, open becomes closed.
    if (watched == m_lblidhall10 && event->type() == QEvent::MouseButtonDblClick) {
        QLineEdit* box = m_txtInfo(InfoUrlBox);
        box->setEnabled(!box->isEnabled());
        return true;
    }
    for (int i = 0; i < BoxCount; ++i)
        if (watched == m_txtInfo(i)) return txtInfo_Event(i, event);
    return QWidget::eventFilter(watched, event);
}
