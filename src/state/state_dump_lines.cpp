// State dump lines: label and decimal value joined as they stand, a blank line a single space.
#include "state/state_dump_lines.h"

#include <algorithm>

namespace kestrane {

namespace {

// Turns a game state into four lists of text lines. BuildStateDump hands each helper the same
// constant state and one list of its own, so the helpers share no output and the order of the
// calls does not affect the result. The helpers push lines in a fixed order, which is the reading
// order of the dump. Counts read from the state are capped before they bound a loop, and slots,
// groups, zones and sectors are counted from 1.
const std::string kBlank = " ";

// Widening to long long makes each number print in decimal, small integer fields included. A char
// would come out as its code, 'H' as 72, which is why the sector types are joined through
// std::string(1, c) and not through this helper.
template <typename T>
std::string N(T v) {
    return std::to_string(static_cast<long long>(v));
}

// Writes the scalars first, then the groups in two passes: a short list of group and zone, then
// the full record of each group.
void GameLines(const GameState& s, std::vector<std::string>& out) {
    out.push_back("TIP IGRE: " + N(s.GameType));
    // The label has no leading space, so slot 5 gives "5BROJ SCENARIJA KOJI SE IGRA"; nothing here
    // adds a separator between value and label.
    out.push_back(N(s.ScenarioSlot) + "BROJ SCENARIJA KOJI SE IGRA");
    out.push_back(N(s.Campaign.CampaignSlot) + " BROJ KAMPANJE KOJA SE IGRAD");
    out.push_back(N(s.Campaign.CampaignId) + " IDX KAPMANJE NPR 201");
    out.push_back(N(s.Campaign.CampaignStep) + " TRENUTNI BROJ SCENARIJA U KAMPANJI");
    out.push_back(N(s.ScenarioId) + " IDX SCEN NPR 101");
    // Slot 1 of the computer's side is read without looking at ComputerUnitCount, so the line is
    // present even when that count is 0.
    out.push_back("OBJ60201 " + N(s.Units[ComputerUnitId(1)].X));
    out.push_back(kBlank);
    out.push_back("GVREME " + N(s.GVREME));
    out.push_back("GMARKobj " + N(s.GMARKobj));
    out.push_back("G MOD IGRE " + N(s.GameMode));
    out.push_back("G MOD GRUPNI " + N(s.GroupMode));
    out.push_back("PARE JA " + N(s.PlayerMoney));
    out.push_back("PARE PC " + N(s.ComputerMoney));
    out.push_back("BrBROD " + N(s.BrBROD));
    out.push_back("BrAVION " + N(s.BrAVION));
    out.push_back("Br PC BROD " + N(s.ComputerUnitCount));
    out.push_back("NO ZONA " + N(s.ZoneCount));
    out.push_back("TIP IGRE " + N(s.GameType));
    out.push_back("BB MAPE " + N(s.MapNumber));
    out.push_back("BR SCEN " + N(s.ScenarioSlot));
    // The cap keeps the index inside the group table if GroupCount is larger than MaxGroups. With
    // a count of 0 neither group loop runs, and the three closing blank lines follow the scalars
    // directly.
    const int groups = std::min<int>(s.GroupCount, MaxGroups);
    for (int g = 1; g <= groups; ++g) {
        out.push_back(kBlank);
        out.push_back("GRUPA BR " + N(g));
        out.push_back("  ZONA GRUPE " + N(s.Groups[g].GroupZone));
    }
    for (int g = 1; g <= groups; ++g) {
        const GroupRecord& r = s.Groups[g];
        out.push_back("GRUPA BR " + N(g));
        out.push_back("SEKTOR GRUPE " + N(r.GroupSector));
        out.push_back("  ZONA GRUPE " + N(r.GroupZone));
        out.push_back("TIP SEKTORA GRUPE " + std::string(1, r.GroupSectorType));
        out.push_back("T" + N(r.T) + "T");
        out.push_back("T U ZONI " + N(r.TurnsInZone));
        out.push_back("BrBRODOVA U GR " + N(r.GroupSize));
        // Prints every member slot up to MaxGroupSize, not just the first GroupSize, so a group
        // takes the same number of lines whatever its size. Entries past GroupSize show whatever
        // the record still holds.
        for (int i = 1; i <= MaxGroupSize; ++i) out.push_back("  BRODOVI " + N(r.BRODOVI[i]));
    }
    for (int i = 0; i < 3; ++i) out.push_back(kBlank);
}

void ZoneLines(const GameState& s, std::vector<std::string>& out) {
    // ZoneCount leaves out the first StartZoneCount zones, so the two are added to get the last
    // index. With ZoneCount 4 the loops visit StartZoneCount + 1 to StartZoneCount + 4, unless
    // MaxZones cuts the run short.
    const int last = std::min<int>(s.ZoneCount + StartZoneCount, MaxZones);
    for (int n = StartZoneCount + 1; n <= last; ++n) {
        out.push_back("ZONA BR:" + N(n));
        out.push_back("LUKA ZONE :" + N(s.Zones[n].ZonePort));
    }
    // The first pass gives the port of each zone as a quick index; this second pass goes down
    // through sectors and rails.
    for (int n = StartZoneCount + 1; n <= last; ++n) {
        const ZoneRecord& z = s.Zones[n];
        out.push_back("------------- ");
        out.push_back("ZONA " + N(n));
        // At most 30 sectors are shown, whatever SectorCount says; a zone with none prints just
        // its rule and heading.
        const int sectors = std::min<int>(z.SectorCount, 30);
        for (int k = 1; k <= sectors; ++k) {
            const SectorRecord& sec = z.Sectors[k];
            out.push_back(kBlank);
            out.push_back("SEKTOR/TIP " + N(k) + std::string(1, sec.SectorType));
            out.push_back("   VELICINA" + N(sec.VELICINA));
            for (int i = 1; i <= 3; ++i) {
                const RailRecord& r = sec.Rails[i];
                // The span is measured along the sector's own axis: X for type 'H', Y for any
                // other type. Both ends count, hence the + 1: EKS0X 10 and EKS1X 14 give 5, and
                // equal ends give 1.
                const long length = sec.SectorType == 'H' ? r.EKS1X - r.EKS0X + 1 : r.EKS1Y - r.EKS0Y + 1;
                out.push_back("    SINA " + N(i));
                out.push_back("    FU   " + N(r.FU));
                out.push_back("    EKS0X " + N(r.EKS0X) + " EKS0Y " + N(r.EKS0Y));
                out.push_back("    EKS1X " + N(r.EKS1X) + " EKS1Y " + N(r.EKS1Y));
                out.push_back("     L RASPONA " + N(length));
                out.push_back("     TIP SH " + N(r.RailGrade));
            }
        }
    }
}

void PlayerLines(const GameState& s, std::vector<std::string>& out) {
    out.push_back(" GNOBROD " + N(s.BrBROD));
    out.push_back(" GNOAVION " + N(s.BrAVION));
    // Both lists are printed at full length, 20 and 30 entries, with no count consulted, so unused
    // entries appear too.
    for (int i = 1; i <= 20; ++i) out.push_back("AODSTREL " + N(s.AODSTREL[i]));
    for (int i = 1; i <= 30; ++i) out.push_back("AGONIC " + N(s.AGONIC[i]));
    // The two counters are added because the player's units are walked as one run of slots from 1.
    // The cap stops the walk at the side's last slot.
    const int last = std::min(s.BrBROD + s.BrAVION, SideSlotCount);
    for (int i = 1; i <= last; ++i) {
        const UnitRecord& u = s.Units[PlayerUnitId(i)];
        out.push_back(kBlank);
        out.push_back("       OBJ " + N(PlayerUnitId(i)));
        out.push_back(" ZONA " + N(u.ZONA));
        out.push_back(" TIP " + N(u.TIP));
        // The cut applies to label and name together. The label takes 5 of the 20 characters, so
        // 15 are left for the name; a shorter line is kept whole.
        out.push_back((" IME " + u.IME.str()).substr(0, 20));
        out.push_back("X " + N(u.X));
        out.push_back("Y " + N(u.Y));
        out.push_back("POZADINA " + N(u.POZADINA));
        out.push_back("ISPOD " + N(u.ISPOD));
        out.push_back("X2 " + N(u.X2));
        out.push_back("Y2 " + N(u.Y2));
        out.push_back("  X3 " + N(u.X3));
        out.push_back("  Y3 " + N(u.Y3));
        out.push_back("TIP " + N(u.TIP));
        out.push_back("VID " + N(u.VID));
        out.push_back("PALJBA " + N(u.PALJBA));
        // The class default stands next to the unit's own PALJBA for comparison: ApplyTechBonuses
        // sets PALJBA to this default plus the fire bonus.
        out.push_back("FIRE PO DEF. " + N(s.ClassOf(u).DefaultFire));
        out.push_back("BMP " + N(u.BMP));
        out.push_back("oklop " + N(u.oklop));
    }
}

// Lists the computer's units twice, first as a short summary and then in full, and ends with a
// fixed range of the player's slots.
void ComputerLines(const GameState& s, std::vector<std::string>& out) {
    const int count = std::min<int>(s.ComputerUnitCount, SideSlotCount);
    for (int i = 1; i <= count; ++i) {
        const UnitRecord& u = s.Units[ComputerUnitId(i)];
        out.push_back("BROD " + N(ComputerUnitId(i)));
        out.push_back("   X " + N(u.X) + "  Y " + N(u.Y));
        out.push_back("    GRUPA " + N(u.GRUPA));
        out.push_back("    ZONA " + N(u.ZONA));
        out.push_back("    STANJE " + N(u.STANJE));
    }
    for (int i = 1; i <= count; ++i) {
        const UnitId id = ComputerUnitId(i);
        const UnitRecord& u = s.Units[id];
        out.push_back("BROD " + N(id));
        out.push_back(u.IME.str());
        out.push_back("  X " + N(u.X) + "   Y " + N(u.Y));
        out.push_back("  POZADINA " + N(u.POZADINA));
        out.push_back("  X2 " + N(u.X2) + "   Y2 " + N(u.Y2));
        out.push_back("  X3 " + N(u.X3) + "   Y3 " + N(u.Y3));
        out.push_back("  NPOZADINA " + N(u.POZADINA));
        out.push_back("  TIP " + N(u.TIP));
        out.push_back("  VID " + N(u.VID));
        out.push_back("  PALJBA " + N(u.PALJBA));
        out.push_back("  FIRE PO DEF. " + N(s.ClassOf(u).DefaultFire));
        // Reads a second unit record, the one RearHalfOf gives for this id, and does so just for
        // TIP 50 to 76. A unit's block is therefore 18 lines long in that range and 17 otherwise.
        if (u.TIP >= 50 && u.TIP <= 76) out.push_back("  VID2 " + N(s.Units[RearHalfOf(id)].VID));
        out.push_back("  GRUPA " + N(u.GRUPA));
        out.push_back("  SEKTOR " + N(u.SEKTOR));
        out.push_back("  SINA " + N(u.SINA));
        out.push_back("  ZONA " + N(u.ZONA));
        out.push_back("  STANJE " + N(u.STANJE));
        out.push_back(kBlank);
    }
    // These nine slots belong to the player's side but go into the computer's list. They are
    // printed whatever the unit counts are, 9 lines each with no blank line between them.
    for (int slot = 91; slot <= 99; ++slot) {
        const UnitId id = PlayerUnitId(slot);
        const UnitRecord& u = s.Units[id];
        out.push_back("BROD " + N(id));
        out.push_back(u.IME.str());
        out.push_back("X " + N(u.X) + "   Y " + N(u.Y));
        out.push_back("POZADINA " + N(u.POZADINA));
        out.push_back("X2 " + N(u.X2) + "   Y2 " + N(u.Y2));
        out.push_back("X3 " + N(u.X3) + "   Y3 " + N(u.Y3));
        out.push_back("NPOZADINA " + N(u.POZADINA));
        out.push_back("TIP " + N(u.TIP));
        out.push_back("VID " + N(u.VID));
    }
}

}  // namespace

StateDumpLines BuildStateDump(const GameState& s) {
    StateDumpLines d;
    GameLines(s, d.Game);
    ZoneLines(s, d.Zones);
    PlayerLines(s, d.Lists);
    ComputerLines(s, d.Computer);
    return d;
}

}  // namespace kestrane
