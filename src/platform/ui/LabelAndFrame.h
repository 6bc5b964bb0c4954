#pragma once

#include <QGroupBox>
#include <QLabel>

// Placing a window's captions and frames where its layout puts them.
namespace kit {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A caption whose text is condensed where its place is too small for it.
QLabel* fittedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, const QRect& place);

} // namespace kit
