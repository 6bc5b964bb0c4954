#include "platform/ui/PrinterOutput.h"
#include "platform/ui/SystemPrinters.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QTest>

class TestPrinterOutput : public QObject {
    Q_OBJECT
private slots:
    // A printer the system does not offer (gone since it was chosen) prints nothing and says
    // so; the run ends with no copy counted.
    void printerNotOffered() {
        TestContext t;
        const auto s = std::make_unique<PrintSurface>(
            SystemPrinters().printerJob(u"No such printer"_qs, Paper::Letter),
            paper::sheet(Paper::Letter));
        QVERIFY(s->failed());
        QVERIFY(s->toPrinter());
        QCOMPARE(s->Width(), 12240);
        QCOMPARE(s->Height(), 15840);
        prepareSurface(*s);
        const PrintOutcome o = PrintTour(*s, 2, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Failed);
        QCOMPARE(o.copiesPrinted, 0);
        QCOMPARE(
            t.messages.texts(),
            QStringList(u"The printer No such printer is not available; nothing was printed."_qs));
        QVERIFY(!printerTakes(u"No such printer"_qs, Paper::Letter));
    }
};

QTEST_MAIN(TestPrinterOutput)
#include "tst_printeroutput.moc"
