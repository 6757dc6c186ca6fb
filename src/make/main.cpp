#include "ContentPath.h"
#include "MakeCommand.h"

#include <QCoreApplication>

// velmora-make: a catalogue from a folder of photos. The skin and pages every catalogue shares
// come from the sample content beside the program.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunMakeCommand(ParseMakeCommand(QCoreApplication::arguments().mid(1)),
                          ContentPath::ExecutableDir(), out, err);
}
