/*
 * Copies the shared parts of a content folder into a new catalogue: a fixed list of skin files and
 * folders, plus every shipped page but the about page. A file part is copied as is; a folder part
 * is copied file by file through its subfolders. The first failure stops the copy and is returned
 * as text.
 */
#include "SkinCopy.h"

#include "ContentPages.h"
#include "ContentPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

// The skin, and the pictures and style of the pages. The about page is the catalogue's own.
constexpr std::array<std::u16string_view, 6> kSharedParts = {
    u"buttons.ini", u"scrolls.ini", u"design", u"fonts", u"html\\img", u"html\\styletext.css"};

std::optional<std::string> CopyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    // A link is refused, and QFile::copy does not overwrite an existing target, so an existing
    // file is never replaced.
    if (!QFileInfo(from).isSymLink() && QFile::copy(from, to))
        return std::nullopt;
    return "Cannot copy \"" + from.toStdString() + "\" into the catalogue.";
}

std::optional<std::string> CopyPart(const QString& from, const QString& to)
{
    const QFileInfo part(from);
    // A part that is a link counts as lacking, so nothing it leads to is copied.
    if (part.isSymLink() || !part.exists())
        return "The sample content lacks \"" + from.toStdString() + "\".";
    if (part.isFile())
        return CopyFile(from, to);
    if (!QDir().mkpath(to))
        return "Cannot make \"" + to.toStdString() + "\".";
    // Links are left out: what they lead to is not the sample's.
    QDirIterator files(from, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Each file keeps its path under the part; e.g. from/design/a/b.png goes to
        // to/design/a/b.png.
        if (auto failure = CopyFile(file, to + u'/' + QDir(from).relativeFilePath(file)))
            return failure;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CopySkin(const QString& from, const QString& to)
{
    // The about page is skipped, since each catalogue has its own.
    std::vector<std::u16string_view> parts(kSharedParts.begin(), kSharedParts.end());
    for (const std::u16string_view page : ContentPages::kShipped)
        if (page != ContentPages::kAbout)
            parts.push_back(page);
    for (const std::u16string_view part : parts) {
        const QStringView relative(part);
        if (auto failure =
                CopyPart(ContentPath::Join(from, relative), ContentPath::Join(to, relative)))
            return failure;
    }
    return std::nullopt;
}
