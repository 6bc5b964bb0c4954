#pragma once

#include "app/PlayerSearch.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The player search on the chart picture: the magnifier Image5 ("Where is..."), the "No match"
// label lblNoMatch and the 8-character box txtSearch. Made a child of the chart picture, it
// places itself where the magnifier stands and scrolls with the picture. It paints no
// background of its own and takes the mouse only over its visible controls.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanel(QWidget* chartPicture);

    PlayerSearch& search() { return m_search; }
    QLabel* Image5() const { return m_image5; }
    QLabel* lblNoMatch() const { return m_lblNoMatch; }
    QLineEdit* txtSearch() const { return m_txtSearch; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMask();

    PlayerSearch m_search;
    QLabel* m_image5 = nullptr;
    QLabel* m_lblNoMatch = nullptr;
    QLineEdit* m_txtSearch = nullptr;
};
