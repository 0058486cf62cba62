#pragma once

namespace aerlo {

// Drawing never depends on writing a cache: the toolkit's and the graphics driver's shader caches and the
// compiled-QML cache are turned off (the QML is compiled into the program anyway). A cache mapped from a full
// disk ends the process with SIGBUS on the first frame, and a read-only one is of no use. Called before the
// application object exists.
void renderWithoutDiskCaches();

} // namespace aerlo
