/*
 * Builds the labels and group boxes of a window at given places, each a child of `parent`, which
 * deletes it. The fitted and help labels both start from label() and add their own text or
 * colours.
 */
#include "platform/ui/LabelAndFrame.h"

#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WidgetColour.h"

namespace kit {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(align);
    return l;
}

QLabel* fittedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    Qt::Alignment align) {
    QLabel* l = label(parent, name, QString(), place, align);
    // The text comes last because show() measures the room from the label's geometry and
    // alignment, which must be set by then.
    fitted::show(l, text, l->font());
    return l;
}

QLabel* helpLabel(QWidget* parent, const QString& name, const QRect& place) {
    QLabel* l = label(parent, name, QStringLiteral("?"), place, Qt::AlignCenter);
    // A plain label does not paint its background, so the Window colour would not show without
    // this.
    l->setAutoFillBackground(true);
    // Written blue, green, red: blue C0, green 80, red 00.
    setColour(l, QPalette::Window, 0x00C08000);
    setColour(l, QPalette::WindowText, 0x00FFFFFF);
    l->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, const QRect& place) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(place);
    return g;
}

} // namespace kit
