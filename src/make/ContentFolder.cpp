/*
 * Writes a content folder's files, each through QSaveFile so that a file is replaced only once it
 * is fully written, and records the relative path of every failure instead of stopping.
 */
#include "ContentFolder.h"

#include "ContentPath.h"
#include "Win1251.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

ContentFolder::ContentFolder(QString root) : root_(std::move(root)) {}

QString ContentFolder::PathOf(QStringView relative) const
{
    return ContentPath::Join(root_, relative);
}

void ContentFolder::MakeFolder(QStringView relative)
{
    if (!QDir().mkpath(PathOf(relative)))
        Fail(relative);
}

void ContentFolder::WriteBytes(QStringView relative, std::string_view bytes)
{
    const QString path = PathOf(relative);
    // The parent folder's result is ignored; if it cannot be made, the open or commit below
    // records the path.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(relative);
        return;
    }
    file.write(bytes.data(), qint64(bytes.size()));
    // Write errors surface at commit, which then discards the temporary file and leaves any old
    // file as it was.
    if (!file.commit())
        Fail(relative);
}

void ContentFolder::WriteText(QStringView relative, std::string_view utf8)
{
    WriteBytes(relative, Win1251::FromUtf8(utf8));
}

void ContentFolder::Fail(QStringView relative)
{
    // Paths are separated by newlines, so an empty string means no failure.
    failures_ += relative.toString() + u'\n';
}
