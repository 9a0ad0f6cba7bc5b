#include <framework/WinApp.h>
#include <framework/Wnd.h>

#include "Controls.h"
#include "Icon.h"
#include "NativeWindow.h"

#include <QIcon>
#include <QScreen>
#include <QStyle>

namespace {

// Dialog initial data may spell the two messages that add an item in either of two ways.
UINT TranslateInitMessage(WORD message)
{
    switch (message) {
    case 0x0401:
        return LB_ADDSTRING;
    case 0x0403:
        return CB_ADDSTRING;
    default:
        return message;
    }
}

} // namespace

CWnd::CWnd() = default;

CWnd::CWnd(std::unique_ptr<CNativeWindow> pWindow) : m_pWindow(std::move(pWindow)) {}

CWnd::~CWnd()
{
    DestroyWindow();
}

QWidget* CNativeWindow::WidgetOf(const CWnd* pWnd)
{
    return pWnd && pWnd->m_pWindow ? pWnd->m_pWindow->pWidget.get() : nullptr;
}

CWnd* CWnd::GetDlgItem(UINT id) const
{
    const auto found = m_pWindow->controls.find(id);
    return found == m_pWindow->controls.end() ? nullptr : &found->second;
}

void CWnd::GetDlgItemText(UINT id, std::span<WCHAR> buffer) const
{
    if (buffer.empty())
        return;
    const QLineEdit* pField = TextFieldOf(CNativeWindow::WidgetOf(GetDlgItem(id)));
    const std::u16string text = pField ? pField->text().toStdU16String() : u"";
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = 0;
}

void CWnd::SetDlgItemText(UINT id, LPCWSTR text)
{
    if (QLineEdit* pField = TextFieldOf(CNativeWindow::WidgetOf(GetDlgItem(id))))
        pField->setText(QString::fromUtf16(text));
}

bool CWnd::IsWindowEnabled() const
{
    return m_pWindow->pWidget->isEnabled();
}

void CWnd::EnableWindow(bool enable)
{
    m_pWindow->pWidget->setEnabled(enable);
}

void CWnd::SetIcon(const HICON& hIcon, IconSize size)
{
    if (!hIcon)
        return;
    QIcon icon = m_pWindow->pWidget->windowIcon();
    icon.addPixmap(QPixmap::fromImage(hIcon->Nearest(size)));
    m_pWindow->pWidget->setWindowIcon(icon);
}

void CWnd::CenterWindow()
{
    QWidget& widget = *m_pWindow->pWidget;
    widget.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget.size(),
                                           widget.screen()->geometry()));
}

void CWnd::DestroyWindow()
{
    m_pWindow.reset();
    if (CWinApp* pApp = CWinApp::Current(); pApp && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
}

void CWnd::UpdateData(bool fromControls)
{
    CDataExchange exchange{fromControls};
    DoDataExchange(&exchange);
}

bool CWnd::ExecuteDlgInit(WORD number)
{
    const auto data = FindResource(CWinApp::Current()->m_hInstance, RT_DLGINIT, number);
    if (!data)
        return true;

    CResourceReader entries(*data);
    while (const WORD id = entries.Word()) {
        const UINT message = TranslateInitMessage(entries.Word());
        CResourceReader entry(entries.Take(entries.Dword()));
        if (message != CB_ADDSTRING && message != LB_ADDSTRING)
            continue;
        const QString item = QString::fromStdU16String(entry.Text());
        if (entry.Failed() ||
            AddString(CNativeWindow::WidgetOf(GetDlgItem(id)), message, item) == -1)
            return false;
    }
    return !entries.Failed();
}
