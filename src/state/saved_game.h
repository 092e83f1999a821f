// Saved games (the menu module's save and load routines): the file name rules, the save and load
// dialogs through the screen seam, capturing the game state into the file's records and putting
// a checked file back into the state. Owns no table; the file layout is saved_game_codec's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "state/game.h"
#include "state/saved_game_codec.h"

namespace kestrane {

inline constexpr const char* kSaveFolder = "\\SAVE";
inline constexpr const char* kSaveExtension = ".sav";
inline constexpr std::uint16_t kNoMarkerBackground = 65000;
inline constexpr const char* kSaveFailedMessage = "THE GAME COULD NOT BE SAVED";
inline constexpr const char* kLoadFailedMessage = "THE SAVED GAME COULD NOT BE LOADED";
inline constexpr const char* kSaveDialogTitle = "Tarn  Save game";
inline constexpr const char* kLoadDialogTitle = "Tarn  load game";

// The name the save dialog proposes: campaign prefix, scenario name, " T" and the turn GVREME;
// characters that cannot stand in a file name ("/", "\", control characters...) become "_".
std::string ProposedSaveName(const GameState& state);

// The file a name confirmed in the save dialog is written to: ".sav" always appended, the file
// name in lower case (its folder is kept as given, since folders are matched by case here). A
// bare name lies in the start folder.
std::filesystem::path SaveFilePathFor(const std::filesystem::path& startFolder, const std::string& chosen);

// The dialogs' start folder under the data root, created when it is missing.
std::filesystem::path SaveFolder(const Game& game);

// The marker-free background of unit id, or kNoMarkerBackground when no last-seen entry is on
// its cell.
std::uint16_t SaveBackgroundCode(const GameState& state, UnitId id);

// The file's records for the game as it stands.
SavedGame CaptureSavedGame(const GameState& state);

// Writes the bytes to a temporary file beside the target (a leftover of that name is replaced),
// renames it over the target and flushes the folder, so an interrupted save leaves the old file
// whole and a finished one survives a power cut. Raises DataFileError naming the target.
void WriteSavedGameFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Shows the save dialog and writes the file; nothing when the player cancels. Temporary files
// that earlier saves cut short left in the target's folder are removed first. A file that cannot
// be written is reported in a message box.
void SaveGame(Game& game);

// Shows the load dialog; false when cancelled. A file that cannot be read or breaks the layout is
// reported in a message box naming the file and the reason, the state left exactly as it was,
// and the result is false; true when the game was loaded.
bool LoadGame(Game& game);

// The loader over a file already in memory: checks the whole file, with the scenario and the map
// it names, before anything changes, then puts it into the state at once and loads the pictures
// of the map's region. Raises DataFileError naming fileName; the state is then untouched.
void LoadSavedGameBytes(Game& game, const std::string& fileName, std::span<const std::uint8_t> bytes);

}  // namespace kestrane
