#pragma once

#include <framework/WinApp.h>

// The program, which lives exactly as long as its one dialog.
class CTolvaneApp : public CWinApp {
public:
    CTolvaneApp() : CWinApp(nullptr) {}
    ~CTolvaneApp() override = default;

protected:
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
    bool InitInstance() override;

    static const AFX_MSGMAP messageMap;
};
