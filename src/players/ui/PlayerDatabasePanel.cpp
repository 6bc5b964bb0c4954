#include "players/ui/PlayerDatabasePanel.h"

#include "platform/Twips.h"
#include "players/PlayersModel.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/ui/SetupWidgets.h"

PlayerDatabasePanel::PlayerDatabasePanel(PlayersModel& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("fraDatabase"));
    auto* help = new setupui::HelpIcon(2, this);
    help->move(twips::point(4095, 0));
    connect(help, &setupui::HelpIcon::clicked, this, [] { imaHelp_Click(2); });
    connect(&m_model, &PlayersModel::cardChanged, this, &PlayerDatabasePanel::showCard);
    showCard();
}

void PlayerDatabasePanel::showCard() {
    setTitle(m_model.card().caption);
}
