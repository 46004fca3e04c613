// The play tests drive the game through the driver's own session and probe; their sources are
// built into this program here, as the driver's library is not linked into it.
#include "tools/driver/DriverSession.cpp"
#include "tools/driver/TallyplunkProbe.cpp"
