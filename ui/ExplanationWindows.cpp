#include "ui/ExplanationWindows.h"

#include "ui/WindowPlacement.h"
#include "ui/explain/ExplanationWindow.h"

namespace horizontab {

ExplanationWindows::ExplanationWindows() = default;

ExplanationWindows::~ExplanationWindows()
{
    // The windows have no owner, so they end here, with the main window that holds this.
    for (QPointer<QWidget>& window : windows_) {
        delete window.data();
    }
}

QWidget* ExplanationWindows::open(int formNumber)
{
    const explain::ExplanationLayout* layout = explain::explanationLayout(formNumber);
    if (!layout) {
        return nullptr;
    }
    QPointer<QWidget>& window = windows_[static_cast<std::size_t>(formNumber - 3)];
    if (!window) {
        window = new explain::ExplanationWindow(*layout);
    }
    const bool wasVisible = window->isVisible();
    window->show();
    // Centred after showing, so that every press brings it back to the middle of the screen
    // even where the user had moved it.
    centreOnScreen(window);
    if (wasVisible) {
        // Pressed again while open, perhaps behind the main window: bring it to the front.
        window->raise();
        window->activateWindow();
    }
    return window;
}

QWidget* ExplanationWindows::window(int formNumber) const
{
    if (formNumber < 3 || formNumber > 6) {
        return nullptr;
    }
    return windows_[static_cast<std::size_t>(formNumber - 3)];
}

}  // namespace horizontab
