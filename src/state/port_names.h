// Port names: the built-in names of the first ports of the 18 named map regions, and the text
// that notices and briefings show for a port (its kind and its name or its coordinates).
#pragma once

#include <string>

#include "state/game_state.h"

namespace kestrane {

inline constexpr int kNamedRegionCount = 18;
inline constexpr int kNamedPortsPerRegion = 10;

// The name of port `port` in the current scenario's map region.
std::string NamedPortName(const GameState& state, int port);
// The name of port `port` in map region `region`; empty for an empty place, a region outside
// 1..18 or a port outside 1..10.
std::string NamedPortName(int region, int port);

// "Major Port " or "Port ", then the port's name in the current scenario's map region when the
// port is among the first TextureCellCount div 2 and has one, otherwise "<x>-<y>".
std::string PortDisplayName(const GameState& state, int port);
// The same for a given map region.
std::string PortDisplayName(const GameState& state, int region, int port);

}  // namespace kestrane
