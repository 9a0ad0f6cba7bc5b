#include <system/MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QWindow>

void MessageBox(LPCWSTR text, LPCWSTR caption, MessageBoxStyle /*style*/)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(caption), QString::fromUtf16(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon({});

    // Round a short message Qt makes the box so narrow that its caption is clipped.
    if (auto* pGrid = qobject_cast<QGridLayout*>(box.layout()))
        pGrid->setColumnMinimumWidth(pGrid->columnCount() - 1, 15 * box.fontMetrics().height());

    // Without this hint a window manager may bury the box under the dialog that it blocks.
    if (const QWidget* pDialog = QApplication::activeModalWidget()) {
        box.setWindowIcon(pDialog->windowIcon());
        box.winId(); // creates the window handle
        box.windowHandle()->setTransientParent(pDialog->windowHandle());
    }
    box.exec();
}
