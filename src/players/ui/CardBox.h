#pragma once

#include <QLineEdit>
#include <functional>

// A box of a player card, the setup window's or the main window's info panel: its key filter
// refuses with the box's message, its text is selected when it takes the focus, and leaving it
// runs `left` with the box's index.
class CardBox : public QLineEdit {
public:
    CardBox(int box, std::function<void(int)> left, QWidget* parent);
    int box() const { return m_box; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int m_box;
    std::function<void(int)> m_left;
};
