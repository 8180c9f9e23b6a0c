/*
 * Builds the whole game screen in one constructor: the initialiser list gives each control its
 * parent, place and look, and the body sets mouse pointers and hides what the opening screen
 * lacks. Places are left, top, width and height in twips, 15 to a pixel, counted from the parent's
 * corner. Members are initialised in the order the header declares them, and that order is also
 * the stacking order, so moving a declaration changes what covers what. Controls that come in
 * numbered sets are made by MakeNumbered, which hands each number to a lambda that works out the
 * place.
 */
#include "screens/game_layout.h"

#include "assets/pictures.h"
#include "screens/style.h"
#include "screens/texts.h"

namespace screens {

using namespace platform;
using namespace std::chrono_literals;
using game::MakeNumbered;

namespace {

/// Rows and columns count from 0. The end cells stand one column outside the board.
Place CellPlace(int row, int column) {
    // Cells are 615 twips square at a pitch of 720, which leaves gaps of 105. Column -1 is valid
    // and gives a left edge of 840.
    return {1560 + 720 * column, 480 + 720 * row, 615, 615};
}

Place BoardCellPlace(int cell) {
    // Cells are numbered from 1, along a row and then down. Taking 1 off first keeps the last cell
    // of a row in that row: cell BoardColumns gives row 0, while cell BoardColumns + 1 starts row
    // 1 at 1560, 1200.
    return CellPlace((cell - 1) / game::BoardColumns, (cell - 1) % game::BoardColumns);
}

Place EndCellPlace(int number) {
    // Numbers 1 and 2 stand left of the board, 3 and 4 right of it. Odd numbers fall in row 2 and
    // even ones in row 1, so number 1 lies at 840, 1920, below number 2 at 840, 1200.
    return CellPlace(1 + number % 2, number <= 2 ? -1 : game::BoardColumns);
}

// The desk, score and name of a player all take their left edge from here, so a stand moves as
// one. The steps are uneven, 3480 and then 3360, so the edges can't be computed from the number.
constexpr game::Numbered<Twips, game::MaxPlayers> StandLeft{{840, 4320, 7680}};

// Board cells and end cells share this look, so an unused board cell can't be told from an end
// cell.
constexpr LabelDesign CellLook{
    .Typeface = TimesBold(27.75), .Align = Alignment::Centre, .BackColor = EmptyCellColour};

constexpr LabelDesign ScoreLook(int player) {
    // The player number counts from 1 and picks the background: red, yellow, then blue.
    return {.Caption = "0",
            .Typeface = {"ShoestringSSK", 12, true},
            .Align = Alignment::Centre,
            .ForeColor = Green,
            .BackColor = PlayerColour[player],
            .Border = true,
            .Outlined = true};
}

constexpr LabelDesign BonusLook(std::string_view caption, double points) {
    return {
        .Caption = caption, .Typeface = TimesBold(points), .ForeColor = Yellow, .BackColor = Black};
}

}  // namespace

// clang-format off
GameLayout::GameLayout(const Services& services)
    : Form(services.forms, {.ClientSize = DesignSize, .BackColor = Black}),

      //         in          left   top  width height
      Label2    (*this,    {   0,    0, 11895, 3615}, {.BackColor = Colour{0, 136, 0}}),
      Label3    (MakeNumbered<4>([this](int n) { return Label(*this, EndCellPlace(n), CellLook); })),
      lblLetter (MakeNumbered<game::CellCount>([this](int n) {
                     return Label(*this, BoardCellPlace(n), CellLook); })),
      lblCate   (*this,    {4680, 3240,  2175,  375}, {.Caption = "Country",
                                                       .Typeface = ArialBold(14.25),
                                                       .Align = Alignment::Centre,
                                                       .ForeColor = Yellow}),
      LetterGrid(*this,    { 600,    0, 10620,  435}, {.Cols = StripCells,
                                                       .ColWidth = 400,
                                                       .ToolTip = "HighLight letter and press button."}),

      Label1    (*this,    {   0, 6720, 11895, 1815}, {.BackColor = Black}),
      imgPlayer (MakeNumbered<game::MaxPlayers>([this](int n) {
                     return Image(*this, {StandLeft[n], 6960, 3240, 1065}, assets::Desk(n)); })),
      lblScore  (MakeNumbered<game::MaxPlayers>([this](int n) {
                     // The desk picture reaches from 6960 down to 8025, so the score at 7440 lies
                     // on top of it and has to come later in the stacking order.
                     return Label(*this, {StandLeft[n] + 240, 7440, 1695, 375}, ScoreLook(n)); })),
      NName     (MakeNumbered<game::MaxPlayers>([this](int n) {
                     return PictureBox(*this, {StandLeft[n], 7920, 3135, 615},
                         {.BackColor = Black, .Typeface = Arial(14.25), .AutoRedraw = true}); })),

      lblCLet   (*this,    { 240, 4200,   855,  615}, BonusLook("Chosen Letters:", 12)),
      lblCLett  (*this,    {1200, 4470,  1575,  375}, BonusLook("R S T L N E", 14.25)),
      lblDefLet (*this,    { 240, 6000,  1095,  615}, BonusLook("Default Letters:", 12)),
      lblDefLett(*this,    {1200, 6290,  1575,  375}, BonusLook("R S T L N E", 14.25)),
      lblTime   (*this,    {3600, 3960,  2160,  375}, BonusLook("Time Remaining", 14.25)),
      lblCnt    (*this,    {4440, 4320,   495,  495}, {.Caption = "10",
                                                       .Typeface = ArialBold(20.25),
                                                       .Align = Alignment::Centre,
                                                       .ForeColor = White,
                                                       .BackColor = Colour{64, 64, 64}}),
      tmrCntDwn (services.clock, 1000ms),

      QList     (MakeNumbered<game::WedgeCount>([](int n) {
                     // These frames must exist before Image2, which takes frame 1 as its first
                     // picture.
                     return assets::SpinnerFrame(game::WedgeValue.Items, n); })),
      picQuorl  (*this,    { 120, 3720,  3255, 3230}, {.BackColor = Black}),
      Image2    (picQuorl, {   0,    0,  3225, 3225}, QList[1]),
      imgArrow  (*this,    {3360, 5160,   915,  405}, assets::Arrow()),
      Timer1    (services.clock, 1ms),

      imgSpin   (*this,    {5760, 3960,  1155, 1095}, assets::SpinButton()),
      imgSolve  (*this,    {6960, 3930,  1065, 1125}, assets::SolveButton()),
      imgLetter (*this,    {8160, 3960,  2250,  810}, assets::SelectLetterButton()),
      imgSolve1 (*this,    {7320, 6000,  2445,  660}, assets::SolvePuzzleButton()),
      imgNew    (*this,    {5400, 6000,  2445,  660}, assets::StartNewGameButton()),
      imgExit   (*this,    {9240, 6000,  2445,  660}, assets::ExitButton()),

      picSolve  (*this,    {5400, 5400,  6215,  455}, {.BackColor = White,
                                                       .Backdrop = assets::EntryBar()}),
      txtSolve  (picSolve, { 240,   90,  5655,  285}, {.Text = texts::SolvePrompt,
                                                       .Typeface = Arial(9.75),
                                                       .BackColor = Cyan}),

      picMsg    (*this,    {5640, 5160,  5145,  720}, {}),
      imgStatus (picMsg,   {   0,    0,  5145,  780}, assets::MessageBar()),
      txtMsg    (picMsg,   { 120,  120,  4815,  285}, {.Typeface = ArialBold(12),
                                                       .Align = Alignment::Centre,
                                                       .ForeColor = Yellow,
                                                       .BackColor = Colour{27, 137, 132},
                                                       .Locked = true}),
      tmrMsg    (services.clock, 1600ms) {
    // clang-format on
    for (Image* button : {&imgSpin, &imgSolve, &imgLetter, &imgSolve1, &imgNew, &imgExit}) {
        button->SetMouseIcon(assets::Hand());
    }
    // The list type is spelled out because the pointers are to different control classes, from
    // which no common type could be deduced. The four labels with the bonus letters are absent
    // since picQuorl covers them, and imgSolve1 is present since it would overlap both imgNew and
    // imgExit, which share its row.
    for (Control* hidden :
         std::initializer_list<Control*>{&lblTime, &lblCnt, &imgSolve1, &picSolve, &picMsg}) {
        hidden->SetVisible(false);
    }
}

}  // namespace screens
