// Technology centre rules (U12_tech): the table of the technologies on offer, the list of one
// kind with each entry's state for the player, the refusals of a purchase and the purchase,
// whose bonus reaches every player unit of the category at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game.h"

namespace kestrane {

struct TechRow {
    std::uint8_t Category = 0, Kind = 0, Mark = 0, Value = 0;
    std::uint16_t Price = 0;
};

enum TechState : std::uint8_t { TechAvailable = 0, TechAchieved = 1, TechPreviousNeeded = 2 };

struct TechEntry {
    std::uint8_t Category = 0, Kind = 0;
    std::string CategoryName, Name;
    std::uint8_t Mark = 0, Value = 0;
    std::uint16_t Price = 0;
    std::uint8_t State = TechAvailable;
};

// The 73 technologies in table order.
std::vector<TechRow> InitTechTable();
// The technologies of one kind (1 armour .. 4 radar), in table order, with the player's state.
std::vector<TechEntry> BuildTechList(const GameState& state, const std::vector<TechRow>& table, int kind);

// "Tranporter", "Submarine", ...; empty for a category without a name.
std::string TechCategoryName(int category);
// The class codes of a category in the order the screens show them.
std::vector<int> CategoryClasses(int category);
// "Increases default unit`s armor for 2 points."
std::string TechDescription(const TechEntry& entry);

struct TechRefusal {
    bool Allowed = true;
    std::string Text;              // a plain message box, when not empty
    std::uint8_t MessageCode = 0;  // the message dialog, when not 0
};

// Whether list entry n (from 1) can be bought now, and why not.
TechRefusal CanBuyTech(const GameState& state, const std::vector<TechEntry>& list, int n);
// Takes the price, stores the level and applies it to every live player unit of the category.
void BuyTech(GameState& state, const TechEntry& entry);

}  // namespace kestrane
