#pragma once

// Until the Calcutta settlement is built: the Calcutta total of the tournament, 0.
double GetCalcutta();
