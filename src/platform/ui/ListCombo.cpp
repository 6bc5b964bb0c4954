#include "platform/ui/ListCombo.h"

#include "platform/Format.h"

ListCombo::ListCombo(QWidget* parent)
    : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && !m_filling) emit click();
    });
}

void ListCombo::addEntry(const QString& text) {
    // Adding to an empty list would select its first entry.
    const int before = currentIndex();
    m_filling = true;
    addItem(text);
    if (before < 0) setCurrentIndex(-1);
    m_filling = false;
}

int ListCombo::leadingNumber() const {
    return format::leadingWhole(currentText()).value_or(0);
}
