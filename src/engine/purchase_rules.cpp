// Unit purchase rules: the grid's class rows, buying and removing with every refusal, and the
// creation of the bought units.
#include "engine/purchase_rules.h"

#include <algorithm>

#include "engine/port_capture.h"
#include "state/unit_creation.h"
#include "state/unit_families.h"

namespace kestrane {

namespace {

// The position fixes the row number used by the counts, the pictures and the creation order: entry
// 0 is row 1, so class 51 is row 13 and class 50 row 14. Moving an entry moves its row everywhere.
constexpr std::array<std::uint8_t, PurchaseRows> kRowClasses = {
    23,  26,  20,  30,                     // escorts
    40,  43,  46,  48,                     // destroyers
    10,  13,  16,  18,                     // submarines
    51,  50,  52,  54,  53,  56,  58,      // cruisers
    90,  93,  96,                          // auxiliaries
    60,  63,  66,  68,                     // battleships
    80,  81,  82,  83,  84,  86,  87, 88,  // aircraft
    71,  70,  72,  74,  73,  76,  78,      // carriers
    100, 103, 106, 107, 108, 109,          // port artillery and radars
};

// Player slots that the turn engine counts as units; slots 90..100 are kept for other records.
constexpr int kLastPurchaseSlot = 89;

bool PlacedLater(int c) {
    return IsPlaneClass(c) || IsBatteryClass(c);
}

// Units of the list that the player will place by hand.
int ListedPlacedLater(const PurchaseList& list) {
    int n = 0;
    for (int r = 1; r <= PurchaseRows; ++r)
        if (PlacedLater(PurchaseRowClass(r))) n += list.Counts[static_cast<std::size_t>(r)];
    return n;
}

// Slots above BrBROD are not looked at, so BrBROD must be the highest live slot, as
// CreatePurchasedUnits sets it.
int LivePlayerUnitsOfClass(const GameState& s, int c) {
    int n = 0;
    for (int slot = 1; slot <= s.BrBROD; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive != 0 && u.TIP == c) ++n;
    }
    return n;
}

// The warning a restriction gives for buying class c, 0 when it allows it.
std::uint8_t RestrictionWarning(int restriction, int c) {
    // NoPurchases refuses each class; the other restrictions refuse only their own family, with a
    // message code of their own.
    switch (restriction) {
        case NoPurchases:
            return 251;
        case NoSubmarines:
            return SubmarineClasses.Has(c) ? 252 : 0;
        case NoPlanes:
            return IsPlaneClass(c) ? 253 : 0;
        case NoPlanesNoCarriers:
            return AirStrikeClasses.Has(c) ? 254 : 0;
        default:
            return 0;
    }
}

bool PlayerOwnsPort(const GameState& s) {
    for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p)
        if (s.Ports[p].Owner == OwnerPlayer) return true;
    return false;
}

int Price(const GameState& s, int c) {
    return s.UnitClassTable[c].Price;
}

}  // namespace

int PurchaseRowClass(int row) {
    // Rows are 1-based and the table 0-based. A row outside the grid gives class 0.
    return row >= 1 && row <= PurchaseRows ? kRowClasses[static_cast<std::size_t>(row - 1)] : 0;
}

int ClassPurchaseRow(int classCode) {
    for (int r = 1; r <= PurchaseRows; ++r)
        if (PurchaseRowClass(r) == classCode) return r;
    return 0;
}

void PurchaseList::Clear() {
    Counts.fill(0);
    for (auto& row : Pictures) row.fill(NoPicture);
}

std::uint16_t PurchaseList::PictureAt(int row, int gridColumn) const {
    // Pictures are stored from FirstPictureColumn on. Any cell outside the stored area reads as
    // NoPicture, so a caller may ask for any row or column.
    const int i = gridColumn - FirstPictureColumn;
    if (row < 1 || row > PurchaseRows || i < 0 || i >= PurchasePictureColumns) return NoPicture;
    return Pictures[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
}

bool PurchaseList::Empty() const {
    for (int r = 1; r <= PurchaseRows; ++r)
        if (Counts[static_cast<std::size_t>(r)] > 0) return false;
    return true;
}

int PurchaseList::Value(const GameState& s) const {
    int sum = 0;
    for (int r = 1; r <= PurchaseRows; ++r)
        sum += Counts[static_cast<std::size_t>(r)] * Price(s, PurchaseRowClass(r));
    return sum;
}

// All refusals come before the first change, so a refused call leaves money, counts and pictures
// as they were. The order of the tests decides which message is given when several apply.
PurchaseResult ChangePurchase(const GameState& s, std::int32_t& playerMoney, PurchaseList& list, int c,
                              int mode) {
    const int r = ClassPurchaseRow(c);
    if (r == 0) return {PurchaseOutcome::NothingToRemove, 0};
    const bool buying = mode == BuyUnit;
    const int price = Price(s, c);
    auto& count = list.Counts[static_cast<std::size_t>(r)];
    auto& pictures = list.Pictures[static_cast<std::size_t>(r)];

    // Spending the last point is allowed: with 500 points a price of 500 passes and 501 is
    // refused.
    if (buying && playerMoney - price < 0) return {PurchaseOutcome::MessageDialog, 57};
    if (!buying && count == 0) return {PurchaseOutcome::NothingToRemove, 0};
    if (buying) {
        if (const std::uint8_t w = RestrictionWarning(s.CurrentScenario.Restriction, c); w != 0)
            return {PurchaseOutcome::MessageDialog, w};
        if (PlacedLater(c)) {
            if (!PlayerOwnsPort(s)) return {PurchaseOutcome::MessageDialog, 255};
            // A cheap first test; the count below is stricter, as it also leaves out reserved
            // take-off cells and sets the rest against the units already waiting or listed.
            if (!PortPlacementCells(s)) return {PurchaseOutcome::MessageDialog, 250};
            // Every unit that waits must find a cell, or the deployment would hold the turn.
            if (UnitsWaitingForPlacement(s) + ListedPlacedLater(list) + 1 > PlacementCellCount(s))
                return {PurchaseOutcome::MessageDialog, 250};
        }
        // Live units and listed ones count together: with 12 alive and 2 on the list, a fifteenth
        // unit of a two-cell class is refused.
        const int limit = IsTwoCellClass(c) ? 14 : 20;
        if (LivePlayerUnitsOfClass(s, c) + count >= limit) return {PurchaseOutcome::ClassLimit, 0};
    }

    // The count before the change. Buying draws at place k, removing clears place k - 1, which is
    // why the column offsets below differ.
    const int k = count;
    const int row = s.UnitClassTable[c].Picture;
    auto put = [&](int gridColumn, std::uint16_t picture) {
        const int i = gridColumn - FirstPictureColumn;
        // Pictures beyond the stored columns are dropped, while the count and the money still
        // change.
        if (i >= 0 && i < PurchasePictureColumns) pictures[static_cast<std::size_t>(i)] = picture;
    };
    if (buying) {
        playerMoney -= price;
        if (IsTwoCellClass(c)) {
            // The third two-cell unit has k = 2 and fills columns 12 and 13. With picture row 4
            // the values are 40, then 32.
            put(2 * k + 8, static_cast<std::uint16_t>((row + 1) * 8));
            put(2 * k + 9, static_cast<std::uint16_t>(row * 8));
        } else {
            // Radars share one picture row and differ by cell: the lowest radar class takes cell
            // 5, the next cell 6. Other single-cell classes use cell 0.
            const int cell = RadarClasses.Has(c) ? 5 + (c - RadarClasses.lo) : 0;
            put(k + 8, static_cast<std::uint16_t>(row * 8 + cell));
        }
        ++count;
    } else {
        playerMoney += price;
        if (IsTwoCellClass(c)) {
            // Undoes the last purchase: with k = 3 it clears columns 12 and 13, the ones filled
            // when k was 2.
            put(2 * k + 6, NoPicture);
            put(2 * k + 7, NoPicture);
        } else {
            put(k + 7, NoPicture);
        }
        --count;
    }
    return {PurchaseOutcome::Changed, 0};
}

// ChangePurchase has already taken the price of each listed unit, so nothing is charged here and a
// unit that cannot be made must be paid back.
CreatedPurchase CreatePurchasedUnits(Game& game, const PurchaseList& list) {
    GameState& s = game.state;
    CreatedPurchase result;
    bool bought = false;
    for (int r = 1; r <= PurchaseRows; ++r) {
        const int n = list.Counts[static_cast<std::size_t>(r)];
        if (n == 0) continue;
        bought = true;
        const int c = PurchaseRowClass(r);
        for (int i = 0; i < n; ++i) {
            // The search starts again at slot 1 for each unit, so gaps left by lost units are
            // filled first.
            int slot = 1;
            while (slot <= kLastPurchaseSlot && s.Units[PlayerUnitId(slot)].Alive != 0) ++slot;
            if (slot > kLastPurchaseSlot ||
                !CreateUnit(game, PlayerUnitId(slot), static_cast<std::uint8_t>(c), 0)) {
                // The points stay with the player: nothing was made for them.
                s.PlayerMoney += Price(s, c);
                result.Refunded += Price(s, c);
                // One failure does not end the purchase; the remaining units are still tried and
                // refunded one by one.
                continue;
            }
            ++result.Created;
        }
    }
    // Units of an earlier visit may still wait: the deployment is on whenever any does.
    s.AirDeploymentMode = DeploymentCanGoOn(s) ? 1 : 0;
    result.DeploymentStarted = s.AirDeploymentMode != 0;
    // With an empty list the unit totals stay as they are; only the deployment mode has been
    // refreshed.
    if (!bought) return result;
    // BrBROD is the highest live slot, not a number of units: live slots 1, 2 and 5 give 5, so
    // loops up to it reach each live unit. BrAVION is a true count of live planes.
    int highest = 0, planes = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitRecord& u = s.Units[PlayerUnitId(slot)];
        if (u.Alive == 0) continue;
        highest = slot;
        if (IsPlaneClass(u.TIP)) ++planes;
    }
    s.BrBROD = static_cast<std::uint8_t>(highest);
    s.BrAVION = static_cast<std::uint8_t>(planes);
    return result;
}

bool PlayerHasLiveUnit(const GameState& s) {
    for (int slot = 1; slot <= 50; ++slot)
        if (s.Units[PlayerUnitId(slot)].Alive != 0) return true;
    return false;
}

}  // namespace kestrane
