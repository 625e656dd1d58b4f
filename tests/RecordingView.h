#pragma once

#include "calc/ResultView.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace horizontab::testing {

// A main window without a screen: hands out the five inputs, remembers every text written,
// in order, and answers message boxes with OK.
class RecordingView : public ResultView {
public:
    RecordingView() = default;
    RecordingView(std::string lon, std::string lat, std::string year, std::string month, std::string day)
    {
        setInputs(std::move(lon), std::move(lat), std::move(year), std::move(month), std::move(day));
    }

    void setInputs(std::string lon, std::string lat, std::string year, std::string month, std::string day)
    {
        inputs = {{"Text1", std::move(lon)}, {"Text2", std::move(lat)}, {"Text3", std::move(year)},
            {"Text4", std::move(month)}, {"Text5", std::move(day)}};
    }

    std::string inputText(const std::string& field) const override
    {
        const auto it = inputs.find(field);
        return it == inputs.end() ? std::string() : it->second;
    }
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

    std::map<std::string, std::string> inputs;
    std::map<std::string, std::string> texts;
    std::vector<std::pair<std::string, std::string>> writes;
    std::vector<std::string> list;
    std::vector<Message> messages;
};

}  // namespace horizontab::testing
