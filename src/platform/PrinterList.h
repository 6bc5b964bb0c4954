#pragma once

#include <QList>
#include <QString>
#include <memory>

// The printing subsystem's: what a report's sheets go to, and their paper.
class PrintBackEnd;
enum class Paper;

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
    // A print job on the system's printer of that name, on `paper`; one the printer cannot
    // take fails when it is opened and says why.
    virtual std::unique_ptr<PrintBackEnd> printerJob(const QString& name, Paper paper) const = 0;

protected:
    // The device names of the system's printers.
    virtual QList<QString> systemPrinters() const = 0;
};
