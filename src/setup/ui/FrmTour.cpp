#include "setup/ui/FrmTour.h"

#include "context/AppContext.h"

#include <QtDebug>

FrmTour::FrmTour(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmTour"));
    setWindowTitle(QStringLiteral("Tournament setup"));
    SetupModel& model = ctx().setup;
    connect(&model, &SetupModel::captionChanged, this, [this, &model] {
        if (!model.windowCaption().isEmpty()) setWindowTitle(model.windowCaption());
    });
}

void FrmTour::Show() {
    qInfo("The tournament setup window is not built yet; nothing opens.");
}
