/*
 * Runs the whole program through CWinApp, with and without its resources, and checks what remains
 * afterwards.
 */
#include "dialog_fixture.h"

#include <framework/WinApp.h>

using StartUp = DialogTest;

TEST_F(StartUp, ProgramEndsWithItsDialogAndLeavesThePortOpen)
{
    CWinApp& app = *CWinApp::Current();
    // Must be set up first, because RunProgram returns only when the dialog has ended.
    when_shown([&] {
        EXPECT_TRUE(dynamic_cast<CTolvaneDlg*>(app.m_pMainWnd));
        press("Open COM", 7);
        press_key(Qt::Key_Escape);
    });
    EXPECT_EQ(app.RunProgram(GetProgramInstance()), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().empty());
    EXPECT_EQ(sdk.transcript, "uart_Open(,0)");
    EXPECT_EQ(hPort, 7);
}

TEST_F(StartUp, ProgramWithoutItsTemplateEndsAtOnceAndInSilence)
{
    CWinApp& app = *CWinApp::Current();
    // An empty instance holds no template, yet the program still ends with 0.
    EXPECT_EQ(app.RunProgram(HINSTANCE()), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(sdk.transcript, "");
}
