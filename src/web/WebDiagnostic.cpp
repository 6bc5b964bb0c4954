/*
 * Reads the keys file of the current mode afresh for each question and tells one value from it, or
 * why the file could not be used.
 */
#include "web/WebDiagnostic.h"

#include "context/AppContext.h"
#include "web/WebKeys.h"

namespace webdiag {

namespace {
QString keysPath() {
    const AppContext& c = ctx();
    return c.appPath +
           (c.app.frame.localServer() ? webkeys::LocalFileName : webkeys::LiveFileName);
}
} // namespace

QString GetWebKey(int index) {
    WebKeysRecord k;
    const QString path = keysPath();
    const webkeys::Read r = webkeys::read(path, k);
    if (r != webkeys::Read::Ok) return webkeys::notRegistered(path, r);
    const webkeys::Values v = webkeys::values(k);
    switch (index) {
    case 0: return v.user;
    case 1: return QStringLiteral("(never shown)");
    case 2: return v.host;
    case 3: return v.database;
    default: return {};
    }
}

void imaDebug_DblClick(int index) {
    AppContext& c = ctx();
    if (!c.app.debugArmed) return;
    if (index == 0) {
        c.app.frame.setLocalServer(!c.app.frame.localServer());
        return;
    }
    // Boxes 4 to 7 stand for keys 0 to 3: a double click on box 6 asks for key 2, the host.
    if (index < 4 || index > 7) return;
    c.msgBox(QStringLiteral("Key %1 is ").arg(index - 4) + GetWebKey(index - 4), Msg::OkOnly);
}

} // namespace webdiag
