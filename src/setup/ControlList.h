#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list or combo box: its items and the selected index (-1 = none).
struct ControlList {
    QStringList items;
    QList<int> itemData;
    int index = -1;

    QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
    // Selects the first item whose text equals `text`; false (selection kept) when none does.
    bool selectText(const QString& text);
    // Selects item i; an index outside the list keeps the selection.
    bool select(int i);
    void clear();
};
