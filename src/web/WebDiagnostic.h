#pragma once

#include <QString>

// The hidden diagnostic of the main window: while armed (a double click on Label6, for five
// seconds), a double click on imaDebug(0) switches the local test mode and one on imaDebug(4..7)
// tells which key 0..3 is in use: the user, the host and the database as the connection uses
// them. The password is never shown, nor how long it is.
namespace webdiag {

// Key `index` (0 user, 1 password, 2 host, 3 database) of the keys file of the current mode, as
// the diagnostic shows it.
QString GetWebKey(int index);

// The double click on imaDebug(index); nothing while disarmed.
void imaDebug_DblClick(int index);

} // namespace webdiag
