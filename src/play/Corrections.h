#pragma once

// Until corrections are built: editing a closed tournament's match result. Nothing opens yet.
void UpdateScore();
