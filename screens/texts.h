// Everything that the game says to its players. Spelling and spacing are meant as they stand.
#pragma once

#include <string>
#include <string_view>

#include "game/quorl.h"
#include "platform/boxes.h"

namespace screens::texts {

inline constexpr std::string_view ProgramName = "Brevalon";
inline constexpr std::string_view SolvePrompt = "Enter Text Here";

platform::Question AskName(int player);

platform::Message MustSelectLetter();
platform::Message MustSpin();
platform::Message LetterUsed();
/// What the message strip says of a picked letter.
std::string LetterReport(char letter, int count);

platform::Message WrongGuess();
platform::Message Solved(const std::string& name);

platform::Message SolveBonus(const std::string& name);
platform::Message Advances(const std::string& name, game::Dollars total);
platform::Message BonusRules(const std::string& name);
/// The bonus letters typed so far, as capitals with a blank behind each of the six places.
std::string Echo(std::string_view typed);
platform::Message BonusWon(const std::string& name);
platform::Message TimeExpired(const std::string& name);

}  // namespace screens::texts
