#include "platform/application.h"
#include "platform/services.h"
#include "platform/system_clock.h"
#include "screens/program.h"
#include "screens/texts.h"

// Qt's entry point for windowed programs on Windows needs this signature.
int main(int /*argc*/, char* /*argv*/[]) {
    const platform::Application application(screens::texts::ProgramName);
    platform::SystemClock clock;
    platform::SystemRandom random;
    platform::Forms forms(clock);
    platform::SystemBoxes boxes(forms);

    screens::Program program({forms, boxes, clock, random});
    return platform::Application::Run();
}
