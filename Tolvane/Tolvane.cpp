#include "Tolvane.h"

#include "TolvaneDlg.h"

const AFX_MSGMAP CTolvaneApp::messageMap = {&CWinApp::messageMap, NO_ENTRIES};

static CTolvaneApp application;

bool CTolvaneApp::InitInstance()
{
    CTolvaneDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();

    // However the dialog ended, there is nothing left for the framework's message loop to do.
    return false;
}
