#pragma once

#include "platform/Arr.h"

#include <QWidget>

class QLabel;

// The status board: the six lines lblStatus(0..5) as the status pass wrote them (the play
// state's board), one under the other. It stands where its parent puts it and repaints when
// the board changes.
class StatusBoardPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusBoardPanel(QWidget* parent = nullptr);

    QLabel* lblStatus(int i) const { return m_lines(i); }

private:
    void showBoard();

    Arr<QLabel*, 5> m_lines;
};
