#include "records/TourCommands.h"

#include "app/AppContext.h"
#include "records/TourFile.h"

#include <QDir>

QString notAbleToSave(const QString& what, const QString& path) {
    return QStringLiteral("Not able to save ") + what +
           QStringLiteral(", please verify that the file ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" is not read-only and retry.");
}

// Writes mytour to its path; the chart snapshot and the untitled case come with the file
// commands.
bool SaveTour() {
    AppContext& c = ctx();
    const QString path = c.mytour.FilePath.text();
    if (tourfile::write(path, c.mytour) == RecordFile::Save::Ok) return true;
    c.msgBox(notAbleToSave(QStringLiteral("Tournament"), path), Msg::Exclamation);
    return false;
}

// Until the file dialog exists a tournament can only be saved where it is.
bool SaveAsTour() {
    return false;
}
void mnuSave_Click() {
    SaveTour();
}
void mnuSaveAs_Click() {
    SaveAsTour();
}
void mnuOpen_Click() {}
void mnuNew_Click() {}
