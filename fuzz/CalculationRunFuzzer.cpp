// libFuzzer target: the calculation run fed with arbitrary field texts.
//
// The input is read as lines; every five lines are what the user typed into Text1..Text5
// (longitude, latitude, year, month, day) before pressing 計算. A last group of fewer lines
// changes only the first fields and leaves the others as the previous press had them, as a
// user who edits one field and presses again. All presses of one input share one CalcState,
// because the real window never resets it.
//
// An input fails when a run crashes or trips a sanitizer, when anything shown (a field, a
// caption, a list line, a message) or kept for the printed report holds NaN, infinity or a
// number too large for a double, and when a run evaluates the sun more often than the
// bounded searches allow. The window is the RecordingView, which throws out of a run
// that asks for an input the window does not have.

#include "calc/CalculationRun.h"
#include "calc/ResultControls.h"
#include "core/CalcState.h"

#include "calc/RecordingView.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace horizontab;
using horizontab::RecordingView;

// Enough presses to carry state from run to run; more would only slow the fuzzer down.
constexpr std::size_t kMaxPresses = 8;

[[noreturn]] void failWith(const RecordingView& view, const std::string& what)
{
    std::fprintf(stderr, "\n*** %s\n*** inputs:", what.c_str());
    for (const char* field : controls::kInputFields) {
        std::fprintf(stderr, " [%s]", view.inputText(field).c_str());
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "nan" and "inf" in any case, or a decimal number that overflows a double ("1e400",
// a 400-digit integer): each is a value the program must never show.
bool looksNonFinite(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = lowerAscii(c);
    }
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
        return true;
    }
    const char* p = lower.c_str();
    while (*p != '\0') {
        if (!isDigit(*p)) {
            ++p;
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(p, &end);
        if (!std::isfinite(value)) {
            return true;
        }
        p = end > p ? end : p + 1;
    }
    return false;
}

// The numbers the printed report takes straight from the state.
void checkStateNumbers(const CalcState& s, const RecordingView& view)
{
    const std::pair<const char*, double> slots[] = {{"TRISE", s.TRISE}, {"TTRANSIT", s.TTRANSIT},
        {"TSET", s.TSET}, {"MOONAGE", s.MOONAGE}, {"JDJST", s.JDJST}, {"LAMBDA", s.LAMBDA},
        {"DELTA", s.DELTA}, {"EQTIME", s.EQTIME}, {"DIST", s.DIST}, {"TBASE", s.TBASE}};
    for (const auto& [name, value] : slots) {
        if (!std::isfinite(value)) {
            failWith(view, std::string("the state holds a non-finite ") + name);
        }
    }
}

void checkKeptTexts(const CalcState& s, const RecordingView& view)
{
    const std::pair<const char*, const std::string*> kept[] = {{"LAMTXT", &s.LAMTXT}, {"DELTXT", &s.DELTXT},
        {"EQTTXT", &s.EQTTXT}, {"DISTTXT", &s.DISTTXT}, {"RARTXT", &s.RARTXT}, {"RASTXT", &s.RASTXT},
        {"HARTXT", &s.HARTXT}, {"HASTXT", &s.HASTXT}, {"THRTXT", &s.THRTXT}, {"THSTXT", &s.THSTXT},
        {"THHTXT", &s.THHTXT}, {"ALTHTXT", &s.ALTHTXT}, {"HMAXTXT", &s.HMAXTXT}, {"HMINTXT", &s.HMINTXT},
        {"HMAXAT", &s.HMAXAT}, {"HMINAT", &s.HMINAT}, {"DATESTR", &s.DATESTR}, {"TIMESTR", &s.TIMESTR}};
    for (const auto& [name, text] : kept) {
        if (looksNonFinite(*text)) {
            failWith(view, std::string("the report text ") + name + " reads [" + *text + "]");
        }
    }
}

std::vector<std::string> splitLines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(static_cast<char>(data[i]));
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = splitLines(data, size);
    CalcState state;
    RecordingView view("139.74", "35.66", "2024", "3", "20");

    for (std::size_t first = 0, press = 0; first < lines.size() && press < kMaxPresses; first += 5, ++press) {
        for (std::size_t field = 0; field < 5 && first + field < lines.size(); ++field) {
            view.inputs[controls::kInputFields[field]] = lines[first + field];
        }
        view.writes.clear();
        view.messages.clear();

        const long before = state.sunEvaluations;
        Command1_Click(state, view);
        const long evaluations = state.sunEvaluations - before;

        if (evaluations > kMaxSunEvaluationsPerRun) {
            failWith(view, "a run evaluated the sun " + std::to_string(evaluations) + " times, more than the "
                + std::to_string(kMaxSunEvaluationsPerRun) + " its searches allow");
        }
        for (const auto& [control, text] : view.writes) {
            if (looksNonFinite(text)) {
                failWith(view, control + " shows [" + text + "]");
            }
        }
        for (const std::string& line : view.list) {
            if (looksNonFinite(line)) {
                failWith(view, "the list shows [" + line + "]");
            }
        }
        for (const Message& message : view.messages) {
            if (looksNonFinite(message.text) || looksNonFinite(message.title)) {
                failWith(view, "a message box shows [" + message.title + "] [" + message.text + "]");
            }
        }
        checkKeptTexts(state, view);
        checkStateNumbers(state, view);
    }
    return 0;
}
