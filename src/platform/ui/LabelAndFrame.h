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
// The square help mark of the main window's panels: a white bold "?" on blue, `name` imaHelp<n>.
QLabel* helpLabel(QWidget* parent, const QString& name, const QRect& place);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, const QRect& place);

} // namespace kit
