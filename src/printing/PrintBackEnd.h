#pragma once

#include <QString>

class QPaintDevice;

// What a print surface draws on: a printer's job, a PDF file, the preview's page, or a recording
// in tests. The surface paints on the device; the back end deals with sheets and with the job.
class PrintBackEnd {
public:
    virtual ~PrintBackEnd() = default;

    // Makes the device ready to be painted on; false when it cannot be (failureText says why).
    virtual bool open() { return true; }
    virtual QPaintDevice& device() = 0;
    // Sheets of a job (a printer, a PDF file) rather than a page on screen.
    virtual bool isPrinter() const = 0;
    // Starts the next sheet of the job.
    virtual bool nextSheet() { return true; }
    // Once painting has ended: hands the job over (the job sent, the file written).
    virtual bool finish() { return true; }
    // Before painting ends: drops the job, so that nothing of it leaves.
    virtual void abandon() {}
    // The device has reported a failure since it was opened.
    virtual bool hasFailed() const { return false; }
    // What the user is told when the back end failed.
    virtual QString failureText() const = 0;
};
