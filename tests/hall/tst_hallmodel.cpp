/*
 * Checks how a hall record becomes what the windows show: identity lines, a logo with its place in
 * twips, and the decision to call for the first setup. The static functions turn a record, size or
 * path into a result and are mostly checked with tables of rows. The stateful side is checked on a
 * fresh HallModel, or on the application's own one, by calling it step by step and counting its
 * signals. Tests that need pictures or a pipe create them in a TestContext's directory. For the
 * first-setup flags the order of calls is itself the subject.
 */
#include "hall/HallLogo.h"
#include "hall/HallModel.h"
#include "records/HallCommands.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

class TestHallModel : public QObject {
    Q_OBJECT

    static HallRecord completeHall() {
        // The base record for most tests here: the seven required fields are filled, so a test
        // that blanks one knows that field alone causes the result. The optional extension must
        // stay blank, since rows without one expect no "Ext." part.
        HallRecord h;
        h.Marker = 99;
        fillHallIdentity(h);
        return h;
    }

private slots:
    void identityLines_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        QTest::newRow("area, no extension")
            << u"Springfield"_qs << u"IL"_qs << u"123"_qs << QString() << u"Springfield IL"_qs
            << u"(123)-555-0100"_qs;
        QTest::newRow("area and extension")
            << u"Springfield"_qs << u"IL"_qs << u"123"_qs << u"12"_qs << u"Springfield IL"_qs
            << u"(123)-555-0100 Ext. 12"_qs;
        QTest::newRow("no area") << u"Springfield"_qs << u"IL"_qs << QString() << QString()
                                 << u"Springfield IL"_qs << u"555-0100"_qs;
        // The space between city and state stays even when the state is empty, so the expected
        // line ends in a space.
        QTest::newRow("city, empty state")
            << u"Springfield"_qs << QString() << u"123"_qs << QString() << u"Springfield "_qs
            << u"(123)-555-0100"_qs;
        // Spaces count as empty: an area of three spaces drops the "( )-" prefix, an extension of
        // two drops the "Ext." part, and only the separating space is left of the city line.
        QTest::newRow("both empty")
            << QString() << QString() << u"   "_qs << u"  "_qs << u" "_qs << u"555-0100"_qs;
    }
    void identityLines() {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, area);
        QFETCH(QString, ext);
        HallRecord h = completeHall();
        // The padding must be gone from the first line, which shows that the name is trimmed at
        // both ends.
        h.Hall = u"  Corner Pocket  "_qs;
        h.City = city;
        h.State = FixedText<20>{}; // a null state stays never written (NULs)
        if (!state.isNull()) h.State = state;
        h.Area = area;
        if (!ext.isNull()) h.Ext = ext;
        h.Email = u"desk@corner.example"_qs;
        const auto labels = HallModel::identityLines(h);
        QCOMPARE(labels[0], u"Corner Pocket"_qs);
        QCOMPARE(labels[1], u"12 Main St"_qs);
        QTEST(labels[2], "line2");
        QTEST(labels[3], "line3");
        QCOMPARE(labels[4], u"desk@corner.example"_qs);
    }

    void logoPlacement_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretch");
        // Centred in a box 3840 wide and 1320 high whose left edge is at 15: 15 + (3840 - 2000) /
        // 2 = 935 across, (1320 - 1000) / 2 = 160 down.
        QTest::newRow("2000 x 1000 centred")
            << QSize(2000, 1000) << QRect(935, 160, 2000, 1000) << false;
        // The limit is inclusive: a picture as large as the box still fits and is not stretched.
        QTest::newRow("exactly the box") << QSize(3840, 1320) << QRect(15, 0, 3840, 1320) << false;
        QTest::newRow("5000 x 1000 squeezed")
            << QSize(5000, 1000) << QRect(15, 0, 3840, 1320) << true;
        // One side over the limit is enough to stretch both, so the narrow 300 becomes 3840 wide;
        // the proportions are not kept.
        QTest::newRow("one twip too high") << QSize(300, 1321) << QRect(15, 0, 3840, 1320) << true;
        // Odd remainders lose their half: 3825 / 2 gives 1912, plus 15 is 1927, and 1305 / 2 gives
        // 652.
        QTest::newRow("one pixel") << QSize(15, 15) << QRect(1927, 652, 15, 15) << false;
    }
    void logoPlacement() {
        QFETCH(QSize, picture);
        QFETCH(QRect, place);
        QFETCH(bool, stretch);
        const HallModel::LogoPlacement p = HallModel::hallLogoPlacement(picture);
        QCOMPARE(p.place, place);
        QCOMPARE(p.stretch, stretch);
        // The extra parentheses keep the macro from splitting the braced value at its commas.
        QCOMPARE(HallModel::builtInLogoPlacement(),
                 (HallModel::LogoPlacement{QRect(15, 0, 3840, 1320), true}));
    }

    // Each of the seven required fields, blank or never written, calls for the first setup;
    // the optional ones do not. A first run calls for it whatever the record holds.
    void firstSetupDecision() {
        HallModel model;
        const HallRecord full = completeHall();
        QVERIFY(!model.needsFirstSetup(full));
        model.setFirstRun(true);
        QVERIFY(model.needsFirstSetup(full));
        model.setFirstRun(false);
        // Blanks one field of a fresh copy of the full record, given as a pointer to member, so
        // that the calls do not affect each other. With nul set the field is as never written;
        // otherwise it holds four spaces. The result is true only if the model and the static
        // check both find the record incomplete.
        auto blanked = [&](auto member, bool nul) {
            HallRecord h = full;
            // It has to be a reference, or the blanking would change a copy and leave h complete.
            // That is also why the type needs its reference removed before a new value can be made
            // from it.
            auto& field = h.*member;
            if (nul)
                field = std::remove_reference_t<decltype(field)>{};
            else
                field = u"    "_qs;
            return model.needsFirstSetup(h) && HallModel::identityIncomplete(h);
        };
        for (bool nul : {false, true}) {
            QVERIFY(blanked(&HallRecord::Hall, nul));
            QVERIFY(blanked(&HallRecord::Street, nul));
            QVERIFY(blanked(&HallRecord::City, nul));
            QVERIFY(blanked(&HallRecord::State, nul));
            QVERIFY(blanked(&HallRecord::Country, nul));
            QVERIFY(blanked(&HallRecord::Area, nul));
            QVERIFY(blanked(&HallRecord::Phone, nul));
            QVERIFY(!blanked(&HallRecord::Ext, nul));
            QVERIFY(!blanked(&HallRecord::Email, nul));
        }
    }

    // The lines change, and say so, only when the record's identity does; the name is the
    // first line, as the setup window's location line starts with it.
    void identityChangesAreSignalled() {
        HallModel model;
        // The spy has to be connected before the first setIdentity, because going from no identity
        // to a filled one already counts as a change.
        QSignalSpy changed(&model, &HallModel::identityChanged);
        HallRecord h = completeHall();
        model.setIdentity(h);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.identity(), HallModel::identityLines(h));
        QCOMPARE(model.name(), u"Corner Pocket"_qs);
        h.PrizePct = 12; // not part of the identity
        model.setIdentity(h);
        QCOMPARE(changed.size(), 1);
        h.Ext = u"7"_qs;
        model.setIdentity(h);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.identity()[3], u"(123)-555-0100 Ext. 7"_qs);
    }

    // The first-run values and every record read from the file give the identity; a damaged
    // file, which leaves the record as it is, leaves the identity too.
    void loadingAndInitialisingTheHallGiveTheIdentity() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultCalcutta();
        // A filled identity goes in first, so that the empty name after InitHall proves the model
        // was updated and was not merely empty from the start.
        fillHallIdentity(c.myhall);
        c.hall.setIdentity(c.myhall);
        QVERIFY(InitHall());
        QCOMPARE(c.hall.name(), QString());
        QCOMPARE(c.hall.identity()[2], u" "_qs);

        fillHallIdentity(c.myhall);
        QVERIFY(SaveHall());
        QCOMPARE(c.hall.name(), QString()); // saving alone changes nothing
        // Clearing the record in memory means the identity checked below can only have come from
        // the file.
        c.myhall = HallRecord{};
        QCOMPARE(LoadHall(), hallfile::Read::Ok);
        QCOMPARE(c.hall.identity(), HallModel::identityLines(c.myhall));
        QCOMPARE(c.hall.name(), u"Corner Pocket"_qs);

        QFile file(hallFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("too short for a hall");
        file.close();
        // Makes the record differ from the model. If a damaged read still passed the record on,
        // the name would turn into "Elsewhere".
        c.myhall.Hall = u"Elsewhere"_qs;
        QCOMPARE(LoadHall(), hallfile::Read::Damaged);
        QCOMPARE(c.hall.name(), u"Corner Pocket"_qs);
    }

    // The hall's picture when it loads, the built-in logo otherwise; each load says so.
    void logo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("pixels"); // invalid: a file that is not a picture
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretch");
        const QRect box(15, 0, 3840, 1320);
        QTest::newRow("blank path") << QString() << QSize(1, 1) << true << box << true;
        QTest::newRow("missing file") << u"nothere.png"_qs << QSize(1, 1) << true << box << true;
        QTest::newRow("not a picture") << u"logo.bmp"_qs << QSize() << true << box << true;
        QTest::newRow("a folder") << u"folder"_qs << QSize(1, 1) << true << box << true;
        // Pixels count 15 twips each: 100 x 50 becomes 1500 x 750, placed at 15 + (3840 - 1500) /
        // 2 = 1185 and (1320 - 750) / 2 = 285.
        QTest::newRow("small picture centred")
            << u"logo.png"_qs << QSize(100, 50) << false << QRect(1185, 285, 1500, 750) << false;
        // 300 pixels are 4500 twips, wider than the 3840 of the box, so the picture fills the box
        // although its height would fit.
        QTest::newRow("wide picture squeezed")
            << u"wide.png"_qs << QSize(300, 50) << false << box << true;
    }
    void logo() {
        QFETCH(QString, file);
        QFETCH(QSize, pixels);
        QFETCH(bool, builtIn);
        TestContext t;
        const QString path = file.isEmpty() ? QString() : t.dir() + u'/' + file;
        // Prepares what the row needs at the path: a text file, a folder or a real picture. The
        // blank and missing rows match no branch, so nothing is created for them.
        if (!pixels.isValid()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else if (file == u"folder"_qs) {
            QVERIFY(QDir().mkdir(path));
        } else if (file.endsWith(u".png"_qs) && file != u"nothere.png"_qs) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path));
        }
        HallRecord h = completeHall();
        h.Logo = path;
        HallModel model;
        QSignalSpy changed(&model, &HallModel::logoChanged);
        QCOMPARE(model.loadLogo(h), builtIn);
        // The signal comes even when the built-in logo was in use before and still is.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.defaultLogo(), builtIn);
        // A null picture stands for the built-in logo, so the two answers must agree.
        QCOMPARE(model.logo().isNull(), builtIn);
        if (!builtIn) QCOMPARE(model.logo().size(), pixels);
        QTEST(model.logoPlacement().place, "place");
        QTEST(model.logoPlacement().stretch, "stretch");
        // A logo that fails to load falls back silently, without a message to the user.
        QVERIFY(t.messages.shown().isEmpty());
    }

    // A logo that loaded, then a path that no longer does: back to the built-in one.
    void aLogoThatStopsLoadingFallsBack() {
        TestContext t;
        HallRecord h = completeHall();
        h.Logo = t.dir() + u"/logo.png"_qs;
        QImage image(QSize(100, 50), QImage::Format_RGB32);
        image.fill(Qt::blue);
        // Saving and removing use the path as the record gives it back, so the file is the one the
        // model looks for.
        QVERIFY(image.save(h.Logo.text()));
        HallModel model;
        QVERIFY(!model.loadLogo(h));
        QVERIFY(QFile::remove(h.Logo.text()));
        // The same model loads again, so the picture and placement of the first load must be
        // dropped, not kept.
        QVERIFY(model.loadLogo(h));
        QVERIFY(model.logo().isNull());
        QCOMPARE(model.logoPlacement(), HallModel::builtInLogoPlacement());
    }

    // Opening a pipe for reading can block until something writes to it, which would hang the
    // program. The path ends in .png, so the name does not give it away; the model must fall back
    // to the built-in logo without opening a reader.
    void aNamedPipeIsNotRead() {
        TestContext t;
        HallRecord h = completeHall();
        h.Logo = t.dir() + u"/logo.png"_qs;
        NamedPipe pipe(h.Logo.text());
        QVERIFY(pipe.made());
        HallModel model;
        QVERIFY(model.loadLogo(h));
        QCOMPARE(pipe.readers(), 0);
    }

    // The hall window's box is the main window's less its 15 twips.
    void hallWindowFit_data() {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("256 x 88 pixels: centred at 0") << QSize(3840, 1320) << QRect(0, 0, 3840, 1320) << false;
        QTest::newRow("100 x 50 pixels") << QSize(1500, 750) << QRect(1170, 285, 1500, 750) << false;
        QTest::newRow("300 x 50 pixels: stretched") << QSize(4500, 750) << QRect(0, 0, 3840, 1320) << true;
        QTest::newRow("one twip too high") << QSize(300, 1321) << QRect(0, 0, 3840, 1320) << true;
    }
    void hallWindowFit() {
        QFETCH(QSize, twips);
        const HallModel::LogoPlacement p = HallModel::fitLogo(twips, 0);
        QTEST(p.place, "place");
        QTEST(p.stretch, "stretch");
        // The left edge only shifts the result: the same picture fitted for the main window lies
        // 15 twips further right, stretched or not.
        QCOMPARE(HallModel::fitLogo(twips, HallModel::LogoLeft).place, p.place.translated(15, 0));
    }

    // A picture larger than any logo is refused before it is decoded; the main window keeps
    // the built-in logo.
    void aHugePictureIsRefused() {
        TestContext t;
        const QString path = t.dir() + u"/huge.png"_qs;
        // One pixel over the limit in width alone, and only two high, so the test image itself
        // stays small.
        QImage image(QSize(HallModel::MaxLogoPixels + 1, 2), QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(path));
        QCOMPARE(HallModel::readLogo(path).outcome, HallModel::LogoRead::TooLarge);
        HallRecord h = completeHall();
        h.Logo = path;
        HallModel model;
        QVERIFY(model.loadLogo(h));
        QVERIFY(model.logo().isNull());
    }

    // Paths the record keeps exactly, and those it would keep broken.
    void recordKeepsThePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("short") << u"/home/hall/logo.png"_qs << true;
        // 1 + 95 + 4 characters make exactly 100, the longest path kept; the next row has one
        // more.
        QTest::newRow("100 characters") << u"/"_qs + QString(95, u'a') + u".png"_qs << true;
        QTest::newRow("101 characters") << u"/"_qs + QString(96, u'a') + u".png"_qs << false;
        // Both accented letters exist in Windows-1252, unlike the character in the row below.
        QTest::newRow("Western letters") << u"/home/h\u00e9l\u00e8ne/logo.png"_qs << true;
        QTest::newRow("outside Windows-1252") << u"/home/\u5f20/logo.png"_qs << false;
    }
    void recordKeepsThePath() {
        QFETCH(QString, path);
        QTEST(halllogo::recordKeeps(path), "keeps");
    }

    // The forced setup runs, closes accepted, and the main window offers its introduction once;
    // a hall window closed outside the forced setup marks nothing.
    void firstSetupOfferComesOnce() {
        HallModel model;
        QVERIFY(!model.takeFirstSetupOffer());
        // Accepting without a begun first setup must leave no mark, or an ordinary visit to the
        // hall window would bring up the introduction.
        model.hallSetupAccepted();
        QVERIFY(!model.hallFirstSetupDone());
        model.beginFirstSetup();
        QVERIFY(model.hallFirstSetup() && !model.hallFirstSetupDone());
        // A refused offer must leave the running setup alone, since the acceptance that follows
        // still has to count.
        QVERIFY(!model.takeFirstSetupOffer()); // the setup did not close accepted
        model.hallSetupAccepted();
        QVERIFY(model.hallFirstSetupDone());
        // Taking the offer succeeds once and clears both flags, so the next call finds nothing to
        // take.
        QVERIFY(model.takeFirstSetupOffer());
        QVERIFY(!model.hallFirstSetup() && !model.hallFirstSetupDone());
        QVERIFY(!model.takeFirstSetupOffer());
    }
};

// Runs with a core application and no GUI, which is enough for QImage. The moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestHallModel)
#include "tst_hallmodel.moc"
