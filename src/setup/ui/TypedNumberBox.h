#pragma once

#include "platform/ui/NumberBox.h"

#include <functional>

// A number box of the setup window whose typing is the setup model's: what the user types (and
// the box's limit puts in) goes to `typed`, not the text the window shows from the model while
// `showing` is set; a refused key or a limit shows its message in a message box.
NumberBox* typedNumberBox(QWidget* parent, const QString& name, const QRect& place,
                          NumberBox::Keys keys, const bool& showing,
                          std::function<void(const QString&)> typed);
