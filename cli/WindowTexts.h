#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace horizontab::cli {

// What the main window shows after 計算 on a freshly started program.
struct WindowTexts {
    // Text6 to Text22, Label32, Label33 and Label34, in this order; "" where it shows nothing.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> list;      // the lines of List1
    std::vector<std::string> messages;  // the texts of the message boxes, in order
};

// The five inputs as typed: longitude, latitude, year, month, day.
using WindowInputs = std::array<std::string, 5>;

// The main window's own run (Command1_Click) on a fresh state, recorded instead of shown.
WindowTexts mainWindowTexts(const WindowInputs& inputs);

}  // namespace horizontab::cli
