// The game screen: which handler answers what, the set-up of a game, and showing the state.
#include "screens/game_form.h"

#include "game/bonus.h"
#include "screens/style.h"

namespace screens {

using platform::MouseButton;

namespace {

platform::Colour ColourOf(game::Cell::Face face) {
    switch (face) {
        case game::Cell::Face::Hidden:
            return platform::ButtonFace;
        case game::Cell::Face::Revealed:
            return platform::White;
        case game::Cell::Face::Outside:
            break;
    }
    return EmptyCellColour;
}

/// A mouse handler by which the left button moves a picture button.
auto MoveOnLeft(platform::Image& image, platform::Point offset) {
    return [&image, offset](MouseButton button) {
        if (button == MouseButton::Left) {
            image.SetOffset(offset);
        }
    };
}

}  // namespace

// The controls come from GameLayout and exist before these handlers are attached. The handlers
// capture this form's address, so the form must not move while they can run.
GameForm::GameForm(game::Quorl& quorl, const platform::Services& services,
                   std::function<void()> showStartForm)
    : GameLayout(services),
      quorl_(quorl),
      services_(services),
      showStartForm_(std::move(showStartForm)) {
    Load = [this] { FillLetterStrip(); };
    Unloaded = [this] {
        // A timer left running would go on calling into a form that has been unloaded.
        for (platform::Timer* timer : {&Timer1, &tmrMsg, &tmrCntDwn}) {
            timer->SetEnabled(false);
        }
    };
    CloseRequested = imgExit.Click = [this] { services_.forms.UnloadAll(); };
    imgNew.Click = [this] { StartNewGame(); };

    // Spin has no handler for the release: it stays down until StopSpin puts it back.
    imgSpin.MouseDown = [this](MouseButton button) { SpinPressed(button); };
    Timer1.Tick = [this] { SpinTick(); };
    // Not MoveOnLeft, because the press itself takes the letter, and the button goes down only if
    // the turn allows it.
    imgLetter.MouseDown = [this](MouseButton button) { SelectLetterPressed(button); };
    imgLetter.MouseUp = MoveOnLeft(imgLetter, AtRest);
    tmrMsg.Tick = [this] { HideMessageStrip(); };

    imgSolve.MouseDown = MoveOnLeft(imgSolve, Pressed);
    imgSolve.MouseUp = MoveOnLeft(imgSolve, AtRest);
    imgSolve.Click = [this] { OpenSolveEntry(); };
    imgSolve1.Click = [this] { SolvePuzzle(); };

    txtSolve.KeyUp = [this] { EchoBonusLetters(); };
    tmrCntDwn.Tick = [this] { CountdownTick(); };
}

void GameForm::StartNewGame() {
    SetVisible(false);
    showStartForm_();
}

// Reads the board, the scores and the number of players, so these must be set for the new game
// beforehand.
void GameForm::ClearForNewGame() {
    SetVisible(false);  // It may be only minimised.
    // The previous game may have been left in the middle of a spin or a countdown, whose ticks
    // would change the new game's state.
    StopSpin();
    tmrCntDwn.SetEnabled(false);
    ShowSpinnerFrame(1);
    FillLetterStrip();
    ShowBoard();
    ShowScores();
    for (int player = 1; player <= game::MaxPlayers; ++player) {
        const bool plays = player <= quorl_.NumPlayers;
        imgPlayer[player].SetVisible(plays);
        lblScore[player].SetVisible(plays);
        NName[player].SetVisible(plays);
    }
}

void GameForm::ShowName(int player) {
    const std::string& name = quorl_.PlayerName[player];
    platform::PictureBox& panel = NName[player];
    // Print adds to what is there, so an earlier name would show through.
    panel.Cls();
    // Each copy lies one twip further right and down and one shade further from red: the first is
    // 254, 1, 1. Copies that fall on the same pixel cost little, as the box draws only the last of
    // them. TrailLength may be 256 at most, or 255 - i would drop below 0.
    for (int i = 1; i < TrailLength; ++i) {
        panel.Print(name, {i, i}, {255 - i, i, i});
    }
    // Without a dark rim, the thin letters of the front copy drown in their own trail.
    for (const int right : {-platform::TwipsPerPixel, 0, platform::TwipsPerPixel}) {
        for (const int down : {-platform::TwipsPerPixel, 0, platform::TwipsPerPixel}) {
            panel.Print(name, {TrailLength + right, TrailLength + down}, platform::Black);
        }
    }
    // Last, because later prints cover earlier ones.
    panel.Print(name, {TrailLength, TrailLength}, platform::Cyan);
}

void GameForm::BeginPlay() {
    // Board and category are filled in while the form is still hidden by ClearForNewGame.
    ShowBoard();
    lblCate.SetCaption(game::Categories[quorl_.Category].Caption);
    CoverScreen();
    Show();

    LetterGrid.SetCol(0);
    // The end of the previous game may have hidden these: WinMainRound hides the arrow and
    // picQuorl, and CountdownTick hides the buttons.
    for (platform::Image* image : {&imgSpin, &imgLetter, &imgSolve, &imgArrow}) {
        image->SetVisible(true);
    }
    picQuorl.SetVisible(true);
    lblTime.SetVisible(false);
    lblCnt.SetVisible(false);
    lblCnt.SetCaption(std::to_string(game::CountdownSeconds));
    lblCLett.SetCaption("");
    // The bonus round sets a limit here, by which EchoBonusLetters also knows that it should echo.
    // Left in place, it would cut guesses short in the main round.
    txtSolve.SetMaxLength(0);
    // Also enables the turn buttons and gives the letter strip the focus, so it comes after the
    // form is shown.
    CloseSolveEntry();
}

void GameForm::ShowSpinnerFrame(int frame) {
    Image2.SetPicture(QList[frame]);
}

// Column 0 gets A and column 25 gets Z, so the strip can have 26 cells at most. This also brings
// back the letters that SelectLetterPressed has blanked.
void GameForm::FillLetterStrip() {
    for (int col = 0; col < StripCells; ++col) {
        LetterGrid.SetTextMatrix(col, std::string{static_cast<char>('A' + col)});
    }
}

void GameForm::ShowBoard() {
    for (int number = 1; number <= game::CellCount; ++number) {
        const game::Cell& cell = quorl_.Board[number];
        const bool revealed = cell.Shows == game::Cell::Face::Revealed;
        lblLetter[number].SetBackColor(ColourOf(cell.Shows));
        // A hidden letter is never put into its label; only the cell's colour shows that it is
        // there.
        lblLetter[number].SetCaption(revealed ? std::string{cell.Letter} : "");
    }
}

void GameForm::ShowScores() {
    for (int player = 1; player <= game::MaxPlayers; ++player) {
        const bool toMove = player == quorl_.CurPlayer;
        // The magenta of the player to move takes the place of that player's own colour, so this
        // must run again whenever the turn passes.
        lblScore[player].SetBackColor(toMove ? platform::Magenta : PlayerColour[player]);
        lblScore[player].SetCaption(std::to_string(quorl_.PlayerScore[player]));
    }
}

// Switched together, so that no turn can be started while the solve entry is open.
void GameForm::EnableTurnButtons(bool enabled) {
    for (platform::Image* button : {&imgSolve, &imgLetter, &imgSpin}) {
        button->SetEnabled(enabled);
    }
}

}  // namespace screens
