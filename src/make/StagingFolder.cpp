#include "StagingFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

QString StagingPathFor(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".making");
}

std::string SystemFailure(const char* what, const QString& path)
{
    return std::string(what) + " \"" + path.toStdString() + "\": " + std::strerror(errno) + '.';
}

} // namespace

StagingFolder::StagingFolder(const QString& target)
    : target_(QFileInfo(target).absoluteFilePath()), path_(StagingPathFor(target))
{
}

StagingFolder::~StagingFolder()
{
    if (!committed_)
        QDir(path_).removeRecursively();
}

std::optional<std::string> StagingFolder::Begin()
{
    // What a killed run left, the catalogue it was making or the one it had replaced.
    if (QFileInfo(path_).isSymLink() ? !QFile::remove(path_) : !QDir(path_).removeRecursively())
        return "Cannot remove \"" + path_.toStdString() + "\", which an earlier run left.";
    if (!QDir().mkpath(path_))
        return "Cannot make the folder \"" + path_.toStdString() + "\".";
    return std::nullopt;
}

std::optional<std::string> StagingFolder::Commit()
{
    const QByteArray from = QFile::encodeName(path_);
    const QByteArray to = QFile::encodeName(target_);
    const bool targetThere = QFileInfo::exists(target_);
    const unsigned int how = targetThere ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), how) != 0)
        return SystemFailure("Cannot put the new catalogue in place of", target_);
    committed_ = true;
    // The staging path holds the previous catalogue now; a kill before it is gone leaves it
    // for the next run to clear.
    if (targetThere)
        QDir(path_).removeRecursively();
    return std::nullopt;
}
