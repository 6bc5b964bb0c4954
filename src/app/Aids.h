#pragma once

#include <QString>

// Shared aids of the main window.
// The busy indicator around a long operation (a save).
void BeginBusy();
void EndBusy();
// A new id: three letters A-Z and five digits 00001..99999.
QString UniStr();
// The message line flashes a text, then shows it.
void FlashMessage(const QString& text);
