#pragma once

// A model that reaches up to a procedure: the layering check must refuse it.
#include "play/Status.h"
