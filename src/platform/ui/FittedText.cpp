#include "platform/ui/FittedText.h"

#include <QFontMetrics>
#include <QLabel>

namespace fitted {

void show(QLabel* label, const QString& text, const QFont& design) {
    // The room the label lays its text out in: its contents less its indent on the side the
    // text is aligned to (half an x while it has a frame and no indent of its own), less the
    // advance's bearings beyond the ink.
    const QFontMetrics metrics(design);
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2
                                                 : 0;
    const Qt::Alignment align = label->alignment();
    QRect room = label->contentsRect().adjusted(1, 0, -1, 0);
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & (Qt::AlignRight | Qt::AlignTrailing)) room.setRight(room.right() - indent);
    const QFont shown = font(design, text, room.size());
    if (label->font() != shown) label->setFont(shown);
    label->setText(text);
}

} // namespace fitted
