#pragma once

#include <QString>

// The hall window's logo section: what it tells the user, and which picture paths the hall
// record can keep.
namespace halllogo {

// The logo dialog's filter.
QString filter();

// The path fits the record's field exactly: at most its width, every character one of the
// file's code page. Any other would be stored broken and lost at the next start.
bool recordKeeps(const QString& path);

// The saved logo did not load as the window opened.
QString loadFailedMessage(const QString& path);
// The chosen file is not a picture that can be read.
QString chooseFailedMessage();
// The chosen picture is larger than the box and is stretched over it.
QString oversizeMessage();
// Refusals that keep the current logo.
QString tooLargeMessage(const QString& path);
QString pathNotKeptMessage(const QString& path);

} // namespace halllogo
