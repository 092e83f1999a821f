// The score submission's e-mail: the name/value list that the form fills (recipient, subject,
// one-line body, the three score files) and the message taken from it, whose attachments are
// "attachment0", "attachment1", ... up to the first name missing. Qt-free.
#pragma once

#include <map>
#include <string>

#include "platform/shell.h"

namespace kestrane {

// The mailbox of the score service, unless the settings name another.
inline constexpr const char* kDefaultScoreAddress = "scores@ktr-scores.example";
inline constexpr const char* kScoreMailSubject = "KTR Score Submission";

// What the player typed and ticked, as typed.
struct SubmissionForm {
    std::string NickName, Mail;
    bool Mission = true, DeathMatch = true, Campaign = true;
    std::string Comment1, Comment2, Comment3;
};

using MailFields = std::map<std::string, std::string>;

std::string SubmissionBody(const SubmissionForm& form);
// "to", "subject", "body" and "attachment0".."attachment2" (the score files 1, 2, 3 whatever the
// boxes say).
MailFields SubmissionFields(const SubmissionForm& form, const std::string& address,
                            const std::string& scoreFile1, const std::string& scoreFile2,
                            const std::string& scoreFile3);
platform::MailMessage MailFromFields(const MailFields& fields);

}  // namespace kestrane
