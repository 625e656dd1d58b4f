/*
 * Turns print items into paper text: strings stay as they are, numbers get spacedNumberText plus a
 * trailing blank, and a line joins its items directly.
 */
#include "print/ReportPrinter.h"

#include "core/NumberServices.h"

namespace horizontab {

std::string printItemText(const PrintItem& item)
{
    if (const auto* text = std::get_if<std::string>(&item)) {
        return *text;
    }
    return spacedNumberText(std::get<double>(item)) + " ";
}

std::string printLineText(const std::vector<PrintItem>& items)
{
    std::string line;
    for (const PrintItem& item : items) {
        line += printItemText(item);
    }
    return line;
}

}  // namespace horizontab
