#include "play/ScoreCalcModel.h"
