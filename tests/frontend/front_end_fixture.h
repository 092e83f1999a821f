// The front-end screens on the default data root: the battle screen (whose view holds the game
// pictures and plays the sounds), recording dialogs, and the difficulty, selection and
// briefing screens in the registry. Helpers click widgets through the window, as a player does.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "battle/battle_screen_fixture.h"
#include "frontend/difficulty_screen.h"
#include "frontend/game_selection.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "screens/screens.h"

namespace kestrane::testing_support {

struct FrontEnd {
    BattleScreenFixture battle;
    Game& game = battle.game;
    GameState& state = battle.game.state;
    Screens& screens = battle.screens;
    std::unique_ptr<TF130_TEKST> difficulty;
    std::unique_ptr<TF04_SIDE> selection;
    std::unique_ptr<TF08_UVOD> briefing;
    std::unique_ptr<TF_JPG> picture;

    FrontEnd() {
        difficulty = std::make_unique<TF130_TEKST>(screens);
        selection = std::make_unique<TF04_SIDE>(screens);
        briefing = std::make_unique<TF08_UVOD>(screens);
        picture = std::make_unique<TF_JPG>(screens);
        screens.difficulty = difficulty.get();
        screens.selection = selection.get();
        screens.briefing = briefing.get();
        screens.missionPicture = picture.get();
    }
    ~FrontEnd() {
        for (platform::Form* f : std::initializer_list<platform::Form*>{picture.get(), briefing.get(),
                                                                        selection.get(), difficulty.get()})
            f->Close();
    }

    std::vector<std::string>& Messages() { return battle.dialogs.messages; }

    // Clicks the mission picture away once it is shown; `shown` tells whether it was.
    void ClickPictureAway(bool& shown) {
        shown = false;
        QTimer::singleShot(0, [this, &shown] {
            shown = picture->IsShowing();
            if (shown) QTest::mouseClick(picture->windowHandle(), Qt::LeftButton, {}, QPoint(400, 560));
        });
    }
};

inline void Click(QWidget* widget) {
    QWidget* form = widget->window();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form, widget->rect().center()));
}

inline void ClickAt(QWidget* form, QPoint p) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p);
}

// Runs `step` once the next modal loop is running.
inline void WhenModal(std::function<void()> step) {
    QTimer::singleShot(0, std::move(step));
}

// Clicks the grid line of row k (from 1), scrolling it into view first.
inline void ClickGridRow(TF04_SIDE& selection, int row) {
    platform::ListBox* grid = selection.dg1;
    QListWidgetItem* item = grid->item(row - 1);
    grid->scrollToItem(item);
    const QRect r = grid->visualItemRect(item);
    QTest::mouseClick(selection.windowHandle(), Qt::LeftButton, {},
                      grid->viewport()->mapTo(&selection, r.center()));
}

// A private copy of the default data root, for tests that break one of its files.
struct DataCopy {
    std::filesystem::path root;
    DataCopy() {
        root = std::filesystem::temp_directory_path() /
               ("kestrane-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(root);
        std::filesystem::copy(DefaultDataRoot(), root, std::filesystem::copy_options::recursive);
    }
    ~DataCopy() { std::filesystem::remove_all(root); }
    std::filesystem::path operator/(const char* relative) const { return root / relative; }
};

inline void Save(QWidget& form, const char* name) {
    form.grab().save(QString(KESTRANE_DATA_ROOT "/../") + name);
}

}  // namespace kestrane::testing_support
