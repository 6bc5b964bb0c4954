#pragma once

#include <QObject>

class Pool;

// What runs when the main window is asked to close: the exit dialogue (Form_QueryUnload), and
// once it lets the window go, the unloading of the program's other windows (Form_Unload) in
// their fixed order.
class ExitDialog : public QObject {
    Q_OBJECT
public:
    explicit ExitDialog(Pool& pool);

    // True when the window may close; the other windows are unloaded by then.
    bool closeRequested();

    bool Form_QueryUnload();
    void Form_Unload();

private:
    Pool& m_pool;
};
