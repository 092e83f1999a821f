// Path search: shortest paths with the creation-order tie-break, level limits, corner pieces of
// diagonal two-cell ships, the developer node warning and the map clamps.
#include "engine/path_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/random.h"
#include "state/tile_codes.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

struct PathSearchTest : ::testing::Test {
    TestGame t;
    void SetUp() override {
        BuildPracticeMission(t.game, PracticeMission{96, 0, 0, false});
        t.state().MoveRangeGrid.Fill(1);
        t.state().MoveRangeGrid(0, 0) = 0;
    }
    std::vector<PathStep> Steps(int sx, int sy, int tx, int ty, int levels) {
        UnitPath path;
        FindPath(t.game, sx, sy, tx, ty, levels, path);
        std::vector<PathStep> out(path.begin(), path.begin() + PathLength(path) + 1);
        for (int i = PathLength(path) + 1; i <= PathMaxSteps; ++i)
            EXPECT_EQ(path[i], PathStep{}) << "entry " << i;
        return out;
    }
};

struct PathCase {
    int tx, ty;
    std::vector<PathStep> steps;  // entries 1..n
};

TEST_F(PathSearchTest, OpenSeaPathsFromFiveFiveFollowTheTieBreak) {
    const PathCase cases[] = {
        {7, 6, {{6, 6, 1}, {7, 6, 0}}},
        {8, 6, {{6, 6, 1}, {7, 6, 0}, {8, 6, 0}}},
        {7, 7, {{6, 6, 1}, {7, 7, 1}}},
        {5, 7, {{5, 6, 2}, {5, 7, 2}}},
        {6, 4, {{6, 4, 7}}},
        {5, 2, {{5, 4, 6}, {5, 3, 6}, {5, 2, 6}}},
    };
    for (const PathCase& c : cases) {
        const auto got = Steps(5, 5, c.tx, c.ty, 3);
        ASSERT_EQ(got.size(), c.steps.size() + 1) << c.tx << "," << c.ty;
        EXPECT_EQ(got[0], (PathStep{5, 5, c.steps[0].heading})) << "entry 0 carries the first heading";
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(got[i + 1], c.steps[i]) << c.tx << "," << c.ty << " step " << i + 1;
    }
}

TEST_F(PathSearchTest, EqualDetoursAroundASymmetricWallTakeTheSideTheNeighbourOrderMeetsFirst) {
    // A wall of three cells across the straight line; the detours on either side are equally
    // long, so the order of the neighbours decides the route, the last heading and the cell the
    // rear half of a two-cell ship is left on (the step before the last).
    struct Case {
        int tx, ty;
        std::vector<std::pair<int, int>> wall;  // offsets from the start
        std::vector<PathStep> steps;
    };
    const Case cases[] = {
        {14,
         10,
         {{2, -1}, {2, 0}, {2, 1}},
         {{11, 9, 7}, {12, 8, 7}, {13, 9, 1}, {14, 10, 1}}},  // north first
        {10, 14, {{-1, 2}, {0, 2}, {1, 2}}, {{9, 11, 3}, {8, 12, 3}, {9, 13, 1}, {10, 14, 1}}},  // west first
        // The start's diagonal neighbours and the one towards the target closed: the first step
        // is orthogonal, to either side, and the orthogonal order decides.
        {12,
         10,
         {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {1, 0}},
         {{10, 9, 6}, {11, 8, 7}, {12, 9, 1}, {12, 10, 2}}},  // north before south
        {10,
         12,
         {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 1}},
         {{9, 10, 4}, {8, 11, 3}, {9, 12, 1}, {10, 12, 0}}},  // west before east
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tx) + "," + std::to_string(c.ty));
        t.state().MoveRangeGrid.Fill(1);
        t.state().MoveRangeGrid(0, 0) = 0;
        for (auto [dx, dy] : c.wall) t.state().MoveRangeGrid(dx, dy) = 0;
        const auto got = Steps(10, 10, c.tx, c.ty, 4);
        ASSERT_EQ(got.size(), c.steps.size() + 1);
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(got[i + 1], c.steps[i]) << "step " << i + 1;
    }
}

TEST_F(PathSearchTest, NoPathLeavesOnlyTheStartEntry) {
    struct NoPath {
        int tx, ty, levels;
        const char* why;
    };
    t.state().MoveRangeGrid(3, 3) = 0;
    const NoPath cases[] = {
        {5, 5, 3, "target is the start"},
        {6, 6, 0, "no levels"},
        {8, 8, 3, "target not in MoveRangeGrid"},
        {9, 5, 3, "deeper than the levels"},
        {6, 7, 1, "one level reaches only the neighbours"},
    };
    for (const NoPath& c : cases) {
        UnitPath path;
        path.fill(PathStep{9, 9, 9});
        FindPath(t.game, 5, 5, c.tx, c.ty, c.levels, path);
        EXPECT_EQ(path[0], (PathStep{5, 5, 0})) << c.why;
        EXPECT_EQ(PathLength(path), 0) << c.why;
        for (int i = 1; i <= PathMaxSteps; ++i) EXPECT_EQ(path[i], PathStep{}) << c.why;
    }
}

TEST_F(PathSearchTest, TenDiagonalStepsNeedTenLevels) {
    EXPECT_EQ(Steps(20, 20, 30, 30, 10).size(), 11u);
    EXPECT_EQ(Steps(20, 20, 30, 30, 9).size(), 1u);
    EXPECT_EQ(Steps(20, 20, 10, 30, 10).back(), (PathStep{10, 30, 3}));
    // More than ten levels would leave the window; they are searched as ten.
    EXPECT_EQ(Steps(20, 20, 30, 30, 40).size(), 11u);
}

TEST_F(PathSearchTest, PathsStayOnTheMapAndInsideTheArea) {
    // A start in the corner: offsets outside the map are never offered.
    const auto corner = Steps(1, 1, 3, 1, 3);
    ASSERT_EQ(corner.size(), 3u);
    EXPECT_EQ(corner[1], (PathStep{2, 1, 0}));
    // A wall of unreachable cells with one gap forces the way through it.
    for (int dy = -10; dy <= 10; ++dy) t.state().MoveRangeGrid(2, dy) = dy == 3 ? 1 : 0;
    const auto around = Steps(40, 40, 44, 40, 10);
    ASSERT_GT(around.size(), 1u);
    bool throughGap = false;
    for (const PathStep& s : around) {
        if (s.x == 42) {
            EXPECT_EQ(s.y, 43);
            throughGap = true;
        }
    }
    EXPECT_TRUE(throughGap);
    EXPECT_EQ(around.size() - 1, 6u) << "three steps down to the gap, three back up";
}

TEST_F(PathSearchTest, DiagonalShipSeparatesItsFreeCorners) {
    // A ship on (10,10)-(11,11): its pieces lie in the SW corner of (11,10) and the NE corner
    // of (10,11). Hidden or visible, no step crosses it.
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "visible pieces" : "hidden pieces");
        t.state().GpM.Fill(0);
        t.state().GpM(11, 10) = visible ? 28 : 24;
        t.state().GpM(10, 11) = visible ? 26 : 22;
        t.state().MoveRangeGrid.Fill(1);
        t.state().MoveRangeGrid(0, 0) = 0;
        t.state().MoveRangeGrid(-1, 0) = 0;  // (10,10), start at (11,10)
        t.state().MoveRangeGrid(0, 1) = 0;   // (11,11)
        const auto one = Steps(11, 10, 10, 11, 1);
        EXPECT_EQ(one.size(), 1u) << "no direct step";
        const auto way = Steps(11, 10, 10, 11, 5);
        ASSERT_EQ(way.size(), 4u) << "around an end of the ship";
        const auto back = Steps(10, 11, 11, 10, 1);
        EXPECT_EQ(back.size(), 1u);
    }
    // A piece on another corner does not stop the step.
    t.state().GpM.Fill(0);
    t.state().GpM(10, 11) = 27;  // SE corner
    EXPECT_EQ(Steps(11, 10, 10, 11, 1).size(), 2u);
}

TEST_F(PathSearchTest, DeveloperBuildWarnsPastTwoHundredFiftySixNodesAndGoesOn) {
    t.game.globals.GFINALE = 0;
    EXPECT_EQ(Steps(30, 30, 40, 40, 10).size(), 11u);
    ASSERT_FALSE(t.screen.messageBoxes.empty());
    EXPECT_EQ(t.screen.messageBoxes.front(), "t[idx] idx>256");
    t.screen.messageBoxes.clear();
    t.game.globals.GFINALE = 1;
    EXPECT_EQ(Steps(30, 30, 40, 40, 10).size(), 11u);
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

// The search node by node, as the rules state it: a node store in creation order, a visited
// window, an orthogonal pass then a diagonal pass per level. The row-at-a-time search must
// give the same path on any area and any corner pieces.
// warnings counts the expansions of nodes past index 256, which a developer build announces.
UnitPath NodeByNodePath(const GameState& s, int sx, int sy, int tx, int ty, int levels,
                        int* warnings = nullptr) {
    struct Node {
        int x, y, parent, heading;
    };
    struct Try {
        int dx, dy, heading;
    };
    const Try orth[4] = {{0, -1, 6}, {0, 1, 2}, {-1, 0, 4}, {1, 0, 0}};
    const Try diag[4] = {{-1, -1, 5}, {1, -1, 7}, {-1, 1, 3}, {1, 1, 1}};
    const int cornerOfHeading[8] = {0, 1, 0, 2, 0, 3, 0, 4};
    std::vector<Node> nodes{{sx, sy, 0, 0}};
    bool visited[21][21] = {};
    visited[10][10] = true;
    auto expand = [&](int k, const Try* tries) {
        if (warnings != nullptr && k > 256) ++*warnings;
        for (int i = 0; i < 4; ++i) {
            const int nx = nodes[k].x + tries[i].dx, ny = nodes[k].y + tries[i].dy;
            if (nx < 1 || nx > s.MapWidth || ny < 1 || ny > s.MapHeight) continue;
            const int ox = nx - sx, oy = ny - sy;
            if (ox < -10 || ox > 10 || oy < -10 || oy > 10 || visited[ox + 10][oy + 10]) continue;
            if (s.MoveRangeGrid(ox, oy) != 1) continue;
            if (tries[i].heading % 2 == 1) {
                const CornerInfo c = DecodeCornerCell(s, nx, ny);
                bool blocked = false;
                for (const CornerEntry& e : c.Entries)
                    blocked = blocked || (e.Code != 0 && e.Corner == cornerOfHeading[tries[i].heading]);
                if (blocked) continue;
            }
            visited[ox + 10][oy + 10] = true;
            nodes.push_back({nx, ny, k, tries[i].heading});
        }
    };
    int levelStart = 0, levelEnd = 0;
    for (int level = 0; level < levels; ++level) {
        const int before = static_cast<int>(nodes.size());
        for (int k = levelStart; k <= levelEnd; ++k) expand(k, orth);
        for (int k = levelStart; k <= levelEnd; ++k) expand(k, diag);
        levelStart = levelEnd + 1;
        levelEnd += static_cast<int>(nodes.size()) - before;
    }
    UnitPath path{};
    path[0] = PathStep{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), 0};
    for (int k = 1; k < static_cast<int>(nodes.size()); ++k) {
        if (nodes[k].x != tx || nodes[k].y != ty) continue;
        std::vector<int> chain;
        for (int n = k; n != 0; n = nodes[n].parent) chain.push_back(n);
        for (std::size_t i = 1; i <= chain.size(); ++i) {
            const Node& n = nodes[chain[chain.size() - i]];
            path[i] = PathStep{static_cast<std::uint8_t>(n.x), static_cast<std::uint8_t>(n.y),
                               static_cast<std::uint8_t>(n.heading)};
        }
        path[0].heading = path[1].heading;
    }
    return path;
}

TEST(PathSearchOracle, MatchesTheNodeByNodeSearchOnRandomAreasAndCorners) {
    TestGame t;
    GameState& s = t.state();
    s.MapWidth = 40;
    s.MapHeight = 30;
    Random rng(77);
    int found = 0, warned = 0;
    for (int round = 0; round < 3000; ++round) {
        const int density = 55 + rng.Next(45);
        for (int dx = -10; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy) s.MoveRangeGrid(dx, dy) = rng.Next(100) < density ? 1 : 0;
        s.MoveRangeGrid(0, 0) = 0;
        s.GpM.Fill(0);
        const int sx = 1 + rng.Next(s.MapWidth), sy = 1 + rng.Next(s.MapHeight);
        for (int i = rng.Next(12); i > 0; --i) {
            const int e1 = rng.Next(2) ? (rng.Next(10) + 1) * 10 + rng.Next(9) : 0;
            s.GpM(1 + rng.Next(s.MapWidth), 1 + rng.Next(s.MapHeight)) =
                static_cast<std::uint16_t>(e1 * 100 + 10 + rng.Next(90));
        }
        const int tx = sx - 10 + rng.Next(21), ty = sy - 10 + rng.Next(21);
        const int levels = rng.Next(12);
        // Every third round as a developer build, which searches every level and warns.
        t.game.globals.GFINALE = round % 3 == 0 ? 0 : 1;
        t.screen.messageBoxes.clear();
        UnitPath got;
        FindPath(t.game, sx, sy, tx, ty, levels, got);
        int warnings = 0;
        const UnitPath want = NodeByNodePath(s, sx, sy, tx, ty, std::min(levels, PathMaxSteps), &warnings);
        ASSERT_EQ(got, want) << "round " << round << " from " << sx << "," << sy << " to " << tx << "," << ty
                             << " in " << levels;
        ASSERT_EQ(static_cast<int>(t.screen.messageBoxes.size()), t.game.globals.GFINALE == 0 ? warnings : 0)
            << "round " << round;
        warned += warnings > 0 && t.game.globals.GFINALE == 0 ? 1 : 0;
        found += PathLength(got) > 0 ? 1 : 0;
    }
    EXPECT_GT(found, 500) << "the cases should mostly have paths";
    EXPECT_GT(warned, 20) << "some developer rounds should pass 256 nodes";
}

TEST(MapClamp, ClampsToTheLoadedMap) {
    TestGame t;
    t.state().MapWidth = 64;
    t.state().MapHeight = 48;
    struct Case {
        int in, x, y;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{-3, 1, 1}, Case{1, 1, 1}, Case{30, 30, 30}, Case{48, 48, 48},
                          Case{50, 50, 48}, Case{69, 64, 48}}) {
        EXPECT_EQ(ClampMapX(t.state(), c.in), c.x) << c.in;
        EXPECT_EQ(ClampMapY(t.state(), c.in), c.y) << c.in;
    }
}

}  // namespace
}  // namespace kestrane
