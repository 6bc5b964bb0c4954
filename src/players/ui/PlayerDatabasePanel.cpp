/*
 * Builds the database column and keeps it in step with PlayersModel. Data runs in a circle: a
 * user's edit or click calls a procedure in players, and the model's change signals bring the
 * result back through the show methods, which write it into the controls. While three of those
 * methods write, m_applying is raised so that the handlers can tell the panel's own changes from
 * the user's. Buttons that act on the card or the search call commit first, so that a box still
 * being edited is left before the action runs. Two one-shot timers end the search notice and the
 * highlight.
 */
#include "players/ui/PlayerDatabasePanel.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/WidgetColour.h"
#include "players/EmailList.h"
#include "players/PlayerBook.h"
#include "players/PlayerCard.h"
#include "players/PlayerList.h"
#include "players/PlayersModel.h"
#include "setup/SetupWindowProcedures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Colours are written with red in the low byte, so 0x000000FF is the red of the search notice.
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Grey = vbcolour::LightGrey;
constexpr quint32 SearchInk = 0x00004000;
constexpr quint32 NoticeInk = 0x000000FF;
constexpr quint32 FoundInk = 0x00008000;

QFont fixedPitch() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(8);
    return f;
}

} // namespace

// The controls are built before the signals are connected and the show methods run, because those
// methods use the control pointers without testing them.
PlayerDatabasePanel::PlayerDatabasePanel(PlayersModel& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("fraDatabase"));
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25)); // the face it is laid out for
    auto* help = new HelpIcon(2, this);
    help->move(twips::point(4095, 0));
    connect(help, &HelpIcon::clicked, this, [] { setup::showHelp(2); });

    // A one-pixel widget that can hold the focus; commit moves the focus here to make the edited
    // box lose it.
    m_guard = new QWidget(this);
    m_guard->setObjectName(QStringLiteral("cardGuard"));
    m_guard->setGeometry(0, 0, 1, 1);
    m_guard->setFocusPolicy(Qt::StrongFocus);

    buildList();
    buildSearch();
    buildCard();

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    // Single shot: each start gives one timeout, after which the model is told to end the notice.
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, [] { players::endSearchNotice(); });
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(3000);
    m_timer2.setSingleShot(true);
    connect(&m_timer2, &QTimer::timeout, this, [] { players::endSearchHighlight(); });

    connect(&m_model, &PlayersModel::cardChanged, this, &PlayerDatabasePanel::showCard);
    // The button states are drawn by showCard too, so both signals lead there.
    connect(&m_model, &PlayersModel::buttonsChanged, this, &PlayerDatabasePanel::showCard);
    connect(&m_model, &PlayersModel::cardValuesChanged, this,
            &PlayerDatabasePanel::showCardValues);
    connect(&m_model, &PlayersModel::playerListChanged, this, &PlayerDatabasePanel::showList1);
    connect(&m_model, &PlayersModel::historyChanged, this, &PlayerDatabasePanel::showList3);
    connect(&m_model, &PlayersModel::searchChanged, this, &PlayerDatabasePanel::showSearch);
    connect(&m_model, &PlayersModel::focusRequested, this, [this](int box) {
        // Once the event under way (a leaving check, a click) is over.
        QMetaObject::invokeMethod(this, [this, box] { focusBox(box); }, Qt::QueuedConnection);
    });
    // The signals report later changes only; these calls bring in what the model already holds.
    showCard();
    showCardValues();
    showList1();
    showList3();
    showSearch();
}

void PlayerDatabasePanel::buildList() {
    auto* head = kit::label(this, QString(), playerlist::listHeader(), twips::rect(60, 195, 4290, 195));
    head->setObjectName(QStringLiteral("lblHead1"));
    QFont small = font();
    small.setPointSizeF(6.5);
    head->setFont(small);
    m_list1 = new QListView(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(twips::rect(60, 390, 4290, 1590));
    m_list1->setFont(fixedPitch());
    m_list1->setUniformItemSizes(true);
    m_list1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Must come before the connection below: setModel gives the view a new selection model, and a
    // connection to an earlier one would miss the changes.
    m_list1->setModel(&m_model.list1);
    connect(m_list1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // showList1 moves the current row itself, and without this test that would load
                // the player again as if he had been clicked. Clearing the selection gives an
                // invalid index, which has no player to show.
                if (m_applying || !current.isValid()) return;
                players::showListedPlayer(current.row());
            });
}

void PlayerDatabasePanel::buildSearch() {
    m_txtSearchBank = new QLineEdit(this);
    m_txtSearchBank->setObjectName(QStringLiteral("txtSearchBank"));
    m_txtSearchBank->setGeometry(twips::rect(60, 2025, 1440, 285));
    m_txtSearchBank->setMaxLength(30);
    // textEdited fires for the user's edits but not for setText, so showSearch can write the box
    // without starting this procedure.
    connect(m_txtSearchBank, &QLineEdit::textEdited, this,
            [](const QString& text) { players::typeInSearchBox(text); });
    connect(m_txtSearchBank, &QLineEdit::returnPressed, this, [] { players::searchOnEnter(); });
    m_cmdSearchBank = new QPushButton(this);
    m_cmdSearchBank->setObjectName(QStringLiteral("cmdSearchBank"));
    m_cmdSearchBank->setGeometry(twips::rect(1545, 2025, 1875, 285));
    // The box under edit is left first, so its check has run before the search can bring another
    // player onto the card.
    connect(m_cmdSearchBank, &QPushButton::clicked, this, [this] {
        commit();
        players::searchPlayers();
    });
    m_cmdNext = new QPushButton(QStringLiteral("Find next"), this);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdNext->setGeometry(twips::rect(3465, 2025, 885, 285));
    connect(m_cmdNext, &QPushButton::clicked, this, [this] {
        commit();
        players::findNextPlayer();
    });

    m_optSearchBank = new OptionGroup(this);
    // The position in this table is the option's index, which is cast to SearchField below and
    // back in showSearch; a new or moved entry has to match that enumeration.
    const struct {
        const char* text;
        int left, width;
    } options[] = {{"Alias", 60, 750}, {"Name", 840, 840}, {"Evg. Phone", 1710, 1245},
                   {"Player #", 2985, 1020}};
    for (const auto& o : options) {
        auto* b = new QRadioButton(QString::fromLatin1(o.text), this);
        // The count is read before the button is added, so the names run from optSearchBank0 to
        // optSearchBank3.
        b->setObjectName(QStringLiteral("optSearchBank%1").arg(m_optSearchBank->count()));
        b->setGeometry(twips::rect(o.left, 2355, o.width, 255));
        m_optSearchBank->add(b);
    }
    // Reads true while showSearch selects the option from the model, which sets that change apart
    // from a click.
    m_optSearchBank->setGuard([this] { return m_applying; });
    connect(m_optSearchBank, &OptionGroup::click, this,
            [](int index) { players::chooseSearchField(SearchField(index)); });
    m_command2 = new QPushButton(QStringLiteral("Refresh"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(twips::rect(3630, 6135, 720, 315));
    m_command2->setToolTip(QStringLiteral("Use to re-sort content if Alias is modified"));
    connect(m_command2, &QPushButton::clicked, this, [this] {
        commit();
        players::refreshPlayerList();
    });
}

void PlayerDatabasePanel::buildCard() {
    // Label, box left, box width, row top; the phone's extension shares its row.
    const struct {
        const char* label;
        int labelLeft, labelWidth, left, width, top;
    } boxes[cardbox::Count] = {
        {"Alias:", 60, 1335, 1410, 1200, 2700},
        {"Full name:", 60, 1335, 1410, 2940, 2985},
        {"Street:", 60, 1335, 1410, 2940, 3270},
        {"City:", 60, 1335, 1410, 2940, 3555},
        {"State or Province:", 60, 1335, 1410, 2940, 3840},
        {"Zip / Post.:", 60, 1335, 1410, 1500, 4125},
        {"Phone Day:", 60, 1335, 1410, 1560, 4410},
        {"Ext:", 3075, 375, 3450, 900, 4410},
        {"Evg:", 60, 1335, 1410, 1560, 4695},
        {"E-mail:", 60, 1020, 1410, 2640, 4980}, // Image4 at its right end
        {"Handicap:", 60, 1335, 1410, 900, 5265},
        {"Note:", 60, 1335, 1410, 2940, 5550},
    };
    for (int b = 0; b < cardbox::Count; ++b) {
        const auto& d = boxes[b];
        // The label sits 30 twips lower than its box, to bring the two texts level.
        QLabel* l = kit::label(this, QStringLiteral("lblBank%1").arg(b), QString::fromLatin1(d.label),
                               twips::rect(d.labelLeft, d.top + 30, d.labelWidth, 225));
        if (b == cardbox::Alias) l->setToolTip(QStringLiteral("8 chars max"));
        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtBank%1").arg(b));
        box->setMaxLength(playercard::boxLimit(b));
        // Returning true lets the key through. Keys that don't print are never asked about, so
        // Backspace and the like work in every box.
        box->setKeyFilter([b](QChar key) {
            const QString refusal = key.isPrint() ? playercard::keyRefusal(b, key) : QString();
            if (refusal.isEmpty()) return true;
            ctx().msgBox(refusal, Msg::OkOnly);
            return false;
        });
        // A box disabled while it had the focus (the card cleared) is not left by the user.
        connect(box, &TextBox::left, this, [b, box] {
            if (box->isEnabled()) players::leaveCardBox(b);
        });
        box->setGeometry(twips::rect(d.left, d.top, d.width, 270));
        m_txtBank(b) = box;
        connect(box, &QLineEdit::textEdited, this, [this, b, box](const QString& text) {
            // Pasted text passes the key filter too.
            if (const QString refusal = playercard::textRefusal(b, text); !refusal.isEmpty()) {
                box->setText(m_model.cardValues().boxes(b));
                ctx().msgBox(refusal, Msg::OkOnly);
                return;
            }
            players::typeInCardBox(b, text);
        });
    }
    m_image2 = new QToolButton(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setText(QStringLiteral("@"));
    m_image2->setAutoRaise(true);
    m_image2->setGeometry(twips::rect(1095, 4980, 300, 270));
    m_image2->setToolTip(QStringLiteral("Open pre-addressed default email program."));
    // The address is read from the model at the moment of the click, not captured when the button
    // is built.
    connect(m_image2, &QToolButton::clicked, this,
            [this] { playercard::launchMail(m_model.cardValues().boxes(cardbox::Email)); });

    m_image4 = new QToolButton(this);
    m_image4->setObjectName(QStringLiteral("Image4"));
    m_image4->setText(QStringLiteral("\u00BB"));
    m_image4->setAutoRaise(true);
    m_image4->setGeometry(twips::rect(4080, 4980, 270, 270));
    m_image4->setToolTip(QStringLiteral("Export the email list (mailing.txt)"));
    connect(m_image4, &QToolButton::clicked, this, [] { EmailList(); });

    m_chkEmail = new CheckBox(QStringLiteral("Email tournaments"), this);
    m_chkEmail->setObjectName(QStringLiteral("chkEmail"));
    m_chkEmail->setGeometry(twips::rect(2490, 5265, 1860, 270));
    m_chkEmail->setGuard([this] { return m_applying; });
    connect(m_chkEmail, &CheckBox::clickEvent, this,
            [this] { players::clickCardEmailMark(m_chkEmail->isChecked()); });

    // The index handed on is the order of the table: 0 for Male, 1 for Female.
    m_optSex = new OptionGroup(this);
    const struct {
        const char* text;
        int left;
    } sexes[] = {{"Male", 1410}, {"Female", 2430}};
    for (const auto& s : sexes) {
        auto* b = new QRadioButton(QString::fromLatin1(s.text), this);
        b->setObjectName(QStringLiteral("optSex%1").arg(m_optSex->count()));
        b->setGeometry(twips::rect(s.left, 5835, 975, 255));
        m_optSex->add(b);
    }
    m_optSex->setGuard([this] { return m_applying; });
    connect(m_optSex, &OptionGroup::click, this, [](int index) { players::chooseCardSex(index); });

    // Each row points at the member that receives its button. The indices 0, 2 and 4 have gaps
    // because they are also the CardButton values passed on a click and the numbers in the object
    // names.
    const struct {
        QPushButton** button;
        int index, left, width;
        const char* text;
    } buttons[] = {{&m_cmdBank0, 0, 60, 675, "Add"},
                   {&m_cmdBank2, 2, 780, 2115, "<-- Register in Tournament"},
                   {&m_cmdBank4, 4, 2940, 645, "Save"}};
    for (const auto& d : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(d.text), this);
        b->setObjectName(QStringLiteral("cmdBank%1").arg(d.index));
        b->setGeometry(twips::rect(d.left, 6135, d.width, 315));
        *d.button = b;
        // Copied because the handler runs long after this table, a local, has gone; capturing d by
        // reference would leave it dangling.
        const int index = d.index;
        connect(b, &QPushButton::clicked, this, [this, index] {
            commit();
            players::pressCardButton(players::CardButton(index));
        });
    }

    QLabel* title = kit::label(this, QString(), playerlist::historyTitle(), twips::rect(60, 6480, 4290, 210));
    title->setObjectName(QStringLiteral("lblList3"));
    QLabel* head = kit::label(this, QString(), playerlist::historyHeader(), twips::rect(60, 6675, 4290, 195));
    head->setObjectName(QStringLiteral("lblHead3"));
    QFont small = font();
    small.setPointSizeF(6.5);
    head->setFont(small);
    m_list3 = new QListWidget(this);
    m_list3->setObjectName(QStringLiteral("List3"));
    m_list3->setGeometry(twips::rect(60, 6870, 4290, 705));
    m_list3->setFont(fixedPitch());
    // The history is for reading: its lines can't be selected.
    m_list3->setSelectionMode(QAbstractItemView::NoSelection);
}

// Takes the button's own number, not its position: 1 and 3 give null, as does any other number
// without a button, so callers must test the result.
QPushButton* PlayerDatabasePanel::cmdBank(int index) const {
    switch (index) {
    case 0: return m_cmdBank0;
    case 2: return m_cmdBank2;
    case 4: return m_cmdBank4;
    default: return nullptr;
    }
}

// A button doesn't take the focus on every platform or when pressed by shortcut, so the box may
// still be in edit when the click arrives. Moving the focus to m_guard makes it lose the focus and
// run its leaving check. That check can post further work, such as the queued focusBox call; the
// first round of events runs it, and the second picks up what the first one posted.
void PlayerDatabasePanel::commit() {
    if (QWidget* f = focusWidget(); f && isAncestorOf(f)) m_guard->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PlayerDatabasePanel::showCard() {
    const PlayersModel::PlayerCard& card = m_model.card();
    // A card without a state gets the plain title, without a player's number.
    setTitle(card.state ? playercard::frameCaption(*card.state, card.id)
                        : QStringLiteral("Player database  "));
    // The same button starts an entry and, while one is being added, calls it off.
    m_cmdBank0->setText(card.adding ? QStringLiteral("Cancel") : QStringLiteral("Add"));
    m_cmdBank4->setEnabled(card.saveEnabled);
    m_command2->setEnabled(card.refreshEnabled);
    m_cmdBank2->setEnabled(m_model.registerEnabled());
}

// Runs on each change of the card's values, possibly at every keystroke, so it writes as little as
// it can. m_applying is a plain flag, not a count: a show method called from inside another would
// lower it too early.
void PlayerDatabasePanel::showCardValues() {
    m_applying = true;
    const PlayerCardValues& v = m_model.cardValues();
    const bool on = m_model.cardEnabled();
    for (int b = 0; b < cardbox::Count; ++b) {
        QLineEdit* box = m_txtBank(b);
        // setText moves the cursor to the end and drops the undo history, so a box that already
        // shows the value, such as the one being typed in, is left alone.
        if (box->text() != v.boxes(b)) box->setText(v.boxes(b));
    }
    m_chkEmail->setChecked(v.emailMark);
    m_optSex->setSelected(v.sex);
    // A keystroke changes one box; the colours change only with the card's state.
    if (on != m_shownEnabled) {
        m_shownEnabled = on;
        for (int b = 0; b < cardbox::Count; ++b) {
            m_txtBank(b)->setEnabled(on);
            setColour(m_txtBank(b), QPalette::Base, on ? White : Grey);
        }
        m_chkEmail->setEnabled(on);
        m_optSex->setEnabled(on);
        setColour(m_list3, QPalette::Base, on ? White : Grey);
    }
    m_applying = false;
}

void PlayerDatabasePanel::showList1() {
    m_applying = true;
    const int row = m_model.playerListRow();
    // A row outside the list, such as -1, gives an invalid index, and the selection is then
    // cleared instead of staying on the old player.
    const QModelIndex index = m_model.list1.index(row, 0);
    if (index.isValid()) {
        m_list1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_list1->scrollTo(index);
    } else {
        m_list1->selectionModel()->clear();
    }
    m_list1->setEnabled(m_model.playerListEnabled());
    m_applying = false;
}

void PlayerDatabasePanel::showList3() {
    m_list3->clear();
    m_list3->addItems(m_model.history());
}

void PlayerDatabasePanel::showSearch() {
    m_applying = true;
    const PlayersModel::SearchBox& s = m_model.searchBox();
    if (m_txtSearchBank->text() != s.text) m_txtSearchBank->setText(s.text);
    m_txtSearchBank->setEnabled(s.enabled);
    setColour(m_txtSearchBank, QPalette::Base, s.enabled ? White : Grey);
    setColour(m_txtSearchBank, QPalette::Text, s.notice ? NoticeInk : SearchInk);
    m_cmdSearchBank->setEnabled(s.enabled);
    m_cmdSearchBank->setText(DatabaseSearch::buttonCaption(s.field));
    m_cmdNext->setEnabled(s.findNext);
    m_optSearchBank->setSelected(int(s.field));
    // A running timer isn't started again, so other search changes redrawn in the meantime don't
    // prolong the notice beyond its 1000 ms.
    if (s.notice && !m_timer1.isActive()) m_timer1.start();
    if (!s.notice) m_timer1.stop();
    // Fonts and the highlight timer are touched only when the highlighted box changes. Going from
    // box 0 to box 1, box 0 turns plain, box 1 turns bold and green, and the timer starts. Going
    // to -1 just restores the old box and stops the timer.
    if (s.highlighted != m_shownHighlight) {
        if (m_shownHighlight >= 0 && m_shownHighlight < cardbox::Count) {
            QLineEdit* old = m_txtBank(m_shownHighlight);
            setColour(old, QPalette::Text, SearchInk);
            QFont f = old->font();
            f.setBold(false);
            old->setFont(f);
        }
        m_shownHighlight = s.highlighted;
        if (s.highlighted >= 0 && s.highlighted < cardbox::Count) {
            QLineEdit* found = m_txtBank(s.highlighted);
            setColour(found, QPalette::Text, FoundInk);
            QFont f = found->font();
            f.setBold(true);
            found->setFont(f);
            // Starting a running timer begins its interval anew, so the new box gets its full 3000
            // ms.
            m_timer2.start();
        } else {
            m_timer2.stop();
        }
    }
    m_applying = false;
}

void PlayerDatabasePanel::focusBox(int box) {
    if (!isVisible()) return;
    // The search box has a code of its own, tested before the card's range; any other number
    // outside the range gives no target.
    QLineEdit* target = box == PlayersModel::SearchBoxFocus ? m_txtSearchBank
                        : box >= 0 && box < cardbox::Count ? m_txtBank(box)
                                                           : nullptr;
    // The request arrives through the event queue, so the box may have been disabled since it was
    // made; it is then dropped.
    if (!target || !target->isEnabled()) return;
    target->setFocus();
    target->selectAll();
}
