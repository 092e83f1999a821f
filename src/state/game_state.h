// GameState: the whole state of a game, every table, bounded list and scalar, with the
// names the rest of the code and the state dump use. No behaviour lives here beyond the
// data model's own rules (ids.h); the routines that fill each table live in their modules.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "state/bounded.h"
#include "state/ids.h"
#include "state/pstring.h"

namespace kestrane {

// ---- Enumerations --------------------------------------------------------------------------

enum ScenarioType : std::uint8_t { DeathMatch = 1, Mission = 2, Campaign = 3 };
enum DifficultyLevel : std::uint8_t { Cadet = 1, Captain = 2, Admiral = 3 };
enum GameResultCode : std::uint8_t {
    ResultDefeat = 0,
    ResultMinorVictory = 1,
    ResultVictory = 2,
    ResultMajorVictory = 3,
    ResultAborted = 100,
};
enum ObjectiveKind : std::uint8_t {
    ObjectiveNone = 0,
    ConquerMajorPorts = 1,
    DefendMajorPorts = 2,
    EliminateClass = 3,
    EscortToPort = 4,
    DestroyAll = 5,
    DestroyTransports = 6,
};
enum RestrictionCode : std::uint8_t {
    NoRestriction = 0,
    NoPurchases = 1,
    NoSubmarines = 2,
    NoPlanes = 3,
    NoPlanesNoCarriers = 4,
};
enum Heading : std::uint8_t { East, SouthEast, South, SouthWest, West, NorthWest, North, NorthEast };
enum PortOwner : std::uint8_t { OwnerPlayer = 1, OwnerComputer = 2 };

// ---- Unit records ----------------------------------------------------------------------------

// One unit (or rear half). The byte layout that reaches saved games is in unit_record_codec.h.
struct UnitRecord {
    std::uint16_t RecordId = 0;
    std::uint8_t X = 0, Y = 0;
    std::uint8_t Heading = 0;
    std::uint8_t HullKind = 0;
    PString<15> IME;              // name
    std::uint8_t STANJE = 0;      // state of a computer unit (UnitState)
    std::uint8_t X2 = 0, Y2 = 0;  // destination of the next move; 0 none (Y2: deployment list row)
    std::uint8_t VID = 0;         // seen: 1 shown on the player's map
    std::uint8_t X3 = 0;          // long-range goal: rail end, zone centre, port, patrol or take-off cell
    std::uint16_t Y3 = 0;         // a word while X3 is a byte
    // Zone, sector of that zone, rail 1..3 of that sector, and computer group 1..20 (0 none).
    std::uint8_t ZONA = 0, SEKTOR = 0, SINA = 0, GRUPA = 0;
    std::uint8_t Speed = 0, RangeClass = 0;
    std::uint8_t oklop = 0, PALJBA = 0;  // armour (hit points left), fire points left this turn
    std::uint8_t TIP = 0;                // class code, index of UnitClassTable
    std::uint16_t POZADINA = 0;          // background: the tile code under the unit, put back when it leaves
    std::uint16_t BMP = 0;               // picture row of the class
    std::uint8_t Selected = 0, Done = 0, AlertCount = 0;
    std::uint16_t ISPOD = 0;  // beneath: reserved for a unit shown under this one; always 0
    std::uint8_t Alive = 0;
    std::uint8_t HitCode = 0, PortHitFlag = 0;
    std::array<std::uint8_t, 5> AppliedBonus{};  // speed, radar, armour, fire, extra
    std::uint8_t ExtraValue = 0;
    // Reserved bytes at 26, 27, 29, 41, 46, 47, 51, 63: kept so a record reads back byte for byte.
    std::array<std::uint8_t, 8> Reserved{};

    bool operator==(const UnitRecord&) const = default;
};

// ---- Unit classes ----------------------------------------------------------------------------

struct UnitClassRecord {
    PString<20> Name;
    std::uint8_t Speed = 0, RangeClass = 0, Armor = 0, DefaultFire = 0, Price = 0, HullKind = 0;
    PString<2> Code;
    std::uint8_t Picture = 0, IconIndex = 0;
    float RangeRadius = 0.0f;
    std::uint8_t ExtraBase = 0;
    std::uint8_t RearPicture = 0;

    bool Defined() const { return !Code.empty(); }
};

using ClassSet = std::bitset<256>;
struct RingOffset {
    std::int8_t dx = 0, dy = 0;
};
using RangeStencil = BoundedGrid<std::uint8_t, -3, 3, -3, 3>;

inline constexpr int ClassRowCount = 109;
inline constexpr int TechCategoryMax = 12;

// ---- Ports, zones, groups --------------------------------------------------------------------

struct PortRecord {
    std::uint8_t x = 0, y = 0;
    std::uint8_t Owner = 0, InitialOwner = 0;
    std::uint8_t Zone = 0;
    std::uint8_t PortClass = 0;  // 1 major, 2 ordinary
    std::uint8_t PlayerHeld = 0;
    bool operator==(const PortRecord&) const = default;
};
inline constexpr int MaxPorts = 25;

struct RailRecord {
    std::uint8_t FU = 0;  // fixed row of an 'H' rail, fixed column of a 'V' rail, 0 for 'K'
    std::int32_t EKS0X = 0, EKS0Y = 0, EKS1X = 0, EKS1Y = 0;  // first and second end
    std::uint8_t RailGrade = 0;                               // "TIP SH"
};

struct SectorRecord {
    std::uint8_t Reserved = 0;
    char SectorType = ' ';  // "SEKTOR/TIP": 'H', 'V', 'K'
    BoundedArray<RailRecord, 1, 3> Rails;
    std::uint8_t OccupyingGroup = 0;
    std::uint8_t VELICINA = 0;  // size: how many rails are usable, 0..3
};

struct ZoneRecord {
    std::uint8_t Size = 0, OriginX = 0, OriginY = 0;
    BoundedArray<std::uint8_t, 1, 5> Links;
    std::uint8_t StartAlliance = 0;
    BoundedArray<SectorRecord, 1, 30> Sectors;
    std::uint8_t SectorCount = 0;
    std::uint8_t ZonePort = 0;  // "LUKA ZONE"
};
inline constexpr int MaxZones = 26;
inline constexpr int StartZoneCount = 4;

struct GroupRecord {
    std::uint8_t GroupNo = 0;      // "GRUPA BR"
    std::uint8_t GroupSector = 0;  // "SEKTOR GRUPE"
    std::uint8_t GroupZone = 0;    // "ZONA GRUPE"
    std::uint8_t PreviousZone = 0;
    char GroupSectorType = ' ';          // "TIP SEKTORA GRUPE"
    std::uint8_t GroupSize = 0;          // "BrBRODOVA U GR"
    BoundedArray<UnitId, 1, 4> BRODOVI;  // ships: the member ids, 0 empty
    std::int32_t T = 0;                  // age counter
    std::uint8_t TurnsInZone = 0;        // "T U ZONI"
    std::uint8_t ZoneChangeMode = 0;
};
inline constexpr int MaxGroups = 20;
inline constexpr int MaxGroupSize = 4;

// ---- Objectives and campaign -----------------------------------------------------------------

struct MissionObjectiveRecord {
    std::uint8_t Kind = 0;
    std::uint8_t Threshold1 = 0, Threshold2 = 0, Threshold3 = 0;
    std::uint8_t Spare1 = 0;
    std::uint8_t Class = 0, Count = 0, Port = 0, Delivered = 0;
    std::uint8_t Spare2 = 0;
    std::uint8_t TurnLimit = 0;
    bool operator==(const MissionObjectiveRecord&) const = default;
};

struct CampaignMissionEntry {
    std::uint8_t Result = 0;
    std::uint16_t Score = 0;
    std::uint16_t MaxScore = 0;
    bool operator==(const CampaignMissionEntry&) const = default;
};

struct CampaignState {
    std::uint8_t CampaignSlot = 0;
    std::uint16_t CampaignId = 0;
    PString<15> Name;
    std::uint16_t CarriedMoney = 0;
    std::uint16_t CampaignScore = 0;
    std::uint8_t CampaignStep = 0;
    std::uint16_t Spare = 0;
    BoundedArray<CampaignMissionEntry, 1, 16> Missions;
    std::uint8_t CampaignFinished = 0;
};

// ---- Scenario record ---------------------------------------------------------------------------

// One scenario (death match, mission or campaign): the scenario file's record type and, as
// CurrentScenario, the scenario being played. Byte layout in scenario_record.h.
struct ScenarioPlacement {
    std::uint8_t Class = 0, x = 0, y = 0;
    bool operator==(const ScenarioPlacement&) const = default;
};
struct ScenarioBonus {
    std::uint8_t Category = 0, Kind = 0, Level = 0;
    bool operator==(const ScenarioBonus&) const = default;
};

struct ScenarioRecord {
    std::uint16_t Slot = 0;
    std::uint16_t Id = 0;
    std::uint8_t Type = 0;
    PString<25> Name;
    PString<10> TileSet;
    std::uint8_t PlayerNation = 0, ComputerNation = 0;
    PString<10> SpareText;
    std::uint8_t Reserved55 = 0;
    std::array<std::uint16_t, 16> CampaignMissions{};
    std::uint16_t ListEnd = 0;  // read as the 17th campaign entry
    std::uint16_t MapNumber = 0;
    std::uint8_t MapRegion = 0;
    std::uint8_t Reserved93 = 0;
    std::uint16_t CheckWord1 = 0, CheckWord2 = 0;
    std::uint16_t StartMoney = 0;
    std::uint16_t ArtilleryPer100 = 0;
    std::uint8_t ArtilleryTypes = 0;
    std::uint8_t Reserved103 = 0, Reserved104 = 0;
    std::uint8_t PortAttackInterval = 0;
    std::uint8_t Restriction = 0;
    std::uint8_t PortGuard = 0;
    std::array<MissionObjectiveRecord, 2> Objectives{};  // player, computer
    PString<15> SpecialName1, SpecialName2;
    std::uint8_t SpecialClass1 = 0, SpecialClass2 = 0;
    std::uint8_t DispersalClass1 = 0, DispersalClass2 = 0;
    std::array<ScenarioPlacement, 6> SpecialPlacements{};
    std::uint8_t SpecialHeading = 6;
    std::uint8_t Reserved185 = 0;
    std::array<std::array<ScenarioBonus, 10>, 2> StartBonuses{};  // player, computer

    bool operator==(const ScenarioRecord&) const = default;
};

// ---- Bounded lists (count in element 0) ------------------------------------------------------

struct LossEntry {
    std::uint8_t ClassCode = 0;  // in entry 0: the count
    std::uint8_t Side = 0;       // 1 player, 2 computer
};
struct LastSeenEntry {
    std::uint8_t x = 0;  // in entry 0: the count
    std::uint8_t y = 0;
    std::uint16_t TileBase = 0;
};

// ---- The state -------------------------------------------------------------------------------

struct GameState {
    // Units, indexed by UnitId.
    BoundedArray<UnitRecord, FirstUnitId, LastUnitId> Units;

    // Map layers, [column, row].
    BoundedGrid<std::uint16_t, 1, 100, 1, 100> MapGrid;
    BoundedGrid<std::uint16_t, 1, 100, 1, 100> MapFeatures;
    BoundedGrid<std::uint16_t, 1, 100, 1, 100> GpM;        // corner pieces of diagonal two-cell ships
    BoundedGrid<std::uint16_t, 1, 100, 1, 100> MapLayer4;  // only ever cleared
    std::int32_t MapWidth = 96, MapHeight = 96;
    std::int32_t ViewOriginX = 0, ViewOriginY = 0;
    BoundedGrid<std::uint8_t, -10, 10, -10, 10> MoveRangeGrid;

    // Ports: entry 0 holds the count in its first field.
    BoundedArray<PortRecord, 0, MaxPorts> Ports;
    int PortCount() const { return Ports[0].x; }

    BoundedArray<GroupRecord, 1, MaxGroups> Groups;
    BoundedArray<ZoneRecord, 1, MaxZones> Zones;
    BoundedArray<MissionObjectiveRecord, 1, 2> MissionObjectives;
    CampaignState Campaign;
    ScenarioRecord CurrentScenario;

    // Bounded lists.
    BoundedArray<UnitId, 0, 20> AODSTREL;  // shooting list: contacts of the scan under way
    BoundedArray<UnitId, 0, 30> AGONIC;    // chase list: player units the computer knows of
    BoundedArray<LossEntry, 0, 101> LossList;
    BoundedArray<LastSeenEntry, 0, 29> LastSeenList;
    BoundedArray<UnitId, 0, 49> GroupSelection;

    // Unit classes and derived tables (built at start-up and on load).
    BoundedArray<UnitClassRecord, 0, 150> UnitClassTable;
    ClassSet SonarClasses, AntiAirClasses, LargeShipClasses;
    std::uint8_t LargeShipClassCount = 0;
    std::uint8_t ExtraShipRowPairs = 0;
    BoundedArray<RingOffset, 1, 40> FiringRings;
    BoundedArray<RangeStencil, 0, 5> RangeStencils;

    // Technology bonuses [side 1..2][category 0..12][kind 1..5].
    BoundedArray<BoundedArray<BoundedArray<std::uint8_t, 1, 5>, 0, TechCategoryMax>, 1, 2> TechBonusTable;

    // Game scalars.
    std::uint16_t GVREME = 0;  // game time: the turn under way, 0 before the first
    UnitId GMARKobj = 0;       // the marked (selected) unit, 0 none
    std::uint8_t GameMode = 0;
    std::uint8_t GroupMode = 0;
    std::int32_t PlayerMoney = 0;
    std::uint16_t ComputerMoney = 0;
    std::uint16_t MissionScore = 0;
    std::uint16_t MissionScoreBase = 0;
    std::uint8_t BrBROD = 0;   // number of ships: the highest player slot in use
    std::uint8_t BrAVION = 0;  // number of aircraft: live player aircraft
    std::uint8_t ComputerUnitCount = 0;
    std::uint8_t GroupCount = 0;
    std::uint8_t ZoneCount = 0;
    std::uint8_t GameType = 0;
    std::uint16_t ScenarioSlot = 0;
    std::uint16_t ScenarioId = 0;
    std::uint16_t MapNumber = 0;
    std::uint8_t PlayerNation = 0;
    std::uint8_t ComputerNation = 0;
    std::uint8_t Difficulty = 0;
    std::uint8_t GameOver = 0;
    std::uint8_t GameResult = 0;
    std::uint8_t MessageCode = 0;
    std::uint8_t TextureCellCount = 0;
    std::uint8_t MissionInitialised = 0;
    std::uint8_t LoadedGame = 0;
    std::uint8_t FogOfWar = 0;
    std::uint8_t RedrawAfterLoad = 0;
    std::uint8_t NewContactSeen = 0;
    std::uint8_t ShowRangeCircle = 0;
    std::uint8_t EnemyPhaseActive = 0;
    std::uint8_t BlinkSelected = 0;
    UnitId HoveredEnemy = 0;
    std::uint8_t RubberBandActive = 0;
    std::uint8_t MiniMapScale = 0;
    std::uint8_t MiniMapOffsetX = 0, MiniMapOffsetY = 0;  // margins centring the mini-map
    std::uint8_t AirDeploymentMode = 0;
    std::uint8_t UnitsToDeploy = 0;
    UnitId DeployingUnit = 0;
    std::uint8_t FleetViewMode = 0;  // 1 order of battle, 2 destroyed units

    UnitRecord& Unit(UnitId id) { return Units[id]; }
    const UnitRecord& Unit(UnitId id) const { return Units[id]; }
    const UnitClassRecord& ClassOf(const UnitRecord& u) const { return UnitClassTable[u.TIP]; }
};

}  // namespace kestrane
