#pragma once

#include <QComboBox>

// A drop-down list whose selection runs its click handler whether the user or code made it, as
// the program's lists do everywhere. Filling it selects nothing by itself: a list that had no
// selection keeps none. Choosing the entry already selected changes nothing and runs nothing.
// Its open list is always wide enough to show its widest entry whole.
class ListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ListCombo(QWidget* parent = nullptr);

    void addEntry(const QString& text);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }

    // The whole number the selected entry starts with (0 when none).
    int leadingNumber() const;

    // A narrow drop-down arrow, which leaves a short list the room for its text that the
    // layout's widths were made for.
    void setNarrowArrow();

    void showPopup() override;

signals:
    void click();

private:
    bool m_filling = false;
};
