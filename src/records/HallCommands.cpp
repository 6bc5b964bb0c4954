#include "records/HallCommands.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "platform/InputFile.h"
#include "records/TourCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What stands where the hall file should be, when it is not a file.
QString notAFileText(const QString& path) {
    QString what = QStringLiteral("something other than a file (a device or a socket)");
    const inputfile::Other kind = inputfile::otherKindOf(path);
    if (kind == inputfile::Other::Folder) what = QStringLiteral("a folder");
    if (kind == inputfile::Other::Pipe) what = QStringLiteral("a named pipe");
    return QStringLiteral("Not able to save Hall: %1 is %2, not a file.  Please move it out of "
                          "the way and retry.")
        .arg(QDir::toNativeSeparators(path), what);
}

// The first free name beside the hall file for a copy of it.
QString backupName(const QString& path) {
    QString name = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + QStringLiteral(".bak") + QString::number(n);
    return name;
}

// A hall file of the right length whose record does not carry the mark of an initialised one
// may still hold the hall's identity: it is copied aside before the first-run values replace
// it. False when it could not be, and the file is to be left as it is.
bool keepUninitialisedFile(const QString& path) {
    AppContext& c = ctx();
    HallRecord stored;
    if (hallfile::read(path, stored, nullptr) != hallfile::Read::Ok ||
        stored.Marker == HallRecord::initialised)
        return true;
    const QString shown = QDir::toNativeSeparators(path);
    const QString backup = backupName(path);
    if (!QFile::copy(path, backup)) {
        c.records.hallFileKept = true;
        c.msgBox(QStringLiteral("The hall file %1 does not hold a completed hall setup, and it "
                                "could not be copied aside.  Marovex goes on with a new hall "
                                "setup: the file is left as it is, and is replaced only when "
                                "the hall settings are saved.")
                     .arg(shown),
                 Msg::Exclamation);
        return false;
    }
    c.msgBox(QStringLiteral("The hall file %1 does not hold a completed hall setup, so Marovex "
                            "starts with a new one.  The old file was kept as %2.")
                 .arg(shown, QDir::toNativeSeparators(backup)),
             Msg::Exclamation);
    return true;
}

} // namespace

QString hallFilePath() {
    return ctx().dataPath + QStringLiteral("LocHall.hal");
}

hallfile::Read LoadHall() {
    AppContext& c = ctx();
    if (c.records.hallNotWritten) {
        c.myhall = *c.records.hallNotWritten;
        c.hall.setIdentity(c.myhall);
        return hallfile::Read::Ok;
    }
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
    const RecordFile::Save saved = hallfile::write(path, c.myhall);
    if (saved == RecordFile::Save::Ok) {
        c.records.hallFileKept = false;
        c.records.hallNotWritten.reset();
        return true;
    }
    c.records.hallNotWritten = c.myhall;
    c.msgBox(saved == RecordFile::Save::NotAFile ? notAFileText(path)
                                                 : notAbleToSave(QStringLiteral("Hall"), path));
    return false;
}

bool InitHall() {
    AppContext& c = ctx();
    c.myhall.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), c.records.TovikCalcD, c.records.TovikCalcS);
    c.hall.setIdentity(c.myhall);
    // An unreadable hall file may still be the hall's own: it is replaced only on purpose.
    if (c.records.hallFileKept || !keepUninitialisedFile(hallFilePath())) return false;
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
