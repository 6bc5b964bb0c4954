#include "printing/CalcuttaAuction.h"
#include "printing/PrintRun.h"
#include "printing/ui/FrmDraw.h"
#include "printing/ui/FrmPrint.h"
#include "support/ScriptedClock.h"
#include "support/TestContext.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

// Rows of the page picture (at 96 dpi) that carry ink between two heights in twips.
int inkedRows(const QImage& page, int fromTwips, int toTwips) {
    int rows = 0;
    for (int y = fromTwips / 15; y < std::min(page.height(), toTwips / 15); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace

// The Calcutta report in the preview: page 1 as the run drew it, the page selector on the page
// once four competitors or more were auctioned, each later page drawn alone, page 1 again by
// the whole report.
class TestCalcuttaPreview : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> m_t;
    ScriptedClock m_clock;
    AppContext& c() { return m_t->app(); }

    std::unique_ptr<FrmDraw> preview() {
        FrmPrint::Choice choice;
        choice.report = Report::CalcuttaReport;
        choice.output = FrmPrint::Output::Preview;
        std::optional<Preview> page = runPrint(choice);
        if (!page) return nullptr;
        auto d = std::make_unique<FrmDraw>();
        d->setPreview(std::move(*page), Report::CalcuttaReport);
        return d;
    }

private slots:
    void init() {
        m_t = std::make_unique<TestContext>();
        m_t->completeHall();
        c().clock = &m_clock;
    }
    void cleanup() { m_t.reset(); }

    void pageSelector() {
        auction(c(), 16, [](int k) { return k <= 10; });
        const auto d = preview();
        QVERIFY(d);
        QVERIFY(!d->fraPage()->isHidden());
        QCOMPARE(d->HScroll2()->minimum(), 1);
        QCOMPARE(d->HScroll2()->maximum(), 3);
        QCOMPARE(d->lblPage()->text(), u"Page 1 of 3"_qs);
        const QImage first = *d->page();
        // Page 1 carries the prize rows; page 3 only its header and the tenth block.
        QVERIFY(inkedRows(first, 5600, 7700) > 20);
        d->HScroll2()->setValue(3);
        QCOMPARE(d->lblPage()->text(), u"Page 3 of 3"_qs);
        const QImage third = *d->page();
        QVERIFY(third != first);
        QCOMPARE(inkedRows(third, 4500, 14000), 0);
        QVERIFY(inkedRows(third, 2300, 4500) > 20);
        // Back to page 1: the whole report again, the same page.
        d->HScroll2()->setValue(2);
        d->HScroll2()->setValue(1);
        QCOMPARE(d->lblPage()->text(), u"Page 1 of 3"_qs);
        QVERIFY(*d->page() == first);
        QVERIFY(!d->fraPage()->isHidden());
        QVERIFY(m_t->errors.reports.isEmpty());
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // Three auctioned competitors fit page 1: no selector, and none left over from an earlier
    // preview.
    void onePage() {
        auction(c(), 16, [](int k) { return k <= 10; });
        QVERIFY(preview());
        auction(c(), 16, [](int k) { return k <= 3; });
        const auto d = preview();
        QVERIFY(d);
        QVERIFY(d->fraPage()->isHidden());
        QCOMPARE(d->HScroll2()->maximum(), 1);
    }
};

QTEST_MAIN(TestCalcuttaPreview)
#include "tst_calcuttapreview.moc"
