// kestrane_art: writes the game's default pictures (BMP/...) and sound effects (EFF/...) into a
// data root at build time, deterministically. Optional previews for people:
//   kestrane_art <data root> [--contact-sheet FILE.png] [--mockup FILE.png] [--screens FILE.png]
// Runs headless (QT_QPA_PLATFORM=offscreen).
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "art.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s <data root> [--contact-sheet FILE.png] [--mockup FILE.png] [--screens FILE.png]\n",
            argv[0]);
        return 2;
    }
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // must be set before that. A value the caller has already set is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Fonts and text drawing need a living QGuiApplication, so it is created before any picture is
    // drawn and lasts until main returns.
    QGuiApplication app(argc, argv);
    try {
        const kestrane::art::Output out{QString::fromLocal8Bit(argv[1])};
        QString contact, mockup, screens;
        // Options come in pairs of name and value, hence the step of 2. An unknown name throws
        // here, before the first picture is written.
        for (int i = 2; i + 1 < argc; i += 2) {
            const QString opt = argv[i];
            if (opt == "--contact-sheet")
                contact = QString::fromLocal8Bit(argv[i + 1]);
            else if (opt == "--mockup")
                mockup = QString::fromLocal8Bit(argv[i + 1]);
            else if (opt == "--screens")
                screens = QString::fromLocal8Bit(argv[i + 1]);
            else
                throw std::runtime_error("unknown option " + opt.toStdString());
        }
        kestrane::art::WriteTerrainPictures(out);
        kestrane::art::WriteUnitPictures(out);
        kestrane::art::WriteSmallPictures(out);
        kestrane::art::WriteScreenPictures(out);
        kestrane::art::WriteSounds(out);
        // The previews read the finished BMP files back from disk, so they must come after all the
        // Write calls above.
        if (!contact.isEmpty()) kestrane::art::WriteContactSheet(out, contact);
        if (!mockup.isEmpty()) kestrane::art::WriteMapMockup(out, mockup);
        if (!screens.isEmpty()) kestrane::art::WriteScreenSamples(out, screens);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrane_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
