// The built-in tables: what the wedges are worth, and the puzzle bank.
#pragma once

#include <span>
#include <string_view>

#include "game/numbered.h"

namespace game {

inline constexpr int WedgeCount = 14;

/// Dollars a letter. Spinner frame i shows wedge i under the pointer.
inline constexpr Numbered<int, WedgeCount> WedgeValue{
    {300, 900, 500, 2500, 300, 700, 1000, 1500, 400, 900, 500, 200, 2500, 800}};

inline constexpr int SkillLevels = 3;
inline constexpr int PuzzlesPerLevel = 3;

/// A category's puzzles, in capitals: Novice first, then Intermediate, then Advanced.
using CategoryList = Numbered<std::string_view, SkillLevels * PuzzlesPerLevel>;

inline constexpr CategoryList PhraseList{{
    "TO BE OR NOT TO BE IS THE QUESTION",
    "LIKE A HOT KNIFE THRU BUTTER",
    "HIT THE ROAD JACK",
    "LET THE CAT OUT OF THE BAG",
    "CLEAR AS GLASS",
    "HUNGRY LIKE A HORSE",
    "FASTER THAN A SPEEDING BULLET",
    "STICK IT WHERE THE SUN DON'T SHINE",
    "PENNY SAVED IS A PENNY EARNED",
}};

inline constexpr CategoryList PeopleList{{
    "SALESMAN",
    "MICHAEL ANGELO",
    "SOFTWARE DEVELOPER",
    "CALVIN KLEIN",
    "ABRAHAM LINCOLN",
    "JOAN OF ARC",
    "QUEEN ELIZABETH",
    "CHRISTOPHER COLUMBUS",
    "ALBERT EINSTIEN",
}};

inline constexpr CategoryList PlaceList{{
    "FRANCE",
    "VENICE",
    "MOUNT EVEREST",
    "UNIVERSAL STUDIOS",
    "GRAND CANYON",
    "THE ALAMO",
    "VATICAN CITY",
    "WASHINGTON MONUMENT",
    "YELLOWSTONE NATIONAL PARK",
}};

inline constexpr CategoryList FoodList{{
    "CHICKEN",
    "PIZZA",
    "CHILI",
    "MEXICAN RICE",
    "RASPBERRY CHEESECAKE",
    "NEW YORK STRIP",
    "STUFFED FLOUNDER",
    "ESCARGOT",
    "OYSTERS",
}};

/// A category of the main round: the caption under the board, and its puzzles.
struct PuzzleCategory {
    std::string_view Caption;
    std::span<const std::string_view> List;
};

inline constexpr int CategoryCount = 4;
inline constexpr Numbered<PuzzleCategory, CategoryCount> Categories{{{
    {"Phrase", PhraseList.Items},
    {"People", PeopleList.Items},
    {"Place", PlaceList.Items},
    {"Food", FoodList.Items},
}}};

inline constexpr int BonusCount = 4;
inline constexpr Numbered<std::string_view, BonusCount> BonusList{
    {"Sculpture", "Blender", "Rabbi", "Bathroom"}};
inline constexpr Numbered<std::string_view, BonusCount> BonusCaption{
    {"Career", "Thing", "Person", "Place"}};

}  // namespace game
