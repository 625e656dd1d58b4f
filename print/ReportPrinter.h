#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace horizontab {

// Units of the print position: twips (1/1440 inch), or character cells of 120 twips across
// and 240 twips down.
enum class ScaleMode { Twips, Characters };

// One item of a printed line: a text, printed as it is, or a number.
using PrintItem = std::variant<std::string, double>;

// How an item looks on paper: a number gets a blank (or its minus sign) in front and one
// blank behind, so that numbers printed side by side never run together.
std::string printItemText(const PrintItem& item);

// The items of one line placed directly after each other, without separators.
std::string printLineText(const std::vector<PrintItem>& items);

// What the report needs of a printer. Positions count from the top-left corner of the
// printable area in the current scale mode.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual void setScaleMode(ScaleMode mode) = 0;
    virtual void setFontSize(double points) = 0;
    // 0xRRGGBB; 0 is black.
    virtual void setForeColor(std::uint32_t rgb) = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Prints the items at the current position, then breaks the line: x goes back to 0 and
    // y moves down by the line spacing of the current font. No items give an empty line.
    virtual void printLine(const std::vector<PrintItem>& items) = 0;
    // Ends the document: the page goes to the printer.
    virtual void endDocument() = 0;
};

}  // namespace horizontab
