#pragma once

#include <framework/CmdTarget.h>

#include <memory>

struct CIcon;
struct CNativeWindow;

using HICON = std::shared_ptr<const CIcon>;

enum IconSize { ICON_SMALL = 16, ICON_BIG = 32 };

struct CDataExchange {
    bool m_bFromControls;
};

// A dialog or one of its controls. The object owns its window, and a dialog's window owns the
// objects of its controls. All operations but DestroyWindow() need the window to exist.
class CWnd : public CCmdTarget {
public:
    CWnd();
    explicit CWnd(std::unique_ptr<CNativeWindow> pWindow);
    ~CWnd() override;

    // The control with the given ID, or null. It lives as long as this window.
    CWnd* GetDlgItem(UINT id) const;

    // Copies as much of an edit field's or combo box's text as fits, and always terminates it.
    void GetDlgItemText(UINT id, std::span<WCHAR> buffer) const;
    void SetDlgItemText(UINT id, LPCWSTR text);

    bool IsWindowEnabled() const;
    void EnableWindow(bool enable);

    // WM_SETICON: gives the window its icon of one size. A null handle gives it none.
    void SetIcon(const HICON& hIcon, IconSize size);

    // Centres the window on the whole screen and keeps its size.
    void CenterWindow();

    // Destroys the window, if there is one. It ceases to be the application's main window.
    void DestroyWindow();

protected:
    // Runs DoDataExchange() in the given direction. An exchange has no way to fail.
    void UpdateData(bool fromControls);
    virtual void DoDataExchange(CDataExchange* /*pExchange*/) {}

    // Fills the lists of the controls from the dialog initial data with the given number. Fails if
    // the data is damaged or a control refuses an item; to have no data at all is fine.
    bool ExecuteDlgInit(WORD number);

    std::unique_ptr<CNativeWindow> m_pWindow;

    friend CNativeWindow;
};
