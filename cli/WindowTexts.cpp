#include "cli/WindowTexts.h"

#include "calc/CalculationRun.h"
#include "calc/ResultControls.h"
#include "calc/ResultView.h"
#include "core/CalcState.h"

#include <map>

namespace horizontab::cli {

namespace {

// The main window without a screen: hands out the inputs, keeps the last text of every
// control and the list, and answers each message box with OK, as its only button. Before the
// first run every result field and label is empty, so one the run leaves alone shows "".
class RecordingView : public ResultView {
public:
    explicit RecordingView(const WindowInputs& inputs)
    {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            texts_[controls::kInputFields[i]] = inputs[i];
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
        for (const char* name : controls::kResultFields) {
            texts.fields.emplace_back(name, inputText(name));
        }
        for (const char* name : controls::kResultLabels) {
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
