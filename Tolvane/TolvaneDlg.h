#pragma once

#include <framework/Dialog.h>

// The SDK's handle of the serial port: 0 before the first open, and -1 after a failed open or once
// the port is closed again. Commands pass it on unchecked and leave the verdict to the SDK.
extern INT hPort;

// The program's one window. Its state is in its controls: the port is open exactly while
// "Open COM" is disabled.
class CTolvaneDlg : public CDialog {
public:
    explicit CTolvaneDlg(CWnd* pParentWnd);
    ~CTolvaneDlg() override = default;

protected:
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
    void DoDataExchange(CDataExchange* pExchange) override;
    bool OnInitDialog() override;

    static const AFX_MSGMAP messageMap;

private:
    void OnOpenCom();
    void OnCloseCom();
    void OnConfigWdt();
    void OnGetWdtConfig();
    void OnResetWdt();
    void OnRefreshWdt();
    void OnGetWdtStatus();

    INT ReadNumber(UINT id) const;
    INT ReadMarkedAddress() const;
    void SwitchButtons(bool portOpen);

    static const AFX_MSGMAP_ENTRY messageEntries[];

    HICON m_hIcon;
};
