#pragma once

#include "calc/ResultView.h"

class QWidget;

namespace horizontab {

// Modal message boxes. Windows ask through this service so that tests can answer instead of
// a person.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const Message& message, QWidget* parent) = 0;
};

// QMessageBox with the message's buttons and icon; an empty title shows the program's name.
class QtMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message, QWidget* parent) override;
};

// The program's name in title bars of message boxes that have no title of their own.
inline constexpr const char* kApplicationTitle = "HORIZONTAB";

}  // namespace horizontab
