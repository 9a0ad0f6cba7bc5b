#include "TolvaneDlg.h"

#include "Resource.h"

#include <framework/WinApp.h>
#include <pacsdk.h>
#include <system/MessageBox.h>
#include <system/Text.h>

INT hPort = 0;

namespace {

// In UTF-16 units, with the terminator. Longer text is cut.
constexpr std::size_t PORT_NAME_SIZE = 10;
constexpr std::size_t FIELD_SIZE = 20;

// In bytes, and enough for any input: a UTF-16 unit narrows to three at most.
constexpr std::size_t OPEN_TEXT_SIZE = 3 * (PORT_NAME_SIZE - 1) + sizeof(",-2147483648");

void ReportFailure(LPCWSTR message)
{
    MessageBox(message, u"Tolvane", MB_OK);
}

// Judges an SDK truth value, of which only the low 8 bits count, and reports a failure.
bool Check(INT result, LPCWSTR failureMessage)
{
    const bool succeeded = static_cast<BYTE>(result) != 0;
    if (!succeeded)
        ReportFailure(failureMessage);
    return succeeded;
}

} // namespace

const AFX_MSGMAP_ENTRY CTolvaneDlg::messageEntries[] = {
    OnClick(IDC_OPEN_COM, &CTolvaneDlg::OnOpenCom),
    OnClick(IDC_CLOSE_COM, &CTolvaneDlg::OnCloseCom),
    OnClick(IDC_CONFIG_WDT, &CTolvaneDlg::OnConfigWdt),
    OnClick(IDC_GET_WDT_CONFIG, &CTolvaneDlg::OnGetWdtConfig),
    OnClick(IDC_RESET_WDT, &CTolvaneDlg::OnResetWdt),
    OnClick(IDC_REFRESH_WDT, &CTolvaneDlg::OnRefreshWdt),
    OnClick(IDC_GET_WDT_STATUS, &CTolvaneDlg::OnGetWdtStatus),
    {},
};

const AFX_MSGMAP CTolvaneDlg::messageMap = {&CDialog::messageMap, messageEntries};

CTolvaneDlg::CTolvaneDlg(CWnd* pParentWnd)
    : CDialog(IDD_TOLVANE, pParentWnd), m_hIcon(CWinApp::Current()->LoadIcon(IDI_TOLVANE))
{}

// No member is bound to a control: each command reads the fields that it needs.
void CTolvaneDlg::DoDataExchange(CDataExchange* pExchange)
{
    CDialog::DoDataExchange(pExchange);
}

bool CTolvaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, ICON_BIG);
    SetIcon(m_hIcon, ICON_SMALL);
    CenterWindow();
    return true;
}

void CTolvaneDlg::OnOpenCom()
{
    WCHAR portName[PORT_NAME_SIZE];
    GetDlgItemText(IDC_PORT_LIST, portName);
    char openText[OPEN_TEXT_SIZE];
    FormatText(openText, "%ls,%d", {portName, ReadNumber(IDC_BAUD_RATE)});

    hPort = uart_Open(openText);
    if (hPort == PAC_NO_PORT)
        ReportFailure(u"Open Port Error");
    else
        SwitchButtons(true);
}

void CTolvaneDlg::OnCloseCom()
{
    if (!Check(uart_Close(hPort), u"Close Port Error"))
        return;

    // A closed handle must not be used again. Only the button can tell whether there was one: 0 is
    // a valid handle as well as the value before the first open.
    if (!GetDlgItem(IDC_OPEN_COM)->IsWindowEnabled())
        hPort = PAC_NO_PORT;
    SwitchButtons(false);
}

void CTolvaneDlg::OnConfigWdt()
{
    const INT address = ReadMarkedAddress();
    const INT timeout = ReadNumber(IDC_DATA);
    Check(pac_SetModuleWDTConfig(hPort, address, /*enabled=*/1, timeout, /*options=*/0),
          u"Config WDT error");
}

void CTolvaneDlg::OnGetWdtConfig()
{
    INT enabled = 0;
    INT timeout = 0;
    INT options = 0;
    if (!Check(pac_GetModuleWDTConfig(hPort, ReadMarkedAddress(), &enabled, &timeout, &options),
               u"Get Module WDT Config error"))
        return;

    WCHAR text[FIELD_SIZE];
    FormatText(text, u"%u", {static_cast<UINT>(timeout)});
    SetDlgItemText(IDC_DATA, text);
}

void CTolvaneDlg::OnResetWdt()
{
    Check(pac_ResetModuleWDT(hPort, ReadMarkedAddress()), u"Reset Module WDT error");
}

void CTolvaneDlg::OnRefreshWdt()
{
    Check(pac_RefreshModuleWDT(hPort, ReadMarkedAddress()), u"Refresh Module WDT error");
}

void CTolvaneDlg::OnGetWdtStatus()
{
    const auto source =
        static_cast<WORD>(pac_GetModuleLastOutputSource(hPort, ReadMarkedAddress()));

    WCHAR text[FIELD_SIZE];
    if (source == 0)
        FormatText(text, u"Disable");
    else if (source == 2)
        FormatText(text, u"Enable");
    else if (source == PAC_NO_ANSWER)
        FormatText(text, u"CMD Time Out");
    else
        FormatText(text, u"Unknown (%u)", {UINT{source}});
    SetDlgItemText(IDC_STATUS, text);
}

INT CTolvaneDlg::ReadNumber(UINT id) const
{
    WCHAR text[FIELD_SIZE];
    GetDlgItemText(id, text);
    return TextToInt(text);
}

INT CTolvaneDlg::ReadMarkedAddress() const
{
    return ReadNumber(IDC_ADDRESS) | PAC_ON_SERIAL_LINE;
}

void CTolvaneDlg::SwitchButtons(bool portOpen)
{
    GetDlgItem(IDC_OPEN_COM)->EnableWindow(!portOpen);
    GetDlgItem(IDC_CLOSE_COM)->EnableWindow(portOpen);
    GetDlgItem(IDC_CONFIG_WDT)->EnableWindow(portOpen);
}
