/*
 * Shows one player's details in a raised panel over the main window and lets the user edit most of
 * them. Edits go to the picinfo procedures as they are typed, and PlayerInfoModel's signals bring
 * values, visibility and focus requests back. The alias and the sex are display only. Saving first
 * takes the focus out of the edited box and lets pending events run, then hands over to picinfo.
 */
#include "players/ui/PlayerInfoPanel.h"

#include "platform/Twips.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"
#include "players/PlayerInfo.h"
#include "players/PlayerInfoModel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Red is in the low byte here as well, which is why HelpBlue has its high value in the third byte
// from the right.
constexpr quint32 Background = 0x00F0E0D0;
constexpr quint32 HelpBlue = 0x00C08000;
constexpr quint32 White = 0x00FFFFFF;
// Left and right edges, in twips, shared by the full-width boxes: 4800 - 1410 makes them 3390
// wide.
constexpr int BoxLeft = 1410;
constexpr int BoxRight = 4800;

// The top of row `row`, one box high each.
constexpr int rowTop(int row) {
    // Row 5, for example, starts at 60 + 285 * 5 = 1485; a box of 270 leaves 15 twips to the next
    // row.
    return 60 + 285 * row;
}

} // namespace

PlayerInfoPanel::PlayerInfoPanel(PlayerInfoModel& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("picInfo"));
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25)); // the face it is laid out for
    setGeometry(twips::rect(2715, 1710, 4890, 3825));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Background);

    // Invisible in practice at one pixel, but able to take the focus, which commit needs.
    m_guard = new QWidget(this);
    m_guard->setObjectName(QStringLiteral("infoGuard"));
    m_guard->setGeometry(0, 0, 1, 1);
    m_guard->setFocusPolicy(Qt::StrongFocus);

    buildBoxes();
    buildButtons();
    // The keyboard goes through the panel row by row, the handicap after the zip beside it.
    const QList<QWidget*> order = {
        m_txtBank(cardbox::FullName), m_txtBank(cardbox::Street),   m_txtBank(cardbox::City),
        m_txtBank(cardbox::State),    m_txtBank(cardbox::Zip),      m_txtBank(cardbox::Handicap),
        m_txtBank(cardbox::PhoneDay), m_txtBank(cardbox::Ext),      m_txtBank(cardbox::PhoneEvg),
        m_txtBank(cardbox::Email),    m_chkEmail,                   m_txtBank(cardbox::Note),
        m_cmdSaveInfo,                m_cmdCloseInfo};
    // setTabOrder links one pair at a time, so the chain has to be made from front to back, after
    // all the controls exist. The alias and sex are left out, as they can't be edited.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(&m_model, &PlayerInfoModel::visibleChanged, this, &PlayerInfoPanel::showShown);
    connect(&m_model, &PlayerInfoModel::valuesChanged, this, &PlayerInfoPanel::showValues);
    connect(&m_model, &PlayerInfoModel::focusRequested, this, [this](int box) {
        // Once the event under way (a leaving check, a click) is over.
        QMetaObject::invokeMethod(this, [this, box] { focusBox(box); }, Qt::QueuedConnection);
    });
    // The values go in before the visibility, so a panel that is visible from the start appears
    // filled.
    showValues();
    showShown();
}

void PlayerInfoPanel::buildBoxes() {
    // Label, its left and width, the box's left and width, the row; the extension and the
    // handicap share a row with another box.
    const struct {
        const char* label;
        int labelLeft, labelWidth, left, width, row;
    } boxes[cardbox::Count] = {
        {"Alias:", 60, 1335, BoxLeft, 1200, 0},
        {"Full name:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 1},
        {"Street:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 2},
        {"City:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 3},
        {"State or Province:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 4},
        {"Zip / Post.:", 60, 1335, BoxLeft, 1500, 5},
        {"Phone Day:", 60, 1335, BoxLeft, 1560, 6},
        {"Ext:", 3075, 375, 3450, BoxRight - 3450, 6},
        {"Evg:", 60, 1335, BoxLeft, 1560, 7},
        {"E-mail:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 8},
        {"Handicap:", 3000, 750, 3780, BoxRight - 3780, 5},
        {"Note:", 60, 1335, BoxLeft, BoxRight - BoxLeft, 10},
    };
    for (int b = 0; b < cardbox::Count; ++b) {
        const auto& d = boxes[b];
        const int top = rowTop(d.row);
        QLabel* l = kit::label(this, QStringLiteral("lblInfo%1").arg(b), QString::fromLatin1(d.label),
                               twips::rect(d.labelLeft, top + 30, d.labelWidth, 225));
        if (b == cardbox::Alias) l->setToolTip(QStringLiteral("8 chars max"));
        // No key filter and no check on leaving: the save takes the texts as they stand.
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtBank%1").arg(b));
        box->setMaxLength(picinfo::boxLimit(b));
        box->setGeometry(twips::rect(d.left, top, d.width, 270));
        m_txtBank(b) = box;
        // Sent for the user's edits only: showValues writes through setText, which doesn't emit
        // this signal.
        connect(box, &QLineEdit::textEdited, this,
                [b](const QString& text) { picinfo::typeInInfoBox(b, text); });
    }
    // The alias and the sex stay as the tournament knows them.
    m_txtBank(cardbox::Alias)->setEnabled(false);

    m_optSex = new OptionGroup(this);
    const struct {
        const char* text;
        int left, width;
    } sexes[] = {{"Male", 2700, 780}, {"Female", 3480, 960}};
    for (const auto& s : sexes) {
        auto* b = new QRadioButton(QString::fromLatin1(s.text), this);
        b->setObjectName(QStringLiteral("optSex%1").arg(m_optSex->count()));
        b->setGeometry(twips::rect(s.left, rowTop(0) + 15, s.width, 255));
        m_optSex->add(b);
    }
    // The guard is constantly true and no click is connected, since showValues is what sets this
    // group.
    m_optSex->setGuard([] { return true; });
    m_optSex->setEnabled(false);

    m_imaHelp = kit::label(this, QStringLiteral("imaHelp0"), QStringLiteral("?"),
                           twips::rect(4530, rowTop(0), 270, 270));
    m_imaHelp->setAlignment(Qt::AlignCenter);
    m_imaHelp->setAutoFillBackground(true);
    setColour(m_imaHelp, QPalette::Window, HelpBlue);
    setColour(m_imaHelp, QPalette::WindowText, White);
    m_imaHelp->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));

    m_chkEmail = new CheckBox(QStringLiteral("Email tournaments"), this);
    m_chkEmail->setObjectName(QStringLiteral("chkEmail"));
    m_chkEmail->setGeometry(twips::rect(BoxLeft, rowTop(9), 1860, 270));
    // True while showValues sets the mark, so that this isn't taken for a click.
    m_chkEmail->setGuard([this] { return m_applying; });
    connect(m_chkEmail, &CheckBox::clickEvent, this,
            [this] { picinfo::clickInfoEmailMark(m_chkEmail->isChecked()); });

    kit::label(this, QStringLiteral("lblInfoRecord"), QStringLiteral("Record #:"),
               twips::rect(3360, rowTop(9) + 30, 720, 225));
    m_lblRecord = kit::label(this, QStringLiteral("lblRecord"), QString(),
                             twips::rect(4080, rowTop(9) + 30, BoxRight - 4080, 225));
}

void PlayerInfoPanel::buildButtons() {
    // Row 11 starts at 3195, and 90 more puts the buttons at 3285; with their height of 375 they
    // end at 3660, inside the panel's 3825.
    const int top = rowTop(11) + 90;
    m_cmdSaveInfo = new QPushButton(QStringLiteral("Save updates"), this);
    m_cmdSaveInfo->setObjectName(QStringLiteral("cmdSaveInfo"));
    m_cmdSaveInfo->setGeometry(twips::rect(2340, top, 1200, 375));
    connect(m_cmdSaveInfo, &QPushButton::clicked, this, [this] {
        commit();
        picinfo::saveInfo();
    });
    m_cmdCloseInfo = new QPushButton(QStringLiteral("Close"), this);
    m_cmdCloseInfo->setObjectName(QStringLiteral("cmdCloseInfo"));
    m_cmdCloseInfo->setGeometry(twips::rect(3600, top, 1200, 375));
    connect(m_cmdCloseInfo, &QPushButton::clicked, this, [] { picinfo::closeInfo(); });
}

// Numbers outside the card's boxes give null instead of reaching past the array; focusBox relies
// on this for its own test.
QLineEdit* PlayerInfoPanel::txtBank(int box) const {
    return box >= 0 && box < cardbox::Count ? m_txtBank(box) : nullptr;
}

// Takes the focus off the edited box when it is still there, as after a shortcut. The two rounds
// of events then let queued calls finish, including those the first round posts, before the save
// begins.
void PlayerInfoPanel::commit() {
    if (QWidget* f = focusWidget(); f && isAncestorOf(f)) m_guard->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PlayerInfoPanel::showShown() {
    const int id = m_model.playerId();
    // Record numbers start at 1; without a player the label stays blank instead of showing 0.
    m_lblRecord->setText(id > 0 ? QString::number(id) : QString());
    if (m_model.visible()) {
        // Raised first, so the panel appears on top of its sibling widgets.
        raise();
        show();
    } else {
        hide();
    }
}

// Boxes that already hold the right text are skipped, because setText would throw the cursor to
// the end while the user is typing.
void PlayerInfoPanel::showValues() {
    m_applying = true;
    const PlayerCardValues& v = m_model.values();
    for (int b = 0; b < cardbox::Count; ++b)
        if (m_txtBank(b)->text() != v.boxes(b)) m_txtBank(b)->setText(v.boxes(b));
    m_chkEmail->setChecked(v.emailMark);
    m_optSex->setSelected(v.sex);
    m_applying = false;
}

void PlayerInfoPanel::focusBox(int box) {
    QLineEdit* target = txtBank(box);
    // The alias box is disabled for good, so a request for it ends here, as does one for a hidden
    // panel.
    if (!isVisible() || !target || !target->isEnabled()) return;
    target->setFocus();
    target->selectAll();
}
