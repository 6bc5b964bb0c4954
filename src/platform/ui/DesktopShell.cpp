/*
 * Hands a link to the desktop and returns whether openUrl succeeded.
 */
#include "platform/ui/DesktopShell.h"

#include <QDesktopServices>

bool DesktopShell::launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
