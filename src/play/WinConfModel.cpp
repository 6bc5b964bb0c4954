#include "play/WinConfModel.h"

WinConfModel::WinConfModel() {
    cmdTell(0) = QStringLiteral("Correct");
    cmdTell(1) = QStringLiteral("Incorrect");
}
