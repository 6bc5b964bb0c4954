#pragma once

#include "platform/Arr.h"

#include <QObject>
#include <functional>

class QLabel;
class QWidget;

// The toolbar imaTool(0..9) along the top of the main window: picture icons with a flat look
// that look pressed while the mouse button is down. The press clicks (sound 102); the release
// runs the icon's command. Indexes 2 and 3 carry no icon.
class PoolToolbar : public QObject {
    Q_OBJECT
public:
    // `command` runs the command of an icon released.
    PoolToolbar(QWidget* parent, std::function<void(int)> command);

    QLabel* imaTool(int index) const { return m_icons(index); }
    bool isPressed(int index) const;

    void imaTool_MouseDown(int index);
    void imaTool_MouseUp(int index);

    static QString tooltip(int index);
    static int left(int index); // twips

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPressed(int index, bool pressed);

    std::function<void(int)> m_command;
    Arr<QLabel*, 9> m_icons{};
};
