#include "calcutta/CalcuttaPrizes.h"

double GetCalcutta() {
    return 0;
}
