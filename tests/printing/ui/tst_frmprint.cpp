#include "app/FrameState.h"
#include "app/ui/Forms.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "printing/PrintRun.h"
#include "printing/ui/FrmDraw.h"
#include "printing/ui/FrmPrint.h"
#include "records/SetTour.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

// Runs `act` once on the modal window of type W as soon as it is up.
template <class W>
void onModal(QObject* owner, std::function<void(W&)> act) {
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start();
}

int entryOf(const FrmPrint& w, const QString& text) {
    return w.Combo1()->findText(text);
}

// The text of a PDF file; empty when poppler's pdftotext is not installed.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

Q_DECLARE_METATYPE(std::function<void(FrmDraw&)>)

class TestFrmPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> m_t;
    AppContext& c() { return m_t->app(); }

    void openFixture() {
        QString why;
        // The fixture of the printing tests beside this folder.
        const QString fixture =
            QDir::cleanPath(QStringLiteral(MAROVEX_FIXTURES "/../../fixtures/inplay16.tor"));
        QVERIFY2(tourfile::read(fixture, c().mytour, &why), qPrintable(why));
        QVERIFY(SetTour());
        m_t->messages.clear();
    }

private slots:
    void init() {
        m_t = std::make_unique<TestContext>();
        fillHallIdentity(c().myhall);
        m_t->printers.installed = {u"Hall Laser"_qs, u"Office"_qs};
        m_t->printers.systemDefault = u"Office"_qs;
    }
    void cleanup() { m_t.reset(); }

    // The options follow the tournament's state; the preselected one is selected even where
    // its rule disables it, and the caption says what will be printed.
    void optionsAndOutputsWhenLoaded_data() {
        QTest::addColumn<int>("opensWith");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new tournament, tour")
            << 0 << false << u"0123"_qs << u"Printing 8.5 x 11 tour grid and results."_qs;
        QTest::newRow("new tournament, match results asked")
            << 9 << false << u"0123"_qs << u"Printing individual match results."_qs;
        QTest::newRow("in play, flyer")
            << 4 << true << u"012345679"_qs << u"Printing Spring Open tournament flyer."_qs;
        QTest::newRow("in play, receipt")
            << 8 << true << u"8"_qs << u"Printing Calcutta receipt for Ann Lee"_qs;
    }
    void optionsAndOutputsWhenLoaded() {
        QFETCH(int, opensWith);
        QFETCH(bool, inPlay);
        QFETCH(QString, enabled);
        QFETCH(QString, caption);
        c().mytour.TourName = u"Spring Open"_qs;
        c().printing.receiptName = u"Ann Lee"_qs;
        if (inPlay) {
            c().mytour.TourState = 1;
            c().mytour.SetupLocked = -1;
            c().mytour.BreakDraws = 1;
            c().mytour.CalcOption = 1;
        }
        c().app.frame.setEnabled(MenuItem::mnuRank, inPlay);
        FrmPrint w;
        w.load(Report(opensWith));
        QString offered;
        for (int k = 0; k < 10; ++k)
            if (w.Option2(k)->isEnabled()) offered += QString::number(k);
        QCOMPARE(offered, enabled);
        QCOMPARE(w.selectedReport(), opensWith);
        QCOMPARE(w.lblSP()->text(), caption);
        QStringList entries;
        for (int i = 0; i < w.Combo1()->count(); ++i) entries << w.Combo1()->itemText(i);
        QCOMPARE(entries, (QStringList{u"Display only"_qs, u"Hall Laser"_qs, u"Office"_qs,
                                       u"Print to PDF file\u2026"_qs}));
        QCOMPARE(w.Combo1()->currentText(), u"Office"_qs); // the system's default
        QCOMPARE(w.Label1()->text(), u"1 copy"_qs);
        QVERIFY(w.cmdPrint()->isEnabled());
        QVERIFY(w.cmdCancel()->isEnabled());
    }

    // The copies run from 1 to 10, beeping past either end; "Display only" takes one copy
    // and disables Cancel and the copy buttons, a printer enables them again.
    void copiesAndDisplayOnly() {
        FrmPrint w;
        w.load(Report::Tour8x11);
        for (int i = 0; i < 9; ++i) w.cmdLeftRight(1)->click();
        QCOMPARE(w.Label1()->text(), u"10 copies"_qs);
        w.cmdLeftRight(1)->click();
        QCOMPARE(m_t->sound.beeps(), 1);
        QCOMPARE(w.copies(), 10);
        for (int i = 0; i < 9; ++i) w.cmdLeftRight(0)->click();
        QCOMPARE(w.Label1()->text(), u"1 copy"_qs);
        w.cmdLeftRight(0)->click();
        QCOMPARE(m_t->sound.beeps(), 2);
        w.cmdLeftRight(1)->click();
        QCOMPARE(w.Label1()->text(), u"2 copies"_qs);

        w.Combo1()->setListIndex(0);
        QCOMPARE(w.copies(), 1);
        QCOMPARE(w.Label1()->text(), u"1 copy"_qs);
        QVERIFY(!w.cmdCancel()->isEnabled());
        QVERIFY(!w.cmdLeftRight(0)->isEnabled());
        QVERIFY(!w.cmdLeftRight(1)->isEnabled());
        QVERIFY(w.cmdPrint()->isEnabled());
        w.Combo1()->setListIndex(entryOf(w, u"Hall Laser"_qs));
        QVERIFY(w.cmdCancel()->isEnabled());
        QVERIFY(w.cmdLeftRight(1)->isEnabled());
        QCOMPARE(w.copies(), 1);
        // The choice stays the application's printer for the next window.
        QCOMPARE(c().printing.currentPrinter, u"Hall Laser"_qs);
        FrmPrint next;
        next.load(Report::Tour8x11);
        QCOMPARE(next.Combo1()->currentText(), u"Hall Laser"_qs);
    }

    // A printer that cannot take 11 x 17 paper refuses the large chart; the preview takes it,
    // though choosing "Display only" turns it to the letter chart first.
    void largePaper() {
        FrmPrint w;
        w.load(Report::Chart8x11);
        w.Combo1()->setListIndex(entryOf(w, u"Hall Laser"_qs)); // no such system printer
        w.Option2(1)->click();
        QCOMPARE(m_t->messages.texts(),
                 QStringList(u"The currently selected printer does not support this paper size.  "
                             "Please first select 'Display only' to preview."_qs));
        QCOMPARE(w.selectedReport(), 0);
        QCOMPARE(w.lblSP()->text(), u"Printing 8.5 x 11 tour grid and results."_qs);
        // A PDF file takes any paper.
        m_t->messages.clear();
        w.Combo1()->setListIndex(entryOf(w, FrmPrint::PdfEntry));
        w.Option2(1)->click();
        QCOMPARE(w.selectedReport(), 1);
        w.Combo1()->setListIndex(0);
        QCOMPARE(w.selectedReport(), 0);
        QVERIFY(w.Option2(1)->isEnabled());
        w.Option2(1)->click();
        QCOMPARE(w.selectedReport(), 1);
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // Print to a PDF file: the file dialog offers the tournament's and the report's name, the
    // window goes, the report is in the file and the user is told where it is. A file that
    // cannot be written says so; a printer gone says so; neither leaves a file.
    void printOutputs_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file"); // under the test's folder; empty: none asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("written");
        QTest::newRow("PDF file") << FrmPrint::PdfEntry << u"/Inplay16.pdf"_qs
                                  << u"The report was saved in the PDF file %1."_qs << true;
        QTest::newRow("PDF in a folder not there")
            << FrmPrint::PdfEntry << u"/gone/Inplay16.pdf"_qs
            << u"Not able to save PDF file, please verify that the file %1 is not read-only "
               "and retry."_qs
            << false;
        QTest::newRow("printer") << u"Hall Laser"_qs << QString() << QString() << true;
        QTest::newRow("printer gone since chosen")
            << u"Hall Laser"_qs << QString() << u"The printer Hall Laser went away."_qs << false;
    }
    void printOutputs() {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, written);
        Forms forms;
        openFixture();
        const QString pdf = file.isEmpty() ? QString() : m_t->dir() + file;
        if (!pdf.isEmpty()) m_t->fileDialog.answerNext(pdf);
        QStringList opened;
        connect(&forms, &Forms::opened, this, [&](const QString& n) { opened << n; });
        onModal<FrmPrint>(this, [&](FrmPrint& w) {
            w.Combo1()->setListIndex(entryOf(w, entry));
            w.cmdLeftRight(1)->click();
            if (pdf.isEmpty() && !written) m_t->printers.installed.removeAll(entry);
            w.cmdPrint()->click();
        });
        printReport(Report::Tour8x11);
        QCOMPARE(opened, QStringList(u"frmPrint 0"_qs));
        QCOMPARE(m_t->fileDialog.shown().size(), pdf.isEmpty() ? 0 : 1);
        if (!pdf.isEmpty() && !message.isEmpty())
            message = message.arg(QDir::toNativeSeparators(pdf));
        QCOMPARE(m_t->messages.texts(), message.isEmpty() ? QStringList() : QStringList(message));
        QCOMPARE(m_t->printers.jobs, pdf.isEmpty() ? QStringList(entry) : QStringList());
        if (pdf.isEmpty()) return;
        QVERIFY(m_t->fileDialog.shown()[0].save);
        QCOMPARE(m_t->fileDialog.shown()[0].request.proposedName,
                 u"Inplay16 - 8.5 x 11 Tour.pdf"_qs);
        QCOMPARE(QFile::exists(pdf), written);
        if (!written) return;
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        // Two copies, one page each, both carrying the report's title.
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(u"Inplay16 9 Ball Tournament"_qs), 2);
        QCOMPARE(text.count(QChar(u'\f')), 2);
    }

    // Display only draws the report on the preview's page, which opens with it from the
    // top-left corner; Cancel runs nothing; the 11 x 17 page scrolls across as well.
    void displayOnly() {
        Forms forms;
        openFixture();
        QStringList opened;
        connect(&forms, &Forms::opened, this, [&](const QString& n) { opened << n; });
        bool ink = false;
        int vMax = -1, hMax = -1;
        bool hEnabled = true, selector = true;
        onModal<FrmPrint>(this, [&](FrmPrint& w) {
            w.Combo1()->setListIndex(0);
            onModal<FrmDraw>(this, [&](FrmDraw& d) {
                QVERIFY(d.page());
                const QImage& page = *d.page();
                // The title line of the report is inked.
                for (int y = 0; y < page.height() && !ink; ++y)
                    for (int x = 0; x < page.width() && !ink; ++x)
                        ink = page.pixel(x, y) != qRgb(255, 255, 255);
                vMax = d.VScroll1()->maximum();
                hMax = d.HScroll1()->maximum();
                hEnabled = d.HScroll1()->isEnabled();
                selector = d.fraPage()->isVisible();
                d.VScroll1()->setValue(3000);
                QCOMPARE(d.picDraw()->y(), -200);
                d.close();
            });
            w.cmdPrint()->click();
        });
        printReport(Report::Tour8x11);
        QCOMPARE(opened, (QStringList{u"frmPrint 0"_qs, u"frmDraw"_qs}));
        QVERIFY(ink);
        QCOMPARE(vMax, 15581 - 9500);
        QCOMPARE(hMax, 0);
        QVERIFY(!hEnabled);
        QVERIFY(!selector);
        QVERIFY(m_t->messages.texts().isEmpty());

        opened.clear();
        onModal<FrmPrint>(this, [&](FrmPrint& w) { w.cmdCancel()->click(); });
        printReport(Report::Tour8x11);
        QCOMPARE(opened, QStringList(u"frmPrint 0"_qs));

        onModal<FrmPrint>(this, [&](FrmPrint& w) {
            w.Combo1()->setListIndex(0);
            w.Option2(1)->click();
            onModal<FrmDraw>(this, [&](FrmDraw& d) {
                hMax = d.HScroll1()->maximum();
                d.close();
            });
            w.cmdPrint()->click();
        });
        printReport(Report::Tour8x11);
        QCOMPARE(opened, (QStringList{u"frmPrint 0"_qs, u"frmPrint 0"_qs, u"frmDraw"_qs}));
        QCOMPARE(hMax, 11921);
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // The preview lays its page out for the report's paper: the 11 x 17 page scrolls across
    // its whole width, the letter page only up and down.
    void previewPageLayout_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QSize>("page"); // pixels
        QTest::addColumn<int>("hMax");
        QTest::newRow("letter") << int(Report::Tour8x11) << QSize(816, 1039) << 0;
        QTest::newRow("11 x 17") << int(Report::Tour11x17) << QSize(1611, 1039) << 24161 - 12240;
    }
    void previewPageLayout() {
        QFETCH(int, report);
        QFETCH(QSize, page);
        QFETCH(int, hMax);
        FrmDraw d;
        d.setPreview(openPreview(reports::paperFor(Report(report))), Report(report));
        QCOMPARE(d.picDraw()->size(), page);
        QCOMPARE(d.page()->size(), page);
        QCOMPARE(d.HScroll1()->maximum(), hMax);
        QCOMPARE(d.HScroll1()->isEnabled(), hMax > 0);
        QCOMPARE(d.VScroll1()->maximum(), 6081);
        QCOMPARE(d.VScroll1()->pageStep(), 2000);
        QCOMPARE(d.HScroll1()->singleStep(), 100);
        d.HScroll1()->setValue(hMax);
        QCOMPARE(d.picDraw()->x(), -twips::toPx(hMax));
        QCOMPARE(d.picDraw()->geometry().right() >= d.PicBack()->width() - 1, true);
        QVERIFY(d.fraPage()->isHidden());
    }

    // The wheel over the page and the keys move it as the scroll bars do: down and up, and
    // across only on the 11 x 17 page.
    void previewScrolls_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<std::function<void(FrmDraw&)>>("act");
        QTest::addColumn<int>("down");   // VScroll1's value, twips
        QTest::addColumn<int>("across"); // HScroll1's
        const auto wheel = [](QPoint delta) {
            return std::function<void(FrmDraw&)>([delta](FrmDraw& d) {
                // Over the page, which leaves the wheel to the window (a synthesized event is
                // not passed on to the parents, so it goes to the window here).
                const QPointF at = d.picDraw()->mapTo(&d, QPointF(100, 100));
                QWheelEvent e(at, d.mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&d, &e);
            });
        };
        const auto key = [](Qt::Key k, int times = 1) {
            return std::function<void(FrmDraw&)>([k, times](FrmDraw& d) {
                for (int i = 0; i < times; ++i) QTest::keyClick(&d, k);
            });
        };
        const int letter = int(Report::Tour8x11), large = int(Report::Tour11x17);
        QTest::newRow("wheel down a notch") << letter << wheel({0, -120}) << 300 << 0;
        QTest::newRow("wheel down and back")
            << letter << std::function<void(FrmDraw&)>([wheel](FrmDraw& d) {
                   wheel({0, -240})(d);
                   wheel({0, 120})(d);
               })
            << 300 << 0;
        QTest::newRow("wheel across the large page") << large << wheel({-120, 0}) << 0 << 300;
        QTest::newRow("wheel across the letter page") << letter << wheel({-120, 0}) << 0 << 0;
        QTest::newRow("Down") << letter << key(Qt::Key_Down) << 100 << 0;
        QTest::newRow("Page Down twice, Up")
            << letter << std::function<void(FrmDraw&)>([key](FrmDraw& d) {
                   key(Qt::Key_PageDown, 2)(d);
                   key(Qt::Key_Up)(d);
               })
            << 3900 << 0;
        QTest::newRow("End") << letter << key(Qt::Key_End) << 6081 << 0;
        QTest::newRow("End, Home") << letter << std::function<void(FrmDraw&)>([key](FrmDraw& d) {
            key(Qt::Key_End)(d);
            key(Qt::Key_Home)(d);
        }) << 0 << 0;
        QTest::newRow("Right on the large page") << large << key(Qt::Key_Right, 3) << 0 << 300;
        QTest::newRow("Right on the letter page") << letter << key(Qt::Key_Right) << 0 << 0;
    }
    void previewScrolls() {
        QFETCH(int, report);
        QFETCH(std::function<void(FrmDraw&)>, act);
        QFETCH(int, down);
        QFETCH(int, across);
        FrmDraw d;
        d.setPreview(openPreview(reports::paperFor(Report(report))), Report(report));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        act(d);
        QCOMPARE(d.VScroll1()->value(), down);
        QCOMPARE(d.HScroll1()->value(), across);
        // The page follows its bars.
        QCOMPARE(d.picDraw()->pos(), QPoint(-twips::toPx(across), -twips::toPx(down)));
    }

    // At the window's own size every caption shows whole.
    void captionsShowWhole() {
        c().printing.receiptName = u"Ann Lee"_qs;
        FrmPrint w;
        w.load(Report::Tour8x11);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(367, 264));
        for (const QWidget* child : w.findChildren<QWidget*>()) {
            QString text;
            if (const auto* l = qobject_cast<const QLabel*>(child)) text = l->text();
            if (const auto* b = qobject_cast<const QAbstractButton*>(child)) text = b->text();
            if (text.isEmpty()) continue;
            // The option's indicator and text; a button's or a label's text.
            int need = child->fontMetrics().horizontalAdvance(text);
            if (qobject_cast<const QRadioButton*>(child)) need = child->sizeHint().width();
            QVERIFY2(need <= child->width() && child->fontMetrics().height() <= child->height(),
                     qPrintable(child->objectName() + u" "_qs + text));
        }
        for (int k = 0; k < 10; ++k) QVERIFY(w.Option2(k)->geometry().intersects(w.rect()));
    }
};

QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
