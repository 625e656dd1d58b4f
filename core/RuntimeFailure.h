#pragma once

#include <stdexcept>
#include <string>

namespace horizontab {

// The one failure of the calculation: a square root of a negative number, a division by
// zero, a non-finite result, a text that is not a number, an index outside an array.
// Nothing below the calculation run catches it.
class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace horizontab
