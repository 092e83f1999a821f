// Radar scans: detection, the player's coverage marks in the tile codes and the contact
// handling that follows a scan (the player's fire-target wait, the computer's attacks).
// The contact lists and last-seen markers live in contacts.h.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

inline constexpr int RadarClearMode = 0;
inline constexpr int RadarScanMode = 1;

// The stencil of a unit's range class; a class raised past the widest stencil by a radar
// bonus uses the widest one.
const RangeStencil& RangeStencilOf(const GameState& state, int rangeClass);

// The detection filters: whether a scanner of one class can see a target of another.
bool CanDetect(const GameState& state, int scannerClass, int targetClass);

// mode 1 scans (and handles the contacts), mode 0 clears the player's coverage.
void RadarScan(Game& game, UnitId unit, int mode);

// Appends the target (folded to its front half) to AODSTREL when the scanner detects it.
// A full list takes no more contacts.
void AddContact(GameState& state, UnitId scanner, UnitId target, bool computerScanner);

// Rewrite one cell's coverage; cellWord is the cell's MapGrid word.
void MarkRadarCell(Game& game, int x, int y, std::uint16_t cellWord, UnitId scanner);
void ClearRadarCell(Game& game, int x, int y, std::uint16_t cellWord);

// After a scan with at least one contact.
void ResolveContacts(Game& game, UnitId scanner);

// Makes a computer contact visible and logs it.
void ReportNewContact(Game& game, UnitId contact);

}  // namespace kestrane
