// What the message dialog shows for each MessageCode: title, lines and their colours, the
// objective line, the SAVE GAME offer, the background picture and the flag. Screen-free, so the
// texts of every code are checked without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/game.h"

namespace kestrane {

enum class NoticeColour : std::uint8_t { Navy, Yellow, Black, Red };

inline constexpr std::array<const char*, 3> EditionNames = {"Kestrane", "Velmora Tarn", "Sundra"};
inline constexpr std::array<int, 3> EditionBuildNumbers = {14, 9, 3};
inline constexpr const char* MakerWebAddress = "http://www.kestrane-games.com";
inline constexpr const char* MakerNotice = "(c) Kestrane Games, all rights reserved";

inline constexpr int NoticeBufferLength = 40;
inline constexpr int WarningBufferLength = 50;

struct NoticeLine {
    std::string Text;
    NoticeColour Colour = NoticeColour::Navy;
};

// The objective sentence under "Mission Objective:"; its size in points.
struct ObjectiveLine {
    std::string Text;
    int Points = 10;
    bool Bold = true;
    bool Underline = true;
};

struct Notice {
    // LB1 (title), LB2, LB3, LB4, lb5.
    std::array<NoticeLine, 5> Lines;
    bool SecondLineBold = true;
    bool ShowObjective = false;              // lbObjective and lb0
    std::optional<ObjectiveLine> Objective;  // nothing: lb0 keeps the text it has
    bool ShowSave = false;
    bool WebLink = false;  // the second line opens the maker's web address
};

// "TURNS" left for a turn limit at a turn: the current turn counts.
std::string RemainingTurnsText(int limit, int turn);

// The about box's title: edition name, version and build number, cut to 40 characters.
std::string AboutTitle(const FrontEndGlobals& globals);

// The notice for `code`; `caption` is the dialog's caption (the next mission's name for 55).
Notice ComposeNotice(const Game& game, int code, const std::string& caption);

// The background picture's data path for a code.
std::string NoticeBackground(int code);

// The nation whose flag the notice shows: the computer's for a conquered port, else the
// player's (1 when none is set yet).
std::uint8_t NoticeFlagNation(const GameState& state, int code);

}  // namespace kestrane
