#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

namespace horizontab {

// The four explanation windows Form3 to Form6, each created on first use and then shown
// again; closing one through its frame discards it.
class ExplanationWindows {
public:
    ExplanationWindows();
    ~ExplanationWindows();
    ExplanationWindows(const ExplanationWindows&) = delete;
    ExplanationWindows& operator=(const ExplanationWindows&) = delete;

    // Shows Form3 .. Form6 modeless and centred on the screen; returns the window.
    QWidget* open(int formNumber);
    // The window of that number if it exists now, shown or hidden; null otherwise.
    QWidget* window(int formNumber) const;

private:
    // Guarded: a window closed through its frame deletes itself.
    std::array<QPointer<QWidget>, 4> windows_;
};

}  // namespace horizontab
