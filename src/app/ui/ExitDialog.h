#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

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

    // The windows Form_Unload unloads, in its order.
    static const QStringList& unloadOrder();
    // How window `name` unloads while it is loaded; a window without one counts as not loaded.
    void setUnload(const QString& name, std::function<void()> unload);

private:
    Pool& m_pool;
    QHash<QString, std::function<void()>> m_unload;
};
