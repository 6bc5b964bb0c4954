#include "setup/Validation.h"

#include <QtDebug>

bool ValidTour(int /*mode*/) {
    qInfo("The setup verification is not built yet; the setup counts as complete.");
    return true;
}
