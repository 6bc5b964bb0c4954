#pragma once

#include "printing/Report.h"

#include <QString>

// What the print window hands to the run with Print: the report, where it goes, and how many
// copies.
struct PrintChoice {
    enum class Output { Preview, Printer, PdfFile };
    Report report = Report::Tour8x11;
    Output output = Output::Preview;
    QString printer; // the system's printer
    QString pdfPath; // the PDF file chosen
    int copies = 1;  // 1 on the preview
};
