// datagen_world: writes the world part of the default data root into the folder given as its
// only argument. Same input, same bytes: nothing here depends on the clock or the machine.
#include <cstdio>
#include <exception>

#include "file_output.h"
#include "world_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen_world <data root>\n");
        return 2;
    }
    try {
        kestrane::datagen::WriteWorldData(kestrane::datagen::OutputTree(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datagen_world: %s\n", e.what());
        return 1;
    }
    return 0;
}
