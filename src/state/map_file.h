// Map files (U1_ZEMLJA): the text file "\BAZE\ZEM\F<map>_OST.TXT" under the data root, read into
// the map layers, the port table and the zone headers. Owns no other table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

// What the player sees when a map file cannot be read; the file's name and the reason follow it.
inline constexpr const char* kMapLoadFailedMessage = "FATAL ERROR LOADING FILE";

// Relative game path of map <mapNumber>, e.g. "\BAZE\ZEM\F40_OST.TXT".
std::string MapFilePath(int mapNumber);

// Integers of a map file: each may be preceded by blanks and line ends; SkipLine drops the rest
// of the current line. A token that is not a whole number, a number beyond 32 bits or the end
// of the text where a number is due raise DataFileError naming the file and the line.
class MapTextReader {
  public:
    MapTextReader(std::string fileName, std::string text)
        : file_(std::move(fileName)), text_(std::move(text)) {}

    long ReadInt();
    void SkipLine();
    // Raises DataFileError when anything but blanks and line ends is left.
    void ExpectEnd();
    int Line() const { return line_; }
    const std::string& FileName() const { return file_; }

  private:
    [[noreturn]] void Fail(const std::string& reason) const;
    std::string file_;
    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The first end point of a border line waiting for its second, kept between calls within one load.
struct BorderPoints {
    bool pending = false;
    long x = 0, y = 0;
};

// Clears the map layers within the current map size and lays the sector grid over them.
void InitMapGrid(GameState& state);

// Reads map <mapNumber>; 0 does nothing. A file that cannot be opened or read is reported in the
// message box and loading stops there, keeping what was read so far; then the result is false.
// A coordinate, port count, zone number or port number out of range raises RangeCheckError
// before anything is written with it, abandoning the action that loaded the map.
bool LoadMapFile(Game& game, int mapNumber);

// The reading part of LoadMapFile over a map file's text already in memory: clears the port
// table and the texture count, reads size, placements and zone table, then links ports to their
// zones. A bad text raises DataFileError (keeping what was read so far) or RangeCheckError; text
// after the zone table's end line is reported once the map has been read whole.
void ReadMapText(GameState& state, std::string fileName, std::string text);

// One end of a border line; the second end of a pair fills the line with 37000.
void AddBorderPoint(GameState& state, BorderPoints& points, long x, long y);

// Reads the zone part (three lead lines, then zone lines up to zone number 0) into the zone headers.
void ReadZoneTable(GameState& state, MapTextReader& reader);

}  // namespace kestrane
