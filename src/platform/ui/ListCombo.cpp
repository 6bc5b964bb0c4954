#include "platform/ui/ListCombo.h"

#include "platform/Format.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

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

void ListCombo::setNarrowArrow() {
    setStyleSheet(QStringLiteral("QComboBox { padding-left: 2px; }"
                                 "QComboBox::drop-down { width: 12px; }"));
}

void ListCombo::showPopup() {
    // The open list takes its width from the closed one's, narrow arrow and all, which leaves
    // it too narrow for its entries: it gets the width the program's style gives a list of
    // them.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int width =
        QApplication::style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), this)
            .width();
    view()->window()->setMinimumWidth(width);
    QComboBox::showPopup();
}
