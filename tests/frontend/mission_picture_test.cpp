// The mission picture and the backdrop on the default data: the picture of the scenario, the
// caption, the click that closes, and a missing picture.
#include "frontend/mission_picture.h"

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/mission_picture_table.h"
#include "platform/picture_files.h"
#include "program_fixture.h"

namespace kestrane::testing_support {
namespace {

// Tells the caption from the other label by the fixed prompt text. It returns null if no other
// label exists, and the callers use the result without a check.
QLabel* CaptionOf(TF_JPG& screen) {
    for (QLabel* l : screen.findChildren<QLabel*>())
        if (l->text() != "CLICK TO CONTINUE") return l;
    return nullptr;
}

// Each case builds a fresh program, sets the scenario in the state and compares the screen with
// the picture file expected for that number.
TEST(MissionPicture, ShowsTheScenariosPictureUnderItsCaptionUntilClicked) {
    const struct {
        std::uint16_t id;
        std::uint8_t gameType;
        const char* name;
        const char* file;
    } cases[] = {
        {40, 2, "Denmark Strait", "X46.JPG"},
        {244, 3, "Coral Sea", "X77.JPG"},
        {513, 1, "Open Sea", "B100.JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ProgramRig rig;
        GameState& s = rig.G().state;
        s.ScenarioId = c.id;
        s.GameType = c.gameType;
        s.CurrentScenario.Name = c.name;
        TF_JPG& screen = *rig.S().missionPicture;
        const QImage picture = platform::LoadPicture((DefaultDataRoot() / "BMP/1" / c.file).string());
        // The origin depends on the picture's size. A screen point minus the origin is the point
        // in the picture: with an origin of (112, 84), screen (400, 300) would be picture (288,
        // 216).
        const PictureOrigin at = MissionPictureOrigin(picture.width(), picture.height());
        bool closedByLabel = false;
        WhenModal([&] {
            const QImage shot = screen.grab().toImage();
            if (c.id == 40) Save(screen, "mission_picture.png");
            EXPECT_EQ(CaptionOf(screen)->text().toStdString(), MissionPictureCaption(c.gameType, c.name));
            for (QPoint p : {QPoint(400, 300), QPoint(200, 450), QPoint(650, 120)})
                EXPECT_EQ(shot.pixelColor(p), picture.pixelColor(p - QPoint(at.left, at.top)))
                    << p.x() << "," << p.y();
            ClickWidget(*CaptionOf(screen));
            // Read between the two clicks, since after the second one the screen is closed anyway
            // and the caption's part could not be told.
            closedByLabel = !screen.IsShowing();
            // This click ends the modal loop; without it ShowModal below would not return.
            ClickAt(&screen, QPoint(300, 300));
        });
        screen.ShowModal();
        EXPECT_FALSE(closedByLabel) << "a click on the caption does nothing";
        EXPECT_FALSE(screen.IsShowing());
        EXPECT_TRUE(rig.dialogs.messages.empty());
    }
}

TEST(MissionPicture, AMissingPictureIsNamedAndAClickStillCloses) {
    DataCopy data;
    // Deleted before the program is built on the copy, so the picture cannot have been loaded
    // earlier.
    std::filesystem::remove(data / "BMP/1/B100.JPG");
    ProgramRig rig(data.root.string());
    rig.G().state.ScenarioId = 513;
    TF_JPG& screen = *rig.S().missionPicture;
    WhenModal([&] {
        const QImage shot = screen.grab().toImage();
        EXPECT_EQ(shot.pixelColor(400, 300), QColor(Qt::black));
        // The click is put off to the next turn of the event loop, so this callback has returned
        // before the screen closes. It uses only the screen, which outlives the callback.
        QTimer::singleShot(0, [&] { ClickAt(&screen, QPoint(300, 300)); });
    });
    screen.ShowModal();
    EXPECT_FALSE(screen.IsShowing());
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    EXPECT_NE(rig.dialogs.messages[0].find("B100.JPG"), std::string::npos) << rig.dialogs.messages[0];
}

TEST(Backdrop, RamPictureInsideTheScreenFrame) {
    ProgramRig rig;
    Tf_zavesa& curtain = *rig.S().curtain;
    const QImage shot = curtain.grab().toImage();
    const QImage picture = platform::LoadPicture((DefaultDataRoot() / "BMP/MENI/ram1024.jpg").string());
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    // The picture is drawn unscaled from the corner, so the same point is compared in both images
    // without an offset. The two points at the edge belong to the black frame.
    EXPECT_EQ(shot.pixelColor(512, 384), picture.pixelColor(512, 384));
    EXPECT_EQ(shot.pixelColor(0, 384), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(512, 766), QColor(Qt::black));
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

}  // namespace
}  // namespace kestrane::testing_support
