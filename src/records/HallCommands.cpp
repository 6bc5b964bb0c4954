#include "records/HallCommands.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "records/TourCommands.h"

QString hallFilePath() {
    return ctx().dataPath + QStringLiteral("LocHall.hal");
}

hallfile::Read LoadHall() {
    AppContext& c = ctx();
    QString why;
    const hallfile::Read r = hallfile::read(hallFilePath(), c.myhall, &why);
    if (r == hallfile::Read::Ok) {
        sanitizeHall(c.myhall);
        c.hall.setIdentity(c.myhall);
    }
    if (r != hallfile::Read::Damaged) {
        c.records.hallFileKept = false;
        return r;
    }
    if (!c.records.hallFileKept) {
        c.records.hallFileKept = true;
        c.msgBox(why + QStringLiteral("  Marovex goes on without it: the file is left as it is, "
                                      "and is replaced only when the hall settings are saved."),
                 Msg::Exclamation);
    }
    return r;
}

bool SaveHall() {
    AppContext& c = ctx();
    const QString path = hallFilePath();
    if (hallfile::write(path, c.myhall) == RecordFile::Save::Ok) {
        c.records.hallFileKept = false;
        return true;
    }
    c.msgBox(notAbleToSave(QStringLiteral("Hall"), path));
    return false;
}

bool InitHall() {
    AppContext& c = ctx();
    c.myhall.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), c.records.TovikCalcD, c.records.TovikCalcS);
    c.hall.setIdentity(c.myhall);
    // An unreadable hall file may still be the hall's own: it is replaced only on purpose.
    if (c.records.hallFileKept) return false;
    return SaveHall();
}

void SetDefaultPayouts(int kind) {
    SetDefaultPayouts(ctx().myhall.dbltable, kind);
}

void SetDefaultCalcutta() {
    AppContext& c = ctx();
    c.records.TovikCalcD = calcutta::builtinDouble();
    c.records.TovikCalcS = calcutta::builtinSingle();
}
