#pragma once

#include "platform/PrinterList.h"

// The printers the system knows, asked afresh at each look.
class SystemPrinters : public PrinterList {
public:
    QString defaultPrinter() const override;
    std::unique_ptr<PrintBackEnd> printerJob(const QString& name, Paper paper) const override;

protected:
    QList<QString> systemPrinters() const override;
};
