#include <framework/WinApp.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display, QApplication's constructor prints a page of advice and aborts. A message
// handler is the only place from which to step in.
void ExitIfNoDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s: cannot connect to a display\n",
                 qPrintable(QApplication::applicationName()));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int /*argc*/, char* argv[])
{
    int nameOnly = 1; // Qt would act on arguments such as -platform and -title
    const QtMessageHandler usualHandler = qInstallMessageHandler(ExitIfNoDisplay);
    const QApplication toolkit(nameOnly, argv);
    qInstallMessageHandler(usualHandler);

    return CWinApp::Current()->RunProgram(GetProgramInstance());
}
