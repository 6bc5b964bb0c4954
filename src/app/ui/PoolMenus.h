#pragma once

#include "app/FrameState.h"

#include <array>
#include <QObject>
#include <QString>

class Pool;
class QAction;
class QMenu;

// The main window's menu bar (File, Setup, Tool, Help, About) and its two hidden pop-ups
// mnuMatch and mnuPopPlayer; every item is a QAction named as its control, its trigger calling
// the item's procedure.
class PoolMenus : public QObject {
    Q_OBJECT
public:
    explicit PoolMenus(Pool& pool);

    // The item's action, named as its control.
    QAction* action(MenuItem item) const { return m_actions[size_t(item)]; }
    QMenu* mnuMatch() const { return m_mnuMatch; }
    QMenu* mnuPopPlayer() const { return m_mnuPopPlayer; }

    // The command of toolbar icon `index`, with its refusal.
    void toolCommand(int index);

    void mnuTAS_Click();
    void mnuExit_Click();

private:
    QAction* add(QMenu* menu, MenuItem item);
    void showItem(MenuItem item);

    Pool& m_pool;
    std::array<QAction*, size_t(MenuItem::Count)> m_actions{};
    QMenu* m_mnuMatch = nullptr;
    QMenu* m_mnuPopPlayer = nullptr;
};
