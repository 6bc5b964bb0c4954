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
