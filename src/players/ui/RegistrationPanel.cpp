/*
 * Shows the registrations, totals and entry card of a PlayersModel in fixed-place widgets and
 * passes the user's actions on. Typed text goes into the model at once; leaving a card box or
 * pressing a commit key then runs a free procedure. The other way, the model's change signals call
 * the show functions, which copy its state into the widgets. Such a refresh must not pass for a
 * user's action, so list updates block signals, while the edit boxes and the check box listen to
 * signals that setText and setChecked do not raise. m_ranFor ties press, row change and click
 * together so that one click runs showRegistration once.
 */
#include "players/ui/RegistrationPanel.h"

#include "platform/ui/FittedText.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/NumberBox.h"
#include "players/BreakPool.h"
#include "players/RandomPositions.h"
#include "players/Registration.h"
#include "setup/SetupOptions.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/TextBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using kit::label;

namespace {
QString amount(double v, const char16_t* mask) {
    return format::mask(v, mask);
}
} // namespace

// The order of creation is also the stacking order, a later sibling lying over an earlier one:
// Label7 must come before List2, and lblNoRegistration before Frame8. No layout is used; each
// rectangle is left, top, width and height within the parent, so those in the card count from
// Frame8's corner.
RegistrationPanel::RegistrationPanel(PlayersModel& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("frmRegist"));
    m_command4 = new QPushButton(QStringLiteral("Print Player list"), this);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setGeometry(twips::rect(2160, 195, 1635, 285));
    // The break pool's tickets to draw, beside the list of those who bought them.
    label(this, QStringLiteral("lblTDrawn"), QStringLiteral("T. Drawn:"),
          twips::rect(60, 225, 780, 240));
    m_text1 = new NumberBox(NumberBox::Keys::Digits,
                            QStringLiteral("Only Digits are accepted in this field."), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twips::rect(840, 210, 450, 270));
    m_text1->setCommitKeys(NumberBox::Enter | NumberBox::Escape);
    // textEdited comes from the user's typing and not from setText, so the refresh below does not
    // send the text round again. The model has the text before the commit signals run
    // TicketDrawWrap, which is handed none.
    connect(m_text1, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.setTicketsToDraw(t); });
    connect(m_text1, &NumberBox::message, this, [](const QString& text) { ctx().msgBox(text); });
    connect(m_text1, &NumberBox::committed, this, [] { TicketDrawWrap(); });
    connect(m_text1, &NumberBox::commitKeyPressed, this, [] { TicketDrawWrap(); });
    // If the labels change while the user types here, setting the same text again would throw the
    // cursor to the end and drop the selection, so only a different text is written.
    connect(&m_model, &PlayersModel::labelsChanged, m_text1, [this] {
        if (m_text1->text() != m_model.ticketsToDraw()) m_text1->setText(m_model.ticketsToDraw());
    });

    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(8);
    QLabel* header = label(this, QStringLiteral("Label6"),
                           QStringLiteral("Pos.      Player             Calcutta      BkPool       "
                                          "Bal. due    Sexe"),
                           twips::rect(60, 510, 3795, 195));
    QFont small = header->font();
    small.setPointSize(6);
    header->setFont(small);

    // Seen only while the list is hidden for the randomizing.
    m_label7 = label(this, QStringLiteral("Label7"),
                     QStringLiteral("Randomizing starting positions..."),
                     twips::rect(60, 1500, 3795, 300), Qt::AlignCenter);
    m_list2 = new QListWidget(this);
    m_list2->setObjectName(QStringLiteral("List2"));
    m_list2->setFont(courier);
    m_list2->setGeometry(twips::rect(60, 705, 3795, 2190));
    // The click rule runs for every change of the selected line, by the mouse or the keys, and
    // for a click on the line already selected; a press that changed the line has run it.
    m_list2->viewport()->installEventFilter(this);
    // Row -1 means that no line is current, so there is no registration to show.
    connect(m_list2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        m_ranFor = row;
        players::showRegistration(row);
    });
    connect(m_list2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = m_list2->row(item);
        if (row != m_ranFor) players::showRegistration(row);
        m_ranFor = -1;
    });

    // The left edge is provisional: showAnimation moves the dot to the model's Image1Left and
    // keeps the top at 3000.
    m_image1 = new QLabel(QStringLiteral("\u25CF"), this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAlignment(Qt::AlignCenter);
    m_image1->setGeometry(twips::rect(495, 3000, 315, 315));
    m_lblRando = label(this, QStringLiteral("lblRando"), QString(),
                       twips::rect(60, 2925, 3795, 225), Qt::AlignCenter);

    // The totals strip, under the list's columns.
    m_lblTC = label(this, QStringLiteral("lblTC"), QString(), twips::rect(1500, 3150, 675, 225),
                    Qt::AlignRight | Qt::AlignVCenter);
    m_lblTB = label(this, QStringLiteral("lblTB"), QString(), twips::rect(2280, 3150, 360, 225),
                    Qt::AlignRight | Qt::AlignVCenter);
    m_lblBD = label(this, QStringLiteral("lblBD"), QString(), twips::rect(2760, 3150, 675, 225),
                    Qt::AlignRight | Qt::AlignVCenter);
    m_lblBC = new ClickLabel(this);
    m_lblBC->setObjectName(QStringLiteral("lblBC"));
    m_lblBC->setGeometry(twips::rect(3540, 3150, 300, 225));
    m_lblBC->setAlignment(Qt::AlignCenter);
    m_lblBC->setToolTip(QStringLiteral("Click to generate the break pool sequence / Also "
                                       "indicates how many times the sequence has been "
                                       "generated."));
    m_lblBC->setCursor(Qt::PointingHandCursor);
    // The panel passes the click on without acting on it. Image3 below raises the same signal, so
    // a receiver cannot tell which of the two was clicked.
    connect(m_lblBC, &ClickLabel::clicked, this, &RegistrationPanel::breakPoolClicked);
    m_image3 = new ClickLabel(this);
    ClickLabel* image3 = m_image3;
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setGeometry(twips::rect(1215, 3150, 240, 225));
    image3->setAlignment(Qt::AlignCenter);
    image3->setPixmap(QPixmap(QStringLiteral(":/pictures/shuffle.png")));
    image3->setToolTip(QStringLiteral("Shuffle and generate Break pool listing"));
    image3->setCursor(Qt::PointingHandCursor);
    connect(image3, &ClickLabel::clicked, this, &RegistrationPanel::breakPoolClicked);

    // The entry card over its "nothing selected" label.
    m_noRegistration = label(this, QStringLiteral("lblNoRegistration"),
                             QStringLiteral("(No registration selected)"),
                             twips::rect(60, 3450, 3795, 1710), Qt::AlignCenter);
    // The card takes the same rectangle as the label and fills its background, so the text does
    // not show through; hiding the frame is enough to bring the label into view.
    m_frame8 = new QWidget(this);
    m_frame8->setObjectName(QStringLiteral("Frame8"));
    m_frame8->setGeometry(twips::rect(60, 3450, 3795, 1710));
    m_frame8->setAutoFillBackground(true);
    QWidget* f = m_frame8;
    m_lblED0 = label(f, QStringLiteral("lblED0"), QString(), twips::rect(0, 30, 3795, 255),
                     Qt::AlignCenter);
    QFont bold = m_lblED0->font();
    bold.setBold(true);
    m_lblED0->setFont(bold);
    // Without this the label is transparent and the Window colour that showCard sets would not be
    // painted.
    m_lblED0->setAutoFillBackground(true);
    m_lblED1 = label(f, QStringLiteral("lblED1"), QString(), twips::rect(90, 330, 900, 225));
    m_lblED6 = label(f, QStringLiteral("lblED6"), QString(), twips::rect(1050, 330, 900, 225));
    m_chkSeed = new QCheckBox(QStringLiteral("Seeded"), f);
    m_chkSeed->setObjectName(QStringLiteral("chkSeed"));
    m_chkSeed->setGeometry(twips::rect(2100, 315, 1000, 255));
    // Wired to clicked and not to toggled, which setChecked also raises: showing the card of
    // another player must not count as the user changing the mark.
    connect(m_chkSeed, &QCheckBox::clicked, this, [](bool on) { setup::seededChanged(on); });
    m_imaMR = new ClickLabel(f);
    m_imaMR->setObjectName(QStringLiteral("ImaMR"));
    m_imaMR->setGeometry(twips::rect(3240, 300, 420, 300));
    m_imaMR->setToolTip(QStringLiteral("Click to identify an email registration"));
    m_imaMR->setAlignment(Qt::AlignCenter);
    connect(m_imaMR, &ClickLabel::clicked, this, [] { ImaMR_Click(); });

    label(f, QStringLiteral("lblED2"), QStringLiteral("Tournament fee:"),
          twips::rect(90, 630, 1400, 225));
    m_lblPfee = label(f, QStringLiteral("lblPfee"), QString(), twips::rect(1500, 630, 700, 225),
                      Qt::AlignRight | Qt::AlignVCenter);
    label(f, QStringLiteral("lblED5"), QStringLiteral("Break pool ticket:"),
          twips::rect(90, 900, 1400, 225));
    m_txtED = new TextBox(f);
    m_txtED->setObjectName(QStringLiteral("txtED"));
    m_txtED->setGeometry(twips::rect(1500, 885, 700, 255));
    m_txtED->setAlignment(Qt::AlignRight);
    // Escape is a commit key like Enter: it runs WrapBreakBought and is not a way to cancel the
    // edit.
    m_txtED->setCommitKeys(TextBox::Enter | TextBox::Escape);
    m_txtED->setSelectOnClick(true);
    connect(m_txtED, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.setTicketsText(t); });
    connect(m_txtED, &TextBox::left, this, [] { WrapBreakBought(); });
    connect(m_txtED, &TextBox::commitKeyPressed, this, [] { WrapBreakBought(); });
    label(f, QStringLiteral("lblED7"), QStringLiteral("Ttl Fee:"), twips::rect(2300, 630, 700, 225));
    m_lblTotalDue = label(f, QStringLiteral("lblTotalDue"), QString(),
                          twips::rect(2950, 630, 750, 225), Qt::AlignRight | Qt::AlignVCenter);
    label(f, QStringLiteral("lblED8"), QStringLiteral("$ Paid:"), twips::rect(2300, 900, 700, 225));
    m_txtPaid = new TextBox(f);
    m_txtPaid->setObjectName(QStringLiteral("txtPaid"));
    m_txtPaid->setGeometry(twips::rect(2950, 885, 750, 255));
    m_txtPaid->setAlignment(Qt::AlignRight);
    m_txtPaid->setCommitKeys(TextBox::Enter | TextBox::Escape);
    // Taking the focus does not select the amount by itself; focusBox calls selectAll when the
    // model asks for this box.
    m_txtPaid->setSelectOnFocus(false);
    m_txtPaid->setSelectOnClick(true);
    connect(m_txtPaid, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.setPaidText(t); });
    connect(m_txtPaid, &TextBox::left, this, [] { StorePaid(); });
    connect(m_txtPaid, &TextBox::commitKeyPressed, this, [] { StorePaid(); });
    label(f, QStringLiteral("lblED3"), QStringLiteral("Calcutta:"), twips::rect(90, 1230, 900, 225));
    m_lblOwner1 = label(f, QStringLiteral("lblOwner1"), QString(), twips::rect(1000, 1230, 1900, 225));
    m_lblOwner2 = label(f, QStringLiteral("lblOwner2"), QString(), twips::rect(2950, 1230, 750, 225),
                        Qt::AlignRight | Qt::AlignVCenter);

    m_command1 = new QPushButton(QStringLiteral("Remove player from tournament-->"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twips::rect(60, 5280, 3795, 375));
    connect(m_command1, &QPushButton::clicked, this, &RegistrationPanel::removeClicked);

    // Ten steps a second while it runs. It is not started here: showAnimation starts and stops it
    // by the model's running flag.
    m_timer5 = new QTimer(this);
    m_timer5->setObjectName(QStringLiteral("Timer5"));
    m_timer5->setInterval(100);
    connect(m_timer5, &QTimer::timeout, this, [] { players::stepShuffleAnimation(); });

    connect(&m_model, &PlayersModel::labelsChanged, this, &RegistrationPanel::showLabels);
    connect(&m_model, &PlayersModel::registrationsReset, this, &RegistrationPanel::showList);
    connect(&m_model, &PlayersModel::registrationAdded, this, &RegistrationPanel::showLine);
    connect(&m_model, &PlayersModel::registrationChanged, this, &RegistrationPanel::showLine);
    // The model has already made this selection, so the list follows silently; unblocked,
    // setCurrentRow would raise currentRowChanged and run showRegistration for it again.
    connect(&m_model, &PlayersModel::selectedLineChanged, this, [this](int index) {
        const QSignalBlocker quiet(m_list2);
        m_list2->setCurrentRow(index);
    });
    connect(&m_model, &PlayersModel::totalsChanged, this, &RegistrationPanel::showTotals);
    connect(&m_model, &PlayersModel::entryCardChanged, this, &RegistrationPanel::showCard);
    connect(&m_model, &PlayersModel::buttonsChanged, this, [this] {
        m_command1->setEnabled(m_model.removeEnabled());
        m_chkSeed->setEnabled(m_model.seedMarkEnabled());
    });
    connect(&m_model, &PlayersModel::animationChanged, this, &RegistrationPanel::showAnimation);
    connect(&m_model, &PlayersModel::entryFocusRequested, this, &RegistrationPanel::focusBox);
    // The signals report later changes only, so what the model already holds is shown once by
    // hand.
    showLabels();
    showList();
    showTotals();
    showCard();
    showAnimation();
}

void RegistrationPanel::showLabels() {
    const QString& caption = m_model.frmRegist();
    setTitle(caption.isEmpty() ? QStringLiteral("Registration list") : caption);
    m_lblRando->setText(m_model.shuffleText());
    m_lblBC->setText(QString::number(m_model.breakDraws()));
}

// Rebuilds the list from nothing. The selection is set last because clear has lost it, and the
// blocker spans the whole job, or setting the row would run showRegistration as if the user had
// chosen the line.
void RegistrationPanel::showList() {
    const QSignalBlocker quiet(m_list2);
    m_list2->clear();
    for (int i = 0; i < m_model.registrationCount(); ++i) showLine(i);
    m_list2->setCurrentRow(m_model.selectedLine());
}

// index counts from 0 like the list's rows, the model's registrations from 1, so index 0 reads
// registration 1. Without a registration the list stays as it is. Blank lines are added until the
// row exists: with 2 lines and index 3, two are added and the last is filled.
void RegistrationPanel::showLine(int index) {
    const RegisteredPlayer* shown = m_model.registration(index + 1);
    if (!shown) return;
    // Called from showList this one nests: its end restores the state it found, so the signals
    // stay blocked for the caller.
    const QSignalBlocker quiet(m_list2);
    while (m_list2->count() <= index) m_list2->addItem(QString());
    m_list2->item(index)->setText(registrationLine(*shown));
}

// Sees each press on the list's viewport before the list handles it. The reset must come ahead of
// the row change; after it, the noted row would be lost and the click would run the rule a second
// time. The press still goes on to the list.
bool RegistrationPanel::eventFilter(QObject* watched, QEvent* event) {
    // A new press: whatever line it lands on, it has not run the rule yet.
    if (watched == m_list2->viewport() && event->type() == QEvent::MouseButtonPress)
        m_ranFor = -1;
    return QGroupBox::eventFilter(watched, event);
}

// With no registrations the three places are blank rather than zero. The count is the model's, so
// it does not matter whether showList has run yet.
void RegistrationPanel::showTotals() {
    const RegistrationTotals& t = m_model.totals();
    const bool any = m_model.registrationCount() > 0;
    // A total too long for its place is condensed to show whole.
    const QFont type = font();
    fitted::show(m_lblTC, any ? amount(t.calcuttaTotal, u"####0.00") : QString(), type);
    fitted::show(m_lblTB, any ? amount(t.ticketsSold, u"##0") : QString(), type);
    fitted::show(m_lblBD, any ? amount(t.balancesDue, u"####0.00") : QString(), type);
}

// The two fees and the tickets text come from entryCard, the rest from registrationCard. The
// widgets are filled even when the frame is hidden, so nothing of an earlier player remains when
// it is shown again.
void RegistrationPanel::showCard() {
    const PlayersModel::RegistrationCard& c = m_model.registrationCard();
    const PlayersModel::EntryCard& e = m_model.entryCard();
    m_frame8->setVisible(c.Frame8Visible);
    m_lblED0->setText(c.title);
    QPalette pal = m_lblED0->palette();
    pal.setColor(QPalette::Window, vbcolour::toQColor(c.owes ? 0x0000FFFF : 0x00C5BB9E));
    m_lblED0->setPalette(pal);
    m_lblED1->setText(c.positionText);
    m_lblED6->setText(c.idText);
    m_chkSeed->setChecked(c.seeded);
    m_imaMR->setVisible(c.ImaMRVisible);
    // The mailbox with its flag up for an e-mail registration, down otherwise.
    if (c.emailMark != m_imaMRUp || m_imaMR->pixmap().isNull()) {
        // m_imaMRUp starts as false, so without the isNull test a first card with no e-mail mark
        // would match it and get no picture. After that a picture is loaded only when the mark
        // changes.
        m_imaMRUp = c.emailMark;
        m_imaMR->setPixmap(QPixmap(c.emailMark ? QStringLiteral(":/pictures/bitmap123.png")
                                               : QStringLiteral(":/pictures/bitmap122.png")));
    }
    // A fee or total that is not set leaves its label blank, which keeps it apart from an amount
    // of zero.
    m_lblPfee->setText(e.entryFee ? amount(*e.entryFee, u"###0.00") : QString());
    m_lblTotalDue->setText(e.totalDue ? amount(*e.totalDue, u"###0.00") : QString());
    if (m_txtED->text() != e.ticketsText) m_txtED->setText(e.ticketsText);
    if (m_txtPaid->text() != c.paidText) m_txtPaid->setText(c.paidText);
    m_lblOwner1->setText(c.calcuttaBuyer);
    m_lblOwner2->setText(c.calcuttaAmount);
}

// Defined here because the header only declares ClickLabel, and turning the pointer into a QLabel
// needs the full class.
QLabel* RegistrationPanel::ImaMR() const {
    return m_imaMR;
}

QLabel* RegistrationPanel::Image3() const {
    return m_image3;
}

void RegistrationPanel::showAnimation() {
    const PlayersModel::Animation& a = m_model.animation();
    m_list2->setVisible(a.listVisible);
    // It lies under the list: drawn only while the list is away.
    m_label7->setVisible(!a.listVisible);
    m_lblRando->setVisible(a.shuffleTextVisible);
    m_image1->setVisible(a.Image1Visible);
    m_image1->move(twips::point(a.Image1Left, 3000));
    // Starting a running timer would begin its 100 ms anew, so repeated animation changes could
    // put off the next step.
    if (a.running && !m_timer5->isActive()) m_timer5->start();
    if (!a.running) m_timer5->stop();
}

// Focuses the box the model names and selects its text, so that typing replaces it. Text1 is
// handled first because it is a NumberBox, while the two card boxes share a TextBox pointer. A
// value other than these three gives nullptr and leaves the focus where it is.
void RegistrationPanel::focusBox(PlayersModel::Box box) {
    if (box == PlayersModel::Box::TicketsToDraw) {
        m_text1->setFocus();
        m_text1->selectAll();
        return;
    }
    TextBox* target = box == PlayersModel::Box::Paid ? m_txtPaid
                               : box == PlayersModel::Box::Tickets ? m_txtED
                                                                 : nullptr;
    if (!target) return;
    target->setFocus();
    target->selectAll();
}
