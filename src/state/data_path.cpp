// Case- and separator-insensitive resolution of game paths under the data root.
#include "state/data_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace kestrane {
namespace {

// Turns a game path into a path on disk by cutting it at either kind of slash and walking down
// from the root one component at a time. Each step searches the folder that the step before found,
// so the components must be taken in order. A folder that cannot be opened lists no entries, and
// the name is then kept as written.
std::vector<std::string> SplitComponents(std::string_view relative) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            // Empty pieces are dropped, so the leading slash of "\BAZE\SCEN" leaves just BAZE and
            // SCEN, below the root.
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of dir whose name matches component; an exact match wins over a case-folded one.
std::filesystem::path MatchComponent(const std::filesystem::path& dir, const std::string& component) {
    std::error_code ec;
    std::filesystem::path exact = dir / component;
    if (component == "." || component == ".." || std::filesystem::exists(exact, ec)) return exact;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (EqualsIgnoringCase(entry.path().filename().string(), component)) return entry.path();
    }
    return exact;
}

}  // namespace

std::filesystem::path DataRoot::Resolve(std::string_view relative) const {
    std::filesystem::path result = root_;
    for (const std::string& component : SplitComponents(relative)) result = MatchComponent(result, component);
    return result;
}

}  // namespace kestrane
