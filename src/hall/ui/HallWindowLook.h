#pragma once

#include "platform/Twips.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/WidgetColour.h"

#include <QLabel>

// What the hall window and its panels share of its look: its colours, its captions, and
// places given in the window's twips for a panel that stands at `panel` in it.
namespace halllook {

constexpr quint32 Back = vbcolour::LightGrey;
constexpr quint32 CaptionColour = 0x414650;
constexpr quint32 RequiredColour = 0x0000C0;
constexpr int RowHeight = 285;

// A caption in the window's caption colour (or `colour`).
inline QLabel* caption(QWidget* parent, const QString& text, const QRect& place,
                       quint32 colour = CaptionColour) {
    QLabel* l = kit::label(parent, QString(), text, place);
    setColour(l, QPalette::WindowText, colour);
    return l;
}

// Places given in the window's twips, inside a panel that stands at `panel` (twips) in the
// window: in the panel's pixels.
struct PanelPlaces {
    QRect panel;
    // The panel's own place in the window, in pixels.
    QRect place() const { return twips::rect(panel.left(), panel.top(), panel.width(), panel.height()); }
    QRect operator()(int left, int top, int width, int height) const {
        return twips::rect(left - panel.left(), top - panel.top(), width, height);
    }
    QPoint operator()(int left, int top) const { return (*this)(left, top, 0, 0).topLeft(); }
};

// The kit's help icon imaHelp(`index`) at `place` (its top left, in pixels).
inline HelpIcon* helpIcon(QWidget* parent, int index, QPoint place) {
    auto* icon = new HelpIcon(index, parent);
    icon->move(place);
    return icon;
}

} // namespace halllook
