#pragma once

// Until the setup check is built: whether the tournament's setup is complete. It answers yes.
bool ValidTour(int mode);
