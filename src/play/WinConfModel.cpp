/*
 * Gives the answer buttons their usual captions until PrepareWinConf sets them.
 */
#include "play/WinConfModel.h"

WinConfModel::WinConfModel() {
    buttons(0) = QStringLiteral("Correct");
    buttons(1) = QStringLiteral("Incorrect");
}
