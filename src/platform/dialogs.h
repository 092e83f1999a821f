// Message boxes and file dialogs behind one interface, so tests answer them instead of a
// person. QtDialogs is the real one.
#pragma once

#include <optional>
#include <string>

namespace kestrane::platform {

enum class MessageIcon { None, Information, Warning, Error };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal box with one OK button.
    virtual void ShowMessage(const std::string& text, const std::string& caption = "",
                             MessageIcon icon = MessageIcon::None) = 0;
    // A modal box with Yes and No; true for Yes. No is the default button, so Return answers No;
    // Yes is a click or the key Y.
    virtual bool AskYesNo(const std::string& text, const std::string& caption = "") = 0;
    // The chosen file, or nothing when the player cancels. `filter` as "Saved games (*.sav)".
    virtual std::optional<std::string> AskOpenFile(const std::string& title, const std::string& startFolder,
                                                   const std::string& filter) = 0;
    // The save dialog asks no question about an existing file: the caller may still append an
    // extension, so the chosen name need not be the file written.
    virtual std::optional<std::string> AskSaveFile(const std::string& title, const std::string& startFolder,
                                                   const std::string& proposedName,
                                                   const std::string& filter) = 0;
};

class QtDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> AskOpenFile(const std::string& title, const std::string& startFolder,
                                           const std::string& filter) override;
    std::optional<std::string> AskSaveFile(const std::string& title, const std::string& startFolder,
                                           const std::string& proposedName,
                                           const std::string& filter) override;
};

}  // namespace kestrane::platform
