// render_map <out-dir> [scenario-id]: sets a default-data mission up (scenario 65 unless given),
// stages the map scene and writes tactical.png, strategic.png, minimap.png and screen.png.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "drawing/map_view.h"
#include "platform/screen.h"
#include "support/map_scene.h"

using namespace kestrane;

namespace {

// Returns false on a failed write instead of throwing, so main can still try the remaining
// pictures. QImage picks the file format from the suffix of the name.
bool Save(const QImage& image, const QString& dir, const char* name) {
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "render_map: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

void Describe(const char* what, testing_support::Cell c) {
    std::printf("  %-12s (%d, %d)\n", what, c.x, c.y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_map <out-dir> [scenario-id]\n");
        return 2;
    }
    // Qt chooses its platform plugin while QApplication is being constructed, so this has to come
    // first. A value already in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetUpApplicationLook();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    try {
        testing_support::DefaultBattle battle;
        battle.SetUpScenario(static_cast<std::uint16_t>(argc > 2 ? std::atoi(argv[2]) : 65));
        BattleGraphics& g = battle.view.Graphics();
        // A reference, not a copy: the map size, view origin and scale read below are the values
        // left after staging.
        const GameState& s = battle.game.state;
        // The staged scene needs free sea near the player's port; a crowded map is drawn as set up.
        try {
            // A std::runtime_error from here ends only the staging, and drawing goes on. Other
            // exceptions reach the outer handler and end the run with 1.
            const testing_support::MapScene scene = testing_support::StageMapScene(battle);
            Describe("port", scene.portCell);
            Describe("marker", scene.markerCell);
            Describe("label", scene.labelCell);
            Describe("move mark", scene.moveMark);
            Describe("sea", scene.seaCell);
            std::printf("  selected %u, diagonal ship %u, radar %u\n", scene.selected, scene.diagonalShip,
                        scene.radar);
        } catch (const std::runtime_error& e) {
            std::printf("drawn without the staged scene (%s)\n", e.what());
        }
        std::printf("map %dx%d, view origin (%d, %d), mini-map scale %d\n", s.MapWidth, s.MapHeight,
                    s.ViewOriginX, s.ViewOriginY, s.MiniMapScale);

        // The battle screen's paint shows the mini-map with its background, as the game's does.
        battle.form.OnPaint = [&g] { DrawMiniMap(g); };
        battle.form.ShowModeless();
        RedrawMapView(g);
        DrawMiniMap(g);
        // The tactical picture must be saved before DrawOverviewMap, because strategic.png is
        // later taken from the same MapView image.
        bool ok = Save(battle.view.MapView().Image(), out, "tactical.png");
        // The &= does not short-circuit, so a failed save still lets the later ones run, while ok
        // stays false.
        ok &= Save(battle.view.MiniMap().Image(), out, "minimap.png");
        ok &= Save(battle.form.grab().toImage(), out, "screen.png");
        DrawMiniMapViewFrame(g, s.ViewOriginX, s.ViewOriginY);
        // Set after screen.png has been grabbed, so that picture does not show this caption.
        g.viewSwitchCaption = "TAC";
        DrawOverviewMap(g);
        DrawMiniMapViewFrame(g, s.ViewOriginX, s.ViewOriginY);
        ok &= Save(battle.view.MapView().Image(), out, "strategic.png");
        ok &= Save(battle.view.MiniMap().Image(), out, "minimap_strategic.png");
        // Exit status is 0 when all five pictures were written and 1 when a save failed; 2 is kept
        // for wrong usage.
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_map: %s\n", e.what());
        return 1;
    }
}
