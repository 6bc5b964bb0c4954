#pragma once

#include "printing/Paper.h"
#include "printing/PrintBackEnd.h"

#include <QString>
#include <memory>

class QPrinter;

// A printer the system offers (through CUPS on Linux) as the surface's device: the job's sheets
// are drawn at the printer's resolution from the top-left corner of their printable area, in
// monochrome, and leave as one job when it ends.
class PrinterOutput : public PrintBackEnd {
public:
    PrinterOutput(QString printerName, Paper paper);
    ~PrinterOutput() override;

    // Refuses a printer the system does not offer, or one that cannot take the paper.
    bool open() override;
    QPaintDevice& device() override;
    bool isPrinter() const override { return true; }
    bool nextSheet() override;
    bool finish() override;
    void abandon() override;
    // The printer failed, or went away, since the job started.
    bool hasFailed() const override;
    QString failureText() const override;

private:
    QString m_name;
    Paper m_paper;
    std::unique_ptr<QPrinter> m_printer;
    bool m_opened = false;
};

// The printer takes `paper` as the reports lay it: letter in portrait, 11 x 17 in landscape.
bool printerTakes(const QString& printerName, Paper paper);
