#pragma once

#include "platform/PrinterList.h"

// The system's printers as a test sets them; none at first.
class ScriptedPrinters : public PrinterList {
public:
    QList<QString> installed;
    QString systemDefault;

    QString defaultPrinter() const override { return systemDefault; }

protected:
    QList<QString> systemPrinters() const override { return installed; }
};
