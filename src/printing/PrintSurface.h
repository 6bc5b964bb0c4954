#pragma once

#include "printing/PrintBackEnd.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QImage;

// The surface every report draws on, in twips from the top-left corner of the page, never
// rescaled: the same numbers serve the printer, a PDF file and the preview. Its properties and
// members are those of the printer object the reports were written for. Text is measured once,
// in a size independent of the device, so every back end places each line at the same twips.
class PrintSurface {
public:
    // A surface on `backEnd` with a page of `pageTwips` (the sheet's width and height). When the
    // back end cannot be opened the surface has failed from the start and draws nothing.
    PrintSurface(std::unique_ptr<PrintBackEnd> backEnd, QSize pageTwips);
    // A job neither ended nor killed is abandoned: nothing half drawn leaves.
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // What the next text is drawn in, and where. A face the system lacks is drawn in its
    // nearest metric twin.
    QString Font = QStringLiteral("MS Sans Serif");
    double FontSize = 8.25; // points
    bool FontBold = false;
    bool FontItalic = false;
    quint32 ForeColor = 0; // &H00BBGGRR, for texts and lines
    double CurrentX = 0;
    double CurrentY = 0;

    // Draws `text` with its top-left corner at the current point, then ends the line: the
    // current point goes back to x 0, one text line lower. An empty text only ends the line.
    void Print(const QString& text = QString());
    // A whole number as the printer prints one: a blank where the sign goes, then the digits.
    void PrintNumber(int number);
    // The width of `text` in the current font.
    double TextWidth(const QString& text) const;
    // The page (the sheet, or the preview's picture).
    int Width() const { return m_page.width(); }
    int Height() const { return m_page.height(); }

    // The three forms of line, in ForeColor unless a colour is given; each leaves the current
    // point at its end. From a first point to a second:
    void Line(double x1, double y1, double x2, double y2, std::optional<quint32> colour = {});
    // From the current point (where the last line ended) to a point:
    void LineTo(double x2, double y2, std::optional<quint32> colour = {});
    // The outline of the box with these opposite corners:
    void Box(double x1, double y1, double x2, double y2, std::optional<quint32> colour = {});
    // A picture at its own size (its pixels those of the 96-dpi screen), top-left at (x, y).
    // A picture that cannot be drawn is a run-time error.
    void PaintPicture(const QImage& picture, double x, double y);
    // The same picture stretched over `width` x `height` twips.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

    // The preview's page cleared to white; nothing on a printer.
    void Cls();
    // Printers: ends the sheet. The next one starts with the next drawing, so that a job ended
    // right after a page break carries no empty sheet.
    void NewPage();
    // Printers: ends the job and hands it over; false when the job failed (nothing left).
    bool EndDoc();
    // Abandons the job; nothing of it leaves. Ignored on the preview.
    void KillDoc();

    // A printer or a file of sheets, rather than the preview.
    bool toPrinter() const { return m_printer; }
    // The back end failed (on opening, at a sheet, or while drawing); the surface then draws
    // nothing more and its job leaves nothing.
    bool failed() const;
    // What the user is told of the failure.
    QString failureText() const { return m_backEnd->failureText(); }
    // Sheets started so far (the preview has its one page).
    int sheets() const { return m_sheets; }

    // The one measurement: the width of `text` in the face at `points`, in twips.
    static double textWidth(const QString& text, const QString& face, double points, bool bold,
                            bool italic = false);
    // The font a text in that face and size is drawn with, sized in twips.
    static QFont fontFor(const QString& face, double points, bool bold, bool italic);

private:
    // The painter ready for a drawing, the next sheet started when one is due; false when the
    // surface cannot draw.
    bool ready();
    void end(bool abandon);
    void usePen(std::optional<quint32> colour);

    std::unique_ptr<PrintBackEnd> m_backEnd;
    QSize m_page;
    bool m_printer = false;
    QPainter m_painter;
    bool m_failed = false;
    bool m_ended = false;
    bool m_sheetDue = false;
    int m_sheets = 0;
    // The fonts of the run so far, each with its metrics: a report switches between a few of
    // them all the time (bold and regular captions, the sizes of its titles).
    struct FontKey {
        QString face;
        double points = 0;
        bool bold = false;
        bool italic = false;
        friend bool operator==(const FontKey&, const FontKey&) = default;
    };
    struct Fonted {
        FontKey key;
        QFont font;
        QFontMetricsF metrics;
    };
    mutable std::vector<Fonted> m_fonts;
    mutable size_t m_current = 0;              // the entry of the current font
    mutable size_t m_painterFont = size_t(-1); // the entry the painter draws in
    std::optional<quint32> m_penColour;
    // The current font, and its metrics.
    const Fonted& current() const;
};
