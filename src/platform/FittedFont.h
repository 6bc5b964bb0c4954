#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Text that must show whole where its place is too small for it in its design type: the type
// is condensed (to two thirds at most) and then made smaller, as far as it takes. Here with the
// platform, so that drawings made by model code fit their lines as the windows do.
namespace fitted {

// The largest type of `design`'s face, condensed if need be, in which the ink of `text` fits
// `room` (pixels of the type's own size).
QFont font(const QFont& design, const QString& text, const QSize& room);

} // namespace fitted
