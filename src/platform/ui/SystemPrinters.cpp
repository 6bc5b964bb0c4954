/*
 * Answers printer queries directly from QPrinterInfo and hands out each job as a new PrinterOutput
 * that the caller still has to open.
 */
#include "platform/ui/SystemPrinters.h"

#include "platform/ui/PrinterOutput.h"

#include <QPrinterInfo>

QString SystemPrinters::defaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

QList<QString> SystemPrinters::systemPrinters() const {
    return QPrinterInfo::availablePrinterNames();
}

std::unique_ptr<PrintBackEnd> SystemPrinters::printerJob(const QString& name, Paper paper) const {
    return std::make_unique<PrinterOutput>(name, paper);
}
