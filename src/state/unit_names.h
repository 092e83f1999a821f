// Unit names: the nation's name list "\BAZE\IME\F30_N<code>.TXT" (class sections of 10, 15 or
// 20 names) and the choice of a name that no living unit of the same side bears.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace kestrane {

// Relative game path of a nation's name list; empty for a nation outside 1..8.
std::string UnitNameListPath(int nation);

// The section a class takes its names from (several classes share one).
int NameSectionOf(int classCode);

// A name list as read from disk, line by line (line ends and a trailing CR removed).
struct UnitNameList {
    std::string file;
    std::vector<std::string> lines;
};

// Reads a name list. A list that holds no section at all (empty, blank, or no line whose code
// column is a number) and a file that cannot be read raise DataFileError naming it.
UnitNameList ReadUnitNameList(std::string fileName, std::string_view text);
UnitNameList LoadUnitNameList(const Game& game, int nation);

// The name lists of the nations, each read from disk on first use only: a set-up keeps one for
// all the units it creates.
class UnitNameLists {
  public:
    const UnitNameList& For(const Game& game, int nation);

  private:
    std::map<int, UnitNameList> lists_;
};

// The names of the section a class uses, each the first 15 characters of its 16-column field
// as they stand. Nothing when the list has no such section. A line before the section whose
// code column is not a number, or a section cut off before its second name line, raises
// DataFileError.
std::optional<std::vector<std::string>> FindNameSection(const UnitNameList& list, int classCode);

// Names unit id from its nation's list: a name no living unit of its side bears, or "M-" and
// a number when every name is taken or the list has no section for the class.
void GenerateUnitName(Game& game, UnitId id);
// The same from the unit's nation's list already read.
void GenerateUnitName(Game& game, UnitId id, const UnitNameList& list);

// The nation whose list names unit id; outside 1..8 no list applies.
int NamingNation(const GameState& state, UnitId id);

}  // namespace kestrane
