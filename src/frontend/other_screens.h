// The screens of the program built beside the front end's own, each used here once its header
// is in the tree. KESTRANE_HAS_<SCREEN> tells which are.
#pragma once

#if __has_include("battle/battle_screen.h")
#include "battle/battle_screen.h"
#define KESTRANE_HAS_BATTLE 1
#else
#define KESTRANE_HAS_BATTLE 0
#endif

#if __has_include("battle/message_dialog.h")
#include "battle/message_dialog.h"
#define KESTRANE_HAS_MESSAGE 1
#else
#define KESTRANE_HAS_MESSAGE 0
#endif

#if __has_include("battle/headquarters.h")
#include "battle/fleet_overview.h"
#include "battle/headquarters.h"
#include "battle/state_dump.h"
#include "battle/technology_centre.h"
#include "battle/unit_purchase.h"
#define KESTRANE_HAS_INGAME 1
#else
#define KESTRANE_HAS_INGAME 0
#endif

#if __has_include("frontend/mission_briefing.h")
#include "frontend/difficulty_screen.h"
#include "frontend/game_selection.h"
#include "frontend/mission_briefing.h"
#define KESTRANE_HAS_BRIEFING 1
#else
#define KESTRANE_HAS_BRIEFING 0
#endif

#if __has_include("frontend/end_of_mission.h")
#include "frontend/end_of_mission.h"
#include "frontend/hall_of_fame.h"
#include "frontend/score_submission.h"
#include "state/score_table.h"
#define KESTRANE_HAS_ENDGAME 1
#else
#define KESTRANE_HAS_ENDGAME 0
#endif
