// The screens after a mission on a private copy of the default data (the tests write score
// tables): the end of mission, the hall of fame, the submission, the message dialog and the
// briefing in the registry, dialogs that answer as told and a process runner that records.
#pragma once

#include <QImage>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "front_end_fixture.h"
#include "frontend/end_of_mission.h"
#include "frontend/hall_of_fame.h"
#include "frontend/mission_briefing.h"
#include "frontend/score_submission.h"
#include "ingame/message_dialog.h"
#include "platform/picture_files.h"
#include "platform/shell.h"
#include "screens/screen_common.h"
#include "state/score_table.h"
#include "support/recording_services.h"

namespace kestrane::testing_support {

struct EndGameScreens {
    DataCopy data;
    DefaultBattle battle;
    Game& game = battle.game;
    GameState& state = battle.game.state;
    RecordingDialogs dialogs;
    RecordingRunner runner;
    platform::ShellServices shell{runner};
    Screens screens;
    std::unique_ptr<TF70_PORUKA> message;
    std::unique_ptr<TF08_UVOD> briefing;
    std::unique_ptr<TFSUBMIT> submit;
    std::unique_ptr<TF88_SKOR> hall;
    std::unique_ptr<TF85_KRAJ> end;

    EndGameScreens() {
        dialogs.answer = true;
        game.data = DataRoot(data.root);
        game.globals.GameDir = data.root.string();
        screens.game = &game;
        screens.services.dialogs = &dialogs;
        screens.services.shell = &shell;
        message = std::make_unique<TF70_PORUKA>(screens);
        briefing = std::make_unique<TF08_UVOD>(screens);
        submit = std::make_unique<TFSUBMIT>(screens);
        hall = std::make_unique<TF88_SKOR>(screens);
        end = std::make_unique<TF85_KRAJ>(screens);
        screens.message = message.get();
        screens.briefing = briefing.get();
        screens.submit = submit.get();
        screens.hallOfFame = hall.get();
        screens.endOfMission = end.get();
    }
    ~EndGameScreens() {
        for (platform::Form* f : std::initializer_list<platform::Form*>{submit.get(), hall.get(), end.get(),
                                                                        message.get(), briefing.get()})
            f->Close();
    }

    QImage Picture(const std::string& relative) { return platform::LoadPicture(DataFile(game, relative)); }
};

// Runs `step` once the form is the active one (its activation may run the event loop itself);
// gives up after a few seconds, closing the form so that no test hangs.
inline void WhenActive(platform::Form* form, std::function<void()> step, int triesLeft = 300) {
    QTimer::singleShot(triesLeft == 300 ? 0 : 10, [form, step = std::move(step), triesLeft]() mutable {
        if (form->IsActive()) {
            step();
        } else if (triesLeft > 0) {
            WhenActive(form, std::move(step), triesLeft - 1);
        } else {
            ADD_FAILURE() << "the form never became active";
            form->Close();
        }
    });
}

// Types the text into the focused control of the form, key by key.
inline void Type(QWidget& form, const std::string& text) {
    for (char ch : text) QTest::keyClick(form.windowHandle(), ch);
}

inline void PressEnter(QWidget& form) {
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
}

// Pixels of the rectangle that differ between two pictures.
inline int DifferingPixels(const QImage& a, const QImage& b, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

}  // namespace kestrane::testing_support
