/*
 * Builds the Calcutta manager's window, joins its controls to the Auction it owns and redraws them
 * when the auction reports a change. What the user does goes from a control to an auction method;
 * the auction's changed signal then leads to refresh, which copies the auction's state back into
 * the widgets. m_refreshing is up during that copy, so a row set by the program is not taken for a
 * choice. The window also stands between the auction and the payout table, passing calls on in
 * both directions. The widgets have to be built before loading and deleted before the auction
 * goes.
 */
#include "calcutta/ui/FrmCalcutta.h"
#include "platform/ui/TabOrder.h"

#include "context/AppContext.h"
#include "calcutta/ui/CalcuttaControls.h"
#include "platform/Twips.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/WidgetColour.h"
#include "platform/ui/WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using namespace calcuttaui;

namespace {
// The size is set in pixels, 8.25 * 96 / 72 = 11, so it does not follow the screen's dots per
// inch. The style hint makes Qt look for another fixed-width face where Courier New is not
// installed.
QFont courier() {
    QFont f(u"Courier New"_qs);
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(11); // 8.25 points
    return f;
}
} // namespace

// The order matters: refresh, focusTarget and the table calls use the widgets without a null
// check, so build comes before the connections, and Form_Load, which makes the auction work, comes
// last.
FrmCalcutta::FrmCalcutta(QWidget* parent)
    : QDialog(parent, windowlook::FixedDialog) {
    setObjectName(u"frmCalcutta"_qs);
    setWindowTitle(u"Marovex / Calcutta manager"_qs);
    setModal(true);
    setFixedSize(twips::size(WidthTwips, HeightTwips));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Back);
    setFont(sansSerif());
    // Frames carry their caption on the border line, as the places are laid out for.
    setStyleSheet(u"QGroupBox { border: 1px solid #808080; margin-top: 6px; }"
                  "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                  " background-color: #9ebbc5; }"_qs);
    m_auction.setTable(this);
    build();
    taborder::followScreen(this);
    connect(&m_auction, &Auction::changed, this, &FrmCalcutta::refresh);
    connect(&m_auction, &Auction::focusRequested, this, &FrmCalcutta::focusTarget);
    // The close is put off to the event loop, so the auction method that asked for it has returned
    // before closeEvent calls the auction again.
    connect(&m_auction, &Auction::closeRequested, this, [this] {
        QTimer::singleShot(0, this, &QWidget::close);
    });
    Form_Load();
}

FrmCalcutta::~FrmCalcutta() {
    // Nothing the controls report while they go is the user's; they go while the auction they
    // report to is still there.
    m_refreshing = true;
    // The auction's questions about the table are answered through m_frame1, which is deleted
    // below, so the window withdraws as its table first.
    m_auction.setTable(nullptr);
    m_card->quieten();
    m_summary->quieten();
    m_imaStart->removeEventFilter(this);
    // Members are destroyed after this body but before the QWidget base deletes its children. Left
    // to the base, the controls would outlive m_auction and could still call it.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FrmCalcutta::build() {
    // A place to park the focus: moving it here takes it from whatever box or button held it.
    // StrongFocus lets it be reached by Tab and by click as well.
    m_picGuard = new QWidget(this);
    m_picGuard->setObjectName(u"PicGuard"_qs);
    m_picGuard->setFocusPolicy(Qt::StrongFocus);
    m_picGuard->setGeometry(twips::rect(75, 1050, 570, 420));

    m_image1 = new QLabel(this);
    m_image1->setObjectName(u"Image1"_qs);
    m_image1->setGeometry(twips::rect(270, 150, 11340, 855));
    m_image1->setPixmap(pictures::pixmap(u":/pictures/calcbanner.png"_qs));
    m_image1->setScaledContents(true);
    // On the banner.
    m_imaStart = new QLabel(m_image1);
    m_imaStart->setObjectName(u"ImaStart"_qs);
    // The banner is the parent, so its corner (270, 150) is taken off the window position: 10770
    // and 270 become 10500 and 120.
    m_imaStart->setGeometry(QRect(twips::point(10770 - 270, 270 - 150), twips::size(705, 480)));
    m_imaStart->setPixmap(pictures::pixmap(u":/pictures/calcstart.png"_qs));
    m_imaStart->setAlignment(Qt::AlignCenter);
    m_imaStart->setAutoFillBackground(true);
    setColour(m_imaStart, QPalette::Window, Back);
    m_imaStart->setToolTip(u"Announce start/end of auction."_qs);
    m_imaStart->installEventFilter(this);
    setStartLook(false);

    auto* listing = fittedLabel(this, u"lblHist4"_qs, u"Event competitor's listing"_qs,
                          twips::rect(1110, 1560, 3000, 255));
    listing->setFont(fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    m_lblBIG = new QLabel(this);
    m_lblBIG->setObjectName(u"lblBIG"_qs);
    m_lblBIG->setGeometry(twips::rect(30, 1845, 7125, 240));
    fitted::show(m_lblBIG,
                 u"   Alias                Sex      Hdc              Full name                   "
                 "                                                    Auction winner             "
                 "      Wager"_qs,
                 font());
    m_lstPLR = new QListWidget(this);
    m_lstPLR->setObjectName(u"lstPLR"_qs);
    m_lstPLR->setFont(courier());
    m_lstPLR->setGeometry(twips::rect(15, 2100, 7155, 2130));
    // Clearing the list reports row -1, and refresh sets the row itself; neither is the user's
    // choice, so neither reaches the auction.
    connect(m_lstPLR, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing || row < 0) return;
        m_auction.chooseCompetitor(row);
    });

    m_lblHist3 = new QLabel(this);
    m_lblHist3->setObjectName(u"lblHist3"_qs);
    m_lblHist3->setGeometry(twips::rect(7500, 1575, 4300, 255));
    m_lblHist3->setAlignment(Qt::AlignCenter);
    m_lblHist3->setFont(fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    fittedLabel(this, u"lblHist0"_qs,
          u"      Date                             Prize                    Position            "
          "Tournament"_qs,
          twips::rect(7170, 1845, 4665, 240));
    m_lstHist = new QListWidget(this);
    m_lstHist->setObjectName(u"lstHist"_qs);
    m_lstHist->setFont(courier());
    m_lstHist->setGeometry(twips::rect(7155, 2100, 4695, 2130));

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(u"lblStatus"_qs);
    m_lblStatus->setGeometry(twips::rect(2085, 4245, 7710, 345));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    QFont status = sansSerif(12, true);
    status.setItalic(true);
    m_lblStatus->setFont(status);
    m_cmdCalcutta = new QPushButton(u"Print Calcutta report"_qs, this);
    m_cmdCalcutta->setObjectName(u"cmdCalcutta"_qs);
    m_cmdCalcutta->setGeometry(twips::rect(9945, 4260, 1890, 315));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a text
    // box would then press one.
    m_cmdCalcutta->setAutoDefault(false);
    // The focus is moved and pending events run before printing, so whatever a box does on losing
    // the focus has been done by then.
    connect(m_cmdCalcutta, &QPushButton::clicked, this, [this] {
        guardFocus();
        m_auction.printCalcutta();
    });

    // The window is passed twice, as the frame's Host and as its Qt parent. Host is a private
    // base, so this conversion works only inside the class.
    m_frame1 = new CalcuttaTableFrame(*this, this);
    m_frame1->setGeometry(twips::rect(15, 4635, 4035, 3045));
    const auto guard = [this] { guardFocus(); };
    m_summary = new SummaryFrame(m_auction, guard, this);
    m_summary->setGeometry(twips::rect(4125, 4635, 3645, 3045));
    auto* image4 = new QLabel(this);
    image4->setObjectName(u"Image4"_qs);
    image4->setPixmap(pictures::pixmap(u":/pictures/calcdeco.png"_qs));
    image4->setGeometry(QRect(twips::point(7875, 4875), image4->pixmap().size()));
    m_card = new WagerCard(m_auction, guard, this);
    m_card->setGeometry(twips::rect(8535, 4635, 3315, 3045));

    // The help icons in the top right corner of their frames.
    const std::array<QGroupBox*, 3> frames{m_frame1, m_summary, m_card};
    // Help numbers skip 1, so place and number differ: the wager card is at place 2 but its button
    // is imaHelp3 and shows text 3. imaHelp(int) does the same translation and has to agree with
    // this list.
    const std::array<int, 3> index{0, 2, 3};
    for (size_t i = 0; i < frames.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(u"imaHelp%1"_qs.arg(index.at(i)));
        b->setText(u"?"_qs);
        b->setAutoRaise(true);
        const QRect f = frames.at(i)->geometry();
        // The button starts 285 twips before the frame's right edge and is 240 wide, which leaves
        // about 45 twips free. It is the window's child, made after the frames, and so lies above
        // them.
        b->setGeometry(QRect(QPoint(f.right() - twips::toPx(285), f.top()), twips::size(240, 240)));
        const int icon = index.at(i);
        connect(b, &QToolButton::clicked, this,
                [icon] { ctx().msgBox(calcutta::helpText(icon), Msg::OkOnly); });
        m_imaHelp.at(i) = b;
    }
}

// The table is loaded between the two halves of the auction's loading, so finishLoad finds a
// loaded table behind editing and balanced. The closing refresh fills the controls whether or not
// a change was reported on the way.
void FrmCalcutta::Form_Load() {
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    m_auction.load();
    guard(u"frmCalcuttaL"_qs, [&] { m_frame1->load(); });
    m_auction.finishLoad();
    refresh();
}

// Blocks in a local event loop until closeEvent calls QDialog::done.
void FrmCalcutta::Show() {
    exec();
}

// Takes the help number, not the place in the array; 1 and numbers outside 0, 2 and 3 give null,
// which the caller has to expect.
QToolButton* FrmCalcutta::imaHelp(int i) const {
    return i == 0 ? m_imaHelp.at(0) : i == 2 ? m_imaHelp.at(1) : i == 3 ? m_imaHelp.at(2) : nullptr;
}

// Writes only what differs from the auction's state, so unchanged controls keep their state and
// are not redrawn. The rollback restores the earlier value of the flag instead of clearing it, so
// a nested call does not lift the guard of the outer one.
void FrmCalcutta::refresh() {
    const QScopedValueRollback<bool> quiet(m_refreshing, true);
    const Auction& a = m_auction;
    auto text = [](QLabel* l, const QString& t) {
        if (l->text() != t) l->setText(t);
    };
    // The competitor list: only the lines that changed.
    if (m_lstPLR->count() != a.competitors()) {
        // With another number of competitors the list is rebuilt. This also drops the stored ids
        // and the current row, which the steps below put back.
        m_lstPLR->clear();
        m_lstPLR->addItems(a.competitorLines);
    } else {
        for (int i = 0; i < a.competitors(); ++i)
            if (m_lstPLR->item(i)->text() != a.competitorLines.at(i)) m_lstPLR->item(i)->setText(a.competitorLines.at(i));
    }
    // Each line carries its competitor's id as user data. A new item has none, which reads as 0,
    // so after a rebuild the ids other than 0 are written here.
    for (int i = 0; i < a.competitors(); ++i)
        if (m_lstPLR->item(i)->data(Qt::UserRole).toInt() != a.competitorIds.at(i))
            m_lstPLR->item(i)->setData(Qt::UserRole, a.competitorIds.at(i));
    // Has to follow the rebuild, which loses the current row. An index of -1 leaves no line
    // chosen.
    if (m_lstPLR->currentRow() != a.listIndex) m_lstPLR->setCurrentRow(a.listIndex);
    // The history is compared as a whole: one differing line rebuilds the list.
    QStringList shownHistory;
    for (int i = 0; i < m_lstHist->count(); ++i) shownHistory << m_lstHist->item(i)->text();
    if (shownHistory != a.history) {
        m_lstHist->clear();
        m_lstHist->addItems(a.history);
    }
    fitted::show(m_lblHist3, a.historyCaption, fontfaces::font(fontfaces::Face::MSSerif, 9.75, true));
    text(m_lblStatus, a.statusLine);
    m_card->refresh();
    m_summary->refresh();
}

// The box range is tested first, so RetainFocus and CharityFocus must lie outside 0 to BoxCount -
// 1 for their branch to be reached. A target that matches none of these parks the focus on
// PicGuard.
void FrmCalcutta::focusTarget(int target) {
    if (target >= 0 && target < Auction::BoxCount)
        m_card->focusBox(target);
    else if (target == Auction::RetainFocus || target == Auction::CharityFocus)
        m_summary->focusBox(target == Auction::RetainFocus);
    else
        m_picGuard->setFocus();
}

void FrmCalcutta::setStartLook(bool raised) {
    m_imaStart->setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::Box | QFrame::Plain);
    m_imaStart->setLineWidth(raised ? 2 : 1);
}

// A press raises the picture only if the auction accepts it; a release flattens it in either case.
// Both are consumed here and go no further. The second press of a double click arrives as another
// event type and so does not ask the auction again.
bool FrmCalcutta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_imaStart) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (m_auction.ImaStart_MouseDown()) setStartLook(true);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            setStartLook(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmCalcutta::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The header lines printed on the window, centred.
    QPainter p(this);
    p.setPen(Qt::black);
    // The tops of the lines in twips: two under the banner and one near the foot of the 8055 twip
    // client area. drawText wants the baseline, hence the ascent added below.
    const std::array<int, 3> y{1000, 1400, 7700};
    const std::array<double, 3> size{14, 10, 10};
    for (size_t i = 0; i < 3; ++i) {
        const QFont f = sansSerif(size.at(i), true);
        p.setFont(f);
        const QFontMetrics m(f);
        const QString& t = m_auction.header.at(i);
        const int x = (width() - m.horizontalAdvance(t)) / 2;
        p.drawText(x, twips::toPx(y.at(i)) + m.ascent(), t);
    }
}

// The title bar, Escape and the auction's closeRequested all lead here. A refusal by QueryUnload
// comes before anything is unloaded, so the window carries on as it was.
void FrmCalcutta::closeEvent(QCloseEvent* event) {
    if (!m_auction.QueryUnload()) {
        event->ignore();
        return;
    }
    m_auction.unload();
    event->accept();
    // Ends the modal run; reject() would ask to close again.
    QDialog::done(QDialog::Rejected);
}

// QDialog calls this on Escape. The base version would end the modal run without QueryUnload and
// unload.
void FrmCalcutta::reject() {
    close();
}

// --- The table editor's host ---
bool FrmCalcutta::settlePendingWager() {
    return m_auction.settlePendingWager();
}
bool FrmCalcutta::saveTable() {
    return m_auction.SaveCalcutta(true);
}
void FrmCalcutta::showPrize() {
    m_auction.ShowPrize();
}
// This stops the user only; refresh still updates the lines and the current row of a disabled
// list.
void FrmCalcutta::setCompetitorListEnabled(bool enabled) {
    m_lstPLR->setEnabled(enabled);
}
// Running the pending events can carry out posted work and change the auction's state, so a caller
// must not rely on what it read before this call.
void FrmCalcutta::guardFocus() {
    m_picGuard->setFocus();
    QApplication::processEvents();
}
// This and the three methods below answer the auction from the table frame. They need m_frame1, so
// they may be called only between build and the destructor.
bool FrmCalcutta::editing() const {
    return m_frame1->editing();
}
bool FrmCalcutta::balanced() const {
    return m_frame1->TableBalanced();
}
void FrmCalcutta::storeInto(TourRecord& tour) const {
    m_frame1->storeInto(tour);
}
void FrmCalcutta::leaveEditMode() {
    m_frame1->leaveEditMode();
}
