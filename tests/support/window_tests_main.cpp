/*
 * Runs the linked tests in one process under a single application object.
 */
#include <gmock/gmock.h>

#include <QByteArray>

#include "platform/application.h"
#include "screens/texts.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    // Qt reads this when its application object is constructed, so it is set beforehand.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Application application(screens::texts::ProgramName);
    return RUN_ALL_TESTS();
}
