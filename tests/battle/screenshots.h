// Where the battle tests write their PNG screenshots: the build folder's "screenshots".
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "support/default_mission.h"

namespace kestrane::testing_support {

inline bool SaveScreenshot(const QImage& image, const std::string& name) {
    const std::filesystem::path folder = DefaultDataRoot().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return image.save(QString::fromStdString((folder / name).string()));
}

}  // namespace kestrane::testing_support
