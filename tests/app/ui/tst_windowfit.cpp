// The program's own windows drawn at their real size on the screen: every text shows whole, no
// control that shows hides another, and the main window keeps the size it was laid out for.
#include "app/ui/Forms.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/MyMsgbox.h"
#include "app/ui/Piccalc.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolToolbar.h"
#include "app/ui/StartupSequence.h"
#include "chart/ChartGeometry.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/FrmWinConf.h"
#include "printing/ui/FrmWinner.h"
#include "records/HallCommands.h"
#include "setup/ui/FrmTour.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {
// The program started on a screen `screenWidth` pixels wide, with a hall whose identity is as
// long as a hall's can reasonably be, and its main window on the screen.
struct Started {
    explicit Started(int screenWidth) {
        const QString folder = t.dir() + u"/prog"_qs;
        QDir().mkpath(folder + u"/Data"_qs);
        AppContext& c = t.app();
        c.setAppPath(folder);
        SetDefaultCalcutta();
        InitHall();
        HallRecord& h = c.myhall;
        fillHallIdentity(h);
        h.Hall = u"Corner Pocket Billiards Lounge"_qs;
        h.Street = u"12345 North Westmoreland Blvd."_qs;
        h.City = u"Rancho Santa Margarita"_qs;
        h.State = u"California"_qs;
        h.Ext = u"12345"_qs;
        h.Email = u"tournaments@cornerpocketbilliardslounge.example"_qs;
        h.Published = -1; // the hall page link shows
        SaveHall();
        c.myhall = HallRecord{};
        StartupSequence::Options options;
        options.splashWait = [](qint64) {};
        options.screenWidthPixels = [screenWidth] { return screenWidth; };
        options.localeId = 1033;
        seq = std::make_unique<StartupSequence>(options);
        ran = seq->run();
    }
    Pool& pool() const { return *seq->pool(); }
    // The longest texts the tournament panel shows.
    void longestTexts() {
        FrameState& frame = t.app().app.frame;
        frame.setText(FrameText::TourLabel, u"Wednesday Night Nine Ball Open"_qs);
        frame.setText(FrameText::StatusLine, u"Completed. Right click champion to close."_qs);
    }
    // "Show tables", and the window painted as it then looks.
    void showTables() const {
        QTest::mouseClick(pool().toolbar()->imaTool(8), Qt::LeftButton);
        pool().repaint();
    }

    TestContext t;
    std::unique_ptr<StartupSequence> seq;
    bool ran = false;
};

// The painted panels of the main window that must show whole wherever they are shown: the
// logo's frame, the logo, the adding machine, the tournament panel and the status board.
QList<QWidget*> panelsOf(Pool& pool) {
    QList<QWidget*> panels{pool.identity()->picNew(), pool.identity()->imaLogo(), pool.piccalc(),
                           pool.Picture2(), pool.Picture1()};
    return panels;
}

// The chart picture's columns beyond its background picture, as the window shows them.
QImage stripOnScreen(Pool& pool) {
    ChartPicture* picMain = pool.chartView()->PicMain();
    const QImage shot = pool.screen()->grabWindow(pool.winId()).toImage();
    const QPoint at = picMain->mapTo(&pool, QPoint(twips::toPx(chartgeo::PictureWidth), 0));
    return shot.copy(QRect(at, QSize(picMain->width() - twips::toPx(chartgeo::PictureWidth),
                                     pool.chartView()->height())));
}
bool allBlack(const QImage& image) {
    if (image.isNull()) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000u) return false;
    return true;
}
} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        windowink::useTheProgramsFace();
    }

    void theMainWindow_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("showTables"); // presses of "Show tables"
        QTest::addColumn<QSize>("outerSize");
        QTest::newRow("wide") << 1024 << 0 << twips::size(15360, 11010);
        QTest::newRow("compact") << 1000 << 0 << twips::size(12000, 8500);
        QTest::newRow("compact, tables shown") << 800 << 1 << twips::size(12000, 8500);
        QTest::newRow("compact, tables shown and hidden") << 1023 << 2 << twips::size(12000, 8500);
    }
    // The main window as laid out for the screen: its outer size is the layout's and cannot be
    // changed; every text shows whole; nothing that shows lies under another control; the
    // chart's widened area shows the chart's black, whatever was shown there before.
    void theMainWindow() {
        QFETCH(int, screenWidth);
        QFETCH(int, showTables);
        Started s(screenWidth);
        QVERIFY(s.ran);
        Pool& pool = s.pool();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        s.longestTexts();
        pool.repaint();
        for (int i = 0; i < showTables; ++i) s.showTables();
        QCOMPARE(pool.Cap()->isVisible(), screenWidth >= 1024 || showTables == 1);

        QTEST(pool.frameGeometry().size(), "outerSize");
        QCOMPARE(pool.minimumSize(), pool.size());
        QCOMPARE(pool.maximumSize(), pool.size());

        const QStringList misfits = windowink::misfits(&pool, panelsOf(pool));
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        if (screenWidth >= 1024) {
            // The tournament panel, the status board, the adding machine and the hall's logo
            // lie whole inside the window.
            for (QWidget* w : panelsOf(pool).mid(1))
                QCOMPARE(windowink::visiblePart(w, &pool),
                         QRegion(QRect(w->mapTo(&pool, QPoint(0, 0)), w->size())));
            for (int i = 0; i <= 4; ++i) QVERIFY(pool.identity()->lblHID(i)->isVisible());
        } else {
            QVERIFY(pool.Picture2()->isVisible());
            if (!pool.Cap()->isVisible()) QVERIFY(allBlack(stripOnScreen(pool)));
        }
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    // Each window's title bar as laid out, every flag named so that no platform adds a button
    // of its own choosing: the fixed dialogs with their control box and no minimise or maximise
    // button, the main window with minimise and no maximise, the confirmation window with no
    // control box at all (its own caption, no frame of the window manager's).
    void titleBars_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("controlBox");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("main window") << u"Pool"_qs << true << true;
        QTest::newRow("error box") << u"MyMsgbox"_qs << true << false;
        QTest::newRow("welcome") << u"frmWelcome"_qs << true << false;
        QTest::newRow("setup") << u"frmTour"_qs << true << false;
        QTest::newRow("results") << u"frmWinner"_qs << true << false;
        QTest::newRow("confirmation") << u"frmWinConf"_qs << false << false;
    }
    void titleBars() {
        QFETCH(QString, window);
        QFETCH(bool, controlBox);
        QFETCH(bool, minimise);
        TestContext t;
        t.completeHall();
        Forms forms;
        MyMsgbox box;
        FrmWelcome welcome(nullptr, 1033);
        const QList<QWidget*> windows{&forms.pool(),      &box,
                                      &welcome,           &forms.frmTour(),
                                      &forms.frmWinner(), &forms.frmWinConf()};
        QWidget* w = nullptr;
        for (QWidget* candidate : windows)
            if (candidate->objectName() == window) w = candidate;
        QVERIFY(w);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint || flags & Qt::FramelessWindowHint);
        QCOMPARE(bool(flags & Qt::FramelessWindowHint), !controlBox);
        QCOMPARE(bool(flags & Qt::WindowTitleHint), controlBox);
        QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), controlBox);
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), controlBox);
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(flags & Qt::MSWindowsFixedSizeDialogHint), controlBox);
    }

    // The welcome window and the splash, each as it opens.
    void theSmallWindows() {
        TestContext t;
        FrmWelcome welcome(nullptr, 1033);
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        const QStringList misfits = windowink::misfits(&welcome);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        FrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(windowink::coveredControls(&splash), QStringList());
    }

    // The welcome picture writes Info, Sales and Support each inside its mail link, the three
    // words the same height, and nothing of them outside the links.
    void theWelcomePictureNamesItsMailLinks() {
        TestContext t;
        FrmWelcome welcome(nullptr, 2057);
        const QImage picture = pictures::pixmap(u":/pictures/welcome.png"_qs).toImage();
        QVERIFY(!picture.isNull());
        const auto isWord = [&](int x, int y) {
            const QColor c = picture.pixelColor(x, y);
            return c.blue() > 150 && c.blue() > c.red() + 60;
        };
        QRegion links;
        for (int i = 0; i <= 2; ++i) links += welcome.imaMail(i)->geometry();
        QList<int> heights;
        for (int i = 0; i <= 2; ++i) {
            const QRect link = welcome.imaMail(i)->geometry();
            QRect word;
            for (int y = link.top(); y <= link.bottom(); ++y)
                for (int x = link.left(); x <= link.right(); ++x)
                    if (isWord(x, y)) word |= QRect(x, y, 1, 1);
            QVERIFY(link.adjusted(1, 1, -1, -1).contains(word));
            heights << word.height();
        }
        QCOMPARE(heights, (QList<int>{heights[0], heights[0], heights[0]}));
        const int column = links.boundingRect().left() - 20;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = column; x < picture.width(); ++x)
                QVERIFY(!isWord(x, y) || links.contains(QPoint(x, y)));
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
