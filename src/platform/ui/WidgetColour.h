#pragma once

#include "platform/Twips.h"

#include <QPalette>
#include <QWidget>

// Gives a widget's colour role a colour written as &H00BBGGRR.
inline void setColour(QWidget* w, QPalette::ColorRole role, quint32 colour) {
    QPalette pal = w->palette();
    pal.setColor(role, vbcolour::toQColor(colour));
    w->setPalette(pal);
}
