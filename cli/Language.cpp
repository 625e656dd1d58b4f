#include "cli/Language.h"

#include <cstdlib>
#include <string_view>

namespace horizontab::cli {

Language languageFromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return std::string_view(value).starts_with("ja") ? Language::Japanese : Language::English;
        }
    }
    return Language::English;
}

}  // namespace horizontab::cli
