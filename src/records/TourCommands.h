#pragma once

#include <QString>

// The tournament file commands. SaveTour and SaveAsTour return true when the file was written.
bool SaveTour();
bool SaveAsTour();
void mnuSave_Click();
void mnuSaveAs_Click();
void mnuOpen_Click();
void mnuNew_Click();

// The text shown when a file cannot be written: what ("Tournament", "Hall", ..) and where.
QString notAbleToSave(const QString& what, const QString& path);

// The path the open tournament is saved under: the full one kept in memory while the record's
// cut field still matches it, else the record's own.
QString tourFilePath();
// Names the file of the open tournament: in memory in full, in the record cut to its fields.
void setTourFile(const QString& path, const QString& title);
