#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// What velmora-make was asked to do.
enum class TMakeMode {
    Make,   // PHOTOS TABLE OUT
    Table,  // --table PHOTOS
    Export, // --export CONTENT
    Help,   // --help
    Refused // anything else
};

struct TMakeCommand {
    TMakeMode Mode = TMakeMode::Refused;
    QStringList Paths;
};

// The command from its arguments, the program's name left out.
TMakeCommand ParseMakeCommand(const QStringList& arguments);

// Runs the command, the shared skin and pages taken from the content folder given; tables go
// to out, everything the user reads to err. The exit status: 0 done, 1 failed, 2 refused.
int RunMakeCommand(const TMakeCommand& command, const QString& sharedContent, QTextStream& out,
                   QTextStream& err);
