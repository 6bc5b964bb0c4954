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

// The background of a widget (and of its entry area), filled.
inline void setBackground(QWidget* w, quint32 bbggrr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbcolour::toQColor(bbggrr));
    pal.setColor(QPalette::Base, vbcolour::toQColor(bbggrr));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

inline void setTextColour(QWidget* w, quint32 bbggrr) {
    setColour(w, QPalette::WindowText, bbggrr);
}
