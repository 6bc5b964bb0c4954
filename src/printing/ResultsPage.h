#pragma once

#include "printing/PageHelpers.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

class QPaintDevice;

// The results window's drawing: texts placed in twips on any paint device (the window's own
// picture, a recording one in tests), each line's top at its y, in the window's serif face.
class ResultsPage {
public:
    // The window's outer size in twips.
    static constexpr int Width = 11910;
    static constexpr int Height = 7755;

    explicit ResultsPage(QPaintDevice& device);
    ResultsPage(const ResultsPage&) = delete;
    ResultsPage& operator=(const ResultsPage&) = delete;

    // White, with `picture` (when there is one) at the top-left corner at its own size.
    void clear(const QImage& picture);
    // One text at height y, in `points` and bold or not, starting across at `where` as on the
    // printed page of the window's width.
    void print(const QString& text, Across where, int points, bool bold, int y);

private:
    QPainter m_painter;
    double m_dpi;
};

// The face the results are printed in, at `points`.
QFont resultsFont(double points, bool bold);
// The width of `text` in twips as the results window measures it in that face.
double resultsTextWidth(const QString& text, double points, bool bold);

// Prints one text on the results window being drawn (ctx().printing.frmWinner); a failure is
// reported under "PFR" and the text skipped.
void PFR(const QString& text, Across where, int size, bool bold, int y);
