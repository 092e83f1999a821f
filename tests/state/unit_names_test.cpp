// Unit names: the section format of the name lists, the class aliases, the fallback name and
// the reuse of a dead unit's name.
#include "state/unit_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// A line of a name list: the code in columns 1-4, then 16-column name fields.
std::string Line(int code, std::initializer_list<std::string> names) {
    std::string s = std::to_string(code);
    // Pads the code with blanks to four columns, so the first name starts in column 5 for short
    // and long codes alike.
    s.resize(4, ' ');
    for (const std::string& n : names) {
        std::string field = n;
        // Resizing pads a short name and also cuts a long one to 16 characters, which keeps the
        // following fields aligned.
        field.resize(16, ' ');
        s += field;
    }
    return s + "\n";
}

// A section of `lines` name lines (2..4) with names "<prefix>1".."<prefix>N".
std::string Section(int code, const std::string& prefix, int lines) {
    // The first line of a section is a heading with the same code. Its text never counts as a
    // name, so two name lines give 10 names and not 11.
    std::string s = Line(code, {"HEAD"});
    for (int l = 0; l < lines; ++l) {
        std::vector<std::string> v;
        for (int i = 1; i <= 5; ++i) v.push_back(prefix + std::to_string(l * 5 + i));
        s += Line(code, {v[0], v[1], v[2], v[3], v[4]});
    }
    return s;
}

std::vector<std::string> Names(const std::string& text, int cls) {
    auto section = FindNameSection(ReadUnitNameList("F30_NUSA.TXT", text), cls);
    // A missing section becomes an empty list, so a test fails on the size instead of reading an
    // empty optional.
    return section ? *section : std::vector<std::string>{};
}

TEST(UnitNameListFormat, LinesThreeAndFourCountOnlyWithTheSectionsCode) {
    // Both lines after the two name lines carry code 41, so the section stops at 2 * 5 = 10 names.
    EXPECT_EQ(Names(Section(40, "A", 2) + Line(41, {"X"}) + Line(41, {"Y"}), 40).size(), 10u);
    EXPECT_EQ(Names(Section(40, "A", 3) + Line(41, {"X"}), 40).size(), 15u);
    EXPECT_EQ(Names(Section(40, "A", 4), 40).size(), 20u);
    // Line 4 decides 20 whatever line 3 holds.
    const std::string gap = Section(40, "A", 2) + Line(99, {"C1", "C2", "C3", "C4", "C5"}) + Line(40, {"D1"});
    const auto names = Names(gap, 40);
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[10], "C1             ");
    EXPECT_EQ(names[15], "D1             ");
}

TEST(UnitNameListFormat, FieldsAreCutAtTheLineEndAndKeepTheirFirst15Columns) {
    // The cut leaves the code, one full field and three columns of the second field. The first
    // name fills all 16 columns, so its last letter is dropped, the second reads "AB " and the
    // third has no columns left.
    const std::string text = Line(20, {"H"}) + Line(20, {" SIXTEEN-LETTERS", "AB"}).substr(0, 4 + 16 + 3) +
                             "\n" + Line(20, {"X"}) + Line(30, {"Z"});
    const auto names = FindNameSection(ReadUnitNameList("F.TXT", text), 20);
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 10u);
    EXPECT_EQ((*names)[0], " SIXTEEN-LETTER");
    EXPECT_EQ((*names)[1], "AB ");
    EXPECT_EQ((*names)[2], "");
    EXPECT_EQ((*names)[5], "X              ") << "names keep their blanks";
}

TEST(UnitNameListFormat, ClassAliasesPickTheSharedSection) {
    struct Case {
        int cls, section;
    };
    // Each pair is a class and the section it reads. The last two pairs are classes that use their
    // own number.
    for (Case c : {Case{78, 20}, Case{18, 16}, Case{52, 50}, Case{60, 63}, Case{84, 83}, Case{90, 93},
                   Case{96, 93}, Case{102, 100}, Case{105, 103}, Case{107, 109}, Case{40, 40}, Case{63, 63}})
        EXPECT_EQ(NameSectionOf(c.cls), c.section) << c.cls;
}

TEST(UnitNameListFormat, BadCodeColumnAndCutSectionAreReportedWithTheFileName) {
    try {
        FindNameSection(ReadUnitNameList("F30_NGER.TXT", Section(10, "S", 2) + "abc\n" + Section(40, "C", 2)),
                        40);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), "F30_NGER.TXT");
        EXPECT_NE(e.reason().find("line 4"), std::string::npos) << e.reason();
    }
    // The section has a heading and a single name line. That is cut short, because the first two
    // name lines are required.
    EXPECT_THROW(FindNameSection(ReadUnitNameList("F.TXT", Line(40, {"H"}) + Line(40, {"A"})), 40),
                 DataFileError);
    // Lines after the wanted section are never read; a missing section is no error.
    EXPECT_TRUE(FindNameSection(ReadUnitNameList("F.TXT", Section(40, "C", 2) + "junk\n"), 40));
    EXPECT_FALSE(FindNameSection(ReadUnitNameList("F.TXT", Section(40, "C", 2)), 30));
}

// Runs name generation against real files in a temporary data root. The folder name contains the
// test's name, so the clean-up of one test does not remove another test's lists. SetUp creates the
// folders and the nations, and each test writes only the lists it needs, since they are read when
// a name is asked for.
class GenerateUnitNameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(s());
        root = std::filesystem::temp_directory_path() /
               ("kestrane_names_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "BAZE" / "IME");
        t.game.data = DataRoot(root);
        s().PlayerNation = UnitedStates;
        s().ComputerNation = Japan;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void WriteList(const std::string& code, const std::string& text) {
        // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream
        // closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(root / "BAZE" / "IME" / ("F30_N" + code + ".TXT"), std::ios::binary) << text;
    }
    // Fills in just the fields the name search needs, without CreateUnit, so no map cell or start
    // zone is involved. The returned reference lets a test change the unit further, for example to
    // mark it dead.
    UnitRecord& Unit(UnitId id, int cls, const std::string& name = {}) {
        UnitRecord& u = s().Units[id];
        u.Alive = 1;
        u.TIP = static_cast<std::uint8_t>(cls);
        u.IME = name;
        return u;
    }
    GameState& s() { return t.state(); }
    TestGame t;
    std::filesystem::path root;
};

TEST_F(GenerateUnitNameTest, GivesEveryNameOnceThenFallsBack) {
    // Section 30 stands first, so the search has to skip a complete section before it reaches 40.
    WriteList("USA", Section(30, "Y", 2) + Section(40, "CA-", 2));
    std::set<std::string> given;
    for (int slot = 1; slot <= 10; ++slot) {
        Unit(PlayerUnitId(slot), 40);
        GenerateUnitName(t.game, PlayerUnitId(slot));
        given.insert(s().Units[PlayerUnitId(slot)].IME.str());
    }
    // Ten units share a section of ten names, and a set drops duplicates, so a size of 10 means
    // that no name was given twice.
    EXPECT_EQ(given.size(), 10u);
    for (const std::string& n : given) EXPECT_EQ(n.rfind("CA-", 0), 0u) << n;

    // All ten names are held by living units by now, so the eleventh unit gets "M-" and a number.
    Unit(PlayerUnitId(11), 40);
    GenerateUnitName(t.game, PlayerUnitId(11));
    const std::string fallback = s().Units[PlayerUnitId(11)].IME.str();
    ASSERT_EQ(fallback.rfind("M-", 0), 0u) << fallback;
    const int number = std::stoi(fallback.substr(2));
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 998);
}

TEST_F(GenerateUnitNameTest, ADeadUnitsNameIsFreeAndTheOtherSideDoesNotCount) {
    WriteList("USA", Section(40, "CA-", 2));
    // These names have no padding while the list's names are 15 columns wide, so blanks must not
    // matter when looking for names in use.
    for (int slot = 1; slot <= 9; ++slot) Unit(PlayerUnitId(slot), 40, "CA-" + std::to_string(slot));
    Unit(PlayerUnitId(10), 40, "CA-10").Alive = 0;
    Unit(ComputerUnitId(1), 40, "  CA-10  ");  // the computer's units are another side
    Unit(PlayerUnitId(11), 40);
    GenerateUnitName(t.game, PlayerUnitId(11));
    // Only CA-10 is free, so the result is certain whatever the random choice. It is stored with
    // the list's blanks, 5 letters and 10 spaces.
    EXPECT_EQ(s().Units[PlayerUnitId(11)].IME, "CA-10          ");
}

TEST_F(GenerateUnitNameTest, ComputerUnitsUseTheirNationsListAndAliases) {
    WriteList("USA", Section(20, "US-", 2));
    // Each wrong turn has its own prefix: "US-" would mean the wrong nation's list and "AH-" the
    // wrong section.
    WriteList("JAP", Section(20, "JP-", 2) + Section(76, "AH-", 2));
    Unit(ComputerUnitId(1), 78);
    GenerateUnitName(t.game, ComputerUnitId(1));
    EXPECT_EQ(s().Units[ComputerUnitId(1)].IME.str().rfind("JP-", 0), 0u) << "class 78 uses section 20";
}

TEST_F(GenerateUnitNameTest, ASetUpsListsAreReadFromDiskOncePerNation) {
    WriteList("USA", Section(40, "CA-", 2));
    UnitNameLists lists;
    const UnitNameList& first = lists.For(t.game, UnitedStates);
    std::filesystem::remove(root / "BAZE" / "IME" / "F30_NUSA.TXT");
    // Comparing addresses shows that the second call returns the same list object, although its
    // file is gone.
    EXPECT_EQ(&lists.For(t.game, UnitedStates), &first) << "the list in hand, not the disk";
    Unit(PlayerUnitId(1), 40);
    GenerateUnitName(t.game, PlayerUnitId(1), first);
    EXPECT_EQ(s().Units[PlayerUnitId(1)].IME.str().rfind("CA-", 0), 0u);
    // A new UnitNameLists holds nothing yet, so it has to go to the disk and fails. The lists in
    // hand belong to one object.
    EXPECT_THROW(UnitNameLists{}.For(t.game, UnitedStates), DataFileError);
}

TEST_F(GenerateUnitNameTest, MissingSectionGivesTheFallbackAndAMissingListIsReported) {
    WriteList("USA", Section(20, "US-", 2));
    Unit(PlayerUnitId(1), 40);
    GenerateUnitName(t.game, PlayerUnitId(1));
    EXPECT_EQ(s().Units[PlayerUnitId(1)].IME.str().rfind("M-", 0), 0u);

    Unit(ComputerUnitId(1), 40);
    try {
        GenerateUnitName(t.game, ComputerUnitId(1));
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        // The name is searched for within file() because a folder may stand in front of it.
        EXPECT_NE(e.file().find("F30_NJAP.TXT"), std::string::npos) << e.file();
    }
}

}  // namespace
}  // namespace kestrane
