// Sound over QSoundEffect. Never waits on playback: the game goes on beside the sound.
#include "platform/sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <filesystem>

namespace kestrane::platform {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayAsync(const std::string& wavePath) {
    Stop();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wavePath, ec)) return;  // missing files are not reported
    auto& effect = effects_[wavePath];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(wavePath)));
    }
    current_ = effect.get();
    current_->play();  // queued by Qt until the file has loaded
}

void QtSoundPlayer::Stop() {
    if (current_) current_->stop();
    current_ = nullptr;
}

}  // namespace kestrane::platform
