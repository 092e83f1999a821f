// The score submission form.
#include "frontend/score_submission.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/score_table.h"

namespace kestrane {
namespace {

// Builds the score submission form and turns its contents into one mail for the user's mail
// program. The constructor creates the widgets and ties their callbacks to the private handlers.
// On SEND the typed values pass through Typed, SubmissionFields and MailFromFields to the shell
// service's ComposeMail, and a failure on that path ends in an error box. Closing leaves the
// fields alone; they go back to their starting state through ClearSubmitForm.
constexpr platform::Color kYellow{255, 255, 0}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kNavy{0, 0, 128},
    kSilver{192, 192, 192};

platform::FontSpec Arial(int pixels, platform::Color color, bool bold = true) {
    platform::FontSpec f = platform::FontSpec::Pixels("Arial", pixels, bold);
    f.Color = color;
    return f;
}

// A width of 0 means that the label is measured from its text, with 4 pixels to spare: a text 100
// pixels wide gets a label of 104. The height is the font's pixel size plus 6, so a 13 pixel font
// gives 19. The parent owns the label; the returned pointer need not be deleted.
platform::Label* TextAt(platform::Widget* parent, int x, int y, const std::string& text,
                        const platform::FontSpec& font, std::optional<platform::Color> fill = std::nullopt,
                        int width = 0) {
    const int w = width > 0 ? width : platform::TextAdvance(font, text) + 4;
    auto* label = new platform::Label(parent, x, y, w, font.PixelSize + 6, text, font, fill);
    platform::SetTransparentForMouse(*label);
    return label;
}

// Yellow text over a blue copy one pixel right and two lower.
void ShadowedText(platform::Widget* parent, int x, int y, const std::string& text, int pixels) {
    // The blue copy is created first because later siblings lie on top; swapped, the shadow would
    // cover the yellow text.
    TextAt(parent, x + 1, y + 2, text, Arial(pixels, kBlue));
    TextAt(parent, x, y, text, Arial(pixels, kYellow));
}

std::string AddressSetting() {
    return platform::StoredSetting("ScoreSubmission/Address", kDefaultScoreAddress);
}

}  // namespace

// The address setting is read once, while the form is constructed, so a setting changed later does
// not reach RecipientAddress. The widgets are children of the form and go with it, which is why
// their callbacks may capture this.
TFSUBMIT::TFSUBMIT(Screens& screens)
    : platform::Form(800, 600),
      RecipientAddress(AddressSetting()),
      screens_(screens),
      paintGuard_(screens, *this) {
    SetBorderless(true);
    const platform::FontSpec field = Arial(13, platform::colors::Black);

    ShadowedText(this, 8, 24, "Enter your nick-name", 13);
    ShadowedText(this, 9, 80, "Enter your contact e-mail (optional)", 13);
    ShadowedText(this, 9, 126, "Submit:", 13);
    ShadowedText(this, 11, 266, "Add comment:", 13);
    ShadowedText(this, 237, 44, "It will appear on the web score page", 12);
    ShadowedText(this, 238, 102, "If you want to contact with other players", 12);
    ShadowedText(this, 240, 190, "Choose the score table you want to send", 12);
    ShadowedText(this, 240, 264, "Comment regarding the score or the game", 12);
    ShadowedText(this, 2, 442, "Our team will check your score and", 13);
    ShadowedText(this, 13, 458, "publish the results within 1 to 3 days.", 13);
    TextAt(this, 570, 6, "SCORE SUBMISSION", Arial(19, kRed));
    TextAt(this, 646, 25, "to the", Arial(13, kRed));
    TextAt(this, 537, 39, "KTR WORLD SCORES", Arial(19, kNavy));
    // The given width makes the yellow strip 785 pixels wide whatever the text measures.
    TextAt(this, 8, 564,
           " Problems with sending mail? Check if your e-mail program client has turned on option "
           "(Tools/Options/) Make OE my default single mapi client ",
           Arial(11, kNavy), kYellow, 785);

    edNAME = new platform::Edit(this, 8, 40, 225, 24, field);
    edMAIL = new platform::Edit(this, 8, 97, 225, 24, field);
    CB1 = new platform::CheckBox(this, 8, 144, 225, 33, "MISSION SCORE TABLE", field, true);
    CB2 = new platform::CheckBox(this, 8, 177, 225, 41, "DEATH-MATCH SCORE TABLE", field, true);
    CB3 = new platform::CheckBox(this, 8, 218, 225, 33, "CAMPAIGN SCORE TABLE", field, true);
    for (platform::CheckBox* box : {CB1, CB2, CB3}) platform::ApplyBackground(*box, kSilver);
    ED1 = new platform::Edit(this, 8, 284, 227, 24, field);
    ED2 = new platform::Edit(this, 8, 309, 226, 24, field);
    ED3 = new platform::Edit(this, 8, 333, 226, 24, field);
    btSEND = new platform::Button(this, 8, 400, 225, 41, "SEND (VIA E-MAIL)", field);
    btCANCEL = new platform::Button(this, 608, 515, 73, 41, "CLEAR", field);
    btBACK = new platform::Button(this, 696, 515, 73, 41, "BACK", field);
    // Tab visits the buttons before the three comment lines, which differs from the order of
    // creation, so it has to be set after all eleven controls exist.
    platform::SetTabOrder({edNAME, edMAIL, CB1, CB2, CB3, btSEND, btCANCEL, btBACK, ED1, ED2, ED3});

    btSEND->OnClick = [this] { btSENDClick(); };
    btCANCEL->OnClick = [this] { btCANCELClick(); };
    btBACK->OnClick = [this] { btBACKClick(); };
    // A close request from the window takes the same path as BACK, so both leave the typed texts
    // as they are.
    OnCloseRequest = [this] { btBACKClick(); };
    OnPaint = [this] { FormPaint(); };
    // Each activation puts the keyboard focus back in the nickname field, also when the form was
    // only covered for a while.
    OnActivate = [this] { edNAME->setFocus(); };
}

void TFSUBMIT::FormPaint() {
    // Loading and drawing the picture can throw, so both run inside the guard. Edition 2 reads
    // "\BMP\MENI2\HQ.BMP".
    paintGuard_.Run([this] {
        const Game& game = *screens_.game;
        GetCanvas().Draw(
            0, 0, ScreenPicture(game, "\\BMP\\MENI" + std::to_string(game.globals.Edition) + "\\HQ.BMP"));
    });
    // Drawn after the picture, which would otherwise paint over it, and outside the guard, so a
    // picture that fails to load still leaves a framed form.
    DrawFormFrame(GetCanvas(), width(), height());
}

// The values must stand in the order of SubmissionForm's members: two texts, the mission,
// death-match and campaign flags, then three comments. Swapping two of the same type still
// compiles and sends them under the wrong name.
SubmissionForm TFSUBMIT::Typed() const {
    return {edNAME->Text(), edMAIL->Text(), CB1->Checked(), CB2->Checked(),
            CB3->Checked(), ED1->Text(),    ED2->Text(),    ED3->Text()};
}

// The mail program reads UTF-8; the form's texts are single-byte.
void TFSUBMIT::btSENDClick() {
    const Game& game = *screens_.game;
    const MailFields fields =
        SubmissionFields(Typed(), RecipientAddress, ScoreFilePath(game, 1).string(),
                         ScoreFilePath(game, 2).string(), ScoreFilePath(game, 3).string());
    platform::MailMessage mail = MailFromFields(fields);
    // Only the body is converted, and it must happen once: the single byte E9 becomes the pair C3
    // A9, and a second pass would encode each of those bytes again.
    mail.Body = platform::FromLatin1(mail.Body).toStdString();
    // The mail helper can also fail after it started; the player hears of that as well.
    Screens& screens = screens_;
    // The callback may run after this handler has returned, so it captures the shared Screens and
    // not the form. Screens must therefore outlive any mail still being started.
    const auto report = [&screens] {
        if (screens.services.dialogs)
            screens.services.dialogs->ShowMessage("Error while trying to send email", "Error",
                                                  platform::MessageIcon::Error);
    };
    // The test stops at a null shell, so ComposeMail is not called then. A missing shell and a
    // false result both report at once; a later failure reaches the same box through the callback.
    if (!screens_.services.shell || !screens_.services.shell->ComposeMail(mail, report)) report();
}

void TFSUBMIT::btCANCELClick() {
    ClearSubmitForm();
}

void TFSUBMIT::btBACKClick() {
    Close();
}

// The boxes return to ticked, not to empty, which matches the state the constructor gives them.
void TFSUBMIT::ClearSubmitForm() {
    for (platform::Edit* e : {edNAME, edMAIL, ED1, ED2, ED3}) e->clear();
    for (platform::CheckBox* box : {CB1, CB2, CB3}) box->SetChecked(true);
}

}  // namespace kestrane
