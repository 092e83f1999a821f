// The score submission's e-mail.
#include "frontend/score_mail.h"

namespace kestrane {

// Turns the form's contents into a name/value list and that list into a mail message.
// SubmissionFields calls SubmissionBody for the text, and MailFromFields looks the values up by
// name, so both must spell the names alike.
std::string SubmissionBody(const SubmissionForm& f) {
    std::string body = "NICK NAME:" + f.NickName + " EMAIL:" + f.Mail + " Score included:";
    if (f.Mission) body += "MISSION ";
    if (f.DeathMatch) body += "DEATH-M ";
    if (f.Campaign) body += "CAMPAIGN ";
    return body + " c1:" + f.Comment1 + " c2:" + f.Comment2 + " c3:" + f.Comment3;
}

MailFields SubmissionFields(const SubmissionForm& form, const std::string& address,
                            const std::string& scoreFile1, const std::string& scoreFile2,
                            const std::string& scoreFile3) {
    return {{"to", address},
            {"subject", kScoreMailSubject},
            {"body", SubmissionBody(form)},
            {"attachment0", scoreFile1},
            {"attachment1", scoreFile2},
            {"attachment2", scoreFile3}};
}

platform::MailMessage MailFromFields(const MailFields& fields) {
    platform::MailMessage mail;
    auto value = [&](const std::string& name) {
        const auto it = fields.find(name);
        // A missing name gives an empty string, and find adds no entry to the caller's map.
        return it == fields.end() ? std::string() : it->second;
    };
    mail.To = value("to");
    mail.Subject = value("subject");
    mail.Body = value("body");
    // Counts up until a number is missing: with "attachment0" and "attachment2" alone, just the
    // first is attached.
    for (int n = 0;; ++n) {
        const auto it = fields.find("attachment" + std::to_string(n));
        if (it == fields.end()) break;
        mail.Attachments.push_back(it->second);
    }
    return mail;
}

}  // namespace kestrane
