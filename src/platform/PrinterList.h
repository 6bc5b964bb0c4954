#pragma once

#include <QList>
#include <QString>

// The printers a report can go to: the system's, in the order the system lists them, and after
// them a PDF file.
class PrinterList {
public:
    struct Printer {
        QString name; // the device name, or PdfFileName
        bool pdfFile = false;
        friend bool operator==(const Printer&, const Printer&) = default;
    };
    static inline const QString PdfFileName = QStringLiteral("PDF file");

    virtual ~PrinterList() = default;

    // The system's printers, then the PDF file.
    QList<Printer> printers() const {
        QList<Printer> all;
        for (const QString& name : systemPrinters()) all.append({name, false});
        all.append({PdfFileName, true});
        return all;
    }
    // The device name of the system's default printer; empty when there is none.
    virtual QString defaultPrinter() const = 0;

protected:
    // The device names of the system's printers.
    virtual QList<QString> systemPrinters() const = 0;
};
