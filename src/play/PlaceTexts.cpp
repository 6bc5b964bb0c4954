#include "play/PlaceTexts.h"

void SetPositionLabels(int /*players*/) {}
