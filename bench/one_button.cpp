// The least that a Qt dialog can be: the yardstick for start-up time and memory.
#include <QApplication>
#include <QDialog>
#include <QPushButton>

int main(int argc, char* argv[])
{
    const QApplication toolkit(argc, argv);
    QDialog dialog;
    const QPushButton button("OK", &dialog);
    return dialog.exec();
}
