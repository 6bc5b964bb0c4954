#pragma once

#include "platform/ui/FittedText.h"
#include "platform/ui/FontFaces.h"

#include <QLabel>
#include <QLineEdit>

// What the Calcutta manager's frames make alike: captions that show whole, boxes, the face.
namespace calcuttaui {

constexpr quint32 Back = 0xC5BB9E;
constexpr quint32 TitleColour = 0x800000;
constexpr int BoxHeight = 210;

inline QFont sansSerif(double points = 8.25, bool bold = false) {
    return fontfaces::font(fontfaces::Face::MSSansSerif, points, bold);
}

// A caption whose text is condensed where its place is too small for it.
inline QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect place,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(align);
    fitted::show(l, text, l->font());
    return l;
}

inline QLineEdit* box(QWidget* parent, const QString& name, QRect place) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(place);
    return e;
}

// A message box or a menu taking the focus is not the user leaving a box.
inline bool leftByUser(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

} // namespace calcuttaui
