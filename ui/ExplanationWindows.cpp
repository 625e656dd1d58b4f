#include "ui/ExplanationWindows.h"

namespace horizontab {

ExplanationWindows::ExplanationWindows() = default;
ExplanationWindows::~ExplanationWindows() = default;

QWidget* ExplanationWindows::open(int)
{
    return nullptr;
}

}  // namespace horizontab
