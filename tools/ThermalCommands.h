#pragma once

// aerlo-smc's views of the temperature keys and of the Overall estimate.

namespace aerlo {

class SMC;

// The discovered temperature keys by source, label and region, with their readings now.
int listSensors(SMC& smc);
// The Overall estimate once a second for a few seconds, or one line when `once`.
int showOverall(SMC& smc, bool once);

} // namespace aerlo
