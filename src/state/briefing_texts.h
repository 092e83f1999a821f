// The small names of the briefing: what an objective's victory thresholds count and the
// difficulty levels. The objective sentences and restriction lines are in objective_text.h and
// restriction_texts.h.
#pragma once

#include <cstdint>
#include <string>

namespace kestrane {

// " TURNS", " FRIENDLY PORTS", " ESCORTED SHIPS" or nothing: what the victory thresholds of an
// objective of that kind count.
std::string ThresholdUnit(std::uint8_t kind);

// "CADET", "CAPTAIN", "ADMIRAL"; empty for any other value.
std::string DifficultyName(std::uint8_t difficulty);

}  // namespace kestrane
