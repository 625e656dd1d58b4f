#include "cli/WindowTexts.h"

#include "calc/CalculationRun.h"
#include "calc/ResultView.h"
#include "core/CalcState.h"

#include <map>

namespace horizontab::cli {

namespace {

// The controls a run fills, by their names in the window. Before the first run all of them
// are empty, so a control the run leaves alone shows "".
constexpr const char* kInputFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
constexpr const char* kResultFields[] = {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12",
    "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22"};
constexpr const char* kResultLabels[] = {"Label32", "Label33", "Label34"};

// The main window without a screen: hands out the inputs, keeps the last text of every
// control and the list, and answers each message box with OK, as its only button.
class RecordingView : public ResultView {
public:
    explicit RecordingView(const WindowInputs& inputs)
    {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            texts_[kInputFields[i]] = inputs[i];
        }
    }

    std::string inputText(const std::string& field) const override
    {
        const auto it = texts_.find(field);
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(const std::string& control, const std::string& text) override { texts_[control] = text; }
    void clearList() override { result_.list.clear(); }
    void addListLine(const std::string& line) override { result_.list.push_back(line); }
    MessageAnswer showMessage(const Message& message) override
    {
        result_.messages.push_back(message.text);
        return MessageAnswer::Ok;
    }

    WindowTexts result() const
    {
        WindowTexts texts = result_;
        for (const char* name : kResultFields) {
            texts.fields.emplace_back(name, inputText(name));
        }
        for (const char* name : kResultLabels) {
            texts.fields.emplace_back(name, inputText(name));
        }
        return texts;
    }

private:
    std::map<std::string, std::string> texts_;
    WindowTexts result_;
};

}  // namespace

WindowTexts mainWindowTexts(const WindowInputs& inputs)
{
    CalcState state;
    RecordingView view(inputs);
    Command1_Click(state, view);
    return view.result();
}

}  // namespace horizontab::cli
