// Logo groups of the three editions.
#include "frontend/logo_groups.h"

#include "platform/controls.h"

namespace kestrane {

namespace {

// Builds the three logo groups in the constructor and afterwards only moves them and switches
// their visibility. The group number is the index into both kLooks and groups_. Groups 1 and 2 are
// built away from their place, and the first Show of each carries it there.
constexpr int kGroup1Shift = 323;

struct LogoLook {
    const char* title;
    const char* subtitle;
    platform::Color shade;  // the copy under the yellow one
    int left, top;          // where the group sits before any move
};

// Group 1 and 2 start where their moves take them on the first Show.
constexpr int kTitleWidth = 560;
// Group 1 starts at 240 - 323 = -83, so one move brings it to x 240, like the others.
const LogoLook kLooks[3] = {
    {"KESTRANE", "NAVAL WARFARE 1939-1945", platform::Color(0, 0, 128), 240, 14},
    {"KESTRANE II", "NAVAL WARFARE 1939-1945", platform::Color(255, 0, 0), 240 - kGroup1Shift, 14},
    {"KESTRANE PACIFIC", "THE WAR IN THE PACIFIC", platform::Color(0, 0, 128), 240, 14},
};

// Mouse input passes through the group to what lies below. The yellow title is created after the
// dark one, so it lies on top.
platform::Widget* MakeGroup(platform::Widget* parent, const LogoLook& look) {
    auto* group = new platform::Widget(parent);
    group->setGeometry(look.left, look.top, kTitleWidth, 110);
    platform::SetTransparentForMouse(*group);
    const auto title = platform::FontSpec::Pixels("Courier New", 60, true);
    auto shade = title;
    shade.Color = look.shade;
    auto yellow = title;
    yellow.Color = platform::Color(255, 255, 0);
    new platform::Label(group, 0, 0, kTitleWidth, 2, "", title, platform::Color(255, 0, 0));
    new platform::Label(group, 0, 6, kTitleWidth, 66, look.title, shade, std::nullopt,
                        platform::TextAlign::Center);
    new platform::Label(group, 1, 7, kTitleWidth, 66, look.title, yellow, std::nullopt,
                        platform::TextAlign::Center);
    auto small = platform::FontSpec::Pixels("Courier New", 17, true);
    small.Color = platform::Color(255, 255, 0);
    new platform::Label(group, 0, 74, kTitleWidth, 22, look.subtitle, small, std::nullopt,
                        platform::TextAlign::Center);
    new platform::Label(group, 0, 100, kTitleWidth, 2, "", title, platform::Color(255, 0, 0));
    return group;
}

}  // namespace

LogoGroups::LogoGroups(platform::Widget* parent, int group2Rise) : group2Rise_(group2Rise) {
    for (int g = 0; g < 3; ++g) groups_[g] = MakeGroup(parent, kLooks[g]);
    // Lowers group 2 by the rise its first Show takes back: with 350, y 364 becomes 14 again.
    groups_[2]->move(groups_[2]->x(), groups_[2]->y() + group2Rise);
}

// The moves happen when visible is false too, so one call of either kind brings group 1 or 2 into
// place.
void LogoGroups::Show(int group, bool visible) {
    platform::Widget* w = groups_[group];
    if (group == 1) w->move(w->x() + kGroup1Shift, w->y());
    if (group == 2) w->move(w->x(), w->y() - group2Rise_);
    w->setVisible(visible);
}

}  // namespace kestrane
