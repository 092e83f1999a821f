// The recording fake screen.
#include "support/fake_screen.h"

#include <stdexcept>

#include "state/game_state.h"
#include "state/map_view_window.h"

namespace kestrane {

// Stands in for the real screen in tests by writing calls down as text and keeping some arguments
// in lists that a test can inspect. No time passes: a delay only moves nowMs forward. The frequent
// drawing calls are noted only while recordDrawing is on, while the others are noted regardless.
// Questions to the user are answered with values the test sets beforehand, and the attached game
// state, if there is one, supplies the view window and the message code.
void FakeScreen::DelayMs(int ms) {
    nowMs += ms;
    Record("DelayMs " + std::to_string(ms));
}

void FakeScreen::ProcessPendingMessages() {
    // The budget is lowered before it is tested, so a value of 3 allows three passes and the
    // fourth throws. This turns an endless wait into a failing test.
    if (--maxMessagePasses < 0) throw std::logic_error("fire-target wait never ended");
    // The hook lets a test act in the middle of a wait, for example by changing the state the
    // waiting code looks at.
    if (onProcessMessages) onProcessMessages();
}

void FakeScreen::DrawTerrainCell(std::uint16_t tile, int x, int y) {
    // Leaving early also saves building the text, which matters for calls made once per map cell.
    if (!recordDrawing) return;
    RecordDrawing("DrawTerrainCell " + std::to_string(tile) + " " + std::to_string(x) + " " +
                  std::to_string(y));
}
void FakeScreen::DrawUnit(UnitId id, UnitHalf half) {
    if (!recordDrawing) return;
    RecordDrawing("DrawUnit " + std::to_string(id) + " " + std::to_string(static_cast<int>(half)));
}
void FakeScreen::DrawExplosionFrame(int frame) {
    Record("DrawExplosionFrame " + std::to_string(frame));
}
void FakeScreen::CopyCellToView(int x, int y) {
    if (!recordDrawing) return;
    RecordDrawing("CopyCellToView " + std::to_string(x) + " " + std::to_string(y));
}

bool FakeScreen::IsCellInView(int x, int y) const {
    // Without a state there is no view window to compare with, so each cell counts as visible.
    if (state_ == nullptr) return true;
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return kestrane::IsCellInView(*state_, x, y);
}

void FakeScreen::UpdateShipCorners(UnitId id, int mode) {
    if (!recordDrawing) return;
    RecordDrawing("UpdateShipCorners " + std::to_string(id) + " " + std::to_string(mode));
}
void FakeScreen::DrawMiniMapCell(int ox, int oy, int nx, int ny) {
    if (!recordDrawing) return;
    RecordDrawing("DrawMiniMapCell " + std::to_string(ox) + " " + std::to_string(oy) + " " +
                  std::to_string(nx) + " " + std::to_string(ny));
}
void FakeScreen::DrawMiniMapViewFrame(int ox, int oy) {
    Record("DrawMiniMapViewFrame " + std::to_string(ox) + " " + std::to_string(oy));
}
void FakeScreen::DrawUnitInfo(UnitId id, bool show) {
    if (!recordDrawing) return;
    // A bool becomes 0 or 1 in the text, so a shown panel ends in " 1".
    RecordDrawing("DrawUnitInfo " + std::to_string(id) + " " + std::to_string(show));
}
void FakeScreen::DrawAttributeBarOnScreen(UnitId id, int bar) {
    if (!recordDrawing) return;
    RecordDrawing("DrawAttributeBarOnScreen " + std::to_string(id) + " " + std::to_string(bar));
}
void FakeScreen::DrawRangeCircle(UnitId id) {
    Record("DrawRangeCircle " + std::to_string(id));
}
void FakeScreen::SetRepairEnabled(bool e) {
    repairEnabled = e;
    Record(std::string("SetRepairEnabled ") + (e ? "1" : "0"));
}
void FakeScreen::SetHqEnabled(bool e) {
    hqEnabled = e;
    Record(std::string("SetHqEnabled ") + (e ? "1" : "0"));
}

void FakeScreen::InsertLogLine(int index, const std::string& line) {
    // An index equal to the size is allowed and appends the line. A bad index throws before the
    // log or the record changes.
    if (index < 0 || index > static_cast<int>(log.size())) throw std::out_of_range("log index");
    log.insert(log.begin() + index, line);
    Record("InsertLogLine " + std::to_string(index) + " " + line);
}
void FakeScreen::ClearLog() {
    log.clear();
    Record("ClearLog");
}
void FakeScreen::ShowPhaseBanner(const PhaseBanner& b) {
    // The whole banner is kept because the text line holds only its caption and visibility.
    banners.push_back(b);
    Record("ShowPhaseBanner " + b.Caption + (b.Visible ? " visible" : " hidden"));
}
void FakeScreen::PlaySoundEffect(int code) {
    sounds.push_back(code);
    Record("PlaySoundEffect " + std::to_string(code));
}
void FakeScreen::ShowMessageDialog() {
    // The code is read at the moment of the call, since the state may change later. With no state
    // attached, -1 is noted.
    int code = state_ ? state_->MessageCode : -1;
    messageDialogCodes.push_back(code);
    Record("ShowMessageDialog " + std::to_string(code));
}
void FakeScreen::ShowMessageBox(const std::string& text) {
    messageBoxes.push_back(text);
    Record("ShowMessageBox " + text);
}
std::optional<std::string> FakeScreen::AskSaveFile(const std::string& title, const std::string& folder,
                                                   const std::string& name) {
    Record("AskSaveFile " + title + " | " + folder + " " + name);
    // The answer is whatever the test stored in saveAnswer; title, folder and name do not affect
    // it.
    return saveAnswer;
}
std::optional<std::string> FakeScreen::AskOpenFile(const std::string& title, const std::string& folder) {
    Record("AskOpenFile " + title + " | " + folder);
    return openAnswer;
}
void FakeScreen::LoadJungleTileset(const std::string& suffix) {
    Record("LoadJungleTileset " + suffix);
}
void FakeScreen::LoadTextureImages(int region) {
    Record("LoadTextureImages " + std::to_string(region));
}
void FakeScreen::DrawMapLabels(int region) {
    Record("DrawMapLabels " + std::to_string(region));
}
void FakeScreen::ShowEndOfMission() {
    ++endOfMissionShown;
    Record("ShowEndOfMission");
}

int FakeScreen::Count(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 matches only at the start of an entry. The prefix "DrawUnit" also
    // counts "DrawUnitInfo" entries, while "DrawUnit " with a blank does not.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace kestrane
