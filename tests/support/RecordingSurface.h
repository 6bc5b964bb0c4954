#pragma once

#include "printing/Paper.h"
#include "printing/PrintBackEnd.h"
#include "printing/PrintSurface.h"
#include "support/RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <functional>
#include <memory>

// A back end that keeps what the surface draws: a printer (its sheets counted, its job handed
// over or abandoned) or the preview's page. At 1440 dots per inch, one device unit is a twip.
// It can be told to fail at a given sheet, as a printer that stops or is removed mid-run.
class RecordingOutput : public PrintBackEnd {
public:
    RecordingOutput(bool printer, QSize pageTwips, int dotsPerInch)
        : recording(QSize(int(pageTwips.width() * dotsPerInch / 1440),
                          int(pageTwips.height() * dotsPerInch / 1440)),
                    dotsPerInch)
        , m_printer(printer) {}

    RecordingPaintDevice recording;
    // Where each sheet after the first started: the number of texts and lines drawn before it.
    struct Break {
        qsizetype texts, lines;
    };
    QList<Break> breaks;
    bool finished = false;
    bool abandoned = false;
    // The sheet (2, 3, ...) that the printer fails to start, or the number of texts after
    // which it reports a failure; 0 never.
    int failAtSheet = 0;
    int failAfterTexts = 0;
    bool failToOpen = false;

    bool open() override { return !failToOpen; }
    QPaintDevice& device() override { return recording; }
    bool isPrinter() const override { return m_printer; }
    bool nextSheet() override {
        if (failAtSheet && int(breaks.size()) + 2 == failAtSheet) return false;
        breaks.append({recording.texts.size(), recording.lines.size()});
        return true;
    }
    bool finish() override {
        finished = true;
        return true;
    }
    void abandon() override { abandoned = true; }
    bool hasFailed() const override {
        return failAfterTexts && recording.texts.size() >= failAfterTexts;
    }
    QString failureText() const override { return QStringLiteral("The recording failed."); }

    // A text as the surface placed it: its top-left corner and its font, in twips (at 1440
    // dots per inch).
    struct Placed {
        QString text;
        QPointF topLeft;
        QFont font;
        QColor colour;
    };
    QList<Placed> placed() const {
        QList<Placed> out;
        for (const RecordingPaintDevice::Text& t : recording.texts)
            out.append(
                {t.text, t.at - QPointF(0, QFontMetricsF(t.font).ascent()), t.font, t.colour});
        return out;
    }

private:
    bool m_printer;
};

// A print surface over a recording: a printer with a letter sheet unless told otherwise.
class RecordingSurface {
public:
    explicit RecordingSurface(bool printer = true, QSize pageTwips = paper::sheet(Paper::Letter),
                              int dotsPerInch = 1440,
                              const std::function<void(RecordingOutput&)>& before = {})
        : m_output(new RecordingOutput(printer, pageTwips, dotsPerInch))
        , m_surface(take(m_output, before), pageTwips) {}

    PrintSurface& surface() { return m_surface; }
    RecordingOutput& output() { return *m_output; }
    RecordingPaintDevice& device() { return m_output->recording; }

private:
    static std::unique_ptr<PrintBackEnd> take(RecordingOutput* o,
                                              const std::function<void(RecordingOutput&)>& before) {
        if (before) before(*o);
        return std::unique_ptr<PrintBackEnd>(o);
    }
    RecordingOutput* m_output; // owned by the surface
    PrintSurface m_surface;
};
