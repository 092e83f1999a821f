// What the difficulty, selection and briefing screens decide, without any drawing: the rows of
// the game list, the preview's cell size, the items of the level chart and where they go, the
// names of the technology entries and the data files of the screens. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/unit_families.h"

namespace kestrane {

// ---- Game list -------------------------------------------------------------------------------

inline constexpr int kMaxGameListRows = 110;

struct GameListRow {
    std::uint16_t slot = 0, id = 0;
    std::string name;  // at most 19 characters
    std::uint16_t playerNation = 0, computerNation = 0;
    std::uint16_t mapNumber = 0, startMoney = 0;
    std::uint16_t firstMission = 0;
};

// The records of one game type in file order, at most kMaxGameListRows.
std::vector<GameListRow> BuildGameList(const std::vector<ScenarioRecord>& records, std::uint8_t gameType);

// "SELECT DEATH MATCH:", "SELECT MISSION:", "SELECT CAMPAIGN:".
std::string GameListTitle(std::uint8_t gameType);

// ---- Map preview -----------------------------------------------------------------------------

inline constexpr int kPreviewSize = 300;

// Pixels per cell for a map width; a width outside the known ranges keeps `previous`.
int PreviewCellSize(int mapWidth, int previous);
// The margin that centres `cells` cells of `size` pixels in the preview (may be negative).
int PreviewOffset(int cells, int size);

// ---- Level chart ------------------------------------------------------------------------------

struct ChartItem {
    std::uint8_t column = 0, a = 0, b = 0, c = 0;
};

// The items of a chart text, four numbers a line (the rest of the line ignored), each kept as a
// byte. A line that does not start with four whole numbers raises DataFileError naming the file.
std::vector<ChartItem> ParseLevelChart(const std::string& fileName, const std::string& text);

inline constexpr int kChartTop = 88;
inline constexpr int kInsigniaWidth = 51, kInsigniaHeight = 15;
inline constexpr int kEmptyInsigniaFrame = 10;

// Left edge of chart column n (1..3): 42, 294, 546.
int ChartColumnLeft(int n);

struct ChartPlacement {
    enum class Kind { Unit, Insignia, EmptyFrame, Nothing } kind = Kind::Nothing;
    int x = 0, y = 0;
    int cell = 0;       // PlayerUnitImages cell (unit) or insignia index
    int rearCell = -1;  // a two-cell class's rear half, drawn 42 pixels below
};

ChartPlacement PlaceChartItem(const GameState& state, const ChartItem& item);

// ---- Technologies -----------------------------------------------------------------------------

// The first class of the category, 0 when it has none.
std::uint8_t FirstCategoryClass(int category);
// "Extended Armor 2" and so on, at most 20 characters.
std::string TechnologyName(int kind, int level);
// The PlayerUnitImages cell of the class's thumbnail (heading 0).
int ThumbnailCell(const GameState& state, std::uint8_t classCode);

// ---- Files -----------------------------------------------------------------------------------

// "\BAZE\TXT\USA.TXT" and so on for nations 1..4; nothing for the others.
std::optional<std::string> CountryTextPath(std::uint8_t nation);
// The briefing's background in the edition's menu folder, e.g. "\GOTOVUSA.JPG"; empty for a
// nation outside 1..8.
std::string BriefingBackgroundName(std::uint8_t nation);
// "\BMP\MENI<edition>" + name.
std::string MenuPicturePath(std::uint8_t edition, const std::string& name);

}  // namespace kestrane
