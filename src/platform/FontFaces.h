#pragma once

#include <QFont>

// The Windows faces the windows and reports are laid out for, each as its nearest metric twin
// here, sized in pixels at the 96-dpi reference so that text fits the twips places as designed.
namespace fontfaces {
enum class Face {
    Terminal,    // fixed-pitch OEM face of the chart and the clocks
    Tahoma,      // table numbers
    SmallFonts,  // the race at a table
    MSSerif,     // players at a table
    MSSansSerif, // the windows' own face: lists, buttons, captions
    Arial,       // the hall's identity
};
QFont font(Face face, double points, bool bold = false);
} // namespace fontfaces
