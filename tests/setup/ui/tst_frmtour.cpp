/*
 * Drives the real tournament setup window and checks it against the model and the record behind
 * it. Each test builds a Window, which holds a fresh context together with the window under test.
 * Values go two ways: what is set in the model must show in the controls, and what is typed or
 * clicked must end in the record. The context records messages, sounds, links and opened windows,
 * so answers are queued before an action and texts are read after it. A box commits on certain
 * keys or when the focus leaves it, which is why tests that type first activate the window and
 * wait for later focus changes.
 */
#include "app/Sounds.h"
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Resources.h"
#include "players/ui/PlayerDatabasePanel.h"
#include "players/ui/RegistrationPanel.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "setup/Purse.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/ui/FrmTour.h"
#include "setup/ui/PayoutPanel.h"
#include "setup/ui/SetupSections.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/TextBox.h"
#include "setup/ui/FootnoteBox.h"
#include "setup/ui/SummaryPicture.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"
#include "support/TabWay.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// A filter gives its message once for each refused key, so the number of copies a row expects
// equals the number of bad characters it types.
const QString moneyKeys = u"Only Digits and the decimal separator are accepted in this field."_qs;
const QString digitKeys = u"Only Digits are accepted in this field."_qs;

// The setup window of a new untitled tournament in a fresh context; the windows it opens are
// recorded, and the hall's may be made to fail.
struct Window {
    // The record gets its starting values before the window is built, and the window comes last.
    // The fee starts at -1, the unset mark, and the title marks a tournament not yet saved, which
    // closing asks about.
    Window() {
        t.completeHall();
        r.FileTitle = u"Untitled"_qs;
        r.EntryFee = -1;
        // Tests that refuse a percentage, or leave it uncommitted, expect this 50 to be still
        // there.
        r.PrizePct = 50;
        SetDefaultPayouts(r.PayTable, 2);
        // The empty check is needed because calling an empty std::function throws. The lambda
        // holds this, so a Window must stay where it was built. A test that assigns onOpen itself
        // puts onHall out of use.
        t.windows.onOpen = [this](const QString& window) {
            if (window == u"frmHall" && onHall) onHall();
        };
        w = std::make_unique<FrmTour>();
    }
    int hallOpened() const { return t.windows.shown(u"frmHall"_qs); }
    // Focus and key handling need an active window, and activation comes from the window system
    // some time after the request. The result is false when it does not come in time, so callers
    // wrap the call in QVERIFY.
    bool up() {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
    SetupSections* s() const { return w->sections(); }
    NumberBox* fee() const { return s()->txtFee(); }
    // Fills slots 1 to n of the record and adds the matching lines to the players model, so that
    // the two agree. It always begins at slot 1: call it once per Window, or the list gets the
    // same players twice.
    void registrations(int n) {
        for (int k = 1; k <= n; ++k) {
            r.Sex(k) = 1;
            r.Alias(k) = QStringLiteral("P%1").arg(k);
            c.players.addRegistration(RegisteredPlayer::of(r, k));
        }
    }
    // Types into `box` and leaves it.
    void type(QWidget* box, const QString& keys) {
        // Selecting all makes the keys replace the old text. The cast gives null for a box that is
        // not a line edit, and there the keys are added to what it holds.
        box->setFocus(Qt::MouseFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        QTest::keyClicks(box, keys);
        // Moving the focus to PicGuard is what makes the box commit; without it the typed text
        // would stay in the box and not reach the record.
        w->PicGuard()->setFocus(Qt::TabFocusReason);
    }

    // The order of these members matters. The references reach into t, so t must be built first;
    // members are destroyed in reverse, so the window goes before the context it works on.
    TestContext t;
    AppContext& c = t.app();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    std::unique_ptr<FrmTour> w;
    std::function<void()> onHall;
};

using BoxOf = std::function<QWidget*(const Window&)>;
using SetValue = std::function<void(SetupModel&, AppContext&)>;
using ShownBy = std::function<QString(const Window&)>;
using Stored = std::function<double(const TourRecord&)>;
using ButtonOf = std::function<QPushButton*(const Window&)>;
} // namespace

// QTest carries column values as metatypes, and these make the function types usable as such. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BoxOf)
Q_DECLARE_METATYPE(SetValue)
Q_DECLARE_METATYPE(ShownBy)
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(ButtonOf)

class TestFrmTour : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The C locale fixes the decimal separator as a dot and leaves out
    // grouping, which the expected amounts such as 9999.00 depend on, as does the refusal of a
    // comma. The face is set here because text widths are measured later.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        loadResources();
        windowink::useTheProgramsFace();
    }

    // Loaded hidden, laid out from the table in twips, centred on the screen.
    void layout() {
        Window w;
        FrmTour& win = *w.w;
        QVERIFY(!win.isVisible());
        QCOMPARE(win.objectName(), u"frmTour"_qs);
        // A twip is 1/1440 inch, so at 96 dots an inch a pixel is 15 twips and this size comes to
        // 794 by 535 pixels.
        QCOMPARE(win.size(), twips::size(11910, 8025));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The screen's own x and y are added because a primary screen need not start at 0, 0. The
        // halves are whole-number divisions: an odd remainder of 7 pixels puts 3 on the left.
        QCOMPARE(win.pos(), QPoint(screen.x() + (screen.width() - win.width()) / 2,
                                   screen.y() + (screen.height() - win.height()) / 2));
        QCOMPARE(win.lblLocation()->geometry(), twips::rect(105, 15, 7395, 195));
        QVERIFY(win.lblLocation()->font().bold());
        QCOMPARE(win.lblWebLink()->geometry(), twips::rect(7455, 0, 4395, 195));
        QVERIFY(win.lblWebLink()->font().underline());
        QCOMPARE(win.lblWebLink()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(win.sections()->geometry(), twips::rect(0, 330, 3555, 7635));
        QCOMPARE(win.sections()->title(), u"Tournament setup"_qs);
        QCOMPARE(win.picLock()->geometry(), twips::rect(75, 375, 3480, 4365));
        QCOMPARE(win.frmRegist()->geometry(), twips::rect(3570, 330, 3915, 5760));
        // The position is relative to the registration frame and not to the window, so it holds
        // only together with the parent checked next.
        QCOMPARE(win.PicAdvise()->geometry(), twips::rect(90, 2640, 3735, 675));
        QCOMPARE(win.PicAdvise()->parentWidget(), win.frmRegist());
        QCOMPARE(win.playerDatabase()->geometry(), twips::rect(7500, 330, 4410, 7635));
        QCOMPARE(win.playerDatabase()->title(), u"Player database  "_qs);
        // The control that parks the focus lies mostly outside the window: from -345 with a width
        // of 465 twips, only the last 120 reach into view.
        QCOMPARE(win.PicGuard()->geometry(), twips::rect(-345, -30, 465, 345));
        QCOMPARE(win.Timer6().interval(), 2000);
        QVERIFY(win.Timer6().isSingleShot() && !win.Timer6().isActive());
        // The number in a title is the order the user follows and differs from the index: section
        // 2 is titled "6) Entry" and section 5 is "4) Calcutta". Code has to address the sections
        // by index.
        static const char* const titles[8] = {"1) Draw (day - month - year - time)",
                                              "2) Game",
                                              "6) Entry",
                                              "3) Elim. / Hcp",
                                              "7) Define Race",
                                              "4) Calcutta",
                                              "5) Break Pool",
                                              "8) Open to"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(win.sections()->section(i)->title(), QLatin1String(titles[i]));
        // The payout grid: a row every 210 twips from 930, in columns at 75, 840 and 1605.
        PayoutPanel* p = win.sections()->payout();
        // Each top is converted from its full twip value, so rounding cannot add up down the grid;
        // the last row, i = 7, is at 930 + 1470 = 2400 twips.
        for (int i = 0; i <= 7; ++i) {
            const int top = twips::toPx(930 + 210 * i);
            QCOMPARE(p->optDP(i)->pos(), QPoint(twips::toPx(75), top));
            QCOMPARE(p->txtDcent(i)->pos(), QPoint(twips::toPx(840), top));
            QCOMPARE(p->lblDCent(i)->pos(), QPoint(twips::toPx(1605), top));
        }
        for (int i = 0; i <= 5; ++i) QVERIFY2(win.imaHelp(i), qPrintable(QString::number(i)));
    }

    // What the model holds shows: a tournament applied, the grid, the lock.
    void showsTheModel() {
        Window w;
        w.registrations(16);
        w.r.EntryFee = 10;
        w.r.PrizePct = 60;
        // The purse checked below comes from these numbers: 16 players at 10 pay 160, 60 percent
        // of that is 96, and 25 added makes 121.
        w.r.AddedMoney = 25;
        w.r.Elimination = 1;
        w.f.setOptionSelected(SetupOption::Elimination, 0);
        w.f.setAmount(SetupModel::Box::EntryFee, 10.00);
        w.r.TourName = u"Spring"_qs;
        w.f.SetCaption(w.c.hall, w.r);
        // Works the totals and the grid out of the values set above, so it has to follow them.
        TourStat();
        PayoutPanel* p = w.s()->payout();
        QCOMPARE(w.w->lblLocation()->text(), w.f.locationLine());
        QCOMPARE(w.fee()->text(), u"10.00"_qs);
        QCOMPARE(p->txtPurse()->text(), u"121.00"_qs);
        QCOMPARE(p->lblTtlReg()->text(), u"160.00"_qs);
        QCOMPARE(p->txtDcent(0)->text(), u"79.00"_qs);
        QCOMPARE(p->lblDCent(1)->text(), u"25.0%"_qs);
        QCOMPARE(p->optDP(4)->text(), u"9 to 16th"_qs);
        // The window is not on screen in this test, so isVisible() would be false for every
        // control. isVisibleTo() asks whether the control would show if the window did.
        QVERIFY(!p->optDP(5)->isVisibleTo(w.w.get())); // single: five rows
        QCOMPARE(p->txtDcent(0)->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(p->txtDcent(3)->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(!p->lblNoPrize()->isVisibleTo(w.w.get()));
        // Locked: the sections give way to the summary, the money boxes are shut.
        w.f.setLocked(true);
        // Each setter touches one thing only, so the parts of a lock are set one by one here,
        // without the validation that setup::setLocked() brings.
        w.f.setSummaryVisible(true);
        w.f.setSectionsVisible(false);
        w.f.setPayoutBoxesEnabled(false);
        DrawPicLock();
        QVERIFY(w.w->picLock()->isVisibleTo(w.w.get()));
        QVERIFY(!w.s()->section(0)->isVisibleTo(w.w.get()));
        QVERIFY(!p->txtAdded()->isEnabled());
        QVERIFY(w.s()->chkLock()->isChecked());
    }

    // Each value set by code reaches its own control at once, without the window being shown
    // anew as a whole.
    void eachValueReachesItsControl_data() {
        QTest::addColumn<SetValue>("set");
        QTest::addColumn<ShownBy>("shown");
        QTest::addColumn<QString>("expected");
        using Box = SetupModel::Box;
        // Reads the text of a line edit, a label or the footnote box. The last cast is not
        // checked, so a row may pass only these three kinds. The lambdas state QWidget* as their
        // result because otherwise they would not convert to this function pointer type.
        const auto text = [](QWidget* (*of)(const Window&)) {
            return ShownBy{[of](const Window& w) {
                if (auto* line = qobject_cast<QLineEdit*>(of(w))) return line->text();
                if (auto* label = qobject_cast<QLabel*>(of(w))) return label->text();
                return qobject_cast<FootnoteBox*>(of(w))->text();
            }};
        };
        const auto flag = [](bool (*of)(const Window&)) {
            return ShownBy{[of](const Window& w) { return of(w) ? u"yes"_qs : u"no"_qs; }};
        };
        QTest::newRow("entry fee") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAmount(Box::EntryFee, 12.5);
        }} << text([](const Window& w) -> QWidget* { return w.fee(); }) << u"12.50"_qs;
        // The percentage is shown with two digits before the point, so 5 becomes 05.00, unlike the
        // money boxes.
        QTest::newRow("prize percentage") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAmount(Box::PrizePercent, 5);
        }} << text([](const Window& w) -> QWidget* { return w.s()->payout()->txtPprize(); })
                                          << u"05.00"_qs;
        QTest::newRow("money added") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAmount(Box::AddedMoney, 250);
        }} << text([](const Window& w) -> QWidget* { return w.s()->payout()->txtAdded(); })
                                     << u"250.00"_qs;
        QTest::newRow("starting pot") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAmount(Box::StartingPot, 40);
        }} << text([](const Window& w) -> QWidget* { return w.s()->txtCurPot(); })
                                      << u"40.00"_qs;
        QTest::newRow("ticket cost") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAmount(Box::TicketCost, 2.25);
        }} << text([](const Window& w) -> QWidget* { return w.s()->txtBreakCost(); })
                                     << u"2.25"_qs;
        QTest::newRow("race") << SetValue{[](SetupModel& f, AppContext&) {
            f.setRaceText(2, u"7"_qs);
        }} << text([](const Window& w) -> QWidget* { return w.s()->txtOF(2); }) << u"7"_qs;
        QTest::newRow("other game") << SetValue{[](SetupModel& f, AppContext&) {
            f.setOtherGameText(u"Bank pool"_qs);
        }} << text([](const Window& w) -> QWidget* { return w.s()->txtOther(); })
                                    << u"Bank pool"_qs;
        QTest::newRow("highlight") << SetValue{[](SetupModel& f, AppContext&) {
            f.setHighlight(3, u"Free parking"_qs);
        }} << text([](const Window& w) -> QWidget* { return w.w->txtRule(3); })
                                   << u"Free parking"_qs;
        QTest::newRow("footnote") << SetValue{[](SetupModel& f, AppContext&) {
            f.setFootnoteText(u"Doors open at 6"_qs);
        }} << text([](const Window& w) -> QWidget* { return w.w->txtPublic(); })
                                  << u"Doors open at 6"_qs;
        QTest::newRow("fees and purse") << SetValue{[](SetupModel& f, AppContext&) {
            f.setPurse(160, 121);
        }} << ShownBy{[](const Window& w) {
            return w.s()->payout()->lblTtlReg()->text() + u' ' + w.s()->payout()->txtPurse()->text();
        }} << u"160.00 121.00"_qs;
        // payoutGrid() is copied, one cell is changed in the copy, and the whole grid is set
        // again; that setting is what has to reach the control.
        QTest::newRow("payout grid") << SetValue{[](SetupModel& f, AppContext&) {
            purse::Grid g = f.payoutGrid();
            g.amount(0) = purse::Cell::of(79);
            f.setPayoutGrid(g);
        }} << text([](const Window& w) -> QWidget* { return w.s()->payout()->txtDcent(0); })
                                     << u"79.00"_qs;
        // In a single elimination the two losing semi-finalists share a place, hence the row "3rd
        // - 4th", and five rows cover all the places. The sixth row must go at the same moment as
        // the labels change.
        QTest::newRow("elimination: the grid's places")
            << SetValue{[](SetupModel& f, AppContext&) {
                   f.setOptionSelected(SetupOption::Elimination, 0);
               }}
            << ShownBy{[](const Window& w) {
                   return w.s()->payout()->optDP(2)->text() + u'/' +
                          (w.s()->payout()->optDP(5)->isVisibleTo(w.w.get()) ? u"6 rows"_qs
                                                                             : u"5 rows"_qs);
               }}
            << u"3rd - 4th/5 rows"_qs;
        // Item 3 is March, so the item number is the month's number and item 0 stands before
        // January.
        QTest::newRow("draw month") << SetValue{[](SetupModel& f, AppContext&) {
            f.selectListItem(SetupList::DrawMonth, 3);
        }} << ShownBy{[](const Window& w) { return w.s()->list(1)->currentText(); }}
                                    << u"March"_qs;
        QTest::newRow("game") << SetValue{[](SetupModel& f, AppContext&) {
            f.setOptionSelected(SetupOption::Game, 2);
        }} << ShownBy{[](const Window& w) { return QString::number(w.s()->optType()->selected()); }}
                              << u"2"_qs;
        QTest::newRow("elimination closed") << SetValue{[](SetupModel& f, AppContext&) {
            f.setEliminationEnabled(false);
        }} << flag([](const Window& w) { return w.s()->optSD()->option(0)->isEnabled(); })
                                            << u"no"_qs;
        QTest::newRow("open to women") << SetValue{[](SetupModel& f, AppContext&) {
            f.setOpenTo(1, true);
        }} << flag([](const Window& w) { return w.s()->chkWho(1)->isChecked(); }) << u"yes"_qs;
        QTest::newRow("lock") << SetValue{[](SetupModel& f, AppContext&) { f.setLocked(true); }}
                              << flag([](const Window& w) { return w.s()->chkLock()->isChecked(); })
                              << u"yes"_qs;
        QTest::newRow("sections") << SetValue{[](SetupModel& f, AppContext&) {
            f.setSectionsVisible(false);
        }} << flag([](const Window& w) { return w.s()->section(4)->isVisibleTo(w.w.get()); })
                                  << u"no"_qs;
        QTest::newRow("summary") << SetValue{[](SetupModel& f, AppContext&) {
            f.setSummaryVisible(true);
        }} << flag([](const Window& w) { return w.w->picLock()->isVisibleTo(w.w.get()); })
                                 << u"yes"_qs;
        QTest::newRow("money boxes shut") << SetValue{[](SetupModel& f, AppContext&) {
            f.setPayoutBoxesEnabled(false);
        }} << flag([](const Window& w) { return w.s()->payout()->txtPprize()->isEnabled(); })
                                          << u"no"_qs;
        QTest::newRow("reload") << SetValue{[](SetupModel& f, AppContext&) {
            f.setReloadTableEnabled(false);
        }} << flag([](const Window& w) { return w.s()->payout()->cmdUpdate()->isEnabled(); })
                                << u"no"_qs;
        QTest::newRow("footnote shown") << SetValue{[](SetupModel& f, AppContext&) {
            f.showTextBlock(true);
        }} << flag([](const Window& w) { return w.w->txtPublic()->isVisibleTo(w.w.get()); })
                                        << u"yes"_qs;
        QTest::newRow("banner") << SetValue{[](SetupModel& f, AppContext&) {
            f.setAdviceVisible(true);
        }} << flag([](const Window& w) { return w.w->PicAdvise()->isVisibleTo(w.w.get()); })
                                << u"yes"_qs;
        QTest::newRow("web link") << SetValue{[](SetupModel& f, AppContext&) {
            f.setWebLink(u"https://tour.example/t1"_qs);
        }} << text([](const Window& w) -> QWidget* { return w.w->lblWebLink(); })
                                  << u"https://tour.example/t1"_qs;
        QTest::newRow("location") << SetValue{[](SetupModel& f, AppContext& c) {
            c.mytour.TourName = u"Spring"_qs;
            f.SetCaption(c.hall, c.mytour);
        }} << ShownBy{[](const Window& w) {
            // Only part of the line is fixed here, so the row looks for that part. When it is
            // absent the whole text is returned, so that the failed comparison prints what was
            // shown.
            return w.w->lblLocation()->text().contains(u"Spring tournament / Last upload"_qs)
                       ? u"shown"_qs
                       : w.w->lblLocation()->text();
        }} << u"shown"_qs;
        QTest::newRow("caption") << SetValue{[](SetupModel& f, AppContext&) {
            f.setWindowCaption(u"Marovex / Tournament Spring / Setup"_qs);
        }} << ShownBy{[](const Window& w) { return w.w->windowTitle(); }}
                                 << u"Marovex / Tournament Spring / Setup"_qs;
        QTest::newRow("web status") << SetValue{[](SetupModel& f, AppContext&) {
            f.setWebStatusChecked(3, true);
        }} << ShownBy{[](const Window& w) { return QString::number(w.s()->optWS()->selected()); }}
                                    << u"3"_qs;
        QTest::newRow("Calcutta manager") << SetValue{[](SetupModel& f, AppContext&) {
            f.setCalcuttaManagerVisible(true);
        }} << flag([](const Window& w) { return w.s()->cmdManager()->isVisibleTo(w.w.get()); })
                                          << u"yes"_qs;
    }
    void eachValueReachesItsControl() {
        QFETCH(SetValue, set);
        QFETCH(ShownBy, shown);
        QFETCH(QString, expected);
        Window w;
        QVERIFY(w.up());
        // The control must not show the expected value beforehand, or the row would pass even if
        // setting the value did nothing.
        QVERIFY(shown(w) != expected);
        // valuesChanged is the signal that shows everything anew. A count of zero proves that the
        // value reached its control by a narrower way.
        const QSignalSpy allAnew(&w.f, &SetupModel::valuesChanged);
        set(w.f, w.c);
        QCOMPARE(shown(w), expected);
        QCOMPARE(allAnew.count(), 0);
        // An amount the window shows is no text typed by the user.
        using Box = SetupModel::Box;
        // Checked after every row and for all five boxes, so a row that sets something else also
        // proves that it marked no amount as typed.
        for (Box box : {Box::EntryFee, Box::AddedMoney, Box::PrizePercent, Box::StartingPot,
                        Box::TicketCost})
            QVERIFY2(!w.f.typedText(box), qPrintable(QVariant::fromValue(box).toString()));
    }

    // The summary on screen: the game's picture in the corner, the lines in black on white.
    void summaryPicture() {
        Window w;
        fillHallIdentity(w.c.myhall);
        w.r.TourName = u"Spring"_qs;
        w.r.GameType = 1;
        w.f.setSummaryVisible(true);
        DrawPicLock();
        // grab() paints the widget into a picture even though the window was never shown.
        const QImage shot = w.w->picLock()->grab().toImage();
        // The comparison holds at a device pixel ratio of one; a scaled screen would give a larger
        // picture, and the fixed points used below would then fall elsewhere.
        QCOMPARE(shot.size(), twips::size(3480, 4365));
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(Qt::white));
        QVERIFY(shot.pixelColor(18, 18) != QColor(Qt::white)); // the 9 ball
        // The title's row, 800 twips down, has ink around the middle and none at the edges.
        const int y = twips::toPx(800) + 8;
        // Looks for one dark pixel in the middle third of the row instead of comparing with a
        // stored picture, so small differences in how fonts are drawn do not matter. The 8 pixels
        // added to y move the row from the top of the line into the letters.
        bool ink = false;
        for (int x = shot.width() / 3; x < 2 * shot.width() / 3; ++x)
            ink = ink || shot.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink);
        QCOMPARE(shot.pixelColor(shot.width() - 3, y), QColor(Qt::white));
    }

    // The entry fee and the money added select their whole text when clicked, the other money
    // and race boxes also when the focus comes to them; the highlight lines neither.
    void selectsAsEachBoxDoes_data() {
        // The two columns are separate because a click on a box that has no focus also brings the
        // focus; the test gives the focus first and clicks afterwards, to tell the two effects
        // apart.
        QTest::addColumn<BoxOf>("box");
        QTest::addColumn<bool>("onFocus");
        QTest::addColumn<bool>("onClick");
        QTest::newRow("fee") << BoxOf([](const Window& w) { return w.fee(); }) << false << true;
        QTest::newRow("money added")
            << BoxOf([](const Window& w) { return w.s()->payout()->txtAdded(); }) << false << true;
        QTest::newRow("prize %")
            << BoxOf([](const Window& w) { return w.s()->payout()->txtPprize(); }) << true << true;
        QTest::newRow("race") << BoxOf([](const Window& w) { return w.s()->txtOF(2); }) << true
                              << true;
        QTest::newRow("starting pot")
            << BoxOf([](const Window& w) { return w.s()->txtCurPot(); }) << true << true;
        QTest::newRow("highlight line")
            << BoxOf([](const Window& w) { return w.w->txtRule(1); }) << false << false;
    }
    void selectsAsEachBoxDoes() {
        QFETCH(BoxOf, box);
        QFETCH(bool, onFocus);
        QFETCH(bool, onClick);
        Window w;
        w.f.setOptionSelected(SetupOption::BreakPool, 0); // the break pool's boxes are open
        QVERIFY(w.up());
        auto* b = qobject_cast<QLineEdit*>(box(w));
        QVERIFY(b && b->isEnabled());
        // There has to be text in the box, since an empty box has no selection whatever it does;
        // the check two lines below makes sure of it.
        w.type(b, u"12"_qs);
        QTRY_VERIFY(!b->hasFocus());
        QVERIFY(!b->text().isEmpty());
        // A QLineEdit selects its text by itself when the focus comes by Tab. With this reason it
        // does not, so a selection seen here is the box's own doing.
        b->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(b->hasSelectedText(), onFocus);
        // Clears what the focus may have selected, so that the next check sees only the effect of
        // the click.
        b->deselect();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(b->hasSelectedText(), onClick);
    }

    // Each box refuses what its filter refuses, with its message, and commits when left.
    void boxes_data() {
        QTest::addColumn<BoxOf>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<double>("value");
        const BoxOf fee = [](const Window& w) { return w.fee(); };
        const BoxOf added = [](const Window& w) { return w.s()->payout()->txtAdded(); };
        const BoxOf pct = [](const Window& w) { return w.s()->payout()->txtPprize(); };
        const BoxOf race = [](const Window& w) { return w.s()->txtOF(2); };
        const BoxOf pot = [](const Window& w) { return w.s()->txtCurPot(); };
        const BoxOf cost = [](const Window& w) { return w.s()->txtBreakCost(); };
        const Stored entryFee = [](const TourRecord& r) { return r.EntryFee; };
        const Stored money = [](const TourRecord& r) { return r.AddedMoney; };
        const Stored share = [](const TourRecord& r) { return r.PrizePct; };
        // Boxes count from 0 and the record's races from 1, so txtOF(2) is stored in Race(3). The
        // conversion to double lets one column type serve all the fields.
        const Stored games = [](const TourRecord& r) { return double(r.Race(3)); };
        const Stored breakPot = [](const TourRecord& r) { return r.BreakPot; };
        const Stored ticket = [](const TourRecord& r) { return r.TicketCost; };
        // A refused key is dropped and the rest is kept: "2a5" leaves 25, which is shown with two
        // decimals once the box is left.
        QTest::newRow("fee") << fee << u"2a5"_qs << QStringList{moneyKeys} << u"25.00"_qs
                             << entryFee << 25.0;
        QTest::newRow("fee: no sign, no blank")
            << fee << u"-1 2"_qs << QStringList{moneyKeys, moneyKeys} << u"12.00"_qs << entryFee
            << 12.0;
        QTest::newRow("fee: 9999")
            << fee << u"9999"_qs << QStringList() << u"9999.00"_qs << entryFee << 9999.0;
        // The limit is applied on commit and not while typing: each character of 9999.01 is
        // accepted, and leaving the box then lowers the value to 9999.
        QTest::newRow("fee: above 9999 takes the limit")
            << fee << u"9999.01"_qs << QStringList{u"Entry fee cannot exceed $10000.00"_qs}
            << u"9999.00"_qs << entryFee << 9999.0;
        QTest::newRow("money added: above its limit")
            << added << u"9000000.5"_qs << QStringList{u"Money added cannot exceed $9 millions"_qs}
            << u"9000000.00"_qs << money << 9000000.0;
        // The comma is dropped like any other refused key, so the digits close up and 1,5 becomes
        // 15, not 1.5.
        QTest::newRow("money added: a comma")
            << added << u"1,5"_qs << QStringList{moneyKeys} << u"15.00"_qs << money << 15.0;
        QTest::newRow("prize %") << pct << u"45.5"_qs << QStringList() << u"45.50"_qs << share
                                 << 45.5;
        // Unlike the amounts and the race, a percentage out of range is not lowered to its limit:
        // 101 goes back to the earlier 50, in the box as well as in the record.
        QTest::newRow("prize %: above 100 takes the old one back")
            << pct << u"101"_qs
            << QStringList{u"The percentage of registrations allocated to prize must be between 0 "
                           "and 100.  Now resetting previous value..."_qs}
            << u"50.00"_qs << share << 50.0;
        QTest::newRow("race: digits only")
            << race << u"1.5"_qs << QStringList{digitKeys} << u"15"_qs << games << 15.0;
        // Every key of 40 is a digit and passes the filter; the limit acts on leaving and stores
        // 25, the highest race.
        QTest::newRow("race: above 25")
            << race << u"40"_qs
            << QStringList{u"The maximum value for a race is currently set at 25.  If you really "
                           "have requirements for a higher race, please contact support and we "
                           "will arrange this.  The value will now be dropped to 25..."_qs}
            << u"25"_qs << games << 25.0;
        QTest::newRow("starting pot")
            << pot << u"75x"_qs << QStringList{moneyKeys} << u"75.00"_qs << breakPot << 75.0;
        QTest::newRow("ticket cost")
            << cost << u"1.25"_qs << QStringList() << u"1.25"_qs << ticket << 1.25;
    }
    void boxes() {
        QFETCH(BoxOf, box);
        QFETCH(QString, keys);
        Window w;
        w.f.setOptionSelected(SetupOption::BreakPool, 0); // the break pool's boxes are open
        // The amount in the box is held apart from the record's PrizePct, so the box is given the
        // same 50 that Window() put into the record.
        w.f.setAmount(SetupModel::Box::PrizePercent, 50.00);
        QVERIFY(w.up());
        auto* b = qobject_cast<QLineEdit*>(box(w));
        QVERIFY(b && b->isEnabled());
        b->setFocus(Qt::MouseFocusReason);
        QCOMPARE(b->selectedText(), b->text()); // the whole text selected on entry
        w.type(b, keys);
        // The value is settled when the box is left, so messages, text and record are read only
        // after the focus has gone.
        QTRY_VERIFY(!b->hasFocus());
        QTEST(w.t.messages.texts(), "messages");
        QTEST(b->text(), "shown");
        QFETCH(Stored, stored);
        QTEST(stored(w.r), "value");
    }

    // Esc and Enter: the fee commits at once; the prize percentage takes Enter only.
    void commitKeys() {
        Window w;
        QVERIFY(w.up());
        w.fee()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w.fee(), u"30"_qs);
        // No focus change follows: the record must hold 30 directly after the key.
        QTest::keyClick(w.fee(), Qt::Key_Escape);
        QCOMPARE(w.r.EntryFee, 30.0);
        QCOMPARE(w.fee()->text(), u"30.00"_qs);
        QVERIFY(w.w->isVisible()); // Esc in the box is the box's
        NumberBox* pct = w.s()->payout()->txtPprize();
        pct->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(pct, u"40"_qs);
        // In this box Esc counts as a refused key, so it brings the filter's message and commits
        // nothing. The typed 40 stays in the box, and Enter then commits it.
        QTest::keyClick(pct, Qt::Key_Escape);
        QCOMPARE(w.t.messages.texts(), QStringList{moneyKeys});
        QCOMPARE(w.r.PrizePct, 50.0);
        QTest::keyClick(pct, Qt::Key_Return);
        QCOMPARE(w.r.PrizePct, 40.0);
        // The money added moves the focus away, and leaving commits it.
        NumberBox* added = w.s()->payout()->txtAdded();
        added->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(added, u"5"_qs);
        QTest::keyClick(added, Qt::Key_Return);
        QTRY_VERIFY(w.w->PicGuard()->hasFocus());
        QCOMPARE(w.r.AddedMoney, 5.0);
    }

    // Raising the money added sounds; lowering it does not.
    void moneySound() {
        Window w;
        w.c.app.soundOff = false;
        QVERIFY(w.up());
        NumberBox* added = w.s()->payout()->txtAdded();
        w.type(added, u"100"_qs);
        QTRY_COMPARE(w.r.AddedMoney, 100.0);
        // The record is waited for first, since the sound belongs to the commit and could not be
        // expected before it.
        QCOMPARE(w.t.sound.played(), QStringList{sounds::resourcePath(Sound::PurseGrows)});
        added->setFocus(Qt::MouseFocusReason);
        added->selectAll();
        w.type(added, u"50"_qs);
        QTRY_COMPARE(w.r.AddedMoney, 50.0);
        // The list still holds the one sound from the rise to 100; going down to 50 added none.
        QCOMPARE(w.t.sound.played().size(), 1);
    }

    // With players registered a change of fee asks first: No puts the fee back and parks the
    // focus; Yes keeps the new fee.
    void questionBeforeTheFee_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("shown");
        QTest::newRow("yes") << int(Msg::Yes) << 35.0 << u"35.00"_qs;
        QTest::newRow("no") << int(Msg::No) << 20.0 << u"20.00"_qs;
    }
    void questionBeforeTheFee() {
        QFETCH(int, answer);
        Window w;
        // The record and the box both start at 20, so that No has an earlier fee to return to in
        // both places.
        w.r.EntryFee = 20;
        w.f.setAmount(SetupModel::Box::EntryFee, 20.00);
        w.registrations(3);
        QVERIFY(w.up());
        w.t.messages.answerNext(answer);
        w.fee()->setFocus(Qt::MouseFocusReason);
        w.fee()->selectAll(); // it may have had the focus from the start
        QTest::keyClicks(w.fee(), u"35"_qs);
        QTest::keyClick(w.fee(), Qt::Key_Return);
        QTEST(w.r.EntryFee, "fee");
        QTEST(w.fee()->text(), "shown");
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"Some player have already register, are you sure you want to "
                             "change the entry fee to 35.00?"_qs});
        // The focus is moved after the key has been dealt with, so it has to be waited for; after
        // Yes nothing is claimed about the focus.
        if (answer == Msg::No) QTRY_VERIFY(w.w->PicGuard()->hasFocus());
        // Three players at 35 make 105.00. After No nothing is worked out anew, and the label is
        // still empty because this test did not calculate the totals before.
        QCOMPARE(w.s()->payout()->lblTtlReg()->text(),
                 answer == Msg::Yes ? u"105.00"_qs : QString());
    }

    // A warned change with players registered shows the banner, which goes after two seconds.
    void banner() {
        Window w;
        w.registrations(2);
        QVERIFY(w.up());
        w.type(w.s()->txtOF(0), u"5"_qs);
        QTRY_VERIFY(w.w->PicAdvise()->isVisible());
        QVERIFY(w.w->Timer6().isActive());
        // Timer6 runs for 2000 ms; the limit of 4000 leaves it room to fire late on a busy
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(!w.w->PicAdvise()->isVisible(), 4000);
        QVERIFY(!w.f.adviceVisible());
        // Hiding the window takes the banner with it.
        WarnSetupChange();
        QVERIFY(w.w->PicAdvise()->isVisible());
        w.w->hide();
        // Hiding has to clear the model's flag as well as stop the timer, as a flag left up would
        // mean a banner still wanted when the window next shows.
        QVERIFY(!w.f.adviceVisible() && !w.w->Timer6().isActive());
    }

    // Texts: the other game's name, the highlights and the footnote, each with its length.
    void textBoxes() {
        Window w;
        // Option 3 is the fourth game, as options count from 0. Its name box must be made visible
        // before it can be typed into.
        w.f.setOptionSelected(SetupOption::Game, 3);
        w.f.setOtherGameVisible(true);
        QVERIFY(w.up());
        w.type(w.s()->txtOther(), u"Bank pool tonight"_qs);
        // The box takes ten characters: "Bank pool tonight" is cut to "Bank pool " with its blank,
        // and the blank at the end is then dropped.
        QTRY_COMPARE(w.r.OtherGame.text(), u"Bank pool "_qs.trimmed());
        QCOMPARE(w.s()->txtOther()->text(), u"Bank pool"_qs);
        // The text has 65 characters, and the change of letter shows where it is cut. The box
        // keeps 60, that is 30 a and 30 b; the record keeps 40, that is 30 a and 10 b.
        const QString sixty = QString(30, u'a') + QString(35, u'b');
        w.type(w.w->txtRule(3), sixty);
        QTRY_COMPARE(w.r.Rule(3).text(), sixty.left(40));
        QCOMPARE(w.w->txtRule(3)->text(), sixty.left(60));
        // The footnote: shown over the highlights, no line break, at most 250 characters.
        QTest::mouseClick(w.w->lblComment(1), Qt::LeftButton);
        QVERIFY(w.w->txtPublic()->isVisible());
        QVERIFY(w.w->imaDog()->isVisible());
        // The keys below would go to another control if they were sent before the footnote box has
        // the focus.
        QTRY_VERIFY(w.w->txtPublic()->hasFocus());
        QTest::keyClicks(w.w->txtPublic(), u"Doors"_qs);
        QTest::keyClick(w.w->txtPublic(), Qt::Key_Return);
        QTest::keyClicks(w.w->txtPublic(), QString(300, u'x'));
        // The Enter key leaves no character behind. "Doors" has 5 characters, so 245 of the 300 x
        // fit before the limit of 250.
        QCOMPARE(w.w->txtPublic()->text(), u"Doors"_qs + QString(245, u'x'));
        w.w->PicGuard()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(w.r.Comment.text(), u"Doors"_qs + QString(245, u'x'));
        QTest::mouseClick(w.w->lblComment(0), Qt::LeftButton);
        QVERIFY(!w.w->txtPublic()->isVisible());
        QVERIFY(w.w->txtRule(1)->isVisible());
    }

    void helpIcons() {
        Window w;
        QVERIFY(w.up());
        for (int i = 0; i <= 5; ++i) {
            // Cleared for each icon, so that the comparison sees the text of this icon alone.
            w.t.messages.clear();
            QTest::mouseClick(w.w->imaHelp(i), Qt::LeftButton);
            QCOMPARE(w.t.messages.texts(), QStringList{helpText(i)});
        }
    }

    void link() {
        Window w;
        QVERIFY(w.up());
        QTest::mouseClick(w.w->lblWebLink(), Qt::LeftButton);
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"You must upload the tournament before using this hyperlink."_qs});
        w.f.setWebLink(u"https://tour.example/webtour.php?tourid=SPR00001"_qs);
        // The label follows the model's link by itself; the record is filled by hand so that both
        // hold the same address when the label is clicked.
        w.r.WebLink = w.f.webLink();
        QCOMPARE(w.w->lblWebLink()->text(), w.f.webLink());
        QTest::mouseClick(w.w->lblWebLink(), Qt::LeftButton);
        // A list of exactly one address also proves that the earlier click, made without a link,
        // opened nothing.
        QCOMPARE(w.t.shell.opened(), QList<QUrl>{QUrl(w.f.webLink())});
    }

    // The buttons that open other windows first let the box being edited commit.
    void otherWindows() {
        Window w;
        QVERIFY(w.up());
        double feeWhenOpened = 0;
        // Notes the fee at the moment the hall opens. A check after the click could not tell a
        // commit before the opening from one after it.
        w.onHall = [&] { feeWhenOpened = w.r.EntryFee; };
        w.fee()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w.fee(), u"12"_qs);
        QTest::mouseClick(w.s()->Command3(), Qt::LeftButton);
        QCOMPARE(w.hallOpened(), 1);
        QCOMPARE(feeWhenOpened, 12.0);
        QTest::mouseClick(w.w->lblLocation(), Qt::LeftButton);
        QCOMPARE(w.hallOpened(), 2);
        QTest::mouseClick(w.w->Command4(), Qt::LeftButton);
        QCOMPARE(w.t.windows.opened.last(), u"frmPrint 3"_qs);
        // The hall window failing to open is no news to the user.
        w.onHall = [] { throw RunError(400, u"Form already displayed; can't show modally"_qs); };
        QTest::mouseClick(w.s()->Command3(), Qt::LeftButton);
        // The opening is counted although the hook threw, so the window was recorded before the
        // hook ran. The error has to end inside the click's handler, since Qt does not carry
        // exceptions through its event handling.
        QCOMPARE(w.hallOpened(), 3);
        QVERIFY(w.w->isVisible());
        QVERIFY(w.t.errors.reports.isEmpty());
    }

    // The options and lists run their handlers from the user's choice; a refused choice is
    // shown put back.
    void optionsAndLists() {
        Window w;
        QVERIFY(w.up());
        // The record stores the option's index plus one, which keeps 0 free for "not answered":
        // option 1 gives 2, option 0 gives 1.
        w.s()->optSD()->option(1)->click();
        QCOMPARE(w.r.Elimination, qint16(2));
        w.s()->optSD()->option(0)->click();
        QCOMPARE(w.r.Elimination, qint16(1));
        QCOMPARE(w.f.eliminationChoice().selected, 0);

        w.s()->optCalc()->option(0)->click();
        QVERIFY(w.s()->cmdManager()->isVisible());
        // A wager on record is what makes the change to No refused: one message comes and the
        // record stays at 1.
        w.registrations(1);
        w.r.Wager(1) = 20;
        w.s()->optCalc()->option(1)->click();
        QCOMPARE(w.t.messages.texts().size(), 1);
        // The button the user clicked is already checked while its handler runs, so the old choice
        // is put back later and has to be waited for.
        QTRY_VERIFY(w.s()->optCalc()->option(0)->isChecked());
        QCOMPARE(w.r.CalcOption, qint16(1));

        w.t.messages.clear();
        // The day must be set first: 31 is valid on its own, and only the choice of April, item 4,
        // makes it impossible. The correction then has to reach the list as well as the record.
        w.s()->list(0)->setCurrentIndex(31);
        w.s()->list(1)->setCurrentIndex(4);
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"There is no 31st in April. Day will be change to the 30th"_qs});
        QCOMPARE(w.s()->list(0)->currentText(), u"30"_qs);
        QCOMPARE(w.r.DrawDay.text(), u"30"_qs);
        QCOMPARE(w.r.DrawMonth.text(), u"April"_qs);
    }

    // The Calcutta and break-pool sections show the registration list's totals as it keeps
    // them; the break pot is "N/A" and closed once the break pool is answered No.
    void totalsFollowTheList() {
        Window w;
        QVERIFY(w.up());
        w.s()->optBreak()->option(0)->click();
        w.registrations(2);
        w.r.Wager(1) = 20;
        w.r.Wager(2) = 12.5;
        w.r.BreakPot = 50;
        w.r.TicketCost = 2;
        w.r.Tickets(1) = 3;
        // The totals are read from the record at this call, so it has to follow the changes of
        // wagers and tickets.
        w.c.players.UpList2(w.r, true);
        QCOMPARE(w.s()->lblCPot()->text(), u"32.50"_qs);
        // The starting pot of 50 plus 3 tickets at 2 makes 56; the Calcutta total above is 20 +
        // 12.5 = 32.50.
        QCOMPARE(w.s()->txtBPot()->text(), u"56.00"_qs);
        QVERIFY(w.s()->txtBPot()->isEnabled());
        w.s()->optBreak()->option(1)->click();
        QTRY_COMPARE(w.s()->txtBPot()->text(), u"N/A"_qs);
        QVERIFY(!w.s()->txtBPot()->isEnabled());
        w.r.Wager(2) = 0;
        // The record still holds a pot and tickets, so this second update shows that a new total
        // does not write over "N/A" once the break pool is answered No.
        w.c.players.UpList2(w.r, false);
        QCOMPARE(w.s()->lblCPot()->text(), u"20.00"_qs);
        QCOMPARE(w.s()->txtBPot()->text(), u"N/A"_qs);
    }

    // The flyer, manager and upload buttons let the box being edited commit, then run their
    // procedures. The upload saves the tournament to its file and asks whether the computer is
    // online before it opens the publishing window.
    void finalizeButtons_data() {
        // "opens" is the first window recorded, "asked" all the messages in order, and "saved"
        // whether the tournament's file can be read afterwards.
        QTest::addColumn<ButtonOf>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("flyer") << ButtonOf([](const Window& w) { return w.s()->cmdFlyer(); })
                               << u"frmPrint 4"_qs << QStringList() << false;
        QTest::newRow("manager") << ButtonOf([](const Window& w) { return w.s()->cmdManager(); })
                                 << u"frmCalcutta"_qs << QStringList() << false;
        QTest::newRow("upload") << ButtonOf([](const Window& w) { return w.s()->cmdUpload(); })
                                << u"frmUpload 1"_qs
                                << QStringList{u"You must be connected to the Internet...  Continue?"_qs}
                                << true;
    }
    void finalizeButtons() {
        QFETCH(ButtonOf, button);
        Window w;
        w.t.completeSetup();
        const QString file = w.c.dataPath + u"Spring.tor"_qs;
        // Gives the tournament a file of its own, so that the upload has somewhere to save without
        // asking for a name.
        setTourFile(file, u"Spring.tor"_qs);
        w.r.WebLink = u"https://tour.example/webtour.php?tourid=SPR00001"_qs;
        w.f.setWebStatusChecked(0, true);
        // The manager button stays hidden without this, and the test requires each button to be
        // visible before it is pressed.
        w.f.setCalcuttaManagerVisible(true);
        QVERIFY(w.up());
        double feeWhenOpened = -1;
        // Takes the place of the hook that Window() installed and answers to any window. The start
        // value of -1 stays if none opens, and the comparison with 12 then fails.
        w.t.windows.onOpen = [&](const QString&) { feeWhenOpened = w.r.EntryFee; };
        w.fee()->setFocus(Qt::MouseFocusReason);
        w.fee()->selectAll();
        QTest::keyClicks(w.fee(), u"12"_qs);
        QPushButton* b = button(w);
        QVERIFY(b->isVisible());
        // click() does not move the focus, unlike a press of the mouse, so the fee is still being
        // edited. The commit must therefore come from what the button does, not from the box being
        // left.
        b->click();
        QTEST(w.t.windows.opened.value(0), "opens");
        QCOMPARE(feeWhenOpened, 12.0);
        QTEST(w.t.messages.texts(), "asked");
        QFETCH(bool, saved);
        TourRecord there;
        // Reading gives false when no tournament is there, so the same line proves that the flyer
        // and the manager saved nothing.
        QCOMPARE(tourfile::read(file, there, nullptr), saved);
        // The fee in the file shows that the commit came before the save and not only before the
        // window opened.
        if (saved) QCOMPARE(there.EntryFee, 12.0);
    }

    // The label ticks and clears the box as the box itself does: an incomplete setup is
    // refused with its list, a complete one is locked behind its summary and unlocked again.
    void lockLabel() {
        Window w;
        TourRecord& r = w.r;
        w.t.completeSetup();
        // One missing answer is enough for the first click to be refused; the same click is
        // accepted once the handicap is answered below.
        r.Handicap = 0;
        QVERIFY(w.up());
        QTest::mouseClick(w.s()->Label9(), Qt::LeftButton);
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"You must answer all options before continuing.  The following "
                             "information is missing...\n\n- Handicap"_qs});
        QVERIFY(!w.s()->chkLock()->isChecked());
        QVERIFY(w.s()->section(0)->isVisible());

        r.Handicap = 1;
        QTest::mouseClick(w.s()->Label9(), Qt::LeftButton);
        QVERIFY(w.s()->chkLock()->isChecked());
        QCOMPARE(r.SetupLocked, qint16(-1));
        // The first and the last section stand for all eight, which are hidden and shown together.
        QVERIFY(!w.s()->section(0)->isVisible());
        QVERIFY(!w.s()->section(7)->isVisible());
        QVERIFY(w.w->picLock()->isVisible());
        // The control that was clicked gives way to the summary, so the focus goes to PicGuard;
        // this happens after the click and is waited for.
        QTRY_VERIFY(w.w->PicGuard()->hasFocus());
        QTest::mouseClick(w.s()->Label9(), Qt::LeftButton);
        QVERIFY(!w.f.locked());
        QCOMPARE(r.SetupLocked, qint16(0));
        QVERIFY(w.s()->section(0)->isVisible());
        QVERIFY(!w.w->picLock()->isVisible());
    }

    // Shown modally until closed; closing asks about an untitled tournament and hides the
    // window, which keeps its state; Cancel keeps it open.
    void showAndClose_data() {
        // "open" tells whether the window is still visible straight after close(), before the test
        // hides it itself.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("open");
        QTest::newRow("no") << int(Msg::No) << false;
        QTest::newRow("cancel") << int(Msg::Cancel) << true;
    }
    void showAndClose() {
        QFETCH(int, answer);
        QFETCH(bool, open);
        Window w;
        bool shownWhileModal = false;
        bool stillOpen = false;
        // Show() does not return until the window is closed, so these steps run from a timer
        // inside its modal loop. The results are kept in variables and checked afterwards, because
        // a failing QVERIFY here would leave only the lambda and not the loop.
        QTimer::singleShot(0, w.w.get(), [&] {
            shownWhileModal = w.f.isShown() && w.w->isModal();
            w.t.messages.answerNext(answer);
            w.w->close();
            stillOpen = w.w->isVisible();
            w.w->hide(); // out of the modal loop either way
        });
        w.w->Show();
        QVERIFY(shownWhileModal);
        QCOMPARE(stillOpen, open);
        QCOMPARE(w.t.messages.texts(), QStringList{u"Save this new tournament setup?."_qs});
        QVERIFY(!w.f.isShown());
        // Neither answer goes on to save, so no file dialog may have been shown.
        QVERIFY(w.t.fileDialog.shown().isEmpty());
    }

    // Esc closes nothing (the window has no cancel button), and Enter presses no button; the
    // program's end closes the window without a word.
    void keysAndTheEnd() {
        Window w;
        QVERIFY(w.up());
        // A radio button leaves Esc and Enter to its window, where a plain QDialog would close or
        // press its default button. That makes it a fitting place to send the two keys from.
        w.s()->optWS()->option(0)->setFocus();
        QTest::keyClick(w.s()->optWS()->option(0), Qt::Key_Escape);
        QTest::keyClick(w.s()->optWS()->option(0), Qt::Key_Return);
        QVERIFY(w.w->isVisible());
        QCOMPARE(w.hallOpened(), 0);
        QVERIFY(w.t.windows.opened.isEmpty());
        QVERIFY(w.t.messages.texts().isEmpty());
        w.c.closing = true;
        // close() gives false when the window refuses, so true means that it agreed. The
        // tournament is untitled, which would otherwise bring the question about saving.
        QVERIFY(w.w->close());
        QVERIFY(w.t.messages.texts().isEmpty());
    }

    // Procedures hide the window through the model (the start of play does).
    void hiddenByTheModel() {
        Window w;
        QVERIFY(w.up());
        QVERIFY(w.f.isShown());
        // The flag works both ways: showing the window raised it in the model, and lowering it in
        // the model has to hide the window.
        w.f.setShown(false);
        QVERIFY(!w.w->isVisible());
    }

    // At its real size, every amount, box and list at its longest: each text shows whole in the
    // design faces, and nothing that shows lies under another control, open and locked.
    void showsItsLongestTextsWhole_data() {
        QTest::addColumn<bool>("locked");
        QTest::newRow("open") << false;
        QTest::newRow("locked") << true;
    }
    void showsItsLongestTextsWhole() {
        QFETCH(bool, locked);
        Window w;
        TourRecord& r = w.r;
        w.t.completeSetup();
        w.c.myhall.Hall = u"Corner Pocket Billiards Lounge"_qs;
        r.TourName = u"Wednesday Night Nine Ball Open"_qs;
        // The largest purse, all of it to the first place: 64 entries at the highest fee, all
        // of the fees to the purse, and the most money that can be added.
        w.registrations(64);
        // The largest first prize follows from here: 64 fees of 9999 make 639936, all of which
        // goes to the purse, and 9000000 added gives 9639936.
        r.EntryFee = 9999;
        r.PrizePct = 100;
        r.AddedMoney = 9000000;
        r.MaxEntries = 64;
        // Every row of the table pays 100 percent to the first place, so the result does not
        // depend on which row serves 64 entries. The places begin in column 2, hence 1 + place.
        for (int row = 2; row <= 8; ++row)
            for (int place = 1; place <= 8; ++place)
                r.PayTable(1 + place, row) = place == 1 ? 100 : 0;
        w.f.setAmount(SetupModel::Box::EntryFee, 9999.00);
        w.f.setAmount(SetupModel::Box::AddedMoney, 9000000.00);
        // Option 1, the double elimination, shows more rows in the grid than the single one, so it
        // is the fuller case to lay out.
        w.f.setOptionSelected(SetupOption::Elimination, 1);
        // The break pool at its limits, the Calcutta with its manager, another game.
        r.BreakOption = 1;
        r.TicketCost = 1000;
        r.BreakPot = 100000;
        r.TicketsToDraw = 3;
        w.f.setOptionSelected(SetupOption::BreakPool, 0);
        w.f.setAmount(SetupModel::Box::StartingPot, 100000.00);
        w.f.setAmount(SetupModel::Box::TicketCost, 1000.00);
        r.CalcOption = 1;
        w.f.setOptionSelected(SetupOption::Calcutta, 0);
        w.f.setCalcuttaManagerVisible(true);
        r.TicketsToDraw = 99; // the most the break pool draws
        w.c.players.setTicketsToDraw(u"99"_qs);
        // Every competitor auctioned high and holding many tickets.
        for (int k = 1; k <= 64; ++k) {
            // The totals checked below come from these values: 64 wagers of 99999 make 6399936; 64
            // times 99 tickets are 6336, which at 1000 each plus the pot of 100000 make 6436000.
            r.Wager(k) = 99999;
            r.Tickets(k) = 99;
        }
        w.c.players.UpList2(r, true);
        QCOMPARE(w.s()->lblCPot()->text(), u"6399936.00"_qs);
        QCOMPARE(w.s()->txtBPot()->text(), u"6436000.00"_qs);
        r.GameType = 4;
        r.OtherGame = u"Bank pool"_qs;
        w.f.setOptionSelected(SetupOption::Game, 3);
        w.f.setOtherGameText(u"Bank pool"_qs);
        w.f.setOtherGameVisible(true);
        for (int k = 0; k <= 5; ++k) {
            // The box and the record are filled separately, with the record's index one higher; 25
            // is the highest race a box accepts.
            r.Race(k + 1) = 25;
            w.f.setRaceText(k, u"25"_qs);
        }
        for (int i = 0; i <= 4; ++i) w.f.setWebStatusEnabled(i, true);
        w.f.setWebStatusChecked(1, true);
        r.WebStatus = 3;
        r.UploadTime = u"12-31-2050 23:45"_qs;
        w.f.SetCaption(w.c.hall, r);
        w.f.setWebLink(u"http://www.cornerpocketbilliardslounge.example/events/wednesday-9b.htm"_qs);
        // The address has to fill the field to its full width. If the width changes, this fails
        // and tells that the text above no longer tests the longest case.
        QCOMPARE(w.f.webLink().size(), r.WebLink.width); // as long as an address can be
        // Comes after all the amounts, the table and the registrations, since the purse and the
        // grid are worked out from them.
        TourStat();
        QCOMPARE(w.f.payoutGrid().amountText(0), u"9639936.00"_qs);
        QCOMPARE(w.f.payoutGrid().pctText(0), u"100.0%"_qs);
        QVERIFY(w.up());
        if (locked) {
            // These 15 wide letters are more than the ten that can be typed into the box. They are
            // stored before the lock because locking draws the summary.
            r.OtherGame = u"WWWWWWWWWWWWWWW"_qs; // the longest name a file can bring
            // Changing the box by code still runs the lock as a tick does, with validation and
            // summary, which is why the picture is visible on the next line.
            w.s()->chkLock()->setChecked(true);
            QVERIFY(w.w->picLock()->isVisible());
            // No line of the summary runs over its sides.
            const QImage summary = w.w->picLock()->grab().toImage();
            // The two outermost columns of pixels on each side must be white over the whole
            // height; a line too wide for the picture would leave ink there.
            for (int y = 0; y < summary.height(); ++y)
                for (int x : {0, 1, summary.width() - 2, summary.width() - 1})
                    QVERIFY2(summary.pixelColor(x, y) == QColor(Qt::white),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
        // All misfits are collected and logged before the check, so one run names every control
        // that has to be corrected. The tab order is checked in the same filled state below.
        const QStringList misfits = windowink::misfits(w.w.get());
        for (const QString& m : misfits) qDebug("%s", qPrintable(m));
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        const QStringList tabs = tabway::outOfOrder(w.w.get());
        QVERIFY2(tabs.isEmpty(), qPrintable(tabs.join(u'\n')));
        // No message also means that the setup passed validation with these extreme values when it
        // was locked.
        QVERIFY(w.t.messages.texts().isEmpty());
        QVERIFY(w.t.errors.reports.isEmpty());
    }

    // The entry card shows the highlighted registration however the line was chosen: by the
    // keys, by a click, or by a click on the line already highlighted.
    void entryCardFollowsTheSelection() {
        Window w;
        w.registrations(3);
        QVERIFY(w.up());
        QListWidget* list = w.w->frmRegist()->List2();
        const PlayersModel& m = w.c.players;
        // Item rectangles are given in the coordinates of the list's viewport, so the click is
        // sent there and not to the list itself.
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        // Rows count from 0 and registration slots from 1: row 0 opens slot 1, and row 2 opens
        // slot 3.
        click(0);
        QTRY_COMPARE(m.regSlot(), 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTRY_COMPARE(m.regSlot(), 2);
        QCOMPARE(m.registrationCard().positionText, u"Pos.: 2"_qs);
        QTest::keyClick(list, Qt::Key_End);
        QTRY_COMPARE(m.regSlot(), 3);
        QTest::keyClick(list, Qt::Key_Home);
        QTRY_COMPARE(m.regSlot(), 1);
        QCOMPARE(m.registrationCard().positionText, u"Pos.: 1"_qs);
        click(2);
        QTRY_COMPARE(m.regSlot(), 3);
        // The highlighted line clicked again opens it again.
        w.c.players.setRegSlot(0);
        // The slot was set to 0 first, so that its return to 3 can only come from this click. The
        // highlighted row does not change, so a handler that listened to changes of the selection
        // alone would not run.
        click(2);
        QTRY_COMPARE(m.regSlot(), 3);
    }

    // The box a procedure gives the focus back to has it once the event under way is over.
    void focusRequests() {
        Window w;
        QVERIFY(w.up());
        NumberBox* pot = w.s()->txtCurPot();
        // A disabled box cannot take the focus, so the break pool has to be answered yes before
        // its starting pot is asked for.
        w.f.setOptionSelected(SetupOption::BreakPool, 0);
        // The request only notes the wish; the focus moves once events are handled, so the test
        // waits for it instead of checking at once.
        w.f.requestFocus(SetupModel::Box::StartingPot);
        QTRY_VERIFY(pot->hasFocus());
        w.f.requestFocus(SetupModel::Box::Parking);
        QTRY_VERIFY(w.w->PicGuard()->hasFocus());
    }
};

// Widgets need a full QApplication, which this main creates before it runs the tests.
QTEST_MAIN(TestFrmTour)
#include "tst_frmtour.moc"
