#include <framework/WinApp.h>

#include "Icon.h"

#include <QApplication>

namespace {

// Set up at compile time, so it is there before any static application object and after it.
constinit CWinApp* pCurrentApp = nullptr;

} // namespace

const AFX_MSGMAP CWinApp::messageMap = {&CCmdTarget::messageMap, NO_ENTRIES};

CWinApp::CWinApp(LPCWSTR pszAppName) : m_pszAppName(pszAppName)
{
    pCurrentApp = this;
}

CWinApp::~CWinApp()
{
    pCurrentApp = nullptr;
}

CWinApp* CWinApp::Current()
{
    return pCurrentApp;
}

int CWinApp::RunProgram(HINSTANCE hInstance)
{
    m_hInstance = hInstance;
    if (InitApplication() && InitInstance())
        Run();
    if (m_pMainWnd)
        m_pMainWnd->DestroyWindow();
    return ExitInstance();
}

HICON CWinApp::LoadIcon(WORD number) const
{
    return LoadIconGroup(m_hInstance, number);
}

void CWinApp::Run()
{
    QApplication::exec();
}
