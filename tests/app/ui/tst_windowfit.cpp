// The program's own windows drawn at their real size on the screen: every text shows whole, no
// control that shows hides another, and the main window keeps the size it was laid out for.
#include "app/ui/Forms.h"
#include "calcutta/ui/FrmCalcutta.h"
#include "hall/ui/FrmHall.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/MyMsgbox.h"
#include "app/ui/Piccalc.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolLayout.h"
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
#include "support/TabWay.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#ifdef MAROVEX_HAVE_XCB
#include <xcb/xcb.h>
#endif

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
        options.availableArea = [screenWidth] { return QSize(screenWidth, 1000); };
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
#ifdef MAROVEX_HAVE_XCB
// One property of a shown window's X window as 32-bit values: what the window manager reads.
QList<quint32> xProperty(const QWidget* w, const char* name, xcb_atom_t atom = XCB_ATOM_NONE) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    if (atom == XCB_ATOM_NONE) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, true, uint16_t(qstrlen(name)), name), nullptr);
        if (!reply) return {};
        atom = reply->atom;
        free(reply);
    }
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, false, xcb_window_t(w->winId()), atom, XCB_ATOM_ANY, 0, 64),
        nullptr);
    QList<quint32> values;
    if (!reply) return values;
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply));
    for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) values << v[i];
    free(reply);
    return values;
}
#endif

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

        const QStringList misfits =
            windowink::misfits(&pool, panelsOf(pool)) + tabway::outOfOrder(&pool);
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
    // control box at all (its own caption, no frame of the window manager's). Under an X
    // server the window manager's hints say the same: the Motif functions and decorations
    // offer exactly these buttons, and the size hints fix the window's size.
    void titleBars_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("controlBox");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("main window") << u"Pool"_qs << true << true;
        QTest::newRow("error box") << u"MyMsgbox"_qs << true << false;
        QTest::newRow("welcome") << u"frmWelcome"_qs << true << false;
        QTest::newRow("setup") << u"frmTour"_qs << true << false;
        QTest::newRow("hall") << u"frmHall"_qs << true << false;
        QTest::newRow("Calcutta") << u"frmCalcutta"_qs << true << false;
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
        FrmHall hall(t.app().hall);
        FrmCalcutta calcutta;
        const QList<QWidget*> windows{&forms.pool(),      &box,   &welcome, &forms.frmTour(),
                                      &forms.frmWinner(), &forms.frmWinConf(), &hall,
                                      &calcutta};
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
#ifdef MAROVEX_HAVE_XCB
        if (QGuiApplication::platformName() != u"xcb"_qs) return;
        if (w == &forms.pool()) applyPoolLayout(forms.pool(), startup::Layout::Wide);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        enum : quint32 { Functions = 1, Decorations = 2 };
        enum : quint32 { All = 1, Resize = 2, Move = 4, Minimise = 8, Maximise = 16, Close = 32 };
        enum : quint32 { Border = 2, ResizeHandles = 4, Title = 8, Menu = 16, MinimiseButton = 32,
                         MaximiseButton = 64 };
        const QList<quint32> motif = xProperty(w, "_MOTIF_WM_HINTS");
        QCOMPARE(motif.size(), 5);
        QVERIFY(motif[0] & Decorations);
        const quint32 decorations = motif[2];
        QVERIFY(!(decorations & All));
        QCOMPARE(bool(decorations & Title), controlBox);
        QCOMPARE(bool(decorations & Menu), controlBox);
        QCOMPARE(bool(decorations & MinimiseButton), minimise);
        QVERIFY(!(decorations & MaximiseButton));
        if (controlBox) {
            QVERIFY(motif[0] & Functions);
            const quint32 functions = motif[1];
            QVERIFY(!(functions & All));
            QCOMPARE(bool(functions & Minimise), minimise);
            QVERIFY(!(functions & Maximise));
            QVERIFY(functions & Close);
            QVERIFY(functions & Move);
        } else {
            QCOMPARE(decorations, 0u);
        }
        // WM_NORMAL_HINTS: flags, x, y, width, height, min width and height, max width and height.
        enum : quint32 { MinSize = 16, MaxSize = 32 };
        const QList<quint32> sizes = xProperty(w, nullptr, XCB_ATOM_WM_NORMAL_HINTS);
        QVERIFY(sizes.size() >= 9);
        QVERIFY(sizes[0] & MinSize);
        QVERIFY(sizes[0] & MaxSize);
        const QSize pixels = w->size() * w->devicePixelRatio();
        QCOMPARE(QSize(int(sizes[5]), int(sizes[6])), pixels);
        QCOMPARE(QSize(int(sizes[7]), int(sizes[8])), pixels);
#endif
    }

    // The welcome window and the splash, each as it opens.
    void theSmallWindows() {
        TestContext t;
        FrmWelcome welcome(nullptr, 1033);
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        const QStringList misfits = windowink::misfits(&welcome) + tabway::outOfOrder(&welcome);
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
