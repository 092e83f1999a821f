// Unit purchase rules (U05_KUPI): the purchasable classes in grid order, the list of what is
// bought in one visit of the purchase screen with the pictures the grid shows, every rule of a
// purchase and its refusal, and the creation of the bought units at FINISH. Points are taken
// when a unit is bought and given back when it is removed, so PlayerMoney plus the price of
// the list stays constant until FINISH.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/game.h"

namespace kestrane {

inline constexpr int PurchaseRows = 47;
inline constexpr int PurchasePictureColumns = 28;  // grid columns 8..35
inline constexpr int FirstPictureColumn = 8;
inline constexpr std::uint16_t NoPicture = 200;

// Row 1..47 to its class code; 0 for any other row.
int PurchaseRowClass(int row);
// The inverse for the 47 purchasable classes; 0 for any other class.
int ClassPurchaseRow(int classCode);

struct PurchaseList {
    std::array<std::uint8_t, PurchaseRows + 1> Counts{};  // [row]
    // [row][grid column - 8]: an index into the player's unit pictures, or NoPicture.
    std::array<std::array<std::uint16_t, PurchasePictureColumns>, PurchaseRows + 1> Pictures{};

    PurchaseList() { Clear(); }
    void Clear();
    std::uint16_t PictureAt(int row, int gridColumn) const;
    bool Empty() const;
    // Sum of the prices of the listed units.
    int Value(const GameState& state) const;
};

enum class PurchaseOutcome {
    Changed,  // bought or removed
    NothingToRemove,
    MessageDialog,  // refused; the message dialog shows MessageCode
    ClassLimit,     // refused; a plain box shows ClassLimitText
};
inline constexpr const char* ClassLimitText = "YOU CAN`T HAVE MORE UNITS OF THIS TYPE.";
inline constexpr const char* NothingBoughtText = "YOU MUST BUY SOMETHING.";

struct PurchaseResult {
    PurchaseOutcome Outcome = PurchaseOutcome::Changed;
    std::uint8_t MessageCode = 0;  // for MessageDialog
};

inline constexpr int BuyUnit = 1, RemoveUnit = 0;

// Buys (mode 1) or removes (mode 0) one unit of a purchasable class: points, restrictions,
// own ports and free land for aircraft, batteries and radars, class limits.
PurchaseResult ChangePurchase(const GameState& state, std::int32_t& playerMoney, PurchaseList& list,
                              int classCode, int mode);

struct CreatedPurchase {
    bool DeploymentStarted = false;  // aircraft, batteries or radars wait for placement
    int Created = 0;
    int Refunded = 0;  // points given back for units that found no slot or no room
};

// FINISH: creates every listed unit in the first free player slot that the turn engine counts.
CreatedPurchase CreatePurchasedUnits(Game& game, const PurchaseList& list);

// True when one of the player slots 1..50 holds a live unit.
bool PlayerHasLiveUnit(const GameState& state);

}  // namespace kestrane
