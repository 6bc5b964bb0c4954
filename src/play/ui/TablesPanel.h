#pragma once

#include "platform/Arr.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class ListCombo;
class QLabel;
class QMimeData;
class QMouseEvent;
class QTimer;
class ResourcePictures;

// The table grid CapTable: the 32 pool tables 0..31 with their number, race, clock and players,
// and the minutes-per-game list cmbTimeA. Everything it shows comes from the table model; each
// table repaints when the model changes it. A click on a table, a rack dragged off the chart and
// dropped on a table, the minutes chosen and the clock's tick are handed to match play.
class TablesPanel : public QWidget {
    Q_OBJECT
public:
    TablesPanel(ResourcePictures& pictures, QWidget* parent = nullptr);

    // Table t's place on the panel, its picture and its number's place and colour: painted by
    // the panel, not widgets of their own.
    QRect picTable(int t) const { return m_tables(t).place; }
    const QPixmap& tableImage(int t) const { return m_tables(t).image; }
    QRect TabNum(int t) const { return m_tables(t).numberPlace; }
    QColor numberColour(int t) const { return m_tables(t).number; }
    QLabel* lblOF(int t) const { return m_tables(t).lblOF; }
    QLabel* lblTimer(int t) const { return m_tables(t).lblTimer; }
    QLabel* lblP1(int t) const { return m_tables(t).lblP1; }
    QLabel* lblP2(int t) const { return m_tables(t).lblP2; }
    ListCombo* cmbTimeA() const { return m_cmbTimeA; }
    QLabel* lblGameTime() const { return m_gameTime; } // "Game time", over cmbTimeA
    QLabel* imaHelp() const { return m_imaHelp; }      // imaHelp(1), beside the caption
    int tablePicture(int t) const { return m_tables(t).picture; } // resource number shown
    // The table at `at`, in the panel's pixels, on its picture or its number: 1..32 (the
    // table's index + 1, the number it shows), or 0 for none.
    int tableAt(QPoint at) const;

    // Every table in its idle look: closed, grey number, no players, no clock. Reports each
    // failing setting under "PoolLoad".
    void showIdle();

signals:
    // The minutes per game were changed from cmbTimeA; `index` is the entry chosen.
    void minutesChanged(int index);
    // A rack dragged off the chart (rackdrag's data) was dropped on table `table` (as tableAt
    // gives it: 1..32). Match play sits the match down there.
    void rackDropped(int rack, int table);
    // A starting player dragged off the chart for a swap (playerdrag's data: its position) was
    // dropped on table `table` (1..32). Match play refuses it.
    void playerDropped(int position, int table);
    // Table `table` (1..32) was clicked. Match play switches it.
    void tableClicked(int table);
    // After the minutes were chosen the list gives up the keyboard focus.
    void guardFocusRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Table {
        QRect place;
        QPixmap image;
        QRect numberPlace;
        QColor number;
        QString numberTip;
        QLabel* lblOF = nullptr;
        QLabel* lblTimer = nullptr;
        QLabel* lblP1 = nullptr;
        QLabel* lblP2 = nullptr;
        int picture = 0;
    };
    void showSwitch(int t); // picture and number colour from the model
    void showMatch(int t);  // players, race and clock from the model
    bool acceptsDrop(const QMimeData* data, QPoint at) const;
    void setPicture(int t, int id);
    void setNumberColour(int t, quint32 colour);
    void cmbTimeA_Click();
    void showMinutes(); // cmbTimeA from the table model

    ResourcePictures& m_pictures;
    QFont m_numberFont;
    Arr<Table, 31> m_tables;
    ListCombo* m_cmbTimeA = nullptr;
    QLabel* m_gameTime = nullptr;
    QLabel* m_imaHelp = nullptr;
    QTimer* m_timer5 = nullptr;
    int m_pressedTable = 0; // the table the left button went down on
};
