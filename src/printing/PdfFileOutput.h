#pragma once

#include "printing/Paper.h"
#include "printing/PrintBackEnd.h"

#include <QBuffer>
#include <QPdfWriter>
#include <memory>

class PrintSurface;

// A PDF file as the printer: the sheets of the job are the file's pages. The file is written
// whole when the job ends, so a job that fails or is killed leaves whatever stood there before.
class PdfFileOutput : public PrintBackEnd {
public:
    PdfFileOutput(const QString& path, Paper paper);

    // Refuses a file that is there but read-only, or a folder that is not there.
    bool open() override;
    QPaintDevice& device() override { return *m_writer; }
    bool isPrinter() const override { return true; }
    bool nextSheet() override { return m_writer->newPage(); }
    // Writes the file.
    bool finish() override;
    // "Not able to save PDF file, please verify that the file ... is not read-only and retry."
    QString failureText() const override;

private:
    QString m_path;
    Paper m_paper;
    QBuffer m_bytes;
    std::unique_ptr<QPdfWriter> m_writer;
};

// A surface that prints into the PDF file at `path`, on `paper`.
std::unique_ptr<PrintSurface> openPdfSurface(const QString& path, Paper paper);
