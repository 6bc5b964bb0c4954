#pragma once

#include "platform/ui/ResourcePictures.h"

#include <QDialog>
#include <QImage>

class QPushButton;

// The results window: the ranking of the open tournament over a small picture of the game, the
// hall's contact lines below, and a Print button. It keeps its drawing while hidden; closing
// it only hides it until the program ends.
class FrmWinner : public QDialog {
    Q_OBJECT
public:
    explicit FrmWinner(QWidget* parent = nullptr);

    // DrawPicWin: draws the window afresh and shows it modally; returns once it is hidden.
    void Show();
    // The drawing alone, as Show makes it.
    void draw();

    // What the window shows.
    const QImage& page() const { return m_page; }
    // The game picture in the corner (its resource number; 0 none).
    int pictureId() const { return m_picture; }
    QPushButton* Command1() const { return m_print; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // QueryUnload: only the end of the program unloads the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();

    ResourcePictures m_pictures;
    QImage m_page;
    int m_picture = 0;
    QPushButton* m_print = nullptr;
};
