// Saved-game codec: every offset of the file in this one place, with the structural checks.
#include "state/saved_game_codec.h"

#include "common/errors.h"
#include "state/byte_codec.h"
#include "state/ids.h"
#include "state/unit_record_codec.h"

namespace kestrane {
namespace {

using Record = std::array<std::uint8_t, SaveRecordSize>;
using RecordSpan = std::span<const std::uint8_t, SaveRecordSize>;

// A byte value at a record offset, stored as a byte or in the low half of a word.
struct Field {
    std::size_t at;
    bool word;
};

// The position in this list fixes the place in LossBytes, so reordering it would change the
// meaning of existing files. Twelve fields in each of the 17 loss records give the 204 bytes: byte
// 13 is field 1 of the second loss record, which is record 4, offset 3.
constexpr std::array<Field, 12> kLossFields = {{{2, false},
                                                {3, false},
                                                {23, false},
                                                {30, true},
                                                {42, true},
                                                {44, true},
                                                {52, true},
                                                {38, false},
                                                {39, false},
                                                {55, false},
                                                {56, false},
                                                {22, false}}};
// Indexed by side, then kind, both from 0. These offsets must stay clear of each other and of
// bytes 4..13, because the category 0 levels share the first technology record with category 1.
constexpr std::array<std::array<Field, 5>, 2> kTechFields = {{
    {{{2, false}, {3, false}, {23, false}, {28, false}, {30, true}}},
    {{{42, true}, {24, false}, {44, true}, {52, true}, {38, false}}},
}};

// Category 0 in the first technology record: side 1 kinds 1..5 at 4..8, side 2 at 9..13.
constexpr std::size_t kCategory0At = 4;
// Both arguments count from 0, unlike the numbering in the comment above. Side 1, kind 4 gives 4 +
// 5 + 4 = 13, the last byte of the block.
constexpr std::size_t Category0Offset(std::size_t side, std::size_t kind) {
    return kCategory0At + 5 * side + kind;
}

// Where one port's four values sit within a record that holds two ports.
struct PortFields {
    Field PortClass, Owner, InitialOwner, PlayerHeld;
};
// The first half takes the odd port numbers and the second the even ones. The two sets of offsets
// may not overlap, since both halves are written into the same record before it goes out.
constexpr std::array<PortFields, 2> kPortHalves = {{
    {{2, false}, {40, false}, {42, true}, {49, false}},
    {{3, false}, {44, true}, {46, false}, {54, false}},
}};

namespace header {
// The same offsets recur in the other namespaces with other meanings, because each kind of record
// has its own layout. The width is not part of the constant, so reader and writer must use the
// same U8 or U16 call for each.
constexpr std::size_t GameType = 2, Turn = 3, GroupCount = 22, ScenarioSlot = 23, MoneyNegative = 24,
                      Difficulty = 28, ScenarioId = 30, PlayerNation = 38, ComputerNation = 39,
                      PlayerMoney = 42, ComputerMoney = 44, MapNumber = 52, BrBROD = 55,
                      ComputerUnitCount = 56;
}
namespace mission {
constexpr std::size_t Delivered = 3, MissionScore = 42, MissionScoreBase = 44;
}
namespace campaign {
// Name is the offset of the length byte. With up to 15 characters after it, the text takes bytes
// 6..21.
constexpr std::size_t CampaignId = 0, CampaignSlot = 2, CampaignStep = 3, Name = 6, CarriedMoney = 42,
                      CampaignScore = 44, CampaignFinished = 49, Spare = 52;
}
namespace campaign_entry {
constexpr std::size_t Result = 2, Score = 42, MaxScore = 52;
}
namespace last_seen {
constexpr std::size_t X = 2, Y = 3, TileBase = 42, CellCode = 44;
}
// Fields of a rear-half record (the rest of it is 0).
namespace rear {
constexpr std::size_t Id = 0, X = 2, Y = 3, Heading = 4, VID = 25, TIP = 40, POZADINA = 42, BMP = 44,
                      ISPOD = 52;
}
constexpr std::size_t kNameLength = 6;  // length byte of the unit name (IME)

// A word field gets a zero high half, which is what Get requires when it reads the value back.
void Put(ByteWriter& w, Field f, std::uint8_t v) {
    if (f.word)
        w.U16(f.at, v);
    else
        w.U8(f.at, v);
}

// The record starts as zeros and just the listed fields are set, so anything else held in the
// UnitRecord is dropped from the file.
Record EncodeRearHalf(const UnitRecord& u) {
    Record rec{};
    ByteWriter w(rec);
    w.U16(rear::Id, u.RecordId);
    w.U8(rear::X, u.X);
    w.U8(rear::Y, u.Y);
    w.U8(rear::Heading, u.Heading);
    w.U8(rear::VID, u.VID);
    w.U8(rear::TIP, u.TIP);
    w.U16(rear::POZADINA, u.POZADINA);
    w.U16(rear::BMP, u.BMP);
    w.U16(rear::ISPOD, u.ISPOD);
    return rec;
}

// Fields not read here keep the defaults of UnitRecord. Stray bytes elsewhere in a rear half are
// ignored, and become 0 if the game is saved again.
UnitRecord DecodeRearHalf(RecordSpan in) {
    ByteReader r(in);
    UnitRecord u;
    u.RecordId = r.U16(rear::Id);
    u.X = r.U8(rear::X);
    u.Y = r.U8(rear::Y);
    u.Heading = r.U8(rear::Heading);
    u.VID = r.U8(rear::VID);
    u.TIP = r.U8(rear::TIP);
    u.POZADINA = r.U16(rear::POZADINA);
    u.BMP = r.U16(rear::BMP);
    u.ISPOD = r.U16(rear::ISPOD);
    return u;
}

// Reads the fixed records and the unit records, failing with the record number and the reason.
class Decoder {
  public:
    // Keeps a reference to the name and a view of the bytes, not copies, so both must outlive the
    // decoder.
    Decoder(const std::string& file, std::span<const std::uint8_t> bytes) : file_(file), bytes_(bytes) {}

    // The two size checks come first because the record readers do no bounds checks. The header
    // must be read before the campaign, whose step range depends on GameType, and before the
    // units, whose number comes from its two counts.
    SavedGame Run() {
        // An empty file passes this test, as 0 is a multiple of 64, and is refused by the next one
        // as ending after 0 records.
        if (bytes_.size() % SaveRecordSize != 0)
            Fail("its length of " + std::to_string(bytes_.size()) +
                 " bytes is not a whole number of 64-byte records");
        records_ = static_cast<int>(bytes_.size() / SaveRecordSize);
        // From here on records 1..91 are known to exist, so the Read methods for the fixed part
        // can use At freely. ReadUnits tests the end of the file itself.
        if (records_ < save_records::FixedCount)
            Fail("it ends after " + std::to_string(records_) + " records, inside the " +
                 std::to_string(save_records::FixedCount) + " fixed records");
        SavedGame g;
        ReadHeader(g);
        ReadMission(g);
        ReadLosses(g);
        ReadCampaign(g);
        ReadPorts(g);
        ReadLastSeen(g);
        ReadTech(g);
        ReadUnits(g);
        return g;
    }

  private:
    [[noreturn]] void Fail(const std::string& reason) const { throw DataFileError(file_, reason); }
    // Puts the 1-based record number in front of the reason, then fails through the overload
    // above.
    [[noreturn]] void Fail(int record, const std::string& reason) const {
        Fail("record " + std::to_string(record) + ": " + reason);
    }
    // Records count from 1, so record 92 starts at byte 91 * 64 = 5824. The caller must already
    // know that the record lies within the file.
    ByteReader At(int record) const {
        return ByteReader(RecordSpan(bytes_.data() + static_cast<std::size_t>(record - 1) * SaveRecordSize,
                                     SaveRecordSize));
    }
    RecordSpan Raw(int record) const {
        return RecordSpan(bytes_.data() + static_cast<std::size_t>(record - 1) * SaveRecordSize,
                          SaveRecordSize);
    }
    // Both limits are allowed values. The values are widened to long, so byte and word fields can
    // share this one test and its message.
    void Check(int record, const char* what, long value, long lo, long hi) const {
        if (value < lo || value > hi)
            Fail(record, std::string(what) + " " + std::to_string(value) + " is outside " +
                             std::to_string(lo) + ".." + std::to_string(hi));
    }
    // Reads a field whose value must fit a byte however it is stored. A word holding 261 is
    // refused instead of being cut down to 5, which would pass for a valid value.
    std::uint8_t Get(int record, Field f) const {
        const ByteReader r = At(record);
        if (!f.word) return r.U8(f.at);
        const std::uint16_t v = r.U16(f.at);
        if (v > 0xFF)
            Fail(record, "offset " + std::to_string(f.at) + " holds " + std::to_string(v) + ", not a byte");
        return static_cast<std::uint8_t>(v);
    }

    void ReadHeader(SavedGame& g) const {
        const int n = save_records::Header;
        const ByteReader r = At(n);
        SavedHeader& h = g.Header;
        h.GameType = r.U8(header::GameType);
        h.Turn = r.U8(header::Turn);
        h.GroupCount = r.U8(header::GroupCount);
        h.ScenarioSlot = r.U8(header::ScenarioSlot);
        h.MoneyNegative = r.U8(header::MoneyNegative);
        h.Difficulty = r.U8(header::Difficulty);
        h.ScenarioId = r.U16(header::ScenarioId);
        h.PlayerNation = r.U8(header::PlayerNation);
        h.ComputerNation = r.U8(header::ComputerNation);
        h.PlayerMoneyMagnitude = r.U16(header::PlayerMoney);
        h.ComputerMoney = r.U16(header::ComputerMoney);
        h.MapNumber = r.U16(header::MapNumber);
        h.BrBROD = r.U8(header::BrBROD);
        h.ComputerUnitCount = r.U8(header::ComputerUnitCount);
        Check(n, "game type", h.GameType, DeathMatch, Campaign);
        Check(n, "difficulty", h.Difficulty, Cadet, Admiral);
        Check(n, "player nation", h.PlayerNation, UnitedStates, Italy);
        Check(n, "computer nation", h.ComputerNation, UnitedStates, Italy);
        // The upper limits here and for the map number are the largest values the fields can hold,
        // so these two checks refuse just 0.
        Check(n, "scenario slot", h.ScenarioSlot, 1, 255);
        Check(n, "map number", h.MapNumber, 1, 0xFFFF);
        // The player's money is stored as a magnitude with its sign in this separate flag, so no
        // other value has a meaning.
        Check(n, "money sign flag", h.MoneyNegative, 0, 1);
        // The two unit counts later drive the slot loops in ReadUnits, so this limit keeps the
        // slot numbers passed to the id functions within 1..SideSlotCount.
        Check(n, "player unit count", h.BrBROD, 0, SideSlotCount);
        Check(n, "computer unit count", h.ComputerUnitCount, 0, SideSlotCount);
        Check(n, "group count", h.GroupCount, 0, MaxSavedGroupCount);
    }

    // Takes the three values as they stand. No range is checked here.
    void ReadMission(SavedGame& g) const {
        const ByteReader r = At(save_records::Mission);
        g.Delivered = r.U8(mission::Delivered);
        g.MissionScore = r.U16(mission::MissionScore);
        g.MissionScoreBase = r.U16(mission::MissionScoreBase);
    }

    // Fills LossBytes without gaps, twelve bytes from each record in the order of kLossFields.
    // EncodeSavedGame uses the same index formula, and the two must change together.
    void ReadLosses(SavedGame& g) const {
        for (int n = save_records::LossFirst; n <= save_records::LossLast; ++n)
            for (std::size_t i = 0; i < kLossFields.size(); ++i)
                g.LossBytes[static_cast<std::size_t>(n - save_records::LossFirst) * kLossFields.size() + i] =
                    Get(n, kLossFields[i]);
        // The first byte of entry 0 serves as the number of losses, so the losses themselves are
        // entries 1..101. It can be tested once the bytes are in place.
        Check(save_records::LossFirst, "loss count", g.LossBytes[0], 0, MaxSavedLossCount);
    }

    void ReadCampaign(SavedGame& g) const {
        const int n = save_records::Campaign;
        const ByteReader r = At(n);
        CampaignState& c = g.Campaign;
        c.CampaignId = r.U16(campaign::CampaignId);
        c.CampaignSlot = r.U8(campaign::CampaignSlot);
        c.CampaignStep = r.U8(campaign::CampaignStep);
        // The length byte is tested before Str reads the text, so an overlong name is reported
        // with its record number. The 15 below has to agree with the capacity of Name.
        Check(n, "campaign name length", r.U8(campaign::Name), 0, decltype(c.Name)::kCapacity);
        c.Name = r.Str<15>(campaign::Name);
        c.CarriedMoney = r.U16(campaign::CarriedMoney);
        c.CampaignScore = r.U16(campaign::CampaignScore);
        c.CampaignFinished = r.U8(campaign::CampaignFinished);
        c.Spare = r.U16(campaign::Spare);
        // Outside a campaign the step stays at its reset value 0.
        Check(n, "campaign step", c.CampaignStep, g.Header.GameType == Campaign ? 1 : 0,
              MaxSavedCampaignStep);
        // Missions is indexed from 1: mission 1 comes from record 21 and mission 16 from record
        // 36.
        for (int m = 1; m <= 16; ++m) {
            const ByteReader e = At(save_records::CampaignEntryFirst + m - 1);
            c.Missions[m] = CampaignMissionEntry{e.U8(campaign_entry::Result), e.U16(campaign_entry::Score),
                                                 e.U16(campaign_entry::MaxScore)};
        }
    }

    void ReadPorts(SavedGame& g) const {
        for (int n = save_records::PortFirst; n <= save_records::PortLast; ++n)
            for (int half = 0; half < 2; ++half) {
                const PortFields& f = kPortHalves[static_cast<std::size_t>(half)];
                // Two ports to a record: record 37 holds ports 1 and 2, and record 49 holds ports
                // 25 and 26.
                const int port = 2 * (n - save_records::PortFirst) + half + 1;
                SavedPort p{Get(n, f.PortClass), Get(n, f.Owner), Get(n, f.InitialOwner),
                            Get(n, f.PlayerHeld)};
                // Owner 0 marks an empty half, whose other bytes are kept unchecked. Get has still
                // refused any word above 255 by this point.
                if (p.Owner != 0) {
                    const std::string which = "port " + std::to_string(port) + " ";
                    // The number follows from the position in the file, not from a stored value.
                    // This refuses an owned port in a slot beyond MaxPorts.
                    Check(n, (which + "number").c_str(), port, 1, MaxPorts);
                    Check(n, (which + "owner").c_str(), p.Owner, OwnerPlayer, OwnerComputer);
                    Check(n, (which + "first owner").c_str(), p.InitialOwner, OwnerPlayer, OwnerComputer);
                    Check(n, (which + "class").c_str(), p.PortClass, 1, 2);
                    Check(n, (which + "capture flag").c_str(), p.PlayerHeld, 0, 1);
                }
                g.Ports[static_cast<std::size_t>(port - 1)] = p;
            }
    }

    void ReadLastSeen(SavedGame& g) const {
        for (int i = 0; i < SavedLastSeenEntries; ++i) {
            const ByteReader r = At(save_records::LastSeenFirst + i);
            SavedLastSeen& e = g.LastSeen[static_cast<std::size_t>(i)];
            e.x = r.U8(last_seen::X);
            e.y = r.U8(last_seen::Y);
            e.TileBase = r.U16(last_seen::TileBase);
            // Both coordinates must be nonzero for the code to count. With x 5 and y 0 it becomes
            // 0 whatever the record holds, and the encoder likewise leaves those bytes 0, so both
            // conditions must stay the same.
            e.CellCode = e.x * e.y > 0 ? r.U16(last_seen::CellCode) : 0;
        }
        // Entry 0 carries the count in its x, and the entries proper are 1..29.
        Check(save_records::LastSeenFirst, "last-seen count", g.LastSeen[0].x, 0, MaxSavedLastSeenCount);
    }

    // One record per category, starting with category 1 in record 80. The file's numbering from 1
    // becomes an index from 0 for all three dimensions.
    void ReadTech(SavedGame& g) const {
        for (int cat = 1; cat <= TechCategoryMax; ++cat)
            for (std::size_t side = 0; side < 2; ++side)
                for (std::size_t kind = 0; kind < 5; ++kind)
                    g.Tech[side][static_cast<std::size_t>(cat - 1)][kind] =
                        Get(save_records::TechFirst + cat - 1, kTechFields[side][kind]);
        // Category 0 is read from the record that also holds category 1, as plain bytes that need
        // no Get.
        const ByteReader first = At(save_records::TechFirst);
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t kind = 0; kind < 5; ++kind)
                g.TechCategory0[side][kind] = first.U8(Category0Offset(side, kind));
    }

    // Exactly the player's slots 1..BrBROD and the computer's 1..ComputerUnitCount, in order,
    // each two-cell ship followed by its rear half.
    void ReadUnits(SavedGame& g) const {
        // The next record to take. The lambda below advances it, so both sides' units are read in
        // one unbroken run.
        int n = save_records::FirstUnit;
        // Takes one record, which must carry the expected id, and returns its class so that the
        // caller can tell whether a rear half has to follow.
        auto next = [&](UnitId expected, bool rearHalf) {
            if (n > records_)
                Fail("it ends after " + std::to_string(records_) + " records, before the record of unit " +
                     std::to_string(expected));
            // The id is compared before anything else is decoded, so a missing or misplaced record
            // is reported as such and not as some bad value inside it.
            const std::uint16_t id = At(n).U16(0);
            if (id != expected)
                Fail(n, "unit id " + std::to_string(id) + " where " + std::to_string(expected) +
                            " was expected");
            SavedUnit u;
            u.RearHalf = rearHalf;
            if (rearHalf) {
                u.Record = DecodeRearHalf(Raw(n));
            } else {
                // The name length is tested on the raw byte before DecodeUnitRecord sees the
                // record. A rear half has no name, so it skips this.
                Check(n, "unit name length", Raw(n)[kNameLength], 0, decltype(u.Record.IME)::kCapacity);
                u.Record = DecodeUnitRecord(Raw(n));
            }
            Check(n, "unit class", u.Record.TIP, 0, MaxSavedClassCode);
            ++n;
            g.Units.push_back(u);
            return g.Units.back().Record.TIP;
        };
        // Walks slots 1..count of one side. If the player has two slots and the first is a
        // two-cell ship, record 92 is slot 1, 93 its rear half and 94 slot 2.
        auto side = [&](int count, UnitId (*idOf)(int)) {
            for (int slot = 1; slot <= count; ++slot) {
                const UnitId id = idOf(slot);
                const int cls = next(id, false);
                if (SavedWithRearHalf(cls)) next(RearHalfOf(id), true);
            }
        };
        // Each record after the fixed part yields one unit. The difference cannot be negative,
        // because Run has refused shorter files.
        g.Units.reserve(static_cast<std::size_t>(records_ - save_records::FixedCount));
        side(g.Header.BrBROD, PlayerUnitId);
        side(g.Header.ComputerUnitCount, ComputerUnitId);
        // Here n is one past the last record taken. If the units end with record 94 and the file
        // has 96, n is 95 and two records are left over, which is an error.
        if (n <= records_) Fail(n, std::to_string(records_ - n + 1) + " records follow the last unit");
    }

    const std::string& file_;
    std::span<const std::uint8_t> bytes_;
    // Number of whole records in the file, 0 until Run has set it.
    int records_ = 0;
};

}  // namespace

// Writes the records in the order of their numbers through one shared buffer, so the blocks below
// cannot be moved. Units go out exactly as listed: their order, ids and rear halves must already
// agree with the header's counts, or DecodeSavedGame will refuse the result.
std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& g) {
    std::vector<std::uint8_t> out;
    out.reserve((save_records::FixedCount + g.Units.size()) * SaveRecordSize);
    Record rec{};
    ByteWriter w(rec);
    // Appends the buffer and clears it for the next record. Without the clearing, the header's
    // difficulty at offset 28 would turn up again in the mission record.
    auto emit = [&] {
        out.insert(out.end(), rec.begin(), rec.end());
        rec.fill(0);
    };

    const SavedHeader& h = g.Header;
    w.U8(header::GameType, h.GameType);
    w.U8(header::Turn, h.Turn);
    w.U8(header::GroupCount, h.GroupCount);
    w.U8(header::ScenarioSlot, h.ScenarioSlot);
    w.U8(header::MoneyNegative, h.MoneyNegative);
    w.U8(header::Difficulty, h.Difficulty);
    w.U16(header::ScenarioId, h.ScenarioId);
    w.U8(header::PlayerNation, h.PlayerNation);
    w.U8(header::ComputerNation, h.ComputerNation);
    w.U16(header::PlayerMoney, h.PlayerMoneyMagnitude);
    w.U16(header::ComputerMoney, h.ComputerMoney);
    w.U16(header::MapNumber, h.MapNumber);
    w.U8(header::BrBROD, h.BrBROD);
    w.U8(header::ComputerUnitCount, h.ComputerUnitCount);
    emit();

    w.U8(mission::Delivered, g.Delivered);
    w.U16(mission::MissionScore, g.MissionScore);
    w.U16(mission::MissionScoreBase, g.MissionScoreBase);
    emit();

    for (int n = save_records::LossFirst; n <= save_records::LossLast; ++n) {
        for (std::size_t i = 0; i < kLossFields.size(); ++i)
            Put(w, kLossFields[i],
                g.LossBytes[static_cast<std::size_t>(n - save_records::LossFirst) * kLossFields.size() + i]);
        emit();
    }

    const CampaignState& c = g.Campaign;
    w.U16(campaign::CampaignId, c.CampaignId);
    w.U8(campaign::CampaignSlot, c.CampaignSlot);
    w.U8(campaign::CampaignStep, c.CampaignStep);
    w.Str(campaign::Name, c.Name);
    w.U16(campaign::CarriedMoney, c.CarriedMoney);
    w.U16(campaign::CampaignScore, c.CampaignScore);
    w.U8(campaign::CampaignFinished, c.CampaignFinished);
    w.U16(campaign::Spare, c.Spare);
    emit();
    for (int m = 1; m <= 16; ++m) {
        w.U8(campaign_entry::Result, c.Missions[m].Result);
        w.U16(campaign_entry::Score, c.Missions[m].Score);
        w.U16(campaign_entry::MaxScore, c.Missions[m].MaxScore);
        emit();
    }

    for (int n = save_records::PortFirst; n <= save_records::PortLast; ++n) {
        // Both halves are put into the buffer before the single emit. The index is the port number
        // less 1.
        for (int half = 0; half < 2; ++half) {
            const SavedPort& p = g.Ports[static_cast<std::size_t>(2 * (n - save_records::PortFirst) + half)];
            const PortFields& f = kPortHalves[static_cast<std::size_t>(half)];
            Put(w, f.PortClass, p.PortClass);
            Put(w, f.Owner, p.Owner);
            Put(w, f.InitialOwner, p.InitialOwner);
            Put(w, f.PlayerHeld, p.PlayerHeld);
        }
        emit();
    }

    for (const SavedLastSeen& e : g.LastSeen) {
        w.U8(last_seen::X, e.x);
        w.U8(last_seen::Y, e.y);
        w.U16(last_seen::TileBase, e.TileBase);
        if (e.x * e.y > 0) w.U16(last_seen::CellCode, e.CellCode);
        emit();
    }

    for (int cat = 1; cat <= TechCategoryMax; ++cat) {
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t kind = 0; kind < 5; ++kind)
                Put(w, kTechFields[side][kind], g.Tech[side][static_cast<std::size_t>(cat - 1)][kind]);
        // The category 0 levels go into the first technology record alone; in the others bytes
        // 4..13 stay 0.
        if (cat == 1)
            for (std::size_t side = 0; side < 2; ++side)
                for (std::size_t kind = 0; kind < 5; ++kind)
                    w.U8(Category0Offset(side, kind), g.TechCategory0[side][kind]);
        emit();
    }

    for (const SavedUnit& u : g.Units) {
        // A rear half replaces the whole buffer, while a full unit is encoded into the buffer that
        // emit left cleared.
        if (u.RearHalf)
            rec = EncodeRearHalf(u.Record);
        else
            EncodeUnitRecord(u.Record, rec);
        emit();
    }
    return out;
}

// Returns a complete game or throws, so a caller never gets a partly filled one. The temporary
// decoder lives just for this expression, and so do its references.
SavedGame DecodeSavedGame(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    return Decoder(fileName, bytes).Run();
}

}  // namespace kestrane
