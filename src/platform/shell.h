// Shell services: the browser on a file or web address (xdg-open), the display-mode helper,
// and a prepared e-mail handed to the user's mail client for review (xdg-email). Programs are
// always started with argument lists, never through a shell; the runner is injectable so
// tests see the argument list without starting anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrane::platform {

// Run from the event loop when a started program ends with a failing code or crashes.
using FailureReport = std::function<void()>;

class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    // Starts the program without waiting for it; true when it started. A later failure of the
    // program goes to `onFailure` (when given).
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                               FailureReport onFailure) = 0;
};

class QtProcessRunner : public ProcessRunner {
  public:
    QtProcessRunner();
    ~QtProcessRunner() override;
    bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                       FailureReport onFailure) override;
    // Programs started and not yet ended.
    int Running() const;

  private:
    struct Watched;
    std::unique_ptr<Watched> watched_;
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
    bool OpenInBrowser(const std::string& fileOrUrl, FailureReport onFailure = {});
    // Starts the helper with "/w<width>", "/h<height>", "/b<bits>"; does not wait for it.
    bool StartDisplayModeHelper(const std::string& helperPath, int width, int height, int bitsPerPixel);
    // Opens the mail client's compose window with everything filled in; true when it started.
    bool ComposeMail(const MailMessage& mail, FailureReport onFailure = {});

  private:
    ProcessRunner& runner_;
};

}  // namespace kestrane::platform
