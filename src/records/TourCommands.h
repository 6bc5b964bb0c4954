#pragma once

#include <QString>

// Saving the open tournament to its file. Returns true when the file was written.
bool SaveTour();

// The text shown when a file cannot be written: what ("Tournament", "Hall", ..) and where.
QString notAbleToSave(const QString& what, const QString& path);
