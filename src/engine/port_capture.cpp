// Port capture placeholder: filled by the port-capture and escort module.
#include "engine/port_capture.h"

namespace kestrane {

void CheckCapture(Game&, UnitId, int) {}
void HoldPortAtStart(Game&, UnitId) {}
bool EscortArrived(Game&, UnitId) { return false; }
void RemoveArrivedUnit(Game&, UnitId) {}

}  // namespace kestrane
