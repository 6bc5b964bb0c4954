#pragma once

#include <QWidget>

class QPushButton;

// The splash window: the program's picture while it starts, and the About box. Closing it
// discards it, so the next showing starts with its "Close" button hidden again.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    QPushButton* cmdSplash() const { return m_close; }
    // The About box: the button shown, the window modal until it closes.
    static void mnuATovik_Click(QWidget* owner = nullptr);
    // Shows the About box modally; returns when it has closed.
    void showModal();
    // Shows the window and paints it before returning, for a caller that then works without
    // handling window events: the screen is waited for (a second at most) until it shows the
    // window, so the painting reaches it.
    void showPainted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPushButton* m_close = nullptr;
};

// Places a window of the given outer size across the centre, a third of the way down.
QPoint placeOnScreen(const QSize& windowSize);
