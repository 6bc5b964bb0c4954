#pragma once

#include "platform/PrinterList.h"
#include "printing/Paper.h"
#include "support/RecordingSurface.h"

// The system's printers as a test sets them; none at first.
class ScriptedPrinters : public PrinterList {
public:
    QList<QString> installed;
    QString systemDefault;

    QString defaultPrinter() const override { return systemDefault; }
    // A job on a recording printer; one no longer installed fails to open and says so.
    std::unique_ptr<PrintBackEnd> printerJob(const QString& name, Paper paper) const override {
        auto job = std::make_unique<Job>(name, paper);
        job->failToOpen = !installed.contains(name);
        jobs.append(name);
        return job;
    }
    // The printer of each job opened, in order.
    mutable QStringList jobs;

protected:
    QList<QString> systemPrinters() const override { return installed; }

private:
    class Job : public RecordingOutput {
    public:
        Job(const QString& name, Paper paper)
            : RecordingOutput(true, paper::sheet(paper), 1440)
            , m_name(name) {}
        QString failureText() const override {
            return QStringLiteral("The printer ") + m_name + QStringLiteral(" went away.");
        }

    private:
        QString m_name;
    };
};
