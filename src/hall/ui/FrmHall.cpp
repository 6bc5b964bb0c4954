/*
 * Builds the hall window from its three panels, fills them from the hall record and saves them
 * back. The exit button, Escape and the close box meet in closeEvent, which calls HallSave; the
 * publish button calls it too before it uploads. HallSave moves the focus away so that the box
 * being edited is finished, gathers the panels' values, checks them and writes the hall. When it
 * returns false the window stays open, unless m_exitRequested says that the user chose to end the
 * program. The panels' messages pass through msg, whose depth count tells event() why the window
 * was deactivated.
 */
#include "hall/ui/FrmHall.h"

#include "app/Links.h"
#include "context/AppContext.h"
#include "hall/HallForm.h"
#include "hall/HallModel.h"
#include "hall/ui/HallDefaultsPanel.h"
#include "hall/ui/HallDetailsPanel.h"
#include "hall/ui/HallLogoPanel.h"
#include "hall/ui/HallPayoutPanel.h"
#include "hall/ui/HallWindowLook.h"
#include "platform/ErrorGuard.h"
#include "platform/WindowService.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WindowLook.h"
#include "records/HallCommands.h"
#include "setup/SetupWindowProcedures.h"
#include "web/UploadMode.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace hallform;

namespace {
// The defaults panel ends at 5130 + 2130 = 7260 twips, so the link starts 30 below it; the link's
// 240 end at 7530, again 30 above the buttons.
constexpr int WebLinkTop = 7290;
constexpr int ButtonsTop = 7560;
constexpr quint32 WebLinkColour = 0x008000;
const QString WebLinkCaption = QStringLiteral("Access your Info on the Web using this hyperlink");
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
    setColour(this, QPalette::Window, halllook::Back);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    // Creates the panels that the tab order and Form_Load work on, so it must come before both.
    build();
    // Down the identity half, then down the payout table, the defaults and the buttons.
    taborder::followScreen(this);
    Form_Load();
}

void FrmHall::build() {
    // An empty widget in the margin left of the identity panel; commitPending gives it the focus
    // so that the box being edited loses its own.
    m_picGuard = new QWidget(this);
    m_picGuard->setObjectName(u"PicGuard"_qs);
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(twips::rect(0, HeightTwips - 285, 120, 285));

    // The panels get these two callbacks instead of the window itself. Their messages must come
    // through msg, or m_messageDepth would not count them.
    const auto msgBox = [this](const QString& t, int style) { return msg(t, style); };
    const auto commit = [this] { commitPending(); };
    m_details = new HallDetailsPanel(m_hall, msgBox, commit, this);
    m_payout = new HallPayoutPanel(msgBox, commit, this);

    halllook::caption(this, u"Default race definition & tournament features"_qs,
                      twips::rect(6690, HallDefaultsPanel::PlaceTwips.top() - 240, 4500, 225))
        ->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_defaults = new HallDefaultsPanel(msgBox, this);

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
    // Clicks on the label are picked up in eventFilter, as a mouse release.
    m_webLink->installEventFilter(this);

    m_cmdUpHall = new QPushButton(u"Publish / Update Web Info"_qs, this);
    m_cmdUpHall->setObjectName(u"cmdUpHall"_qs);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a box could
    // then press it; the same is switched off for the exit button.
    m_cmdUpHall->setAutoDefault(false);
    m_cmdUpHall->setGeometry(twips::rect(6690, ButtonsTop, 2400, 345));
    connect(m_cmdUpHall, &QPushButton::clicked, this, &FrmHall::cmdUpHall_Click);
    m_cmdHallCancel = new QPushButton(u"Exit Hall setup"_qs, this);
    m_cmdHallCancel->setObjectName(u"cmdHallCancel"_qs);
    m_cmdHallCancel->setGeometry(twips::rect(9420, ButtonsTop, 2100, 345));
    m_cmdHallCancel->setAutoDefault(false);
    // Leads to closeEvent, so leaving by this button saves the hall like the other ways of
    // closing.
    connect(m_cmdHallCancel, &QPushButton::clicked, this, &QWidget::close);
    buildHelp();
}

// Help icons beside their sections: the panels hold theirs, the frame those of its buttons;
// 4 is hidden.
void FrmHall::buildHelp() {
    // The position in this array is the number handed to helpText, so the order must not change.
    // The null entries are the icons built in the loop below.
    const std::array<HelpIcon*, 10> held{
        {m_defaults->featureHelp(), m_details->listingHelp(), m_payout->tableHelp(),
         m_defaults->raceHelp(), nullptr, nullptr, nullptr, m_details->nameHelp(),
         m_details->emailRegistrationHelp(), m_payout->prizeHelp()}};
    for (int i = 0; i < 10; ++i) {
        HelpIcon* b = held.at(size_t(i));
        if (!b) {
            b = halllook::helpIcon(this, i, i == 5   ? twips::point(11550, ButtonsTop + 60)
                                            : i == 6 ? twips::point(9120, ButtonsTop + 60)
                                                     : QPoint());
            b->setVisible(i != 4);
        }
        // InfoUrl is read when the icon is clicked, not when the window is built, so the help text
        // uses the address the record holds at that moment.
        connect(b, &HelpIcon::clicked, this, [this, i] {
            msg(helpText(i, ctx().myhall.InfoUrl.text()), Msg::OkOnly);
        });
        m_imaHelp(i) = b;
    }
}

void FrmHall::Form_Load() {
    AppContext& c = ctx();
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    showWebLink(); // from the record as it stood before this reading
    guard(u"frmHallL"_qs, [&] { LoadHall(); });
    HallRecord& h = c.myhall;
    m_details->load(h);
    guard(u"frmHallL"_qs, [&] { m_details->logoSection()->LoadLogo(); });
    m_defaults->load(h);
    m_payout->load(h);
}

// Counts instead of setting a flag, so that a message shown while another is still open does not
// end the outer one's mark.
int FrmHall::msg(const QString& text, int style) {
    ++m_messageDepth;
    const int answer = ctx().msgBox(text, style);
    --m_messageDepth;
    return answer;
}

void FrmHall::cmdUpHall_Click() {
    commitPending();
    if (!HallSave()) {
        // done() closes without sending a closeEvent, so the save and its questions do not run a
        // second time. exitRequested() then tells the opener what the user chose.
        if (m_exitRequested) QDialog::done(Rejected);
        return;
    }
    ctx().windows->showPublish(WindowService::UploadMode::Hall);
    // A run that published the hall changed its page.
    showWebLink();
}

void FrmHall::showWebLink() {
    const HallRecord& h = ctx().myhall;
    // Sets the visible text alone; WebLink_Click builds the link it opens from the same two fields
    // of the record.
    m_webLink->setText(h.Published != 0 ? h.InfoUrl.text() + u"index.php?phall="_qs + h.WebUser.text()
                                         : WebLinkCaption);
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
    // An empty link means that no web page could be made from InfoUrl; the message shows the
    // address as the record holds it.
    if (link.isEmpty()) {
        msg(notAWebAddress(h.InfoUrl.text()), Msg::OkOnly);
        return;
    }
    ShellOpen(link);
}

// Taking the focus from a box runs its leaving rules, such as HallDetailsPanel::txtInfo_LostFocus.
// Processing the events then lets work queued by those handlers run before the caller reads the
// boxes.
void FrmHall::commitPending() {
    m_picGuard->setFocus();
    QApplication::processEvents();
}

bool FrmHall::HallSave() {
    AppContext& c = ctx();
    commitPending();
    // A payout cell still open in its editor has to be taken over before the balance marks are
    // read below.
    m_payout->commitEditor();
    m_picGuard->update();
    Boxes b = m_details->boxes();
    // The identity panel's boxes() leaves the feature lines out, so they are added from the
    // defaults panel before the check.
    for (int i = 0; i < FeatureCount; ++i) b.features.at(size_t(i)) = m_defaults->feature(i);

    const SaveCheck check = save(b, c.myhall, m_payout->marked(0), m_payout->marked(1));
    if (check != SaveCheck::Ok) {
        // b.emailReg was copied from the check box a few lines up, so a difference here comes from
        // save having cleared it; the box is made to follow.
        if (!b.emailReg && m_details->Check2()->isChecked()) m_details->uncheckEmailRegistration();
        if (check == SaveCheck::SingleUnbalanced || check == SaveCheck::DoubleUnbalanced)
            commitPending();
        // OK goes back to the window, to the box at fault if focusAfter names one; a negative
        // number means there is none. Cancel goes on to the question about ending the program.
        if (msg(saveMessage(check), Msg::OkCancel) != Msg::Cancel) {
            if (focusAfter(check) >= 0) m_details->focusBox(focusAfter(check));
            return false;
        }
        if (msg(exitQuestion(), Msg::YesNo) == Msg::Yes) {
            // Ends through the program's closing, which saves the tournament: with the hall as
            // last saved, not as half typed here.
            guard(u"HallSave"_qs, [] { LoadHall(); });
            // Both callers look at this after a false result: set, they close the window with
            // Rejected; unset, they leave it open.
            m_exitRequested = true;
            return false;
        }
        m_details->focusBox(HallBox);
        return false;
    }
    // A failed write has told the user; the run goes on with the values, and the window
    // closes as after a good save.
    SaveHall();
    m_hall.setIdentity(c.myhall);
    guard(u"HallSave"_qs, [] { SetCaption(); });
    return true;
}

// QDialog's own reject would hide the window without a closeEvent, and the hall would be neither
// checked nor saved.
void FrmHall::reject() {
    close();
}

void FrmHall::closeEvent(QCloseEvent* event) {
    // When the whole program is closing, the window goes at once, with no save and no question
    // that could hold the closing up.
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
        // Ignoring the event keeps the window open, with the focus where HallSave put it.
        event->ignore();
        return;
    }
    // The locked setup summary shows the hall's contacts.
    if (ctx().setup.summaryVisible()) DrawPicLock();
    // Reached after a successful HallSave only, so the model does not hear of a hall that failed
    // the checks.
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
    // Switching to another program leaves m_messageDepth at 0, so the return runs Form_Activate
    // again. A message raises it to 1 before its box opens, so the return is skipped; otherwise
    // closing the first setup notice would bring the notice up again without end.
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

// Handles the release on the link and stops it there; other events go on to the dialog.
bool FrmHall::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_webLink && event->type() == QEvent::MouseButtonRelease) {
        WebLink_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
