#pragma once

class QWidget;

namespace horizontab {

// The four explanation windows Form3 to Form6, each created on first use and then shown
// again; closing one through its frame discards it.
class ExplanationWindows {
public:
    ExplanationWindows();
    ~ExplanationWindows();
    // Shows Form3 .. Form6 modeless and centred on the screen; returns the window.
    QWidget* open(int formNumber);
};

}  // namespace horizontab
