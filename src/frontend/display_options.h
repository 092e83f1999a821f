// TF_OPT (U02_OPT): the developer's display options, reached only through hidden buttons: how
// the open sea and the land are drawn, and which land tile set is loaded. The two drawing
// options live in the battle screen's drawing context; this screen sets them at creation.
#pragma once

#include <array>

#include "drawing/battle_graphics.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screens.h"

namespace kestrane {

class TF_OPT : public platform::Form {
  public:
    explicit TF_OPT(Screens& screens);

  private:
    void FormCreate();
    void LoadTileSet(const std::string& suffix);
    void SetOption(std::uint8_t DisplayOptions::*option, std::uint8_t value);

    Screens& screens_;
    platform::Label* Label1;
    platform::GroupBox* GroupBox1;
    platform::RadioButton* rbSEA0;
    platform::RadioButton* RBsea1;
    platform::GroupBox* GroupBox2;
    platform::RadioButton* rbLAND0;
    platform::RadioButton* RBland1;
    platform::GroupBox* GroupBox3;
    std::array<platform::RadioButton*, 8> RadioButtons{};  // RadioButton0 .. RadioButton7
    platform::Label* Label2;
};

}  // namespace kestrane
