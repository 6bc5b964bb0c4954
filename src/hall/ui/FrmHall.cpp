#include "hall/ui/FrmHall.h"

#include "app/Links.h"
#include "platform/ui/FitLabel.h"
#include "context/AppContext.h"
#include "hall/CountryLists.h"
#include "hall/HallForm.h"
#include "hall/HallModel.h"
#include "hall/TournamentDefaults.h"
#include "hall/PayoutSimulation.h"
#include "hall/ui/HallDefaultsPanel.h"
#include "hall/ui/HallLogoPanel.h"
#include "hall/ui/PayoutGridEditor.h"
#include "hall/ui/PayoutSimPanel.h"
#include "platform/ErrorGuard.h"
#include "platform/WindowService.h"
#include "platform/Twips.h"
#include "platform/ui/WindowLook.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"
#include "players/PlayerCard.h"
#include "records/HallCommands.h"
#include "setup/SetupWindowProcedures.h"
#include "web/UploadMode.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using namespace hallform;

namespace {
constexpr quint32 Back = vbcolour::LightGrey;
constexpr quint32 CaptionColour = 0x414650;
constexpr quint32 RequiredColour = 0x0000C0;
constexpr quint32 ListingBack = 0xC5BB9E;
constexpr quint32 MarkColour = 0x8080FF;

// Identity rows: the caption's left and width, the box's left, top and width (twips).
constexpr int CaptionLeft = 120;
constexpr int CaptionWidth = 2220;
constexpr int BoxLeft = 2400;
constexpr int RowHeight = 285;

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
constexpr int StateListTop = 1995;
constexpr int CheckTop = 3510;
constexpr int ListingTop = 5310;
constexpr int ListingWidth = 3840;
constexpr int LogoTop = 6525;
// The right half under the payout table.
constexpr int PrizeTop = 3780;
constexpr int SimTop = 4260;
constexpr int WebLinkTop = 7290;
constexpr int ButtonsTop = 7560;
constexpr quint32 WebLinkColour = 0x008000;
const QString WebLinkCaption = QStringLiteral("Access your Info on the Web using this hyperlink");

QString notAWebAddress(const QString& text) {
    return u"\""_qs + text.trimmed() +
           u"\" is not a web address.  Please enter the full address, e.g. http://www.example.com"_qs;
}
} // namespace

FrmHall::FrmHall(HallModel& hall, QWidget* parent)
    : QDialog(parent)
    , m_hall(hall) {
    setObjectName(u"frmHall"_qs);
    setWindowTitle(u"Marovex / Local Pool Hall Setup & Tournament defaults"_qs);
    setModal(true);
    setWindowFlags(windowlook::FixedDialog);
    setFixedSize(twips::size(WidthTwips, HeightTwips));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Back);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    build();
    taborder::followScreen(this);
    Form_Load();
}

void FrmHall::build() {
    auto label = [&](const QString& text, QRect place, quint32 colour = CaptionColour) {
        QLabel* l = kit::label(this, QString(), text, place);
        setColour(l, QPalette::WindowText, colour);
        return l;
    };
    auto* note = label(u"The following info will be linked to all tournaments, printed on all "
                       "hard copies and published to the Web  (fields in red are minimum "
                       "requirements).  Click the help icon for more details."_qs,
                       twips::rect(CaptionLeft, 120, 6300, 600));
    note->setWordWrap(true);

    m_picGuard = new QWidget(this);
    m_picGuard->setObjectName(u"PicGuard"_qs);
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(twips::rect(0, HeightTwips - 285, 120, 285));

    for (int i = 0; i < BoxCount; ++i) {
        auto* box = new TextBox(this, u"txtInfo%1"_qs.arg(i), QRect());
        box->setMaxLength(maxLength(i));
        box->setSelectOnFocus(false); // what the box shows as it is entered decides
        box->installEventFilter(this);
        connect(box, &TextBox::left, this, [this, i] { txtInfo_LostFocus(i); });
        m_txtInfo(i) = box;
        if (i >= Line1Box) {
            box->setGeometry(
                twips::rect(CaptionLeft, ListingTop + (i - Line1Box) * RowHeight, ListingWidth,
                            RowHeight));
            setColour(box, QPalette::Base, ListingBack);
            continue;
        }
        const BoxPlace& p = identityPlaces.at(size_t(i));
        box->setGeometry(twips::rect(p.left, p.top, p.width, RowHeight));
        const quint32 colour = required(i) ? RequiredColour : CaptionColour;
        if (i == PhoneBox || i == ExtBox || i == AreaBox) {
            // Area, Number and Extension stand above their boxes.
            label(i == AreaBox ? u"Area"_qs : caption(i), twips::rect(p.left, p.top - 225, p.width + 300, 225),
                  colour);
            if (i != AreaBox) continue;
        }
        auto* c = label(caption(i), twips::rect(CaptionLeft, p.top + 30, CaptionWidth, 240), colour);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == InfoUrlBox) {
            m_lblidhall10 = c;
            c->setObjectName(u"lblidhall10"_qs);
            c->installEventFilter(this);
        }
    }
    m_txtInfo(InfoUrlBox)->setEnabled(false); // opened by the web settings
    label(u"Full address, e.g. http://www.example.com"_qs, twips::rect(BoxLeft, 4410, 3900, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 6.75));
    for (int i = 0; i < 2; ++i) {
        auto* link = new QToolButton(this);
        link->setObjectName(u"imaLink%1"_qs.arg(i));
        link->setToolTip(u"Test link"_qs);
        link->setIcon(QIcon(u":/pictures/hallweb.png"_qs));
        link->setAutoRaise(true);
        link->setGeometry(twips::rect(6330, identityPlaces.at(size_t(WebBox + i)).top, 285, 285));
        connect(link, &QToolButton::clicked, this, [this, i] { imaLink_MouseUp(i); });
        m_imaLink(i) = link;
    }
    auto* listing = label(u"Use these 4 lines (60 chars each) to enter other details to publish "
                          "on the Web along with your information.  (Business hours, special "
                          "nights...)"_qs,
                          twips::rect(CaptionLeft + ListingWidth + 360, ListingTop, 2220, 1200));
    listing->setWordWrap(true);

    auto* country = label(u"Country:"_qs, twips::rect(CaptionLeft, CountryTop + 30, CaptionWidth, 240),
                          RequiredColour);
    country->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cmbCountry = new ListCombo(this);
    m_cmbCountry->setObjectName(u"cmbCountry"_qs);
    m_cmbCountry->setGeometry(twips::rect(BoxLeft, CountryTop, 2700, 315));
    m_cmbState = new QComboBox(this);
    m_cmbState->setObjectName(u"cmbState"_qs);
    m_cmbState->setEditable(true);
    m_cmbState->setInsertPolicy(QComboBox::NoInsert);
    m_cmbState->lineEdit()->setMaxLength(countrylists::StoredWidth);
    m_cmbState->setGeometry(twips::rect(BoxLeft, StateListTop, 2700, 315));
    m_cmbProvince = new ListCombo(this);
    m_cmbProvince->setObjectName(u"cmbProvince"_qs);
    m_cmbProvince->setGeometry(twips::rect(BoxLeft, StateListTop, 2700, 315));
    // FillCountryLists
    for (const QString& c : countrylists::countries()) m_cmbCountry->addEntry(c);
    m_cmbState->addItems(countrylists::states());
    for (const QString& p : countrylists::provinces()) m_cmbProvince->addEntry(p);
    m_cmbState->setCurrentIndex(0);
    m_cmbProvince->setListIndex(0);
    m_cmbState->hide();
    m_cmbProvince->hide();
    connect(m_cmbCountry, &ListCombo::click, this, &FrmHall::cmbCountry_Click);

    m_check2 = new CheckBox(u"Accept Email registration:"_qs, this);
    m_check2->setObjectName(u"Check2"_qs);
    m_check2->setLayoutDirection(Qt::RightToLeft);
    m_check2->setGeometry(twips::rect(CaptionLeft + 300, CheckTop, 2400, 255));
    m_check2->setGuard([] { return ctx().inCode; });
    setColour(m_check2, QPalette::WindowText, CaptionColour);
    connect(m_check2, &CheckBox::clickEvent, this, &FrmHall::Check2_Click);

    m_logoSection = new HallLogoPanel(m_hall, [this] { commitPending(); }, this);
    m_logoSection->move(twips::point(CaptionLeft, LogoTop));

    // The payout table.
    label(u"Local payout table"_qs, twips::rect(6690, 690, 2400, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_optSinDbl = new OptionGroup(this);
    const QFont serif = fontfaces::font(fontfaces::Face::MSSerif, 8.25);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? u"Single elimination"_qs : u"Double elimination"_qs, this);
        o->setObjectName(u"optSinDbl%1"_qs.arg(i));
        // Wider than designed, and the reset button above them, so the texts show whole in this
        // platform's face.
        o->setGeometry(i == 0 ? twips::rect(6690, 960, 1680, 225) : twips::rect(8460, 960, 1740, 225));
        o->setFont(serif);
        o->setAutoFillBackground(true);
        setColour(o, QPalette::Window, Back);
        m_optSinDbl->add(o);
    }
    m_command5 = new QPushButton(u"Reset to Marovex default"_qs, this);
    m_command5->setObjectName(u"Command5"_qs);
    m_command5->setGeometry(twips::rect(9645, 645, 2040, 255));
    m_command5->setFont(serif);
    connect(m_command5, &QPushButton::clicked, this, [this] {
        commitPending();
        Command5_Click();
    });
    m_gridEditor = new PayoutGridEditor(m_grid, this);
    m_gridEditor->move(twips::point(6645, 1230));
    connect(m_gridEditor, &PayoutGridEditor::markChanged, this,
            [this](bool on) { setMark(m_elimOffset == payout::SingleOffset ? 0 : 1, on); });

    // Defaults: prize percentage, simulation, races and feature lines.
    auto* pct = label(u"Standard percentage of total registration fee allocated to Prize:"_qs,
                      twips::rect(6690, PrizeTop, 2520, 420));
    pct->setWordWrap(true);
    m_txtPerP = new NumberBox(NumberBox::Keys::DigitsAndPoint,
                              u"Only Digits and the decimal separator are accepted in this field."_qs,
                              this);
    m_txtPerP->setObjectName(u"txtPerP"_qs);
    m_txtPerP->setAlignment(Qt::AlignCenter);
    m_txtPerP->setCommitKeys(NumberBox::Enter);
    m_txtPerP->setGeometry(twips::rect(9240, PrizeTop + 60, 600, RowHeight));
    label(u"%"_qs, twips::rect(9870, PrizeTop + 90, 150, 240));
    connect(m_txtPerP, &NumberBox::message, this, [this](const QString& t) { msg(t, Msg::OkOnly); });
    auto prizeDone = [this](const QString& refusal) {
        if (!refusal.isEmpty()) msg(refusal, Msg::OkOnly);
        m_txtPerP->setText(tourdefaults::prizeText(ctx().myhall.PrizePct));
        if (!refusal.isEmpty()) {
            m_txtPerP->setFocus();
            m_txtPerP->selectAll();
        }
        if (!m_fraSim->isHidden()) m_fraSim->SimPO();
    };
    connect(m_txtPerP, &NumberBox::commitKeyPressed, this, [this, prizeDone] {
        prizeDone(tourdefaults::prizeEntered(ctx().myhall, m_txtPerP->text()));
    });
    connect(m_txtPerP, &NumberBox::committed, this, [this, prizeDone] {
        prizeDone(tourdefaults::prizeLeft(ctx().myhall, m_txtPerP->text()));
    });
    m_command3 = new QPushButton(u"Simulate payout"_qs, this);
    m_command3->setObjectName(u"Command3"_qs);
    m_command3->setAutoDefault(false);
    m_command3->setGeometry(twips::rect(10290, PrizeTop + 30, 1440, 330));
    connect(m_command3, &QPushButton::clicked, this, [this] {
        commitPending();
        Command3_Click();
    });
    m_fraSim = new PayoutSimPanel(
        m_grid, [this] { return m_elimOffset; }, [this] { commitPending(); }, this);
    m_fraSim->move(twips::point(6690, SimTop));
    m_fraSim->hide();

    label(u"Default race definition & tournament features"_qs,
          twips::rect(6690, HallDefaultsPanel::TopTwips - 240, 4500, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_defaults = new HallDefaultsPanel([this](const QString& t, int style) { return msg(t, style); },
                                       this);

    m_webLink = new FitLabel(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25), this);
    m_webLink->setObjectName(u"WebLink"_qs);
    QFont underlined = m_webLink->font();
    underlined.setUnderline(true);
    m_webLink->setFont(underlined);
    m_webLink->setAlignment(Qt::AlignCenter);
    m_webLink->setCursor(Qt::PointingHandCursor);
    setColour(m_webLink, QPalette::WindowText, WebLinkColour);
    m_webLink->setGeometry(twips::rect(6690, WebLinkTop, 5040, 240));
    m_webLink->setText(WebLinkCaption);
    m_webLink->installEventFilter(this);

    m_cmdUpHall = new QPushButton(u"Publish / Update Web Info"_qs, this);
    m_cmdUpHall->setObjectName(u"cmdUpHall"_qs);
    m_cmdUpHall->setAutoDefault(false);
    m_cmdUpHall->setGeometry(twips::rect(6690, ButtonsTop, 2400, 345));
    connect(m_cmdUpHall, &QPushButton::clicked, this, &FrmHall::cmdUpHall_Click);
    m_cmdHallCancel = new QPushButton(u"Exit Hall setup"_qs, this);
    m_cmdHallCancel->setObjectName(u"cmdHallCancel"_qs);
    m_cmdHallCancel->setGeometry(twips::rect(9420, ButtonsTop, 2100, 345));
    m_cmdHallCancel->setAutoDefault(false);
    connect(m_cmdHallCancel, &QPushButton::clicked, this, &QWidget::close);

    // Help icons beside their sections; 4 is hidden.
    // Help icons 0 and 3 stand in the defaults panel.
    const std::array<QPoint, 10> helpAt{
        {{0, 0}, {CaptionLeft + ListingWidth + 60, ListingTop}, {9360, 660}, {0, 0},
         {0, 0}, {11550, ButtonsTop + 60}, {9120, ButtonsTop + 60}, {6360, 810},
         {5000, CheckTop}, {10035, PrizeTop + 75}}};
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = i == 0 ? m_defaults->featureHelp() : i == 3 ? m_defaults->raceHelp() : nullptr;
        if (!b) {
            b = new QToolButton(this);
            b->setObjectName(u"imaHelp%1"_qs.arg(i));
            b->setText(u"?"_qs);
            b->setAutoRaise(true);
            b->setGeometry(QRect(twips::point(helpAt.at(size_t(i)).x(), helpAt.at(size_t(i)).y()),
                                 twips::size(240, 240)));
            b->setVisible(i != 4);
        }
        connect(b, &QToolButton::clicked, this, [this, i] {
            msg(helpText(i, ctx().myhall.InfoUrl.text()), Msg::OkOnly);
        });
        m_imaHelp(i) = b;
    }
    connect(m_optSinDbl, &OptionGroup::click, this, &FrmHall::optSinDbl_Click);
}

QLineEdit* FrmHall::txtADD(int i) const {
    return m_defaults->txtADD(i);
}

NumberBox* FrmHall::txtOF(int i) const {
    return m_defaults->txtOF(i);
}

void FrmHall::Form_Load() {
    AppContext& c = ctx();
    guard(u"frmHallL"_qs, [&] {
        if (const QScreen* s = screen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - rect().center());
        }
    });
    showWebLink(); // from the record as it stood before this reading
    guard(u"frmHallL"_qs, [&] { LoadHall(); });
    HallRecord& h = c.myhall;
    Boxes b = fromRecord(h);
    {
        FlagScope code(c.inCode);
        for (int i = 0; i < BoxCount; ++i) m_txtInfo(i)->setText(b.fields.at(size_t(i)));
        m_check2->setChecked(b.emailReg);
    }
    m_cmbCountry->setListIndex(b.country);
    cmbCountry_Click();
    if (b.country == countrylists::UnitedStates)
        m_cmbState->setCurrentIndex(b.state);
    else if (b.country == countrylists::Canada)
        m_cmbProvince->setListIndex(b.province);
    guard(u"frmHallL"_qs, [&] { m_logoSection->LoadLogo(); });
    m_txtPerP->setText(tourdefaults::prizeText(h.PrizePct));
    m_defaults->load(h);
    m_marked = {false, false};
    m_elimOffset = payout::DoubleOffset;
    {
        FlagScope code(c.inCode);
        m_optSinDbl->setSelected(1);
    }
    m_grid.showHall(h.dbltable, m_elimOffset);
}

void FrmHall::setMark(int kind, bool on) {
    m_marked.at(size_t(kind)) = on;
    QRadioButton* o = m_optSinDbl->option(kind);
    setColour(o, QPalette::Window, on ? MarkColour : Back);
    // The style paints the option's own background only through a style sheet.
    o->setStyleSheet(u"QRadioButton { background: %1; }"_qs.arg(
        vbcolour::toQColor(on ? MarkColour : Back).name()));
}

int FrmHall::msg(const QString& text, int style) {
    ++m_messageDepth;
    const int answer = ctx().msgBox(text, style);
    --m_messageDepth;
    return answer;
}

void FrmHall::cmbCountry_Click() {
    const int i = m_cmbCountry->listIndex();
    m_cmbState->setVisible(i == countrylists::UnitedStates);
    m_cmbProvince->setVisible(i == countrylists::Canada);
    m_txtInfo(StateBox)->setVisible(countrylists::statePlace(i) == countrylists::StatePlace::FreeBox);
}

void FrmHall::focusBox(int box) {
    QLineEdit* b = m_txtInfo(box);
    b->setFocus();
    b->selectAll();
}

void FrmHall::txtInfo_LostFocus(int index) {
    QLineEdit* box = m_txtInfo(index);
    const QString left = leftText(index, box->text());
    if (left != box->text()) box->setText(left);
    if (index != EmailBox) return;
    const EmailLeave e = emailLeft(box->text(), m_check2->isChecked());
    if (e == EmailLeave::Fine) return;
    msg(emailLeaveMessage(e), Msg::OkOnly);
    if (e == EmailLeave::NeedsValid) {
        FlagScope code(ctx().inCode);
        m_check2->setChecked(false);
        ctx().myhall.EmailReg = 0;
    }
    QTimer::singleShot(0, this, [this] { focusBox(EmailBox); });
}

void FrmHall::optSinDbl_Click(int index) {
    if (ctx().inCode) return;
    if (!m_fraSim->isHidden()) endSimulation();
    m_gridEditor->commitEditor();
    m_elimOffset = index == 0 ? payout::SingleOffset : payout::DoubleOffset;
    m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
}

void FrmHall::Command5_Click() {
    const bool single = m_elimOffset == payout::SingleOffset;
    const QString kind = single ? u"single"_qs : u"double"_qs;
    if (msg(u"Reset current "_qs + kind + u" table as per Marovex default?"_qs, Msg::YesNo) !=
        Msg::Yes)
        return;
    SetDefaultPayouts(single ? 0 : 1);
    m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
}

void FrmHall::Command3_Click() {
    if (!m_fraSim->isHidden()) {
        endSimulation();
        m_grid.showHall(ctx().myhall.dbltable, m_elimOffset);
        return;
    }
    const int kind = m_elimOffset == payout::SingleOffset ? 0 : 1;
    if (m_marked.at(size_t(kind))) {
        m_picGuard->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        msg(payoutsim::unbalancedMessage(m_elimOffset), Msg::OkCancel);
        return;
    }
    m_gridEditor->commitEditor();
    m_command3->setText(u"Return to table"_qs);
    m_fraSim->show();
    m_command5->setEnabled(false);
    m_gridEditor->setClicksEnabled(false);
    m_fraSim->SimPO();
}

void FrmHall::endSimulation() {
    m_fraSim->hide();
    m_command5->setEnabled(true);
    m_command3->setText(u"Simulate payout"_qs);
    m_gridEditor->setClicksEnabled(true);
    m_grid.showPercentages();
}

void FrmHall::Check2_Click() {
    AppContext& c = ctx();
    if (m_check2->isChecked()) {
        const QString email = m_txtInfo(EmailBox)->text().trimmed();
        if (email.isEmpty() || playercard::ValidateEmail(email)) {
            msg(u"You must enter a valid email address prior to setting this option. (Usage; "
                "user@example.com with no space)"_qs,
                Msg::OkOnly);
            {
                FlagScope code(c.inCode);
                m_check2->setChecked(false);
            }
            c.myhall.EmailReg = 0;
            focusBox(EmailBox);
            return;
        }
    }
    c.myhall.EmailReg = m_check2->isChecked() ? 1 : 0;
    PlayersModel::RegistrationCard card = c.players.registrationCard();
    card.ImaMRVisible = c.myhall.EmailReg == 1;
    c.players.setRegistrationCard(card);
}

void FrmHall::cmdUpHall_Click() {
    commitPending();
    if (!HallSave()) {
        if (m_exitRequested) QDialog::done(Rejected);
        return;
    }
    ctx().windows->showPublish(WindowService::UploadMode::Hall);
    // A run that published the hall changed its page.
    showWebLink();
}

void FrmHall::showWebLink() {
    const HallRecord& h = ctx().myhall;
    m_webLink->setText(h.Published != 0 ? h.InfoUrl.text() + u"index.php?phall="_qs + h.WebUser.text()
                                         : WebLinkCaption);
}

void FrmHall::imaLink_MouseUp(int index) {
    const QString text = m_txtInfo(index == 0 ? WebBox : InfoUrlBox)->text();
    if (text.trimmed().isEmpty()) return;
    const QUrl link = links::typedWebPage(text);
    if (link.isEmpty()) {
        msg(notAWebAddress(text), Msg::OkOnly);
        return;
    }
    ShellOpen(link);
}

void FrmHall::WebLink_Click() {
    const HallRecord& h = ctx().myhall;
    if (h.Published == 0) {
        msg(u"You must upload your Hall information to activate this hyperlink.  To do so, hit "
            "\"Publish/Update Web info\"."_qs,
            Msg::OkOnly);
        return;
    }
    const QUrl link = links::hallPage(h.InfoUrl.text(), h.WebUser.text());
    if (link.isEmpty()) {
        msg(notAWebAddress(h.InfoUrl.text()), Msg::OkOnly);
        return;
    }
    ShellOpen(link);
}

void FrmHall::txtInfo_DblClick() {
    // Registered keys close the base address again.
    if (ctx().windows->showWebKeys()) m_txtInfo(InfoUrlBox)->setEnabled(false);
}

void FrmHall::commitPending() {
    m_picGuard->setFocus();
    QApplication::processEvents();
}

bool FrmHall::HallSave() {
    AppContext& c = ctx();
    commitPending();
    m_gridEditor->commitEditor();
    m_picGuard->update();
    Boxes b;
    for (int i = 0; i < BoxCount; ++i) b.fields.at(size_t(i)) = m_txtInfo(i)->text();
    b.country = m_cmbCountry->listIndex();
    b.stateText = m_cmbState->currentText();
    b.province = m_cmbProvince->listIndex();
    b.emailReg = m_check2->isChecked();
    for (int i = 0; i < FeatureCount; ++i) b.features.at(size_t(i)) = m_defaults->feature(i);

    SaveCheck check = SaveCheck::Ok;
    guard(u"HallSave"_qs, [&] { check = save(b, c.myhall, m_marked[0], m_marked[1]); });
    if (check != SaveCheck::Ok) {
        if (!b.emailReg && m_check2->isChecked()) {
            FlagScope code(c.inCode);
            m_check2->setChecked(false);
        }
        if (check == SaveCheck::SingleUnbalanced || check == SaveCheck::DoubleUnbalanced)
            commitPending();
        if (msg(saveMessage(check), Msg::OkCancel) != Msg::Cancel) {
            if (focusAfter(check) >= 0) focusBox(focusAfter(check));
            return false;
        }
        if (msg(exitQuestion(), Msg::YesNo) == Msg::Yes) {
            // Ends through the program's closing, which saves the tournament: with the hall as
            // last saved, not as half typed here.
            guard(u"HallSave"_qs, [] { LoadHall(); });
            m_exitRequested = true;
            return false;
        }
        focusBox(HallBox);
        return false;
    }
    // A failed write has told the user; the run goes on with the values, and the window
    // closes as after a good save.
    SaveHall();
    m_hall.setIdentity(c.myhall);
    guard(u"HallSave"_qs, [] { SetCaption(); });
    return true;
}

void FrmHall::reject() {
    close();
}

void FrmHall::closeEvent(QCloseEvent* event) {
    if (ctx().closing) {
        event->accept();
        QDialog::done(Rejected);
        return;
    }
    if (isVisible()) {
        commitPending();
        QApplication::processEvents();
    }
    if (!HallSave()) {
        if (m_exitRequested) {
            event->accept();
            QDialog::done(Rejected);
            return;
        }
        event->ignore();
        return;
    }
    m_hall.hallSetupAccepted();
    event->accept();
    QDialog::done(Accepted);
}

void FrmHall::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the window is up, so that the notice's box stands over it.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmHall::Form_Activate() {
    if (m_hall.hallFirstSetup()) msg(firstSetupNotice(), Msg::OkOnly);
}

bool FrmHall::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) {
        m_wasDeactivated = true;
        m_leftForMessage =
            m_messageDepth > 0 || qobject_cast<QMessageBox*>(QApplication::activeWindow());
    } else if (e->type() == QEvent::WindowActivate && m_wasDeactivated) {
        // Back from another window (not from one of this window's own messages).
        m_wasDeactivated = false;
        if (!m_leftForMessage) QTimer::singleShot(0, this, [this] { Form_Activate(); });
        m_leftForMessage = false;
    }
    return QDialog::event(e);
}

bool FrmHall::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lblidhall10 && event->type() == QEvent::MouseButtonDblClick) {
        QLineEdit* box = m_txtInfo(InfoUrlBox);
        box->setEnabled(!box->isEnabled());
        return true;
    }
    if (watched == m_webLink && event->type() == QEvent::MouseButtonRelease) {
        WebLink_Click();
        return true;
    }
    for (int i = 0; i < BoxCount; ++i) {
        if (watched != m_txtInfo(i)) continue;
        QLineEdit* box = m_txtInfo(i);
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            QTimer::singleShot(0, this, [this] { txtInfo_DblClick(); });
            return true;
        case QEvent::FocusIn: {
            const QString entered = enteredText(i, box->text());
            if (entered != box->text()) {
                box->setText(entered);
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Backspace) return !takesBackspace(i);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            const QString text = k->text();
            if (text.isEmpty() || !text.at(0).isPrint()) break;
            const std::optional<QChar> c = typed(i, text.at(0));
            if (!c) return true;
            if (*c != text.at(0)) {
                box->insert(QString(*c));
                return true;
            }
            break;
        }
        default: break;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
