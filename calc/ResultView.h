#pragma once

#include <string>

namespace horizontab {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// One modal message box. An empty title means the application's own title.
struct Message {
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string title;

    bool operator==(const Message&) const = default;
};

// What a calculation run needs of the main window. Controls are named as in the window
// (calc/ResultControls.h), so a fake can record exactly what a run wrote where.
class ResultView {
public:
    virtual ~ResultView() = default;

    // Text of one of the five input fields (controls::kInputFields).
    virtual std::string inputText(const std::string& field) const = 0;
    // Text of a result field or caption of a label.
    virtual void setText(const std::string& control, const std::string& text) = 0;
    virtual void clearList() = 0;
    virtual void addListLine(const std::string& line) = 0;
    virtual MessageAnswer showMessage(const Message& message) = 0;
};

}  // namespace horizontab
