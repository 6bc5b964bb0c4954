/*
 * Passes each toggle on as clickEvent unless the guard answers true.
 */
#include "platform/ui/CheckBox.h"

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!(m_quiet && m_quiet())) emit clickEvent();
    });
}
