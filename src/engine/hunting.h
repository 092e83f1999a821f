// Hunting and port attacks: the computer's units sent after the player units its scans found
// (AGONIC), to the help of its hit units (support calls), and its groups sent against the
// player's major ports every few turns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/unit_movement.h"
#include "state/bounded.h"
#include "state/game.h"

namespace kestrane {

struct SupportCall {
    std::uint8_t x = 0, y = 0;  // column 0: empty
    std::uint8_t code = 0;      // the caller's HitCode
};
inline constexpr int kMaxSupportCalls = 10;
struct SupportCallList {
    std::uint8_t count = 0;
    BoundedArray<SupportCall, 1, kMaxSupportCalls> calls;
};

// The computer units one enemy phase may send to each support call and each chased target: those
// in reach when the call or target is first answered, in slot order. A computer unit moves only
// in its own move, after which it has acted (Done) for the rest of the phase; callers and
// targets stay where they are, and no unit's Speed or range changes within a phase. So a unit
// out of reach once stays out of reach, and each answer looks only at its few listed units,
// which gives the same unit as the scan over every slot.
class HuntLists {
  public:
    // When set, every answer is also worked out by the scan over every slot, and a difference
    // throws std::logic_error (tests play whole games with it).
    static inline bool crossCheck = false;

    explicit HuntLists(const SupportCallList& calls) : calls_(calls) {}
    const SupportCallList& Calls() const { return calls_; }

    // The units in reach of call k (1..count) or of the target standing at (x, y), units that
    // have acted dropped.
    std::vector<std::uint8_t>& ForCall(const GameState& state, int k);
    std::vector<std::uint8_t>& ForTarget(const GameState& state, UnitId target, int x, int y);

  private:
    struct TargetList {
        UnitId target;
        int x, y;
        std::vector<std::uint8_t> slots;
    };
    const SupportCallList& calls_;
    std::vector<std::uint8_t> callSlots_[kMaxSupportCalls + 1];
    bool callBuilt_[kMaxSupportCalls + 1] = {};
    std::vector<TargetList> targets_;
};

// How many of the five firing-ring bands around a target a unit of the class may use.
int FiringBandCount(int classCode);

// One call per live, hit, non-aircraft computer unit in id order; the eleventh and later are dropped.
void CollectSupportCalls(const GameState& state, SupportCallList& list);
// Sends every computer unit that can reach (x, y) there; after a torpedo hit only sonar classes.
void AnswerSupportCall(Game& game, int x, int y, int code);
// Sends the computer units that can reach the target: aircraft, then ships, then the rest.
void ChaseTarget(Game& game, UnitId target);
// The same answers from the phase's lists: AnswerSupportCall for call k of the lists' calls.
void AnswerSupportCall(Game& game, HuntLists& lists, int k);
void ChaseTarget(Game& game, UnitId target, HuntLists& lists);
// The rounded distance to (x, y) when it is within the unit's reach, else 0.
int InReach(const GameState& state, UnitId unit, int x, int y);
// The first free ring cell around (x, y) that the unit may fire from; (0, 0) for none.
MapCell FindFiringCell(const GameState& state, UnitId unit, int x, int y);

// Every PortAttackInterval turns: a linked group is sent against a major port the player holds.
void PortAttackPlanner(Game& game);
// The nearest group (below distance 24) of a portless zone linked to z; 0 for none.
int NearestGroupForZone(const GameState& state, int zone);
// The first group of the port's zone heads for the port (state 12), except members on hold.
void SendZoneGroupToPort(GameState& state, int port);

}  // namespace kestrane
