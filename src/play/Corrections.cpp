#include "play/Corrections.h"

#include <QtDebug>

void UpdateScore() {
    qInfo("The match result editor is not built yet; nothing opens.");
}
