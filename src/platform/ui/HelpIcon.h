#pragma once

#include "platform/ui/ClickLabel.h"

// A help icon: a "?" in a blue disc, imaHelp<index>.
class HelpIcon : public ClickLabel {
    Q_OBJECT
public:
    HelpIcon(int index, QWidget* parent);
    int index() const { return m_index; }

private:
    int m_index;
};
