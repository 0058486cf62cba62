#pragma once

#include "Platform/LinkFrame.h"

namespace aerlo {

// The thirteen methods as the link checks each call before it reaches the daemon: the selector and the wire
// kind of every argument, taken from the one method table both ends share.
link::Schema helperSchema();

} // namespace aerlo
