#pragma once

#include "printing/Inplay16.h"
#include "printing/Paper.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"
#include "support/RecordingSurface.h"
#include "support/TestContext.h"

#include <QTest>
#include <memory>

// Where the printing tests start: a fresh program context for each test, with the hall whose
// letterhead and footing the reports print (Corner Pocket, its manager Bob Smith). A test class
// derives from it after QObject and calls begin() from init() and end() from cleanup().
class PrintingFixture {
protected:
    void begin() {
        m_t = std::make_unique<TestContext>();
        fillHallIdentity(c().myhall);
        c().myhall.Inquiry = QStringLiteral("Bob Smith");
    }
    void end() { m_t.reset(); }
    AppContext& c() { return m_t->app(); }

    // inplay16.tor opened as the program opens a file.
    void openFixture() {
        const QString why = openInplay16(*m_t);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    std::unique_ptr<TestContext> m_t;
};

// `report` as the print run draws it, on a surface prepared as the print window leaves it: a
// recording printer with `copies` copies on the report's paper, or the preview's page.
inline std::unique_ptr<RecordingSurface> printRecorded(Report report, bool printer = true,
                                                       int copies = 1) {
    auto out = std::make_unique<RecordingSurface>(printer, paper::sheet(reports::paperFor(report)));
    prepareSurface(out->surface());
    PrintTour(out->surface(), copies, report);
    return out;
}
