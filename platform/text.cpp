/*
 * Splits a text into code points and upper-cases each by itself, so that none grows into two.
 */
#include "platform/text.h"

#include "platform/to_qt.h"

namespace platform {

std::vector<std::string> UpperCaseCharacters(std::string_view text) {
    constexpr char32_t LastAscii = 127;
    std::vector<std::string> characters;
    for (const char32_t character : ToQt(text).toStdU32String()) {
        char32_t upper = QChar::toUpper(character);
        // U+0131, the dotless i, would become a plain I, so it stays as it is.
        if (character > LastAscii && upper <= LastAscii) {  // The dotless i and the long s.
            upper = character;
        }
        characters.push_back(QString::fromUcs4(&upper, 1).toStdString());
    }
    return characters;
}

}  // namespace platform
