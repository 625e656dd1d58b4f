#pragma once

#include "calc/ResultControls.h"
#include "calc/ResultView.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace horizontab {

// The main window without a screen: hands out the five inputs, remembers every text written,
// in order, and answers message boxes with OK, their only button. The command line reads what
// a run would show through it; the tests and the fuzzer check runs with it. A run that asks
// for any other input gets std::out_of_range.
class RecordingView : public ResultView {
public:
    RecordingView(std::string lon, std::string lat, std::string year, std::string month, std::string day)
    {
        setInputs(std::move(lon), std::move(lat), std::move(year), std::move(month), std::move(day));
    }

    void setInputs(std::string lon, std::string lat, std::string year, std::string month, std::string day)
    {
        inputs = {{controls::kLongitude, std::move(lon)}, {controls::kLatitude, std::move(lat)},
            {controls::kYear, std::move(year)}, {controls::kMonth, std::move(month)}, {controls::kDay, std::move(day)}};
    }

    std::string inputText(const std::string& field) const override { return inputs.at(field); }
    void setText(const std::string& control, const std::string& text) override
    {
        texts[control] = text;
        writes.emplace_back(control, text);
    }
    void clearList() override { list.clear(); }
    void addListLine(const std::string& line) override { list.push_back(line); }
    MessageAnswer showMessage(const Message& message) override
    {
        messages.push_back(message);
        return MessageAnswer::Ok;
    }

    // The current text of a control; "" when nothing was written to it.
    std::string text(const std::string& control) const
    {
        const auto it = texts.find(control);
        return it == texts.end() ? std::string() : it->second;
    }

    // The texts of the message boxes shown, in order.
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> shown;
        for (const Message& message : messages) {
            shown.push_back(message.text);
        }
        return shown;
    }

    std::map<std::string, std::string> inputs;
    std::map<std::string, std::string> texts;
    std::vector<std::pair<std::string, std::string>> writes;
    std::vector<std::string> list;
    std::vector<Message> messages;
};

}  // namespace horizontab
