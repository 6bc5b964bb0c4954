#include "app/ui/ExitDialog.h"

#include "app/AppContext.h"
#include "app/FrameCommands.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolOpeners.h"
#include "play/ui/SimulatorPanel.h"

ExitDialog::ExitDialog(Pool& pool)
    : QObject(&pool)
    , m_pool(pool) {}

const QStringList& ExitDialog::unloadOrder() {
    static const QStringList order{u"frmTour"_qs, u"frmHall"_qs,   u"frmPrint"_qs,
                                   u"frmDraw"_qs, u"frmWinner"_qs, u"frmWinConf"_qs};
    return order;
}

void ExitDialog::setUnload(const QString& name, std::function<void()> unload) {
    if (unload)
        m_unload.insert(name, std::move(unload));
    else
        m_unload.remove(name);
}

bool ExitDialog::closeRequested() {
    if (!Form_QueryUnload()) return false;
    Form_Unload();
    return true;
}

bool ExitDialog::Form_QueryUnload() {
    frame::ExitRequest request;
    request.simulatorVisible = !m_pool.PicSim()->isHidden();
    request.racesChanged = m_pool.RacesChanged;
    request.saveMatchDefinitions = m_pool.openers().SaveMatchDefinitions;
    request.saveTour = m_pool.openers().SaveTour;
    return frame::exitDialogue(request);
}

void ExitDialog::Form_Unload() {
    for (const QString& name : unloadOrder()) {
        // Each window goes even when another one failed to.
        const auto it = m_unload.constFind(name);
        if (it != m_unload.constEnd()) guard(QStringLiteral("PoolUnload"), [&] { it.value()(); });
    }
    m_unload.clear();
}
