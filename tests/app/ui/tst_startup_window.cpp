#include "app/FrameAnimations.h"
#include "app/InfoTexts.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/StartupSequence.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "hall/CountryLists.h"
#include "hall/HallForm.h"
#include "hall/ui/FrmHall.h"
#include "hall/ui/HallDefaultsPanel.h"
#include "hall/ui/HallDetailsPanel.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "support/ScriptedProgramEnd.h"
#include "support/ScriptedShell.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/TablesPanel.h"
#include "records/HallCommands.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// The tournament setup window, each time it comes up modally: counted and hidden again.
int tourSetupsOpened = 0;
void watchTourSetups(QObject* owner) {
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != u"frmTour" || !w->isVisible()) return;
        ++tourSetupsOpened;
        w->hide();
    });
    poll->start();
}

// One start of the program in its own program folder, with the splash wait, the screen and the
// tournament setup window replaced.
struct Start {
    explicit Start(int screenWidth = 1024, QSize available = {}) {
        t.app().programEnd = &end;
        t.app().shell = &shell;
        folder = t.dir() + u"/prog"_qs;
        QDir().mkpath(folder);
        t.app().setAppPath(folder);
        options.splashWait = [this](qint64) { ++waits; };
        options.screenWidthPixels = [screenWidth] { return screenWidth; };
        if (available.isEmpty()) available = QSize(screenWidth, 1000);
        options.availableArea = [available] { return available; };
        options.localeId = 2057;
        tourSetupsOpened = 0;
        watchTourSetups(&watch);
    }

    // A hall file of a finished first setup; `change` edits it before it is saved.
    void writeHall(const std::function<void(HallRecord&)>& change = {}) {
        AppContext& c = t.app();
        c.setAppPath(folder);
        QDir().mkpath(c.dataPath);
        SetDefaultCalcutta();
        QVERIFY(InitHall());
        HallRecord& h = c.myhall;
        fillHallIdentity(h);
        h.Ext = u"12"_qs;
        if (change) change(h);
        QVERIFY(SaveHall());
        c.myhall = HallRecord{}; // a new run starts with the blank record
    }

    TestContext t;
    QObject watch;
    ScriptedProgramEnd end;
    ScriptedShell shell;
    QString folder;
    StartupSequence::Options options;
    int waits = 0;
};

// Runs `act` once on the modal window named `name` as soon as it is the active modal window.
void onModal(QObject* owner, const QString& name, std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(w);
        // A failed check inside `act` leaves the window up: close it so the test cannot hang.
        QTimer::singleShot(3000, w, [w] {
            if (!w->isVisible()) return;
            ctx().closing = true;
            w->close();
        });
    });
    poll->start();
}

// Hall, Street, City, State, Country, Area, Phone, in that order.
void fillHallFields(FrmHall* hall, const QStringList& values) {
    const auto at = [&](int i) { return values.value(i); };
    for (int i : {0, 1, 2, 5, 6})
        if (i < values.size()) hall->details()->txtInfo(i)->setText(at(i));
    const int country = countrylists::findCountry(at(4));
    hall->details()->cmbCountry()->setListIndex(country);
    if (country == countrylists::UnitedStates)
        hall->details()->cmbState()->setCurrentText(at(3));
    else if (country == countrylists::Canada)
        hall->details()->cmbProvince()->setListIndex(countrylists::find(countrylists::provinces(), at(3)));
    else
        hall->details()->txtInfo(3)->setText(at(3));
}
} // namespace

class TestStartupWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // First run in an empty program folder: the data folder and hall file are made, the
    // welcome window and then the hall setup show; the setup refuses to close while a required
    // field is blank; closing accepted makes the one-time offer.
    void firstRun() {
        Start s;
        StartupSequence seq(s.options);
        QStringList seen;
        onModal(this, u"frmWelcome"_qs, [&](QWidget* w) {
            seen << w->objectName();
            auto* welcome = static_cast<FrmWelcome*>(w);
            QCOMPARE(welcome->Label1()->text(), FrmWelcome::welcomeText());
            QVERIFY(welcome->Picture1()->isHidden()); // no flag for this locale
            QTest::mouseClick(welcome->Image2(), Qt::LeftButton);
        });
        onModal(this, u"frmHall"_qs, [&](QWidget* w) {
            seen << w->objectName();
            auto* hall = static_cast<FrmHall*>(w);
            fillHallFields(hall, {u"Corner Pocket"_qs, u"12 Main St"_qs, u"Springfield"_qs,
                                  u"Illinois"_qs, u"United States"_qs, u"123"_qs});
            hall->close(); // the phone is still blank: refused
            QVERIFY(hall->isVisible());
            hall->details()->txtInfo(6)->setText(u"555-0100"_qs);
            hall->defaults()->txtADD(0)->setText(u"BCA rules"_qs);
            hall->defaults()->txtOF(0)->setText(u"7"_qs);
            QTest::mouseClick(hall->cmdHallCancel(), Qt::LeftButton);
        });
        QVERIFY(seq.run());
        QCOMPARE(seen, (QStringList{u"frmWelcome"_qs, u"frmHall"_qs}));
        // The blank tournament, untouched, is made again from the hall just set up.
        QCOMPARE(s.t.app().mytour.Rule(1).text(), u"BCA rules"_qs);
        QCOMPARE(s.t.app().mytour.Race(1), qint16(7));
        QVERIFY(s.t.app().hall.firstRun());
        QCOMPARE(s.waits, 1);
        QVERIFY(QFileInfo(s.folder + u"/Data"_qs).isDir());
        QCOMPARE(QFileInfo(s.folder + u"/Data/LocHall.hal"_qs).size(), qint64(3157));

        AppContext& c = s.t.app();
        c.myhall = HallRecord{};
        LoadHall();
        QCOMPARE(c.myhall.Marker, qint16(99));
        QCOMPARE(c.myhall.Phone.text(), u"555-0100"_qs);
        QCOMPARE(seq.pool()->identity()->lblHID(0)->text(), u"Corner Pocket"_qs);
        QCOMPARE(seq.pool()->identity()->lblHID(3)->text(), u"(123)-555-0100"_qs);
        QVERIFY(s.t.app().hall.defaultLogo());
        QCOMPARE(c.records.localDbId, u"DBNOTSET"_qs);

        QTRY_COMPARE(tourSetupsOpened, 1); // the offer, answered Yes
        QCOMPARE(s.t.messages.texts(),
                 (QStringList{hallform::firstSetupNotice(),
                              hallform::saveMessage(hallform::SaveCheck::Required),
                              startup::firstSetupOfferText()}));
        QCOMPARE(s.t.messages.shown().last().style, int(Msg::YesNo));
        QVERIFY(!c.hall.hallFirstSetup() && !c.hall.hallFirstSetupDone());
        QVERIFY(seq.pool()->isVisible());
        QTRY_VERIFY(!seq.splash());
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    // The splash is on the screen painted before start-up's work, which handles no window
    // events: by the splash wait, with no event handled since, the screen shows its picture.
    void theSplashIsPaintedBeforeTheWork() {
        Start s;
        s.writeHall();
        StartupSequence* running = nullptr;
        QImage shown;
        s.options.splashWait = [&](qint64) {
            if (FrmSplash* splash = running->splash())
                shown = splash->screen()->grabWindow(splash->winId()).toImage();
        };
        StartupSequence seq(s.options);
        running = &seq;
        QVERIFY(seq.run());
        const QImage picture = pictures::pixmap(u":/pictures/splash.png"_qs).toImage();
        QVERIFY(!picture.isNull());
        QCOMPARE(shown.size(), picture.size());
        qint64 differ = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (shown.pixel(x, y) != picture.pixel(x, y)) ++differ;
        QCOMPARE(differ, 0);
    }

    // A complete hall: no welcome, no hall setup, nothing asked; the wide layout.
    void ordinaryStart() {
        Start s;
        s.writeHall([](HallRecord& h) { h.Email = u"desk@corner.example"_qs; });
        StartupSequence seq(s.options);
        bool modalSeen = false;
        auto* watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget()) {
                modalSeen = true;
                QApplication::activeModalWidget()->close();
            }
        });
        watch->start(5);
        QVERIFY(seq.run());
        QVERIFY(!s.t.app().hall.firstRun());
        QVERIFY(seq.pool()->isVisible());
        QTest::qWait(0);
        delete watch;
        QVERIFY(!modalSeen);
        QVERIFY(s.t.messages.shown().isEmpty());
        QCOMPARE(tourSetupsOpened, 0);
        QCOMPARE(seq.pool()->identity()->lblHID(2)->text(), u"Springfield IL"_qs);
        QCOMPARE(seq.pool()->identity()->lblHID(3)->text(), u"(123)-555-0100 Ext. 12"_qs);
        QCOMPARE(seq.pool()->identity()->lblHID(4)->text(), u"desk@corner.example"_qs);
        QVERIFY(!seq.pool()->Cap()->isHidden());
        QVERIFY(seq.pool()->chartView()->VScroll1()->isHidden());
        QCOMPARE(seq.globals().simNames(14), u"Cor Jr"_qs);
        QCOMPARE(seq.globals().today.size(), 6);
    }

    // Marker 99 but no country: the welcome and the forced setup at every start.
    void blankRequiredFieldRunsTheFirstSetup() {
        Start s;
        s.writeHall([](HallRecord& h) { h.Country = u"   "_qs; });
        StartupSequence seq(s.options);
        QStringList seen;
        onModal(this, u"frmWelcome"_qs, [&](QWidget* w) {
            seen << w->objectName();
            w->close();
        });
        onModal(this, u"frmHall"_qs, [&](QWidget* w) {
            seen << w->objectName();
            auto* hall = static_cast<FrmHall*>(w);
            QCOMPARE(hall->details()->txtInfo(0)->text(), u"Corner Pocket"_qs); // loaded from the file
            fillHallFields(hall, {u"Corner Pocket"_qs, u"12 Main St"_qs, u"Springfield"_qs,
                                  u"Ontario"_qs, u"Canada"_qs, u"123"_qs, u"555-0100"_qs});
            hall->close();
        });
        QVERIFY(seq.run());
        QCOMPARE(seen, (QStringList{u"frmWelcome"_qs, u"frmHall"_qs}));
        QVERIFY(!s.t.app().hall.firstRun());
        QCOMPARE(s.t.app().myhall.Country.text(), u"Canada"_qs);
        QTRY_COMPARE(tourSetupsOpened, 1);
    }

    // A Data folder that cannot be made (a file stands in its place): the hall stays in memory
    // with its first-run values, its save is refused with the hall message, and the forced
    // setup cannot store the hall either: it says so and closes, and the run goes on with the
    // hall as typed.
    void dataFolderCannotBeMade() {
        Start s;
        QFile blocker(s.folder + u"/Data"_qs);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        StartupSequence seq(s.options);
        bool refused = false;
        onModal(this, u"frmWelcome"_qs, [](QWidget* w) { w->close(); });
        onModal(this, u"frmHall"_qs, [&](QWidget* w) {
            auto* hall = static_cast<FrmHall*>(w);
            fillHallFields(hall, {u"Corner Pocket"_qs, u"12 Main St"_qs, u"Springfield"_qs,
                                  u"Illinois"_qs, u"United States"_qs, u"123"_qs, u"555-0100"_qs});
            hall->close();
            refused = hall->isVisible();
        });
        QVERIFY(seq.run());
        QVERIFY(!refused);
        QCOMPARE(seq.pool()->identity()->lblHID(0)->text(), u"Corner Pocket"_qs);
        QTRY_COMPARE(tourSetupsOpened, 1); // the offer after the accepted first setup
        QVERIFY(s.t.app().hall.firstRun());
        QCOMPARE(s.t.app().myhall.Marker, qint16(99));
        const QStringList texts = s.t.messages.texts();
        QVERIFY(!texts.isEmpty());
        QVERIFY2(
            texts.first().startsWith(u"Not able to save Hall, please verify that the file "_qs),
            qPrintable(texts.first()));
        QCOMPARE(texts.count(texts.first()), 2); // at start and at the close
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    void logo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("pixels"); // null: write text, not a picture
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretch");
        const QRect box(15, 0, 3840, 1320);
        QTest::newRow("missing file") << u"nothere.png"_qs << QSize(1, 1) << true << box << true;
        QTest::newRow("not a picture") << u"logo.bmp"_qs << QSize() << true << box << true;
        QTest::newRow("small picture centred")
            << u"logo.png"_qs << QSize(100, 50) << false << QRect(1185, 285, 1500, 750) << false;
        QTest::newRow("wide picture squeezed")
            << u"wide.png"_qs << QSize(300, 50) << false << box << true;
    }
    void logo() {
        QFETCH(QString, file);
        QFETCH(QSize, pixels);
        QFETCH(bool, builtIn);
        Start s;
        const QString path = s.t.dir() + u'/' + file;
        if (!pixels.isValid()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else if (file != u"nothere.png"_qs) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path));
        }
        s.writeHall([&](HallRecord& h) { h.Logo = path; });
        StartupSequence seq(s.options);
        QVERIFY(seq.run());
        const HallModel& hall = s.t.app().hall;
        QCOMPARE(hall.defaultLogo(), builtIn);
        QTEST(hall.logoPlacement().place, "place");
        QTEST(hall.logoPlacement().stretch, "stretch");
        QLabel* imaLogo = seq.pool()->identity()->imaLogo();
        const QRect place = hall.logoPlacement().place;
        QCOMPARE(imaLogo->geometry(),
                 twips::rect(place.x(), place.y(), place.width(), place.height()));
        QCOMPARE(imaLogo->hasScaledContents(), hall.logoPlacement().stretch);
        QVERIFY(!imaLogo->pixmap().isNull());
        if (!builtIn) QCOMPARE(imaLogo->pixmap().size(), hall.logo().size());
        QVERIFY(s.t.messages.shown().isEmpty());
    }

    void aNamedPipeAsLogoShowsTheBuiltIn() {
        Start s;
        const QString path = s.t.dir() + u"/logo.png"_qs;
        NamedPipe pipe(path);
        QVERIFY(pipe.made());
        s.writeHall([&](HallRecord& h) { h.Logo = path; });
        StartupSequence seq(s.options);
        QVERIFY(seq.run());
        QVERIFY(s.t.app().hall.defaultLogo());
        QVERIFY(!seq.pool()->identity()->imaLogo()->pixmap().isNull());
        QCOMPARE(pipe.readers(), 0);
    }

    void compactLayout() {
        Start s(900);
        s.writeHall();
        StartupSequence seq(s.options);
        QVERIFY(seq.run());
        Pool& pool = *seq.pool();
        QVERIFY(pool.Cap()->isHidden());
        QCOMPARE(pool.Cap()->x(), twips::toPx(8055));
        QCOMPARE(pool.tablesPanel()->y(), 0);
        ChartView* picSc = pool.chartView();
        QCOMPARE(picSc->size(), twips::size(12000, 7400));
        QCOMPARE(picSc->PicMain()->geometry(), QRect(0, 0, twips::toPx(11700), twips::toPx(10400)));
        QVERIFY(!picSc->VScroll1()->isHidden());
        QCOMPARE(picSc->VScroll1()->maximum(), 2800);
        QCOMPARE(picSc->VScroll1()->height(), picSc->height());
        QCOMPARE(picSc->VScroll1()->x(), picSc->width() - twips::toPx(300));
    }

    // A wide screen too short for the wide window (1280 x 720, or 1366 x 768 less its
    // taskbar): the compact layout, so the whole window can be reached.
    void compactLayoutOnAShortScreen_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("available");
        QTest::newRow("1280 x 720") << 1280 << QSize(1280, 720);
        QTest::newRow("1366 x 768 with a taskbar") << 1366 << QSize(1366, 728);
    }
    void compactLayoutOnAShortScreen() {
        QFETCH(int, width);
        QFETCH(QSize, available);
        Start s(width, available);
        s.writeHall();
        StartupSequence seq(s.options);
        QVERIFY(seq.run());
        Pool& pool = *seq.pool();
        QVERIFY(pool.Cap()->isHidden());
        QCOMPARE(pool.frameGeometry().size(), twips::size(12000, 8500));
        QVERIFY(!pool.chartView()->VScroll1()->isHidden());
    }

    // Below 800 pixels: the message, then the end; the main window is never shown.
    void tooNarrowScreenEnds() {
        Start s(799);
        s.writeHall();
        StartupSequence seq(s.options);
        QVERIFY(!seq.run());
        QCOMPARE(s.end.calls, 1);
        QCOMPARE(s.t.messages.texts(), QStringList{startup::TooNarrowMessage});
        QCOMPARE(s.t.messages.shown()[0].style, int(Msg::OkOnly));
        QCOMPARE(s.t.messages.shown()[0].title, u"Marovex"_qs);
        QVERIFY(!seq.pool()->isVisible());
    }

    // The 8-ball turns once after a save and rests; the message line blinks and clears; the
    // cup turns; the gesture arms for a while; the ball explains itself on a click.
    void mainWindowAids() {
        TestContext t;
        Forms forms;
        Pool& pool = forms.pool();
        PoolAnimations* animations = pool.animations();
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        QCOMPARE(animations->spriteShown(), 34);
        BeginBusy(); // as a save calls it, through the main window
        QCOMPARE(pool.cursor().shape(), Qt::WaitCursor);
        EndBusy();
        QVERIFY(animations->Timer10()->isActive());
        QTRY_VERIFY(!animations->Timer10()->isActive());
        QCOMPARE(animations->sprite().spriteCount(), 7);
        QCOMPARE(animations->spriteShown(), 34);

        FlashMessage(u"Tony is out."_qs);
        QCOMPARE(animations->lblMessage()->text(), u"Tony is out."_qs);
        QTRY_COMPARE_WITH_TIMEOUT(animations->lblMessage()->text(), QString(), 6000);
        QVERIFY(animations->lblMessage()->isVisible());
        QVERIFY(!animations->Timer6()->isActive());

        animations->startTrophy();
        QVERIFY(animations->PicWin()->isVisible());
        QTRY_VERIFY(animations->trophyShown() > 1);
        animations->stopTrophy();
        QVERIFY(animations->PicWin()->isHidden());
        QCOMPARE(animations->trophy().trophyX(), 1);

        QTest::mouseDClick(animations->Label6(), Qt::LeftButton);
        QVERIFY(t.app().app.debugArmed);
        QVERIFY(animations->Timer11()->isActive());
        QCOMPARE(animations->Timer11()->interval(), 5000);

        t.app().mytour.Closed = -1;
        QTest::mouseClick(animations->PicSprite(), Qt::LeftButton);
        QCOMPARE(t.messages.texts(), QStringList{info::autoSaveBall(true)});
        t.messages.clear();
        QTest::mouseClick(pool.tablesPanel()->lblOF(3), Qt::LeftButton);
        QCOMPARE(t.messages.texts(), QStringList{info::tableRace(0)});
        // A table's clock, shown with its match, has its box.
        t.messages.clear();
        t.app().play.tables.startClock(3, 100, 5, 15);
        QLabel* clock = pool.tablesPanel()->lblTimer(3);
        QVERIFY(clock->isVisible());
        QTest::mouseClick(clock, Qt::LeftButton);
        QCOMPARE(t.messages.texts(), QStringList{info::tableClock()});
    }

    // About: the Close button shows, a key closes the box; a start-up splash keeps it hidden.
    void aboutBox() {
        TestContext t;
        bool buttonShown = false;
        onModal(this, u"frmSplash"_qs, [&](QWidget* w) {
            buttonShown = static_cast<FrmSplash*>(w)->cmdSplash()->isVisible();
            QTest::keyClick(w, Qt::Key_A);
        });
        FrmSplash::mnuATovik_Click();
        QVERIFY(buttonShown);
        FrmSplash plain;
        QVERIFY(plain.cmdSplash()->isHidden());
        QVERIFY(t.errors.reports.isEmpty());
    }

    void welcomeFlagAndMail() {
        TestContext t;
        ScriptedShell shell;
        t.app().shell = &shell;
        FrmWelcome us(nullptr, 1033);
        QVERIFY(!us.Picture1()->isHidden());
        QVERIFY(us.Timer1()->isActive());
        QTRY_VERIFY(!us.Picture1()->pixmap().isNull());
        QCOMPARE(us.imaMail(1)->toolTip(), FrmWelcome::mailAddress(1));
        QTest::mouseClick(us.imaMail(0), Qt::LeftButton);
        QTest::mouseClick(us.imaMail(2), Qt::LeftButton);
        QCOMPARE(shell.opened().size(), 2);
        QCOMPARE(shell.opened()[0].toString(),
                 u"mailto:info@marovex.example?subject=Marovex_Info&body="_qs);
        QVERIFY(shell.opened()[1].toString().endsWith(u"?subject=Marovex_Support&body="_qs));
        FrmWelcome other(nullptr, 2057);
        QVERIFY(other.Picture1()->isHidden());
        QVERIFY(other.Image1()->isHidden());
        QVERIFY(!other.Timer1()->isActive());
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startup_window.moc"
