// The game's entry: the display check, the data root, the application and the program. With
// program.cpp it is the composition root, and the one file outside the platform layer that
// names Qt (it makes the application object).
#include <malloc.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "frontend/exit_signals.h"
#include "frontend/program.h"
#include "platform/dialogs.h"
#include "platform/screen.h"

namespace {

namespace fs = std::filesystem;

bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string(platform).rfind("offscreen", 0) == 0) return true;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// The game's data: a folder that holds BAZE (any case of the letters).
bool IsDataRoot(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == "BAZE" && entry.is_directory(ec)) return true;
    }
    return false;
}

// The current directory when it holds the data, else the build's data folder beside the binary.
fs::path FindDataRoot() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (!ec && IsDataRoot(here)) return here;
    const fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
    if (IsDataRoot(beside)) return beside;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::cerr
            << "kestrane: no X display to open (DISPLAY is not set); start it from a desktop session.\n";
        return 1;
    }
    // Pixel buffers are large and come and go with the screens: each is mapped on its own, so a
    // freed one goes back to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    QApplication app(argc, argv);
    kestrane::platform::SetUpApplicationLook();
    const fs::path dataRoot = FindDataRoot();
    if (dataRoot.empty()) {
        const std::string message = "kestrane: no game data here or in " +
                                    QCoreApplication::applicationDirPath().toStdString() +
                                    "/data (a folder with BAZE in it).";
        std::cerr << message << "\n";
        // Started from a desktop launcher, no one reads the terminal.
        kestrane::platform::QtDialogs().ShowMessage(message, "", kestrane::platform::MessageIcon::Error);
        return 1;
    }
    kestrane::Program program(dataRoot.string());
    kestrane::ExitSignals exitSignals([&program] { program.ExitProgram(); });
    return program.Run();
}
