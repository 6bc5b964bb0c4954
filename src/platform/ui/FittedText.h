#pragma once

#include "platform/FittedFont.h"

class QLabel;

namespace fitted {

// Shows `text` in `label`, in `design` while it fits the label's room, otherwise in the type of
// font(); the label keeps its alignment, frame and indent.
void show(QLabel* label, const QString& text, const QFont& design);

} // namespace fitted
