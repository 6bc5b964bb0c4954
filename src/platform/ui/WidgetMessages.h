#pragma once

#include "platform/MessageService.h"

class QWidget;

// Standard message boxes as real dialogs, modal to the active window.
class WidgetMessages : public MessageService {
public:
    int show(const QString& text, int style, const QString& title) override;
};
