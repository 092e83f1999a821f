// Fleet list reader: finds one block by its key and checks every value before any unit is made.
#include "state/fleet_list.h"

#include <limits>
#include <optional>

#include "common/errors.h"
#include "state/file_contents.h"

namespace kestrane {
namespace {

// Finds one fleet block in a text of whole numbers, where a line starting with the block's key is
// followed by a fixed count of body numbers. FleetText walks the text once and counts lines for
// its error messages; it keeps a reference to the file name and a view of the text, so both must
// outlive it. ParseFleetBlock draws numbers from it and checks bytes and unit classes before
// reporting the block as found. Bad data raises DataFileError, but a key that does not occur is no
// error: the block comes back without Found being set.
class FleetText {
  public:
    FleetText(const std::string& file, std::string_view text) : file_(file), text_(text) {}

    // The next integer after blanks and line ends; nothing at the end of the text.
    std::optional<long> NextInt() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ >= text_.size()) return std::nullopt;
        const std::size_t start = pos_;
        if (text_[pos_] == '+' || text_[pos_] == '-') ++pos_;
        long value = 0;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            // Tested at every digit, so a long run of digits stops at the first value above
            // 2147483647. The sign is applied later, so -2147483648 is refused too.
            if (value > std::numeric_limits<std::int32_t>::max()) Fail("a number is out of range");
            ++pos_;
        }
        // Catches a sign without digits as well as digits that run into other characters, such as
        // "12a".
        if (pos_ == digits || (pos_ < text_.size() && !IsSpace(text_[pos_]))) {
            std::size_t end = start;
            while (end < text_.size() && !IsSpace(text_[end])) ++end;
            // Quotes at most 20 characters, so that a long run of junk does not fill the message.
            Fail("\"" + std::string(text_.substr(start, std::min<std::size_t>(end - start, 20))) +
                 "\" is not a whole number");
        }
        return text_[start] == '-' ? -value : value;
    }
    // Stops on the line end, not past it, so that the next NextInt counts the line.
    void SkipLine() {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    }
    [[noreturn]] void Fail(const std::string& reason) const {
        throw DataFileError(file_, "line " + std::to_string(line_) + ": " + reason);
    }

  private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    const std::string& file_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

std::uint8_t ByteValue(FleetText& in, long value, const char* what) {
    if (value < 0 || value > 255) in.Fail(std::string(what) + " " + std::to_string(value) + " is not a byte");
    return static_cast<std::uint8_t>(value);
}

void CheckClass(const GameState& s, const std::string& file, std::uint16_t key, int g, int cls, int count) {
    if (count == 0 && cls == 0) return;
    // The limit is tested before the table is indexed. A class with a count of 0 is not looked up,
    // since no unit would be made from it.
    if (count > 0 && (cls > 150 || !s.UnitClassTable[cls].Defined()))
        throw DataFileError(file, "block " + std::to_string(key) + ", group " + std::to_string(g) +
                                      ": class " + std::to_string(cls) + " is not a unit class");
}

}  // namespace

int FleetBlock::UnitCount() const {
    int n = 0;
    for (const FleetGroup& g : Groups)
        if (g.Present()) n += g.CountA + g.CountB;
    return n;
}

FleetBlock ParseFleetBlock(const GameState& s, const std::string& fileName, std::string_view text,
                           std::uint16_t key) {
    FleetText in(fileName, text);
    FleetBlock block;
    block.Key = key;
    // The loop ends when no number is left; a key of 0 does not end it, because the test is for
    // presence, not value.
    while (auto head = in.NextInt()) {
        // Whatever follows the key on its line is ignored.
        in.SkipLine();
        // Compared as a word, so -1 in the text matches key 65535.
        if (static_cast<std::uint16_t>(*head) != key) continue;
        std::array<long, kFleetBodyNumbers> body{};
        for (int i = 0; i < kFleetBodyNumbers; ++i) {
            auto v = in.NextInt();
            if (!v)
                throw DataFileError(fileName, "block " + std::to_string(key) + " ends after " +
                                                  std::to_string(i) + " of its " +
                                                  std::to_string(kFleetBodyNumbers) + " numbers");
            body[static_cast<std::size_t>(i)] = *v;
        }
        for (int g = 1; g <= kFleetGroups; ++g) {
            // Index 0 comes before the groups, and each group takes four numbers: group 3 has 9 to
            // 12.
            const long* v = &body[static_cast<std::size_t>(1 + 4 * (g - 1))];
            FleetGroup& group = block.Groups[static_cast<std::size_t>(g - 1)];
            // All four values must be bytes even in a group that then counts as not present.
            group = {ByteValue(in, v[0], "class"), ByteValue(in, v[1], "count"), ByteValue(in, v[2], "class"),
                     ByteValue(in, v[3], "count")};
            if (!group.Present()) continue;
            CheckClass(s, fileName, key, g, group.ClassA, group.CountA);
            CheckClass(s, fileName, key, g, group.ClassB, group.CountB);
        }
        // Set only after every group has passed, so a found block is a checked one.
        block.Found = true;
        return block;
    }
    return block;
}

// Tries each line as a possible key line and never throws, so stray text between blocks does not
// hide a good one.
bool HoldsAnyFleetBlock(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto wholeNumber = [](std::string_view token) {
        if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
        return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The token at pos (after blanks on its line, or across lines when crossLines) and its end.
    auto token = [&](std::size_t pos, bool crossLines) {
        while (pos < text.size() && blank(text[pos]) && (crossLines || text[pos] != '\n')) ++pos;
        std::size_t end = pos;
        while (end < text.size() && !blank(text[end])) ++end;
        return std::pair{text.substr(pos, end - pos), end};
    };
    for (std::size_t line = 0; line < text.size();) {
        // The last line may lack a line end; find then gives npos, which is cut to the text's
        // size.
        const std::size_t next = std::min(text.find('\n', line), text.size());
        if (wholeNumber(token(line, false).first)) {
            // The body starts at the line end, which skips the rest of the key line just as
            // ParseFleetBlock does.
            std::size_t pos = next;
            int numbers = 0;
            for (; numbers < kFleetBodyNumbers; ++numbers) {
                const auto [t, end] = token(pos, true);
                // At the end of the text the token is empty and fails this test, so a cut-off body
                // does not count.
                if (!wholeNumber(t)) break;
                pos = end;
            }
            if (numbers == kFleetBodyNumbers) return true;
        }
        // Goes on with the very next line, so a failed attempt skips no later key line.
        line = next + 1;
    }
    return false;
}

std::string LoadFleetList(const Game& game) {
    std::string text = ReadFileContents(game.data.Resolve(kFleetListPath), kFleetListPath);
    // Tells a file without any block apart from one that just lacks the wanted key.
    if (!HoldsAnyFleetBlock(text)) throw DataFileError(kFleetListPath, "the fleet list holds no block");
    return text;
}

FleetBlock LoadFleetBlock(const Game& game, std::uint16_t key) {
    // The loaded text is a temporary that lasts until the call returns, which is enough because
    // the block holds numbers and no view of it.
    return ParseFleetBlock(game.state, kFleetListPath, LoadFleetList(game), key);
}

}  // namespace kestrane
