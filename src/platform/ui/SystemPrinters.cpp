#include "platform/ui/SystemPrinters.h"

#include <QPrinterInfo>

QString SystemPrinters::defaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

QList<QString> SystemPrinters::systemPrinters() const {
    return QPrinterInfo::availablePrinterNames();
}
