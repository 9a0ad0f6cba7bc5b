/*
 * Runs a modal dialog: DoModal builds the Qt widgets from the template, lets OnInitDialog prepare
 * them and stays in Qt's event loop until EndDialog stores a result. Buttons and keys come back as
 * commands through the message map, which leads to OnOK and OnCancel here.
 */
#include <framework/Dialog.h>
#include <framework/WinApp.h>

#include "Controls.h"
#include "DialogWidget.h"
#include "NativeWindow.h"

namespace {

std::unique_ptr<CNativeWindow> CreateDialogWindow(const CDialogTemplate& layout, QWidget* pParent,
                                                  CCmdTarget& target)
{
    auto pDialog = std::make_unique<CDialogWidget>(layout, pParent, target);
    // Taken before the move below empties the pointer; the widget itself stays where it is.
    CDialogWidget& dialog = *pDialog;
    auto pWindow = std::make_unique<CNativeWindow>(std::move(pDialog));
    for (const CControlTemplate& control : layout.controls) {
        auto pControl = CreateControl(control, dialog, target);
        pWindow->controls.emplace(control.id, std::make_unique<CNativeWindow>(std::move(pControl)));
    }
    return pWindow;
}

CDialogWidget& DialogWidgetOf(const CDialog* pDialog)
{
    return static_cast<CDialogWidget&>(*CNativeWindow::WidgetOf(pDialog));
}

} // namespace

const AFX_MSGMAP_ENTRY CDialog::messageEntries[] = {
    OnClick(IDOK, &CDialog::OnOK),
    OnClick(IDCANCEL, &CDialog::OnCancel),
    {},
};

const AFX_MSGMAP CDialog::messageMap = {&CWnd::messageMap, messageEntries};

CDialog::CDialog(WORD templateNumber, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_templateNumber(templateNumber)
{}

INT CDialog::DoModal()
{
    m_result.reset();
    if (const auto layout = LoadDialogTemplate(CWinApp::Current()->m_hInstance, m_templateNumber)) {
        m_pWindow = CreateDialogWindow(*layout, CNativeWindow::WidgetOf(m_pParentWnd), *this);
        if (OnInitDialog())
            DialogWidgetOf(this).FocusFirstTabStop();
        // OnInitDialog may already have ended the dialog, and exec would then show it again and
        // wait for a second ending.
        if (!m_result)
            DialogWidgetOf(this).exec();
    }
    DestroyWindow();
    // Without a loadable template no result was ever set, which gives -1.
    return m_result.value_or(-1);
}

bool CDialog::OnInitDialog()
{
    if (!ExecuteDlgInit(m_templateNumber)) {
        EndDialog(-1);
        return false;
    }
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(INT result)
{
    m_result = result;
    DialogWidgetOf(this).done(result);
}
