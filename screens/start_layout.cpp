/*
 * Lays out the start screen as a title banner above a panel that holds two boxed lists and the
 * start button. The controls are nested: the boxes sit in Frame1 and each list in its box, so
 * their places count from the parent's corner, and a parent must be declared before its children.
 * Command1 is disabled and serves as a rim, being 120 twips larger than Frame1 on each side: 2280
 * against 2400 at the left, and 6735 wide against 6495.
 */
#include "screens/start_layout.h"

#include "assets/pictures.h"
#include "screens/style.h"
#include "screens/texts.h"

namespace screens {

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The background repeats that of the boxes, so only the letters show. Alignment is a parameter
// because the two headings differ in it.
constexpr LabelDesign Heading(std::string_view caption, Alignment align) {
    return {.Caption = caption,
            .Typeface = TimesBold(12),
            .Align = align,
            .ForeColor = {128, 255, 255},
            .BackColor = GreyText};
}

}  // namespace

// clang-format off
StartLayout::StartLayout(const Services& services)
    : Form(services.forms, {.Caption = texts::ProgramName,
                            .ClientSize = DesignSize,
                            .BackColor = Black,
                            .Icon = assets::ProgramIcon(),
                            .Maximised = true}),

      //         in          left   top  width height
      picQuorl  (*this,    { 360,  360, 10935, 1575}, {.BackColor = Black,
                                                       .Typeface = ArialBold(48)}),
      Timer1    (services.clock, 1400ms),

      Command1  (*this,    {2280, 2760,  6735, 3855}, {.BackColor = GreyText}),
      Frame1    (*this,    {2400, 2880,  6495, 3615}, {.BackColor = GreyText}),
      Picture1  (Frame1,   { 480,  360,  2535, 1455}, {.BackColor = GreyText, .Border = true}),
      Picture2  (Frame1,   {3240,  360,  2655, 1455}, {.BackColor = GreyText, .Border = true}),
      Label1  {{{Picture1, { 240,  240,  1935,  375}, Heading("Number of Players", Alignment::Left)},
                {Picture2, { 480,  240,  1575,  375}, Heading("Skill Level", Alignment::Centre)}}},
      cmbPlayers(Picture1, { 600,  720,  1095,  315}, {"1", "2", "3"}),
      cmbSkill  (Picture2, { 480,  720,  1575,  315}, {"Novice", "Intermediate", "Advanced"}),
      cmdStart  (Frame1,   {1320, 2760,  3855,  615}, {.Caption = "Start Game",
                                                       .Typeface = TimesBold(14.25),
                                                       .Default = true}) {
    // clang-format on
    Command1.SetEnabled(false);
}

}  // namespace screens
