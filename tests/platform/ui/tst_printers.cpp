#include "platform/ui/SystemPrinters.h"
#include "support/ScriptedPrinters.h"

#include <QPrinterInfo>
#include <QTest>

using Printer = PrinterList::Printer;

class TestPrinters : public QObject {
    Q_OBJECT
private slots:
    // The system's printers in its order, then the PDF file, whatever the system has.
    void theSystemsPrintersThenThePdfFile() {
        const SystemPrinters printers;
        const QList<Printer> list = printers.printers();
        const QStringList system = QPrinterInfo::availablePrinterNames();
        QCOMPARE(list.size(), system.size() + 1);
        for (int i = 0; i < system.size(); ++i) QCOMPARE(list[i], (Printer{system[i], false}));
        QCOMPARE(list.last(), (Printer{u"PDF file"_qs, true}));
        QCOMPARE(printers.defaultPrinter(), QPrinterInfo::defaultPrinterName());
    }

    // A system printer that happens to be called "PDF file" stays a printer; the PDF file is
    // the last entry, and only it is one.
    void thePdfFileIsKnownByItsFlag() {
        ScriptedPrinters printers;
        printers.installed = {u"Office laser"_qs, u"PDF file"_qs};
        printers.systemDefault = u"Office laser"_qs;
        QCOMPARE(printers.printers(), (QList<Printer>{{u"Office laser"_qs, false},
                                                      {u"PDF file"_qs, false},
                                                      {u"PDF file"_qs, true}}));
        QCOMPARE(printers.defaultPrinter(), u"Office laser"_qs);
        printers.installed.clear();
        printers.systemDefault.clear();
        QCOMPARE(printers.printers(), (QList<Printer>{{PrinterList::PdfFileName, true}}));
        QVERIFY(printers.defaultPrinter().isEmpty());
    }
};

QTEST_MAIN(TestPrinters)
#include "tst_printers.moc"
