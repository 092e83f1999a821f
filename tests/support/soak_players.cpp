// The passive and the greedy test players and the whole games they play (see soak_players.h).
#include "support/soak_players.h"

#include <algorithm>
#include <array>
#include <cmath>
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

constexpr int kMaxOrdersPerPhase = 10000;
constexpr int kUnreached = std::numeric_limits<int>::max();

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

int Dist2(int ax, int ay, int bx, int by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// Sea steps from every cell to a goal (eight neighbours, units ignored), for moving around land.
class SeaDistances {
  public:
    SeaDistances(const GameState& s, Goal goal)
        : s_(s), d_(static_cast<std::size_t>(s.MapWidth * s.MapHeight), kUnreached) {
        std::deque<Goal> open;
        auto at = [&](int x, int y) -> int& {
            return d_[static_cast<std::size_t>((x - 1) + (y - 1) * s_.MapWidth)];
        };
        if (!OnMap(s, goal.x, goal.y)) return;
        at(goal.x, goal.y) = 0;
        open.push_back(goal);
        while (!open.empty()) {
            const Goal c = open.front();
            open.pop_front();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = c.x + dx, y = c.y + dy;
                    if ((dx == 0 && dy == 0) || !OnMap(s, x, y) || at(x, y) != kUnreached) continue;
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
        if (o.Kind == EliminateClass && SubmarineClasses.Has(o.Class) &&
            !s.SonarClasses.test(static_cast<std::size_t>(c)))
            continue;
        if (o.Kind == EliminateClass && AircraftClasses.Has(o.Class) &&
            !s.AntiAirClasses.test(static_cast<std::size_t>(c)))
            continue;
        classes.push_back(c);
    }
    std::stable_sort(classes.begin(), classes.end(),
                     [&s](int a, int b) { return s.UnitClassTable[a].Price > s.UnitClassTable[b].Price; });
    return classes;
}

int BuyWithAllPoints(Game& game) {
    GameState& s = game.state;
    PurchaseList list;
    std::int32_t money = s.PlayerMoney;
    const std::vector<int> classes = ShipsWorthBuying(s);
    for (bool more = true; more;) {
        more = false;
        for (int c : classes)
            if (ChangePurchase(s, money, list, c, BuyUnit).Outcome == PurchaseOutcome::Changed) {
                more = true;
                break;
            }
    }
    if (list.Empty()) return 0;
    s.PlayerMoney = money;
    return CreatePurchasedUnits(game, list).Created;
}

class SoakPlayer {
  public:
    SoakPlayer(Game& game, FakeScreen& screen, SoakStyle style, std::uint32_t seed)
        : game_(game), screen_(screen), style_(style), orders_(game, screen, seed) {
        screen_.onProcessMessages = [this] { AnswerFireTarget(); };
    }

    void PlayPhase(const std::function<void()>& afterEach) {
        GameState& s = game_.state;
        const auto turn = s.GVREME;
        distances_.clear();
        for (int orders = 0; s.GVREME == turn && s.GameOver == 0; ++orders) {
            if (orders > kMaxOrdersPerPhase) throw std::logic_error("player phase never ended");
            const UnitId id = s.GMARKobj;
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
        if (s.GameMode != 2) return;
        const UnitId attacker = s.GMARKobj;
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        UnitId best = 0;
        int bestScore = kUnreached;
        for (int i = 1; i <= s.AODSTREL[0]; ++i) {
            UnitId t = s.AODSTREL[i];
            if (!IsUnitId(t) || s.Units[t].Alive == 0) continue;
            // A two-cell ship is fired at through whichever half is in range.
            if (!CanAttack(s, attacker, t) && TwoCellClasses.Has(s.Units[t].TIP)) t = RearHalfOf(t);
            if (!CanAttack(s, attacker, t)) continue;
            const int score = s.Units[s.AODSTREL[i]].oklop -
                              (o.Kind == EliminateClass && s.Units[s.AODSTREL[i]].TIP == o.Class ? 1000 : 0);
            if (score < bestScore) bestScore = score, best = t;
        }
        if (best == 0) {
            std::string list;
            for (int i = 1; i <= s.AODSTREL[0]; ++i) {
                const UnitId t = s.AODSTREL[i];
                list += " " + std::to_string(t) + "(alive " + std::to_string(s.Units[t].Alive) + " tip " +
                        std::to_string(s.Units[t].TIP) + " at " + std::to_string(s.Units[t].X) + "," +
                        std::to_string(s.Units[t].Y) + " can " + std::to_string(CanAttack(s, attacker, t)) +
                        ")";
            }
            throw std::logic_error("fire-target wait with no contact in range: attacker " +
                                   std::to_string(attacker) + " tip " +
                                   std::to_string(s.Units[attacker].TIP) + list);
        }
        AttackUnit(game_, attacker, best);
        s.GameMode = 1;
        screen_.SetHqEnabled(true);
    }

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
            if (!LiveOnMap(e) || e.VID == 0 || !CanDetect(s, cls, e.TIP)) continue;
            out.push_back({e.X, e.Y});
        }
        return out;
    }

    static Goal Nearest(const std::vector<Goal>& goals, const UnitRecord& u) {
        Goal best;
        int bestD = kUnreached;
        for (const Goal& g : goals)
            if (const int d = Dist2(g.x, g.y, u.X, u.Y); d < bestD) bestD = d, best = g;
        return best;
    }

    // Where the unit should head: what the objective names, a known enemy, or the enemy's side
    // of the map (its ports, else the far half) while nothing is known.
    Goal GoalFor(UnitId id) const {
        const GameState& s = game_.state;
        const UnitRecord& u = s.Units[id];
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        if (o.Kind == EscortToPort && u.TIP == o.Class && o.Port >= 1 && o.Port <= s.PortCount())
            return {s.Ports[o.Port].x, s.Ports[o.Port].y};
        const Goal enemy = Nearest(KnownEnemies(id), u);
        if (o.Kind == ConquerMajorPorts && (GunShipClasses.Has(u.TIP) || CarrierClasses.Has(u.TIP))) {
            const Goal port = Nearest(EnemyPorts(true), u);
            if (port.x != 0 && (enemy.x == 0 || Dist2(enemy.x, enemy.y, u.X, u.Y) > 16)) return port;
        }
        if (enemy.x != 0) return enemy;
        if (o.Kind == DefendMajorPorts) return Nearest(OwnMajorPorts(), u);
        if (o.Kind == EscortToPort && o.Port >= 1 && o.Port <= s.PortCount())
            return {s.Ports[o.Port].x, s.Ports[o.Port].y};
        const Goal port = Nearest(EnemyPorts(false), u);
        if (port.x != 0) return port;
        return {s.MapWidth - u.X + 1, s.MapHeight - u.Y + 1};
    }

    void ActGreedily(UnitId id) {
        GameState& s = game_.state;
        const UnitRecord& u = s.Units[id];
        const bool transport = TransportClasses.Has(u.TIP) || AuxiliaryClasses.Has(u.TIP);
        const MissionObjectiveRecord& o = s.MissionObjectives[1];
        if (screen_.repairEnabled && u.oklop * 2 < s.ClassOf(u).Armor && orders_.Repair()) return;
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
        auto cost = [&](int x, int y) {
            const int sea = flying ? kUnreached : d.At(x, y);
            return sea != kUnreached ? sea * 1000 : 1000000 + Dist2(x, y, goal.x, goal.y);
        };
        std::pair<int, int> pick{u.X, u.Y};
        int best = cost(u.X, u.Y);
        for (const auto& c : orders_.MoveAreaCells())
            if (const int k = cost(c.first, c.second); k < best) best = k, pick = c;
        if (pick == std::make_pair<int, int>(u.X, u.Y) || !orders_.RightClick(pick.first, pick.second))
            orders_.Stand();
    }

    Game& game_;
    FakeScreen& screen_;
    SoakStyle style_;
    ScriptedPlayer orders_;
    std::map<Goal, SeaDistances> distances_;
};

int Losses(const GameState& s, int side) {
    int n = 0;
    for (int i = 1; i <= std::min<int>(s.LossList[0].ClassCode, s.LossList.kHigh); ++i)
        if (s.LossList[i].Side == side) ++n;
    return n;
}

bool ContactNow(const GameState& s) {
    if (s.AGONIC[0] > 0 || s.LossList[0].ClassCode > 0) return true;
    for (int slot = 1; slot <= s.ComputerUnitCount; ++slot) {
        const UnitRecord& e = s.Units[ComputerUnitId(slot)];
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
    return kind != DefendMajorPorts;
}

SoakGame PlaySoakGame(const std::string& root, const ScenarioRecord& record, std::uint8_t difficulty,
                      SoakStyle style, std::uint32_t seed, std::uint16_t campaignId) {
    TestGame t;
    Game& game = t.game;
    GameState& s = game.state;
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
    if (!LoadBriefingScenario(game)) {
        run.problems.push_back("the campaign's map could not be read");
        return run;
    }
    SetUpBriefingForces(game);
    if (style == SoakStyle::Greedy) run.bought = BuyWithAllPoints(game);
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
        if (!run.problems.empty()) return;
        for (const std::string& p : GameConsistencyProblems(s))
            run.problems.push_back("turn " + std::to_string(s.GVREME) + ": " + p);
    };
    try {
        StartPlayerTurn(game);
        turnBefore = s.GVREME;
        check();
        while (s.GameOver == 0 && s.GVREME <= run.turnLimit + 1 && run.problems.empty())
            player.PlayPhase(check);
    } catch (const std::exception& e) {
        run.problems.push_back("turn " + std::to_string(s.GVREME) + ": " + e.what());
    }
    run.ended = s.GameOver != 0 && t.screen.endOfMissionShown > 0;
    run.result = run.ended ? s.GameResult : -1;
    run.turns = s.GVREME;
    run.playerLosses = Losses(s, 1);
    run.computerLosses = Losses(s, 2);
    return run;
}

}  // namespace kestrane
