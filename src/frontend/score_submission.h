// TFSUBMIT (U_SUBMIT): the score submission form. It collects a nickname, a contact address,
// the tables named in the body and three comment lines, and hands one e-mail with the three
// score files attached to the user's mail program for review; the program sends nothing itself.
// The fields keep their contents between showings until CLEAR.
#pragma once

#include <string>

#include "frontend/score_mail.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TFSUBMIT : public platform::Form {
  public:
    explicit TFSUBMIT(Screens& screens);

    // The score service's mailbox; the settings' "ScoreSubmission/Address", else the default.
    std::string RecipientAddress;

  private:
    void FormPaint();
    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();
    void ClearSubmitForm();
    SubmissionForm Typed() const;

    Screens& screens_;
    PaintGuard paintGuard_;
    platform::Edit* edNAME;
    platform::Edit* edMAIL;
    platform::CheckBox* CB1;
    platform::CheckBox* CB2;
    platform::CheckBox* CB3;
    platform::Edit* ED1;
    platform::Edit* ED2;
    platform::Edit* ED3;
    platform::Button* btSEND;
    platform::Button* btCANCEL;
    platform::Button* btBACK;
};

}  // namespace kestrane
