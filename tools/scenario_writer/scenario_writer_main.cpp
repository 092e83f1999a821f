// scenario_writer <data root> [edition]: writes "\BAZE\SCEN\SCENARIO<edition>.FLS" and
// "\BAZE\SCEN\spisak.txt" under the data root from the built-in scenario catalogue, printing the
// writer's developer messages. The edition's technology centre decides the starting technologies.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "common/errors.h"
#include "state/game.h"
#include "state/scenario_catalogue.h"
#include "state/startup.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: scenario_writer <data root> [edition 0..2]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    int edition = 0;
    if (argc == 3) {
        const std::string e = argv[2];
        if (e.size() != 1 || e[0] < '0' || e[0] >= '0' + kestrane::EditionCount) return Usage();
        edition = e[0] - '0';
    }
    try {
        const std::filesystem::path root = argv[1];
        std::filesystem::create_directories(root / "BAZE" / "SCEN");
        kestrane::Game game;
        kestrane::StartUpInitialisation(game, root);
        const bool technology = game.globals.EditionTechnology[edition] != 0;
        const std::size_t written = kestrane::WriteScenarioFilesTo(
            game.data, static_cast<std::uint8_t>(edition), technology,
            [](const std::string& text) { std::printf("%s\n", text.c_str()); });
        std::printf("edition %d: %zu scenario records written\n", edition, written);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scenario_writer: %s\n", e.what());
        return 1;
    }
}
