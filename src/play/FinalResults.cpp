#include "play/FinalResults.h"

#include <QtDebug>

// Until the final results are built.
int GetResult(int& /*y*/, bool /*record*/) {
    qInfo("The final results are not built yet.");
    return 0;
}
