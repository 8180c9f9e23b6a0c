/*
 * Puts the game's messages together from fixed wording and the few values passed in: a name, a
 * letter, a count or a total. The functions keep no state and show nothing themselves; they return
 * text, or a message or question for a box. Where a message gives no icon or title, the defaults
 * of its type apply.
 */
#include "screens/texts.h"

#include "game/bonus.h"
#include "platform/text.h"

namespace screens::texts {

using platform::Icon;
using platform::Message;

platform::Question AskName(int player) {
    return {"Please enter name for player " + std::to_string(player) + ":", "Player Entry"};
}

Message MustSelectLetter() {
    return {"Must select letter to continue..."};
}

Message MustSpin() {
    return {"Error: You must spin before choosing a letter", Icon::Critical, "Error:"};
}

Message LetterUsed() {
    return {"Error: Letter has already been chosen.  Please choose different letter.",
            Icon::Critical, "Error:"};
}

std::string LetterReport(char letter, int count) {
    // The braces list three characters, so 'T' becomes "T" with its quotation marks.
    const std::string quoted{'"', letter, '"'};
    if (count == 1) {
        return "There is 1 " + quoted;
    }
    // A count of 0 reads: There are no "T"'s. A count of 3 reads: There are 3 "T"'s. Only 1 needs
    // the singular above.
    return "There are " + (count == 0 ? "no" : std::to_string(count)) + " " + quoted + "'s";
}

Message WrongGuess() {
    return {"Sorry, incorrect phrase", Icon::Exclamation, "Solve Puzzle"};
}

Message Solved(const std::string& name) {
    return {name + ", you have solved the puzzle correctly", Icon::Information};
}

Message SolveBonus(const std::string& name) {
    return {name + " , you earned an added bonus of $1,000", Icon::Exclamation, "Solve Bonus"};
}

Message Advances(const std::string& name, game::Dollars total) {
    return {name + " , you have a total of " + std::to_string(total) +
                " and will advance to the bonus round",
            Icon::Exclamation, "Bonus Round"};
}

Message BonusRules(const std::string& name) {
    return {name +
            " , the default letters will appear in puzzle, you will are able to enter in 6 "
            "additional letters to add to the puzzle.  When finished entering character press the "
            "\"Select Letter\" button to start timer.  You will have 10 seconds to solve the "
            "puzzle."};
}

std::string Echo(std::string_view typed) {
    std::vector<std::string> places = platform::UpperCaseCharacters(typed);
    // Short input is filled up with empty places and anything past the sixth is dropped. Typing ab
    // gives A and B, each with its blank, then four more blanks for the places still open.
    places.resize(game::BonusLetterCount);
    std::string echo;
    for (const std::string& place : places) {
        echo += place + " ";
    }
    return echo;
}

Message BonusWon(const std::string& name) {
    return {name +
                ", you have solved the puzzle correctly.  Select New Game button to start a new "
                "game.  Thank you for playing.",
            Icon::Information};
}

Message TimeExpired(const std::string& name) {
    return {name +
            ", your time has expired.  You were unable to solve the puzzle. Select New Game button "
            "to start a new game.  Thank you for playing."};
}

}  // namespace screens::texts
