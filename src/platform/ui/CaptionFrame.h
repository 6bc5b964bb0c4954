#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

// The fixed single border and the plain caption of a window that has no control box: no
// system menu, no minimise, maximise or close button. Window managers that put their buttons
// on every title bar, whatever the window asks for, cannot show such a window as laid out, so
// the window goes without the manager's frame and this draws its border and caption; dragging
// the caption moves the window. The window's controls go on client(), whose size is the
// window's size less the border and caption.
class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    // Frames `window`, which becomes a dialog without the window manager's frame.
    explicit CaptionFrame(QWidget* window);

    QWidget* client() const { return m_client; }
    // Fixes the window's size to hold a client area of `size`.
    void setClientSize(const QSize& size);
    // The caption written in the title bar (the window's title).
    QString caption() const;

    // Border and title bar, in pixels: the window is this much larger than its client area.
    static constexpr int Border = 4;
    static constexpr int TitleHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect titleBar() const;

    QWidget* m_window;
    QWidget* m_client;
    bool m_dragging = false;
    QPoint m_grab; // where the caption was grabbed, from the window's corner
};
