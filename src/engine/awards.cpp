// Production points and mission score by event, and the repair test.
#include "engine/awards.h"

#include <algorithm>
#include <string>

#include "state/rounding.h"
#include "state/screen_services.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

// AwardPoints turns an event code into changes of money and score, then rewrites both labels.
// Event amounts come from fixed constants or from a share of the class price, and the end of a
// mission adds the result bonus, the turns left and the difficulty adjustment in that order. Score
// changes go through AddScore, which keeps them inside the 16-bit field. Separately, RepairKindAt
// looks for a touching auxiliary and then for a port of the player, and UpdateRepairButton
// combines its answer with the unit's own state.
constexpr int kMajorPortMoney = 30;
constexpr int kPortMoney = 15;
constexpr int kPortScore = 8;
constexpr int kEscortMoney = 20;
constexpr int kCadetPenalty = 50;
constexpr int kAdmiralBonus = 50;
constexpr int kLongMissionThreshold = 47;

// Score bonus by GameResult 0..3.
constexpr int kResultBonus[4] = {0, 100, 300, 500};

// Price in hundredths; the exact half goes to even. Integer hundredths keep 10.5 a true half.
long PricePart(int price, int hundredths) {
    // A price of 75 at 14 hundredths is 1050 / 100 = 10.5 and rounds to 10, while 25 gives 3.5 and
    // rounds to 4.
    return RoundHalfEven(price * hundredths / 100.0);
}

int ClassPrice(const GameState& s, int classCode) {
    // A code outside the class table is priced at 0, so the event still runs but is worth nothing.
    return s.UnitClassTable.InRange(classCode) ? s.UnitClassTable[classCode].Price : 0;
}

int TurnsLeft(const GameState& s) {
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    const int result = s.GameResult;
    if (result < ResultMinorVictory || result > ResultMajorVictory) return 0;
    int limit = 0;
    switch (o.Kind) {
        case ConquerMajorPorts:
        case EliminateClass:
        case DestroyAll: {
            // Indexed by the result, so 3 reads Threshold1 and 1 reads Threshold3. With Threshold1
            // at 20 and GVREME at 15, result 3 leaves 5 turns.
            const int thresholds[4] = {0, o.Threshold3, o.Threshold2, o.Threshold1};
            limit = thresholds[result];
            break;
        }
        case DefendMajorPorts:
        case EscortToPort:
            limit = o.TurnLimit;
            break;
        default:
            return 0;
    }
    // The grading never gives a result past its threshold; a negative count would wrap the score.
    return std::max(0, limit - static_cast<int>(s.GVREME));
}

void AddScore(GameState& s, long points) {
    // The sum is clamped as a long before it is narrowed, so a deduction stops at 0 and a large
    // bonus at 65535 instead of wrapping.
    s.MissionScore = static_cast<std::uint16_t>(std::clamp<long>(s.MissionScore + points, 0, 65535));
}

void EndOfMissionScore(GameState& s) {
    if (s.GameResult <= ResultMajorVictory) AddScore(s, kResultBonus[s.GameResult]);
    // Five turns left add 125 points normally, but only 5 when Threshold1 is 47 or more.
    // Threshold1 decides this even for objectives whose turns are counted from TurnLimit.
    const int perTurn = s.MissionObjectives[1].Threshold1 >= kLongMissionThreshold ? 1 : 25;
    AddScore(s, static_cast<long>(TurnsLeft(s)) * perTurn);
    // Tested after the bonuses are in: a score of 50 drops to 0, while 49 is left as it is.
    if (s.Difficulty == Cadet && s.MissionScore >= kCadetPenalty) AddScore(s, -kCadetPenalty);
    if (s.Difficulty == Admiral) AddScore(s, kAdmiralBonus);
}

// The eight surrounding cells count but the cell itself does not, so an auxiliary's front cell
// does not touch itself in the loop of RepairKindAt. NearCell also accepts the same cell.
bool Touches(int ax, int ay, int bx, int by) {
    const int dx = ax - bx, dy = ay - by;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx != 0 || dy != 0);
}

bool NearCell(int ax, int ay, int bx, int by) {
    const int dx = ax - bx, dy = ay - by;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

int AuxiliaryRepair(int classCode) {
    switch (classCode) {
        case 90:
        case 93:
            return 2;
        case 96:
            return 3;
        default:
            return 0;
    }
}

bool OnPlayerPort(const GameState& s, int x, int y) {
    const int count = std::min(s.PortCount(), MaxPorts);
    for (int p = 1; p <= count; ++p) {
        const PortRecord& port = s.Ports[p];
        if (port.x == x && port.y == y && port.Owner == OwnerPlayer) return true;
    }
    return false;
}

}  // namespace

void AwardPoints(Game& game, int eventCode, int classCode) {
    GameState& s = game.state;
    const int price = ClassPrice(s, classCode);
    switch (eventCode) {
        case AwardMajorPortCaptured:
            s.PlayerMoney += kMajorPortMoney;
            break;
        case AwardPortCaptured:
            s.PlayerMoney += kPortMoney;
            AddScore(s, kPortScore);
            break;
        case AwardEnemyDestroyed:
            // A destroyed class priced 75 brings 10 money and, from 7.5, 8 points. Under a
            // DestroyAll objective the money is paid but no points are added.
            s.PlayerMoney += static_cast<std::int32_t>(PricePart(price, 14));
            if (s.MissionObjectives[1].Kind != DestroyAll) AddScore(s, PricePart(price, 10));
            break;
        case AwardUnitLost:
            // Nothing stops the money at zero, so a loss can take it below.
            s.PlayerMoney -= static_cast<std::int32_t>(PricePart(price, 14));
            break;
        case AwardEscortArrived:
            s.PlayerMoney += kEscortMoney;
            break;
        case AwardMissionEnd:
            EndOfMissionScore(s);
            break;
        default:
            break;
    }
    game.Screen().SetMoneyLabel("PP:" + std::to_string(s.PlayerMoney));
    game.Screen().SetScoreLabel("BOD:" + std::to_string(s.MissionScore));
}

int RepairKindAt(const GameState& s, UnitId unit) {
    const UnitRecord& u = s.Units[unit];
    if (u.X == 0 || u.Y == 0) return 0;
    // A one-cell unit stands in as its own rear, so RearHalfOf is asked only for two-cell classes.
    // A rear half with no position is left out of the tests below.
    const UnitRecord& rear = s.Units[TwoCellClasses.Has(u.TIP) ? RearHalfOf(unit) : unit];
    const bool twoCell = TwoCellClasses.Has(u.TIP) && rear.X != 0 && rear.Y != 0;
    const int slots = std::min<int>(s.BrBROD, SideSlotCount);
    for (int slot = 1; slot <= slots; ++slot) {
        const UnitRecord& aux = s.Units[PlayerUnitId(slot)];
        if (aux.Alive == 0 || !AuxiliaryClasses.Has(aux.TIP) || aux.X == 0 || aux.Y == 0) continue;
        // The first touching auxiliary in slot order decides the amount, and ports are considered
        // only when none touches.
        if (Touches(aux.X, aux.Y, u.X, u.Y) || (twoCell && NearCell(aux.X, aux.Y, rear.X, rear.Y)))
            return AuxiliaryRepair(aux.TIP);
    }
    if (OnPlayerPort(s, u.X, u.Y) || (twoCell && OnPlayerPort(s, rear.X, rear.Y))) return 2;
    return 0;
}

void UpdateRepairButton(Game& game, UnitId unit) {
    // Disabling first means that each path out of here leaves the button off unless all the
    // conditions hold.
    game.Screen().SetRepairEnabled(false);
    const GameState& s = game.state;
    if (!IsUnitId(unit)) return;
    const UnitRecord& u = s.Units[unit];
    if (u.Done == 0 && !AircraftClasses.Has(u.TIP) && u.oklop < s.ClassOf(u).Armor &&
        RepairKindAt(s, unit) > 0)
        game.Screen().SetRepairEnabled(true);
}

}  // namespace kestrane
