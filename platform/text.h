// What the standard library cannot do with text. All text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The characters of a text, each in upper case. One character always gives one character, and
/// only a to z give A to Z.
std::vector<std::string> UpperCaseCharacters(std::string_view text);

}  // namespace platform
