#include "players/ui/RegistrationPanel.h"

#include "platform/Twips.h"
#include "players/PlayersModel.h"

#include <QPushButton>

RegistrationPanel::RegistrationPanel(PlayersModel& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("frmRegist"));
    m_command4 = new QPushButton(QStringLiteral("Print Player list"), this);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setGeometry(twips::rect(2160, 195, 1635, 285));
    connect(&m_model, &PlayersModel::labelsChanged, this, &RegistrationPanel::showLabels);
    showLabels();
}

void RegistrationPanel::showLabels() {
    const QString& caption = m_model.frmRegist();
    setTitle(caption.isEmpty() ? QStringLiteral("Registration list") : caption);
}
