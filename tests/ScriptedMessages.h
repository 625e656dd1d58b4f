#pragma once

#include "ui/MessageService.h"

#include <QByteArray>

#include <deque>
#include <string>
#include <vector>

namespace horizontab {

// How Qt Test shows a message box in a failed comparison.
inline char* toString(const Message& message)
{
    const std::string text = "\"" + message.text + "\" buttons " + std::to_string(static_cast<int>(message.buttons))
        + " icon " + std::to_string(static_cast<int>(message.icon)) + " title \"" + message.title + "\"";
    return qstrdup(text.c_str());
}

namespace testing {

// Answers message boxes in place of the user and records every one shown. The scripted
// answers are given in turn; a box beyond them gets `otherwise` and counts as unscripted, so
// that a test which scripts every box it expects can tell that no other came.
class ScriptedMessages : public MessageService {
public:
    MessageAnswer show(const Message& message, QWidget*) override
    {
        shown.push_back(message);
        if (answers.empty()) {
            ++unscripted;
            return otherwise;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<MessageAnswer> answers;
    MessageAnswer otherwise = MessageAnswer::Ok;
    std::vector<Message> shown;
    int unscripted = 0;
};

}  // namespace testing
}  // namespace horizontab
