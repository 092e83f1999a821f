// Shell services: the browser on a file or web address (xdg-open), the display-mode helper,
// and a prepared e-mail handed to the user's mail client for review (xdg-email). Programs are
// always started with argument lists, never through a shell; the runner is injectable so
// tests see the argument list without starting anything.
#pragma once

#include <string>
#include <vector>

namespace kestrane::platform {

class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    // Starts the program without waiting for it; true when it started.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& args) = 0;
};

class QtProcessRunner : public ProcessRunner {
  public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& args) override;
};

struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;  // file paths
};

// A setting of the program's own settings store, or `fallback` when it holds none.
std::string StoredSetting(const std::string& key, const std::string& fallback);

class ShellServices {
  public:
    explicit ShellServices(ProcessRunner& runner) : runner_(runner) {}

    // A local file (made absolute, passed as a file URL) or an http/https address.
    bool OpenInBrowser(const std::string& fileOrUrl);
    // Starts the helper with "/w<width>", "/h<height>", "/b<bits>"; does not wait for it.
    bool StartDisplayModeHelper(const std::string& helperPath, int width, int height, int bitsPerPixel);
    // Opens the mail client's compose window with everything filled in; true when it started.
    bool ComposeMail(const MailMessage& mail);

  private:
    ProcessRunner& runner_;
};

}  // namespace kestrane::platform
