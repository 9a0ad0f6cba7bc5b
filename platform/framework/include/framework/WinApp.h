#pragma once

#include <framework/Wnd.h>
#include <system/Resource.h>

// The application. A program defines one static object of a class derived from it, and no main():
// the framework's own connects to the display and calls RunProgram().
class CWinApp : public CCmdTarget {
public:
    // The object is the current application from its construction to its destruction.
    explicit CWinApp(LPCWSTR pszAppName = nullptr);
    ~CWinApp() override;

    static CWinApp* Current();

    // The entry sequence, for the program whose resources are given. Returns the exit status.
    int RunProgram(HINSTANCE hInstance);

    // The icon group with the given number, or null.
    HICON LoadIcon(WORD number) const;

    LPCWSTR m_pszAppName;
    HINSTANCE m_hInstance;

    // Not owned. The framework clears it when that window is destroyed.
    CWnd* m_pMainWnd = nullptr;

protected:
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // The steps of the entry sequence. Run() is entered only if both initialisations return true.
    virtual bool InitApplication() { return true; }
    virtual bool InitInstance() { return true; }
    virtual void Run();
    virtual int ExitInstance() { return 0; }

    static const AFX_MSGMAP messageMap;
};
