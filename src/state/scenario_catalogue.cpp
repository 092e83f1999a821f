// Filling the catalogue for an edition and writing the scenario file and its listing.
#include "state/scenario_catalogue.h"

#include <fstream>
#include <system_error>

#include "common/errors.h"
#include "state/scenario_file.h"
#include "state/scenario_record.h"
#include "state/screen_services.h"

namespace kestrane {
namespace {

// Developer checks of the campaign lists: which campaigns, in which editions, how many entries.
struct CampaignCheck {
    std::uint16_t CampaignId;
    // Whether the check applies, indexed by edition number 0..2.
    std::array<bool, EditionCount> Editions;
    // How many entries from the start of the list are checked. It may not exceed 16, the length of
    // CampaignMissions.
    int Entries;
    std::string_view Text;  // the message is "<entry>. " + Text + <id> when NumberEntries
    bool NumberEntries;
};
constexpr std::array<CampaignCheck, 6> kCampaignChecks = {{
    {211, {true, false, true}, 14, "USA pacific,NEMA ", true},
    {511, {false, true, false}, 14, "USATarn,NEMA ", true},
    {205, {true, true, false}, 11, "KRIEGS,NEMA ", false},
    {207, {true, true, false}, 7, "UK KAMP,NEMA ", false},
    {213, {true, false, false}, 10, "JAP,NEMA ", false},
    {513, {false, true, false}, 10, "JAPTarn,NEMA ", false},
}};

// Searches the rows in order and returns a pointer into the built-in table, or null for an unknown
// id.
const CatalogueRow* FindRow(std::uint16_t id) {
    for (const CatalogueRow& r : ScenarioCatalogueRows())
        if (r.Id == id) return &r;
    return nullptr;
}

ScenarioRecord RecordFromRow(const CatalogueRow& row, std::uint16_t slot, bool withTechnology) {
    ScenarioRecord r;
    r.Slot = slot;
    r.Id = row.Id;
    r.Type = row.Type;
    r.Name = row.Name;
    r.TileSet = row.TileSet;
    r.PlayerNation = row.PlayerNation;
    r.ComputerNation = row.ComputerNation;
    r.CampaignMissions = row.CampaignMissions;
    r.MapNumber = row.MapNumber;
    r.MapRegion = row.MapRegion;
    r.StartMoney = row.StartMoney;
    r.ArtilleryPer100 = row.ArtilleryPer100;
    r.ArtilleryTypes = row.ArtilleryTypes;
    r.PortAttackInterval = row.PortAttackInterval;
    r.Restriction = row.Restriction;
    // Just the first objective comes from the row; the rest of Objectives keeps its default.
    r.Objectives[0] = row.Objective;
    r.SpecialName1 = row.SpecialName1;
    r.SpecialName2 = row.SpecialName2;
    r.SpecialClass1 = row.SpecialClass1;
    r.SpecialClass2 = row.SpecialClass2;
    r.DispersalClass1 = row.DispersalClass1;
    r.DispersalClass2 = row.DispersalClass2;
    r.SpecialPlacements = row.Placements;
    r.SpecialHeading = row.SpecialHeading;
    if (withTechnology) r.StartBonuses = {row.PlayerTech, row.ComputerTech};
    // The check words are computed from the record itself, so they come after all the other
    // fields. An assignment added below them would not be seen by either.
    r.CheckWord1 = ScenarioCheckWord1(r);
    r.CheckWord2 = ScenarioCheckWord2(r);
    return r;
}

void CheckCampaignLists(std::uint8_t edition, const DeveloperNotice& notice) {
    for (const CampaignCheck& check : kCampaignChecks) {
        // The range test has to stand before the index into Editions.
        if (edition >= EditionCount || !check.Editions[edition]) continue;
        const CatalogueRow* campaign = FindRow(check.CampaignId);
        for (int i = 1; i <= check.Entries; ++i) {
            // When the campaign has no row, its entries are looked up as id 0. The message counts
            // from 1 and the list from 0.
            const std::uint16_t id = campaign ? campaign->CampaignMissions[i - 1] : 0;
            if (ScenarioSlotForEdition(edition, id) != AbsentSlot) continue;
            std::string text = check.NumberEntries ? std::to_string(i) + ". " : std::string();
            // If entry 3 of campaign 211 is id 45 and the edition lacks it, the text is "3. USA
            // pacific,NEMA 45". Without NumberEntries the leading "3. " is left out.
            notice(text + std::string(check.Text) + std::to_string(id));
        }
    }
}

// Writes beside the target first, so a failed write never leaves half a file behind.
void WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temp = path;
    // The temporary name is in the target's own folder, so the rename stays on one file system.
    // Errors name the target, not this file.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw DataFileError(path.string(), "cannot be created");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing forces buffered data out, so a full disk shows up in the test below and not
        // after the old file has been replaced. The end of the block closes the stream before the
        // rename.
        out.flush();
        if (!out) throw DataFileError(path.string(), "cannot be written");
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw DataFileError(path.string(), "cannot be replaced");
    }
}

}  // namespace

// A row with slots 5, 0 and 7 gives 5 for edition 0, 140 for edition 1 and 7 for edition 2. An
// edition outside 0..2 also gives 140 and is tested before it is used as an index.
std::uint16_t ScenarioSlotForEdition(std::uint8_t edition, std::uint16_t id) {
    if (edition >= EditionCount) return AbsentSlot;
    for (const EditionSlots& s : ScenarioEditionSlotTable())
        if (s.Id == id) return s.Slot[edition] == 0 ? AbsentSlot : s.Slot[edition];
    return AbsentSlot;
}

ScenarioCatalogue FillScenarioCatalogue(std::uint8_t edition, bool hasTechnologyCentre,
                                        const DeveloperNotice& notice) {
    ScenarioCatalogue catalogue;  // every record cleared, SpecialHeading 6
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        const std::uint16_t slot = ScenarioSlotForEdition(edition, row.Id);
        // The rows an edition lacks all land in record 140, each replacing the one before. That
        // record is beyond MaxWrittenSlot and so stays out of the file.
        catalogue.Records[slot] = RecordFromRow(row, slot, hasTechnologyCentre);
    }
    if (notice) CheckCampaignLists(edition, notice);
    return catalogue;
}

// Stops at the first gap: with slots 1, 2 and 4 filled, the result holds 1 and 2. The limit is
// tested before the record is looked at.
std::vector<ScenarioRecord> ScenarioFileRecords(const ScenarioCatalogue& catalogue) {
    std::vector<ScenarioRecord> records;
    for (std::uint16_t slot = 1; slot <= MaxWrittenSlot && catalogue.Records[slot].Slot != 0; ++slot)
        records.push_back(catalogue.Records[slot]);
    return records;
}

// The slot appears twice, before the name and as the value given to A[0], while the line starts
// with the scenario's id.
std::string ScenarioListingLine(const ScenarioRecord& r) {
    const std::string slot = std::to_string(r.Slot);
    return std::to_string(r.Id) + ":begin {" + slot + "-" + r.Name.str() + " tip=" + std::to_string(r.Type) +
           " ja=" + std::to_string(r.PlayerNation) + " pc=" + std::to_string(r.ComputerNation) +
           "} A[0]:=" + slot + "; PU[0]:=0; A[1]:=0; PU[1]:=0; A[2]:=0; PU[2]:=0; ";
}

// Both texts are built completely in memory before either file is touched. The scenario file is
// replaced first, so if the listing then fails, the new scenario file is already in place.
std::size_t WriteScenarioFilesTo(const DataRoot& root, std::uint8_t edition, bool hasTechnologyCentre,
                                 const DeveloperNotice& notice) {
    if (notice) notice("PRAVI SCENARIO BAZU,GFINALE=FALSE");
    const std::vector<ScenarioRecord> records =
        ScenarioFileRecords(FillScenarioCatalogue(edition, hasTechnologyCentre, notice));

    std::string file, listing;
    file.reserve(records.size() * ScenarioRecordSize);
    for (const ScenarioRecord& r : records) {
        const ScenarioRecordBytes bytes = EncodeScenarioRecord(r);
        file.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        listing += ScenarioListingLine(r) + "\n";
    }
    WriteFileReplacing(root.Resolve(ScenarioFileRelativePath(edition)), file);
    WriteFileReplacing(root.Resolve("\\BAZE\\SCEN\\spisak.txt"), listing);
    return records.size();
}

void WriteScenarioFiles(Game& game) {
    if (game.globals.GFINALE != 0) return;
    const std::uint8_t edition = game.globals.Edition;
    // An edition beyond the end of EditionTechnology counts as having no technology centre. The
    // size test must come first to guard the index.
    const bool technology =
        edition < game.globals.EditionTechnology.size() && game.globals.EditionTechnology[edition] != 0;
    WriteScenarioFilesTo(game.data, edition, technology,
                         [&game](const std::string& text) { game.Screen().ShowMessageBox(text); });
}

void WriteScenarioDatabase(Game& game) {
    WriteScenarioFiles(game);
}

}  // namespace kestrane
