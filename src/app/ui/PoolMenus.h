#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Pool;
class QAction;
class QMenu;

// The main window's menu bar (File, Setup, Tool, Help, About) and its two hidden pop-ups
// mnuMatch and mnuPopPlayer; every item is a QAction named as its control. The commands that
// this frame handles itself live here too, with the toolbar's, which share their refusals.
class PoolMenus : public QObject {
    Q_OBJECT
public:
    explicit PoolMenus(Pool& pool);

    // The item of that control name; null for none.
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* mnuMatch() const { return m_mnuMatch; }
    QMenu* mnuPopPlayer() const { return m_mnuPopPlayer; }

    // The command of toolbar icon `index`, with its refusal.
    void toolCommand(int index);

    void mnuHall_Click();
    void mnuTourSet_Click();
    void mnuCalcMan_Click();
    void mnuTAS_Click();
    void mnuRS_Click();
    void mnuExit_Click();
    void mnuSim_Click();

private:
    QAction* add(QMenu* menu, const QString& name, const QString& caption);
    void closeInfoPanel();
    bool enabled(const QString& name) const;

    Pool& m_pool;
    QHash<QString, QAction*> m_actions;
    QMenu* m_mnuMatch = nullptr;
    QMenu* m_mnuPopPlayer = nullptr;
};
