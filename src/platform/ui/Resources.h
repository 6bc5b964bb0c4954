#pragma once

// The pictures, sounds and icons are compiled into the window library, a static library:
// registered once, before the first is read.
void loadResources();
