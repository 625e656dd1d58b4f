#include "cli/WindowTexts.h"

#include "calc/CalculationRun.h"
#include "calc/RecordingView.h"
#include "calc/ResultControls.h"
#include "core/CalcState.h"

namespace horizontab::cli {

WindowTexts mainWindowTexts(const WindowInputs& inputs)
{
    CalcState state;
    RecordingView view(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]);
    Command1_Click(state, view);

    // Before the first run every result field and label is empty: one the run leaves alone
    // shows "".
    WindowTexts texts{{}, view.list, view.messageTexts()};
    for (const char* name : controls::kResultFields) {
        texts.fields.emplace_back(name, view.text(name));
    }
    for (const char* name : controls::kResultLabels) {
        texts.fields.emplace_back(name, view.text(name));
    }
    return texts;
}

}  // namespace horizontab::cli
