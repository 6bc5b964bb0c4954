/*
 * Builds the modal tournament setup window and keeps it in step with the shared SetupModel. The
 * constructor makes the child panels, connects them and shows the model once; after that the
 * model's signals redraw the parts that changed. Text typed in the highlights and the footnote
 * goes to the model at once and is committed when the focus leaves the box. Commands such as
 * printing or drawing therefore start with commitEdit(), which parks the focus on m_picGuard and
 * lets pending events run. Closing, by the window frame or by reject(), goes through closeEvent,
 * where the answer decides whether the window unloads, stays or hides.
 */
#include "setup/ui/FrmTour.h"

#include "setup/Validation.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WindowLook.h"
#include "players/BreakPool.h"
#include "players/Draw.h"
#include "players/RandomPositions.h"
#include "players/RemoveRegistration.h"
#include "players/ui/PlayerDatabasePanel.h"
#include "players/ui/RegistrationPanel.h"
#include "setup/MoneyFields.h"
#include "setup/SetupCommands.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/Validation.h"
#include "setup/ui/PayoutPanel.h"
#include "setup/ui/SetupSections.h"
#include "setup/ui/FootnoteBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"
#include "setup/ui/SummaryPicture.h"
#include "web/Publishing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

using kit::label;

namespace {
// The window's ground. The frame titles and the advice banner take it too, so that a title
// interrupts the border line it sits on.
constexpr quint32 WindowGrey = vbcolour::LightGrey;

// The picture beside the footnote: a page with a turned-down corner.
QPixmap dogEar() {
    const QSize size = twips::size(285, 285);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // One less than the size keeps the right and lower outline inside the pixmap. The fold takes
    // 35% of the width: a picture 19 pixels wide gives w = 18 and fold = 6.3.
    const double w = size.width() - 1, h = size.height() - 1, fold = w * 0.35;
    // Five points, as the upper right corner is cut off; the triangle drawn later fills the cut as
    // the turned-down flap.
    const QPointF page[] = {{1, 1}, {w - fold, 1}, {w, fold}, {w, h}, {1, h}};
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(255, 255, 230));
    p.drawPolygon(page, 5);
    const QPointF corner[] = {{w - fold, 1}, {w - fold, fold}, {w, fold}};
    p.setBrush(QColor(210, 210, 190));
    p.drawPolygon(corner, 3);
    // The lines of writing start under the fold and stop short of the lower edge. At 19 by 19
    // pixels they fall at y = 9.3, 12.3 and 15.3, the next one being past h - 2 = 16.
    for (double y = fold + 3; y < h - 2; y += 3) p.drawLine(QPointF(4, y), QPointF(w - 4, y));
    return pm;
}
} // namespace

FrmTour::FrmTour(QWidget* parent, ResourcePictures* pictures)
    : QDialog(parent, windowlook::FixedDialog)
    , m_model(ctx().setup) {
    setObjectName(QStringLiteral("frmTour"));
    setWindowTitle(QStringLiteral("Tournament setup"));
    setModal(true);
    setFixedSize(twips::size(11910, 8025));
    setBackground(this, WindowGrey);
    // Set before the build methods run: they derive their bold and underlined fonts from font().
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    // Frames carry their caption on the border line, as the places are laid out for.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid #a0a0a0; margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                       " background-color: %1; }")
            .arg(vbcolour::toQColor(WindowGrey).name()));
    // Without a set passed in, the window makes its own and keeps it in m_ownPictures; one passed
    // in stays the caller's.
    if (!pictures) {
        m_ownPictures = std::make_unique<ResourcePictures>();
        pictures = m_ownPictures.get();
    }

    buildCaptionLine();
    m_sections = new SetupSections(m_model, this);
    m_sections->setGeometry(twips::rect(0, 330, 3555, 7635));
    // Shown once by hand, since the signal connected next tells only of later changes.
    m_sections->showTotals(ctx().players.totals());
    connect(&ctx().players, &PlayersModel::totalsChanged, m_sections,
            [this] { m_sections->showTotals(ctx().players.totals()); });
    m_picLock = new SummaryPicture(m_model, *pictures, this);
    m_picLock->move(twips::point(4425, -4155)); // parked until the load
    m_picLock->hide();
    buildMiddleColumn();
    buildTextBlock();
    m_playerDatabase = new PlayerDatabasePanel(ctx().players, this);
    m_playerDatabase->setGeometry(twips::rect(7500, 330, 4410, 7635));

    // The focus parking place, almost wholly outside the window.
    m_picGuard = new QWidget(this);
    m_picGuard->setObjectName(QStringLiteral("PicGuard"));
    // The right edge lies at -345 + 465 = 120 twips, so a narrow strip stays inside the window. It
    // is lowered beneath its siblings so that the strip covers none of them.
    m_picGuard->setGeometry(twips::rect(-345, -30, 465, 345));
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->lower();

    m_timer6.setObjectName(QStringLiteral("Timer6"));
    m_timer6.setInterval(2000);
    m_timer6.setSingleShot(true);
    connect(&m_timer6, &QTimer::timeout, this, [this] { m_model.setAdviceVisible(false); });

    // Parking is what makes a box lose the focus and so commit. It is skipped while the window is
    // hidden, when no box is being edited on screen.
    connect(m_sections, &SetupSections::parkFocus, this, [this] {
        if (isVisible()) m_picGuard->setFocus(Qt::OtherFocusReason);
    });
    // This command and the ones below commit the box being edited first, so that its text has gone
    // through its commit before the command starts.
    connect(m_sections, &SetupSections::localSetupClicked, this, [this] {
        commitEdit();
        frmtour::openLocalSetup();
    });
    connect(m_sections, &SetupSections::lockLabelClicked, this, [this] { Label9_Click(); });
    connect(m_sections, &SetupSections::managerClicked, this, [this] {
        commitEdit();
        frmtour::openCalcuttaManager();
    });
    connect(m_sections, &SetupSections::flyerClicked, this, [this] {
        commitEdit();
        frmtour::printFlyer();
    });
    connect(m_sections, &SetupSections::uploadClicked, this, [this] {
        commitEdit();
        publish::startUpload();
    });
    connect(m_sections, &SetupSections::randomizeClicked, this, [this] {
        commitEdit();
        players::randomizePositions();
    });
    connect(m_sections, &SetupSections::drawClicked, this, [this] {
        commitEdit();
        players::drawPositions();
    });

    // Connected before the first showModel(), and after the panels are built, because the show
    // methods use their controls without testing for null.
    observeModel();
    // Focus moves wait for the event under way (a box being left) to end.
    connect(&m_model, &SetupModel::focusRequested, this, [this](SetupModel::Box b, int i) {
        // The box and index are copied into the queued call, and the widget is looked up only when
        // it runs; focusBox then tests again whether it can take the focus. With this window as
        // context, a call still waiting is dropped if the window is destroyed.
        QMetaObject::invokeMethod(
            this, [this, b, i] { focusBox(b, i); }, Qt::QueuedConnection);
    });
    connect(&m_model, &SetupModel::selectAllRequested, this, [this](SetupModel::Box b, int i) {
        QMetaObject::invokeMethod(
            this,
            [this, b, i] {
                // The cast gives null for the footnote and the parking place, which are no line
                // edits, and for an unknown index. The focus is tested because it may have moved
                // on while the call waited.
                auto* line = qobject_cast<QLineEdit*>(box(b, i));
                if (line && line->hasFocus()) line->selectAll();
            },
            Qt::QueuedConnection);
    });

    // Enter belongs to the box it is typed in: no button of the window is pressed by it.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Form_Load places the window and the summary; showModel then fills the controls, because the
    // model may hold values from before the signals were connected.
    Form_Load();
    showModel();
    taborder::followScreen(this);
}

// Defined here because the header only declares ResourcePictures, and the unique_ptr needs the
// complete type to delete it.
FrmTour::~FrmTour() = default;

void FrmTour::buildCaptionLine() {
    m_lblLocation = new ClickLabel(this);
    m_lblLocation->setObjectName(QStringLiteral("lblLocation"));
    m_lblLocation->setGeometry(twips::rect(105, 15, 7395, 195));
    m_lblLocation->setAlignment(Qt::AlignCenter);
    m_lblLocation->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    connect(m_lblLocation, &ClickLabel::clicked, this, [] { frmtour::openHallFromCaption(); });

    m_lblWebLink = new ClickLabel(this);
    m_lblWebLink->setObjectName(QStringLiteral("lblWebLink"));
    // The link starts at 7455, 45 twips before the location line ends at 105 + 7395 = 7500. Made
    // later, it lies on top in that strip and takes the clicks there.
    m_lblWebLink->setGeometry(twips::rect(7455, 0, 4395, 195));
    m_lblWebLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont underlined = font();
    underlined.setUnderline(true);
    m_lblWebLink->setFont(underlined);
    m_lblWebLink->setCursor(Qt::PointingHandCursor);
    connect(m_lblWebLink, &ClickLabel::clicked, this, [] { setup::openWebLink(); });
}

void FrmTour::buildMiddleColumn() {
    m_frmRegist = new RegistrationPanel(ctx().players, this);
    m_frmRegist->setGeometry(twips::rect(3570, 330, 3915, 5760));
    // The button belongs to the registration panel; the window keeps a pointer to it for its
    // accessor and connects its click here.
    m_command4 = m_frmRegist->Command4();
    connect(m_frmRegist, &RegistrationPanel::removeClicked, this, [this] {
        commitEdit();
        players::removeRegistration();
    });
    connect(m_frmRegist, &RegistrationPanel::breakPoolClicked, this, [this] {
        commitEdit();
        RandoBreak();
    });
    connect(m_command4, &QPushButton::clicked, this, [this] {
        commitEdit();
        frmtour::printPlayerList();
    });

    // A child of the registration panel, so its place counts from the panel's corner. Made after
    // the panel's constructor has run, it lies over the controls made there.
    auto* banner = new QFrame(m_frmRegist);
    banner->setObjectName(QStringLiteral("PicAdvise"));
    banner->setGeometry(twips::rect(90, 2640, 3735, 675));
    banner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(banner, WindowGrey);
    // The label takes the banner's size at this moment, so the banner's geometry has to be set
    // first.
    auto* label8 = label(banner, QStringLiteral("Label8"),
                         QStringLiteral("Advise registered competitors of changes to the "
                                        "tournament settings"),
                         QRect(QPoint(0, 0), banner->size()), Qt::AlignCenter);
    label8->setWordWrap(true);
    label8->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 9.75, true));
    setTextColour(label8, 0x00008080);
    banner->hide();
    m_picAdvise = banner;
}

void FrmTour::buildTextBlock() {
    static const char* const captions[2] = {"Highlights", "Manager's footnote"};
    // Index 0 is the highlights and 1 the footnote. The same index names the label, goes to
    // switchTextBlock and picks the label's colour in showTextBlock.
    const QRect places[2] = {twips::rect(3840, 6165, 870, 225), twips::rect(5400, 6165, 1545, 225)};
    for (int i = 0; i <= 1; ++i) {
        auto* l = new ClickLabel(QLatin1String(captions[i]), this);
        l->setObjectName(QStringLiteral("lblComment%1").arg(i));
        l->setGeometry(places[i]);
        l->setCursor(Qt::PointingHandCursor);
        QFont bold = font();
        bold.setBold(true);
        l->setFont(bold);
        connect(l, &ClickLabel::clicked, this, [i] { setup::switchTextBlock(i); });
        m_lblComment(i) = l;
    }
    auto* help3 = new HelpIcon(3, this);
    help3->move(twips::point(4740, 6150));
    connect(help3, &HelpIcon::clicked, this, [] { setup::showHelp(3); });
    auto* help5 = new HelpIcon(5, this);
    help5->move(twips::point(7005, 6150));
    connect(help5, &HelpIcon::clicked, this, [] { setup::showHelp(5); });
    m_imaDog = label(this, QStringLiteral("imaDog"), QString(), twips::rect(5085, 6135, 285, 285));
    m_imaDog->setPixmap(dogEar());
    m_imaDog->hide();

    for (int i = 1; i <= 5; ++i) {
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtRule%1").arg(i));
        // Five rows of 270 twips fill 6615 to 7965, exactly the place of the footnote, 6615 +
        // 1350. The two share one area of the window.
        box->setGeometry(twips::rect(3600, 6615 + 270 * (i - 1), 3885, 270));
        box->setMaxLength(60);
        box->setCommitKeys(TextBox::Enter | TextBox::Escape);
        box->setSelectOnFocus(false);
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString& t) { m_model.setHighlight(i, t); });
        connect(box, &TextBox::left, this, [i] { setup::commitHighlight(i); });
        // Enter and Esc commit nothing directly: they park the focus, the box is left, and `left`
        // runs the commit. The keys and a click elsewhere thus take the same path.
        connect(box, &TextBox::commitKeyPressed, this, [this] {
            if (isVisible()) m_picGuard->setFocus(Qt::OtherFocusReason);
        });
        m_txtRule(i) = box;
    }
    // Made after the highlight boxes, so that it covers them when shown; they are not hidden for
    // it.
    m_txtPublic = new FootnoteBox(250, this);
    m_txtPublic->setObjectName(QStringLiteral("txtPublic"));
    m_txtPublic->setGeometry(twips::rect(3600, 6615, 3885, 1350));
    connect(m_txtPublic, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setFootnoteText(m_txtPublic->text()); });
    connect(m_txtPublic, &FootnoteBox::left, this, [] { setup::commitFootnote(); });
    m_txtPublic->hide();
}

void FrmTour::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's origin is added because the primary screen need not start at 0. A window
        // 794 wide on a screen 1920 wide at x = 0 goes to (1920 - 794) / 2 = 563. Without a screen
        // the window stays where it is.
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    m_picLock->move(twips::point(75, 375));
    // The rest of the load is the model's (LoadSetupWindow), which the main window's load runs.
}

QLabel* FrmTour::lblLocation() const {
    return m_lblLocation;
}

QLabel* FrmTour::lblWebLink() const {
    return m_lblWebLink;
}

HelpIcon* FrmTour::imaHelp(int index) const {
    // The search is recursive, so icons inside the sections and the payout panel are found as
    // well. An index that no icon has gives null.
    for (HelpIcon* icon : findChildren<HelpIcon*>())
        if (icon->index() == index) return icon;
    return nullptr;
}

// exec() runs its own event loop and returns when the dialog is hidden, whether by the close
// button or by the model. The test keeps a second call from starting a loop inside the first.
void FrmTour::Show() {
    if (isVisible()) return;
    exec();
}

// Moving the focus makes the edited box commit, and that commit may queue a focus move of its own;
// running the events here settles it before the caller goes on. Other waiting events run as well,
// so a caller must not rely on state it read before this call.
void FrmTour::commitEdit() {
    m_picGuard->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void FrmTour::closeEvent(QCloseEvent* event) {
    if (ctx().closing) { // the program ends: no question
        event->accept();
        return;
    }
    // Ignored first, so that the window stays open unless the answer is Unload. The edit is
    // committed before the question, which then meets the committed values. Hide leaves the event
    // ignored and hides the window instead, which also ends the loop in Show().
    event->ignore();
    commitEdit();
    switch (Form_QueryUnload()) {
    case CloseAnswer::Unload: event->accept(); break;
    case CloseAnswer::Stay: break;
    case CloseAnswer::Hide: hide(); break;
    }
}

// Sends QDialog's own way of closing through closeEvent. That method must not call
// QDialog::closeEvent in turn, which rejects a visible dialog and would lead back here.
void FrmTour::reject() {
    close();
}

void FrmTour::keyPressEvent(QKeyEvent* event) {
    // The window has no cancel button: Esc closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmTour::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored;
    // the model's shown state has not changed then. The same holds in hideEvent.
    if (event->spontaneous()) return;
    m_model.setShown(true);
    showModel();
}

void FrmTour::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    // The timer stops first, so that it cannot fire into a hidden window and cut short the advice
    // of the next showing. By now isVisible() is false, so the model's shownChanged does not hide
    // the window a second time.
    m_timer6.stop();
    m_model.setAdviceVisible(false);
    m_picAdvise->hide();
    m_model.setShown(false);
}

// Works as a toggle. Unlocking returns at once; locking sets the lock before the edited box is
// made to commit, so keep that order.
void FrmTour::Label9_Click() {
    if (m_model.locked()) {
        setup::setLocked(false);
        return;
    }
    setup::setLocked(true);
    commitEdit();
}

// Finds the widget the model means by a box name. The index counts only for the race boxes, 0 to
// 5, and the highlights, 1 to 5; outside them the result is null, which both callers handle.
QWidget* FrmTour::box(SetupModel::Box b, int index) const {
    using Box = SetupModel::Box;
    switch (b) {
    case Box::Parking: return m_picGuard;
    case Box::EntryFee: return m_sections->txtFee();
    case Box::AddedMoney: return m_sections->payout()->txtAdded();
    case Box::PrizePercent: return m_sections->payout()->txtPprize();
    case Box::StartingPot: return m_sections->txtCurPot();
    case Box::TicketCost: return m_sections->txtBreakCost();
    case Box::Race: return index >= 0 && index <= 5 ? m_sections->txtOF(index) : nullptr;
    case Box::OtherGame: return m_sections->txtOther();
    case Box::Footnote: return m_txtPublic;
    case Box::Highlight: return index >= 1 && index <= 5 ? m_txtRule(index) : nullptr;
    }
    return nullptr;
}

void FrmTour::focusBox(SetupModel::Box b, int index) {
    QWidget* w = box(b, index);
    // A box inside a hidden section counts as not visible, so a request for it is dropped.
    if (!w || !isVisible() || !w->isVisible()) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
}

void FrmTour::observeModel() {
    const SetupModel* f = &m_model;
    connect(f, &SetupModel::valuesChanged, this, &FrmTour::showModel);
    connect(f, &SetupModel::captionChanged, this, &FrmTour::showCaption);
    connect(f, &SetupModel::locationChanged, this, &FrmTour::showLocation);
    connect(f, &SetupModel::webLinkChanged, this, &FrmTour::showWebLink);
    connect(f, &SetupModel::sectionsChanged, this, &FrmTour::showSummary);
    connect(f, &SetupModel::textBlockChanged, this, &FrmTour::showTextBlock);
    connect(f, &SetupModel::boxChanged, this, &FrmTour::showTextBox);
    connect(f, &SetupModel::adviceChanged, this,
            [this] { m_picAdvise->setVisible(m_model.adviceVisible()); });
    // Lets the model close the window: hiding it ends the loop in Show(). The visibility test
    // passes over the change that hideEvent itself reports.
    connect(f, &SetupModel::shownChanged, this, [this](bool shown) {
        if (!shown && isVisible()) hide();
    });
    // start() on a running timer begins the two seconds anew: advice repeated after 1.5 seconds
    // stays until 3.5.
    connect(f, &SetupModel::adviceShown, this, [this] { m_timer6.start(); });
}

// An empty caption in the model leaves the title as it is, at first the one set in the
// constructor.
void FrmTour::showCaption() {
    if (!m_model.windowCaption().isEmpty()) setWindowTitle(m_model.windowCaption());
}

void FrmTour::showLocation() {
    // The caption line keeps its place: a long hall, tournament or address is condensed.
    fitted::show(m_lblLocation, m_model.locationLine(),
                 fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
}

void FrmTour::showWebLink() {
    QFont underlined = font();
    underlined.setUnderline(true);
    fitted::show(m_lblWebLink, m_model.webLinkText(), underlined);
}

void FrmTour::showSummary() {
    m_picLock->setVisible(m_model.summaryVisible());
    // Raised over the sections, which are its siblings, and repainted by hand, because
    // setVisible(true) on a picture already visible repaints nothing.
    m_picLock->raise();
    m_picLock->update();
}

void FrmTour::showTextBlock() {
    const SetupModel& f = m_model;
    for (int i = 0; i <= 1; ++i) setTextColour(m_lblComment(i), f.textBlockLabelColour(i));
    m_txtPublic->setVisible(f.footnoteVisible());
    m_imaDog->setVisible(f.footnoteMarkVisible());
}

void FrmTour::showTextBox(SetupModel::Box box, int index) {
    const SetupModel& f = m_model;
    // Writing only a different text keeps the cursor in place while the user types: the typed text
    // is already the model's when the signal comes back. Boxes of the sections pass through here
    // without effect.
    if (box == SetupModel::Box::Highlight && m_txtRule(index)->text() != f.highlight(index))
        m_txtRule(index)->setText(f.highlight(index));
    if (box == SetupModel::Box::Footnote) m_txtPublic->setText(f.footnoteText());
}

void FrmTour::showModel() {
    showCaption();
    showLocation();
    showWebLink();
    m_sections->showModel();
    showSummary();
    m_picAdvise->setVisible(m_model.adviceVisible());
    showTextBlock();
    for (int i = 1; i <= 5; ++i) showTextBox(SetupModel::Box::Highlight, i);
    showTextBox(SetupModel::Box::Footnote, 0);
}
