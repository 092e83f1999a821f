// The passive and the greedy test players and the whole games they play (see soak_players.h).
#include "support/soak_players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/attacks.h"
#include "engine/briefing_setup.h"
#include "engine/purchase_rules.h"
#include "engine/radar.h"
#include "engine/turn_sequence.h"
#include "engine/zone_lanes.h"
#include "state/tile_codes.h"
#include "state/unit_families.h"
#include "support/game_harness.h"
#include "support/scenario_setup.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Plays one whole mission against a fake screen and records how it went. PlaySoakGame prepares the
// state, loads the briefing, lets the greedy style spend its points, then has a SoakPlayer play
// phase after phase while a closure checks the state after every order. SoakPlayer gives orders
// through a ScriptedPlayer but answers the fire-target wait itself. The greedy style picks a goal
// per unit, turns it into a field of sea distances and moves to the cheapest cell on offer; its
// search places live in parallel vectors that must grow together. Exceptions that reach
// PlaySoakGame during play become entries in the result's problems.
constexpr int kMaxOrdersPerPhase = 10000;
// Stands both for a cell no sea path reaches and for the starting value of every minimum search,
// so any real distance or score is below it.
constexpr int kUnreached = std::numeric_limits<int>::max();
// Counted in turns: a place searched on turn 5 is skipped through turn 12 and open again on turn
// 13.
constexpr int kSearchAgainAfter = 8;

// Map cells count from 1, so x 0 means "no goal". The ordering exists because goals are keys of
// the distance cache.
struct Goal {
    int x = 0, y = 0;
    bool operator<(const Goal& o) const { return x != o.x ? x < o.x : y < o.y; }
};

bool OnMap(const GameState& s, int x, int y) {
    return x >= 1 && x <= s.MapWidth && y >= 1 && y <= s.MapHeight;
}

bool LiveOnMap(const UnitRecord& u) {
    return u.Alive != 0 && u.X != 0 && u.Y != 0;
}

// Squared distance, so limits compared with it are squares too: 100 means ten cells, 16 means
// four.
int Dist2(int ax, int ay, int bx, int by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// Sea steps from every cell to a goal (eight neighbours, units ignored), for moving around land.
class SeaDistances {
  public:
    // Breadth-first flood from the goal. Each step costs one, so the first value written to a cell
    // is its shortest and is never revised. A goal off the map leaves every cell unreached.
    SeaDistances(const GameState& s, Goal goal)
        : s_(s), d_(static_cast<std::size_t>(s.MapWidth * s.MapHeight), kUnreached) {
        std::deque<Goal> open;
        auto at = [&](int x, int y) -> int& {
            return d_[static_cast<std::size_t>((x - 1) + (y - 1) * s_.MapWidth)];
        };
        if (!OnMap(s, goal.x, goal.y)) return;
        // The goal gets its 0 without a land test, so a goal on a land cell still spreads
        // distances into the sea around it.
        at(goal.x, goal.y) = 0;
        open.push_back(goal);
        while (!open.empty()) {
            const Goal c = open.front();
            open.pop_front();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = c.x + dx, y = c.y + dy;
                    if ((dx == 0 && dy == 0) || !OnMap(s, x, y) || at(x, y) != kUnreached) continue;
                    // Land is neither numbered nor queued, which is what makes the paths bend
                    // round it.
                    if (DecodeTerrainCell(s, x, y).IsLand != 0) continue;
                    at(x, y) = at(c.x, c.y) + 1;
                    open.push_back({x, y});
                }
        }
    }
    int At(int x, int y) const {
        return OnMap(s_, x, y) ? d_[static_cast<std::size_t>((x - 1) + (y - 1) * s_.MapWidth)] : kUnreached;
    }

  private:
    const GameState& s_;
    std::vector<int> d_;
};

// What a greedy player buys first: the dearest ship it may have, or for a hunt of submarines
// or planes the dearest that can find them.
std::vector<int> ShipsWorthBuying(const GameState& s) {
    const MissionObjectiveRecord& o = s.MissionObjectives[1];
    std::vector<int> classes;
    for (int r = 1; r <= PurchaseRows; ++r) {
        const int c = PurchaseRowClass(r);
        if (c < 10 || c > 79) continue;  // ships only: planes and batteries wait for placement
        // In a submarine hunt a class without sonar is left out altogether; the next test does the
        // same for aircraft and anti-air classes.
        if (o.Kind == EliminateClass && SubmarineClasses.Has(o.Class) &&
            !s.SonarClasses.test(static_cast<std::size_t>(c)))
            continue;
        if (o.Kind == EliminateClass && AircraftClasses.Has(o.Class) &&
            !s.AntiAirClasses.test(static_cast<std::size_t>(c)))
            continue;
        classes.push_back(c);
    }
    // The stable sort keeps classes of equal price in purchase-row order, so a run repeats
    // exactly.
    std::stable_sort(classes.begin(), classes.end(),
                     [&s](int a, int b) { return s.UnitClassTable[a].Price > s.UnitClassTable[b].Price; });
    return classes;
}

void BuyWithAllPoints(Game& game) {
    GameState& s = game.state;
    PurchaseList list;
    // A working copy: the state's own balance changes only once something has been bought.
    std::int32_t money = s.PlayerMoney;
    // In turn the dearest ship, the dearest that finds submarines and the dearest that finds
    // planes, so that the fleet can see whatever it meets.
    const std::vector<int> all = ShipsWorthBuying(s);
    std::array<std::vector<int>, 3> lists{all, {}, {}};
    for (int c : all) {
        if (s.SonarClasses.test(static_cast<std::size_t>(c))) lists[1].push_back(c);
        if (s.AntiAirClasses.test(static_cast<std::size_t>(c))) lists[2].push_back(c);
    }
    // The three lists take turns, and a purchase sets idle back to 0. The loop therefore ends only
    // after each list has failed once in a row: after a buy from list 1, lists 2, 0 and 1 must all
    // find nothing.
    for (int idle = 0, turn = 0; idle < 3; turn = (turn + 1) % 3) {
        bool bought = false;
        for (int c : lists[static_cast<std::size_t>(turn)])
            if (ChangePurchase(s, money, list, c, BuyUnit).Outcome == PurchaseOutcome::Changed) {
                bought = true;
                break;
            }
        idle = bought ? 0 : idle + 1;
    }
    if (list.Empty()) return;
    s.PlayerMoney = money;
    CreatePurchasedUnits(game, list);
}

// One test player for the length of a game. It keeps the search memory between phases, while
// cached distances and claims last for one phase only.
class SoakPlayer {
  public:
    SoakPlayer(Game& game, FakeScreen& screen, SoakStyle style, std::uint32_t seed)
        : game_(game), screen_(screen), style_(style), orders_(game, screen, seed) {
        // Must come after orders_ is built, because the ScriptedPlayer constructor installs its
        // own answer on the same hook. The lambda holds this, so the player must stay at its
        // address while the screen can call it.
        screen_.onProcessMessages = [this] { AnswerFireTarget(); };
    }

    void PlayPhase(const std::function<void()>& afterEach) {
        GameState& s = game_.state;
        // The phase is over when the turn counter differs from this value, whichever order caused
        // it.
        const auto turn = s.GVREME;
        distances_.clear();
        if (style_ == SoakStyle::Greedy) {
            // The order matters. Planning creates the vectors, marking runs before new sightings
            // are added so that these stay open this phase, and claimed_ is sized last to match
            // the final number of places.
            if (waypoints_.empty()) PlanSearch();
            MarkSearched();
            NoteSightings();
            claimed_.assign(waypoints_.size(), false);
        }
        for (int orders = 0; s.GVREME == turn && s.GameOver == 0; ++orders) {
            // Guards against orders that never use up a unit; the throw turns an endless phase
            // into a reported problem.
            if (orders > kMaxOrdersPerPhase) throw std::logic_error("player phase never ended");
            const UnitId id = s.GMARKobj;
            // With no selected unit, or one that is dead or done, an order would be wasted, so the
            // click on water asks for the next unit instead.
            if (id == 0 || s.Units[id].Alive == 0 || s.Units[id].Done != 0)
                orders_.LeftClickWater();
            else if (style_ == SoakStyle::Passive)
                orders_.Stand();
            else
                ActGreedily(id);
            if (afterEach) afterEach();
        }
    }

  private:
    // The contact to fire at: an objective's target first, then the one nearest to sinking.
    void AnswerFireTarget() {
        GameState& s = game_.state;
        // The screen calls this hook outside the fire-target wait too; only mode 2 needs an
        // answer.
        if (s.GameMode != 2) return;
        const UnitId attacker = s.GMARKobj;
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        UnitId best = 0;
        int bestScore = kUnreached;
        // Element 0 holds the number of contacts, which follow from index 1.
        for (int i = 1; i <= s.AODSTREL[0]; ++i) {
            UnitId t = s.AODSTREL[i];
            if (!IsUnitId(t) || s.Units[t].Alive == 0) continue;
            // A two-cell ship is fired at through whichever half is in range.
            if (!CanAttack(s, attacker, t) && TwoCellClasses.Has(s.Units[t].TIP)) t = RearHalfOf(t);
            if (!CanAttack(s, attacker, t)) continue;
            // The passive player takes the first contact it may; the greedy one chooses.
            if (style_ == SoakStyle::Passive) {
                best = t;
                break;
            }
            // Scored on the contact's own entry, since t may have become the rear half. Lower is
            // better: a target of the objective's class with oklop 60 scores -940 and beats any
            // other contact with 5. Equal scores keep the earlier contact.
            const int score = s.Units[s.AODSTREL[i]].oklop -
                              (o.Kind == EliminateClass && s.Units[s.AODSTREL[i]].TIP == o.Class ? 1000 : 0);
            if (score < bestScore) bestScore = score, best = t;
        }
        // The wait is left only by firing, so having no target here is an error and not a case to
        // skip.
        if (best == 0)
            throw std::logic_error("fire-target wait with no contact in range of unit " +
                                   std::to_string(attacker));
        // The shot is resolved while the mode is still 2; after it, mode 1 ends the wait and the
        // HQ button is enabled again.
        AttackUnit(game_, attacker, best);
        s.GameMode = 1;
        screen_.SetHqEnabled(true);
    }

    // Units with the same goal share one field. References into a std::map survive later
    // insertions, so the result stays valid until the next phase clears the cache.
    const SeaDistances& DistancesTo(Goal g) {
        auto it = distances_.find(g);
        if (it == distances_.end()) it = distances_.emplace(g, SeaDistances(game_.state, g)).first;
        return it->second;
    }

    std::vector<Goal> OwnMajorPorts() const {
        const GameState& s = game_.state;
        std::vector<Goal> out;
        for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p)
            if (s.Ports[p].Owner == OwnerPlayer && s.Ports[p].PortClass == 1)
                out.push_back({s.Ports[p].x, s.Ports[p].y});
        return out;
    }

    std::vector<Goal> EnemyPorts(bool majorOnly) const {
        const GameState& s = game_.state;
        std::vector<Goal> out;
        for (int p = 1; p <= std::min(s.PortCount(), MaxPorts); ++p)
            if (s.Ports[p].Owner == OwnerComputer && (!majorOnly || s.Ports[p].PortClass == 1))
                out.push_back({s.Ports[p].x, s.Ports[p].y});
        return out;
    }

    std::vector<Goal> KnownEnemies(UnitId id) const {
        const GameState& s = game_.state;
        const int cls = s.Units[id].TIP;
        std::vector<Goal> out;
        for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
            const UnitRecord& e = s.Units[ComputerUnitId(slot)];
            // Only sighted enemies that this unit's class can detect count, so a ship is not sent
            // after something it could not find on arrival.
            if (!LiveOnMap(e) || e.VID == 0 || !CanDetect(s, cls, e.TIP)) continue;
            out.push_back({e.X, e.Y});
        }
        return out;
    }

    static Goal Nearest(const std::vector<Goal>& goals, const UnitRecord& u) {
        // Stays at x 0 when the list is empty, which callers read as "nothing there".
        Goal best;
        int bestD = kUnreached;
        for (const Goal& g : goals)
            if (const int d = Dist2(g.x, g.y, u.X, u.Y); d < bestD) bestD = d, best = g;
        return best;
    }

    // Where the unit should head: what the objective names, a known enemy, or, while nothing
    // is known, the next place not yet searched (the enemy's ports first, then the open sea).
    Goal GoalFor(UnitId id) {
        const GameState& s = game_.state;
        const UnitRecord& u = s.Units[id];
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        // The range test on Port guards the index into Ports; an escort objective with a port
        // outside it is treated as no escort at all.
        const bool escortTarget = o.Kind == EscortToPort && o.Port >= 1 && o.Port <= s.PortCount();
        if (escortTarget && u.TIP == o.Class) return {s.Ports[o.Port].x, s.Ports[o.Port].y};
        const Goal enemy = Nearest(KnownEnemies(id), u);
        const bool enemyNear = enemy.x != 0 && Dist2(enemy.x, enemy.y, u.X, u.Y) <= 100;
        if (o.Kind == ConquerMajorPorts && (GunShipClasses.Has(u.TIP) || CarrierClasses.Has(u.TIP))) {
            const Goal port = Nearest(EnemyPorts(true), u);
            // A capturing ship turns aside only for an enemy within four cells: at offset (4, 0)
            // the value is 16 and the enemy comes first, at (4, 1) it is 17 and the port does.
            if (port.x != 0 && (enemy.x == 0 || Dist2(enemy.x, enemy.y, u.X, u.Y) > 16)) return port;
        }
        if (escortTarget && !enemyNear) {
            // The escorts keep with the nearest of the ships they bring in.
            Goal ward;
            int bestD = kUnreached;
            for (int slot = 1; slot <= s.BrBROD; ++slot) {
                const UnitRecord& w = s.Units[PlayerUnitId(slot)];
                if (!LiveOnMap(w) || w.TIP != o.Class) continue;
                if (const int d = Dist2(w.X, w.Y, u.X, u.Y); d < bestD) bestD = d, ward = {w.X, w.Y};
            }
            // With no ward left on the map the escorts go to the destination port.
            return ward.x != 0 ? ward : Goal{s.Ports[o.Port].x, s.Ports[o.Port].y};
        }
        if (enemy.x != 0) return enemy;
        if (o.Kind == DefendMajorPorts) return Nearest(OwnMajorPorts(), u);
        // The search spreads out: each unit takes a place that no other unit heads for.
        std::size_t next = waypoints_.size();
        // The first pass leaves out places already claimed this phase; the second allows sharing,
        // and runs only when the first found nothing.
        for (int pass = 0; pass < 2 && next == waypoints_.size(); ++pass) {
            int bestD = kUnreached;
            for (std::size_t k = 0; k < waypoints_.size(); ++k) {
                if (Searched(k) || (pass == 0 && claimed_[k])) continue;
                // Open sea carries a handicap of 400, or twenty cells squared. An urgent place 15
                // cells off (225) beats any open sea, while one 21 cells off (441) loses to sea 6
                // cells away (36 + 400 = 436).
                const int d = Dist2(waypoints_[k].x, waypoints_[k].y, u.X, u.Y) + (urgent_[k] ? 0 : 400);
                if (d < bestD) bestD = d, next = k;
            }
        }
        // Everything was searched lately, so the unit crosses to the mirrored cell: on a map 96
        // wide, from x 10 to x 87.
        if (next == waypoints_.size()) return {s.MapWidth - u.X + 1, s.MapHeight - u.Y + 1};
        claimed_[next] = true;
        return waypoints_[next];
    }

    // The places to search: the computer's ports, then open sea every few cells.
    void PlanSearch() {
        const GameState& s = game_.state;
        // The ports must stay at the front, because MarkSearched tells them from other places by
        // comparing the index with enemyPorts_.
        waypoints_ = EnemyPorts(false);
        enemyPorts_ = waypoints_.size();
        for (int y = 4; y <= s.MapHeight; y += 7)
            for (int x = 4; x <= s.MapWidth; x += 7)
                if (DecodeTerrainCell(s, x, y).IsLand == 0) waypoints_.push_back({x, y});
        // Starting at -8 makes every place open from turn 0, as 0 - (-8) is not below 8.
        searched_.assign(waypoints_.size(), -kSearchAgainAfter);
        urgent_.assign(waypoints_.size(), false);
        std::fill(urgent_.begin(), urgent_.begin() + static_cast<std::ptrdiff_t>(enemyPorts_), true);
    }

    // Where an enemy has been seen is worth a look again once it is out of sight: that is
    // the way it came, and the way back to where it started.
    void NoteSightings() {
        const GameState& s = game_.state;
        // The cap of 400 places bounds the list over a long game; further sightings are then
        // ignored.
        for (int slot = 1; slot <= s.ComputerUnitCount && waypoints_.size() < 400; ++slot) {
            const UnitRecord& e = s.Units[ComputerUnitId(slot)];
            if (!LiveOnMap(e) || e.VID == 0) continue;
            bool near = false;
            // Only urgent places within two cells suppress a new one. A nearby open-sea place does
            // not, since it carries the handicap in GoalFor.
            for (std::size_t k = 0; k < waypoints_.size() && !near; ++k)
                near = urgent_[k] && std::abs(waypoints_[k].x - e.X) <= 2 &&
                       std::abs(waypoints_[k].y - e.Y) <= 2;
            if (near) continue;
            waypoints_.push_back({e.X, e.Y});
            searched_.push_back(-kSearchAgainAfter);
            urgent_.push_back(true);
        }
    }

    void MarkSearched() {
        const GameState& s = game_.state;
        for (std::size_t k = 0; k < waypoints_.size(); ++k)
            for (int slot = 1; slot <= s.BrBROD; ++slot) {
                const UnitRecord& u = s.Units[PlayerUnitId(slot)];
                // A port is searched from beside it, where its batteries and planes show.
                const int reach = k < enemyPorts_ ? 1 : 2;
                // In a hunt, only a unit that can find the quarry has searched a place.
                const MissionObjectiveRecord& o = s.MissionObjectives[1];
                if (o.Kind == EliminateClass && !CanDetect(s, u.TIP, o.Class)) continue;
                if (LiveOnMap(u) && std::abs(u.X - waypoints_[k].x) <= reach &&
                    std::abs(u.Y - waypoints_[k].y) <= reach)
                    searched_[k] = s.GVREME;
            }
    }

    void ActGreedily(UnitId id) {
        GameState& s = game_.state;
        const UnitRecord& u = s.Units[id];
        const bool transport = TransportClasses.Has(u.TIP) || AuxiliaryClasses.Has(u.TIP);
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        // Repair is tried below half armour: with Armor 50, oklop 24 qualifies and 25 does not. If
        // the order is refused, the unit goes on to move or stand.
        if (screen_.repairEnabled && u.oklop * 2 < s.ClassOf(u).Armor && orders_.Repair()) return;
        // Transports, auxiliaries and batteries hold their place, except that a transport of the
        // escorted class has to sail to its port.
        if ((transport && !(o.Kind == EscortToPort && u.TIP == o.Class)) || BatteryClasses.Has(u.TIP)) {
            orders_.Stand();
            return;
        }
        const Goal goal = GoalFor(id);
        if (goal.x == 0) {
            orders_.Stand();
            return;
        }
        const SeaDistances& d = DistancesTo(goal);
        const bool flying = AircraftClasses.Has(u.TIP);
        // A cell with a sea path costs 1000 per step, so 12 steps cost 12000. Cells without one
        // start at 1000000 and are ranked by straight distance, which keeps them behind any path
        // shorter than 1000 steps. Aircraft always use the straight distance.
        auto cost = [&](int x, int y) {
            const int sea = flying ? kUnreached : d.At(x, y);
            return sea != kUnreached ? sea * 1000 : 1000000 + Dist2(x, y, goal.x, goal.y);
        };
        std::pair<int, int> pick{u.X, u.Y};
        // The unit's own cell sets the price to beat, so it moves only to a strictly cheaper cell
        // and does not drift between equal ones.
        int best = cost(u.X, u.Y);
        for (const auto& c : orders_.MoveAreaCells())
            if (const int k = cost(c.first, c.second); k < best) best = k, pick = c;
        // Standing is the fallback for a refused move as well, so that the unit still gets an
        // order.
        if (pick == std::make_pair<int, int>(u.X, u.Y) || !orders_.RightClick(pick.first, pick.second))
            orders_.Stand();
    }

    Game& game_;
    FakeScreen& screen_;
    SoakStyle style_;
    ScriptedPlayer orders_;
    std::map<Goal, SeaDistances> distances_;
    // Shares its index with searched_, urgent_ and claimed_; whoever adds a place must extend the
    // others too.
    std::vector<Goal> waypoints_;
    std::size_t enemyPorts_ = 0;
    // A place searched counts as searched for a while; the enemy moves, so it is searched again.
    bool Searched(std::size_t k) const { return game_.state.GVREME - searched_[k] < kSearchAgainAfter; }
    // The turn each place was last searched, not a flag.
    std::vector<int> searched_;
    std::vector<bool> claimed_, urgent_;
};

int Losses(const GameState& s, int side) {
    int n = 0;
    // Entry 0 carries the count in its ClassCode; the minimum keeps the loop inside the list if
    // the count runs past its end.
    for (int i = 1; i <= std::min<int>(s.LossList[0].ClassCode, s.LossList.kHigh); ++i)
        if (s.LossList[i].Side == side) ++n;
    return n;
}

bool ContactNow(const GameState& s) {
    if (s.AGONIC[0] > 0 || s.LossList[0].ClassCode > 0) return true;
    for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
        const UnitRecord& e = s.Units[ComputerUnitId(slot)];
        // Seeing a unit of class 100 or above, such as a port battery, is not yet contact.
        if (e.VID != 0 && e.TIP < 100) return true;
    }
    return false;
}

}  // namespace

const char* SoakStyleName(SoakStyle style) {
    return style == SoakStyle::Passive ? "passive" : "greedy";
}

const char* DifficultyName(std::uint8_t difficulty) {
    return difficulty == Cadet ? "CADET" : difficulty == Admiral ? "ADMIRAL" : "CAPTAIN";
}

const char* ObjectiveKindName(int kind) {
    switch (kind) {
        case ConquerMajorPorts:
            return "capture";
        case DefendMajorPorts:
            return "hold";
        case EliminateClass:
            return "sink";
        case EscortToPort:
            return "escort";
        case DestroyAll:
            return "destroy";
        default:
            return "other";
    }
}

bool ObjectiveAsksToAct(int kind) {
    return kind == ConquerMajorPorts || kind == EliminateClass || kind == EscortToPort;
}

SoakGame PlaySoakGame(const std::string& root, const ScenarioRecord& record, std::uint8_t difficulty,
                      SoakStyle style, std::uint32_t seed, std::uint16_t campaignId) {
    TestGame t;
    Game& game = t.game;
    GameState& s = game.state;
    // Replaces TestGame's fixed seed; the same seed also goes to the player, so a run can be
    // repeated from its arguments.
    game.random.Seed(seed);
    PrepareMenuState(game, root);
    s.Difficulty = difficulty;
    if (campaignId != 0) {
        s.GameType = 3;
        s.ScenarioId = record.Id;
        s.Campaign.CampaignId = campaignId;
        s.Campaign.CampaignStep = 1;
    } else {
        SelectScenarioRow(s, record);
        s.PlayerMoney = record.StartMoney;
    }

    SoakGame run;
    run.scenarioId = record.Id;
    run.name = record.Name.str();
    run.campaignId = campaignId;
    run.difficulty = difficulty;
    run.style = style;
    run.seed = seed;
    // On failure the result goes back with ended false, result -1 and no turns played.
    if (!LoadBriefingScenario(game)) {
        run.problems.push_back("the campaign's map could not be read");
        return run;
    }
    SetUpBriefingForces(game);
    // Buying reads the mission's objective and the player's money, so it has to follow the loading
    // and the set-up of forces.
    if (style == SoakStyle::Greedy) BuyWithAllPoints(game);
    InitZoneLanes(s);
    s.GameMode = 1;
    s.GameOver = 0;
    s.GameResult = 0;
    run.kind = s.MissionObjectives[1].Kind;
    run.turnLimit = ObjectiveTurnLimit(s.MissionObjectives[1]);

    SoakPlayer player(game, t.screen, style, seed);
    int turnBefore = 0;
    auto check = [&] {
        if (run.firstContact == 0 && ContactNow(s))
            run.firstContact =
                std::max(1, s.AGONIC[0] > 0 && s.GVREME != turnBefore ? turnBefore : int{s.GVREME});
        turnBefore = s.GVREME;
        // Only the first faulty state is listed, while the contact tracking above still runs.
        if (!run.problems.empty()) return;
        for (const std::string& p : GameConsistencyProblems(s))
            run.problems.push_back("turn " + std::to_string(s.GVREME) + ": " + p);
    };
    try {
        StartPlayerTurn(game);
        turnBefore = s.GVREME;
        check();
        // One turn beyond the limit is allowed, so that the game itself can end the mission when
        // the limit passes.
        while (s.GameOver == 0 && s.GVREME <= run.turnLimit + 1 && run.problems.empty())
            player.PlayPhase(check);
    } catch (const std::exception& e) {
        run.problems.push_back("turn " + std::to_string(s.GVREME) + ": " + e.what());
    }
    // A game counts as ended only if the end-of-mission screen was shown as well.
    run.ended = s.GameOver != 0 && t.screen.endOfMissionShown > 0;
    run.result = run.ended ? s.GameResult : -1;
    run.turns = s.GVREME;
    run.playerLosses = Losses(s, 1);
    run.computerLosses = Losses(s, 2);
    return run;
}

}  // namespace kestrane
