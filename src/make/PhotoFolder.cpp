/*
 * Compares a table's photo names with the photo files found by walking a folder, and writes the
 * blank table for a folder. Both use PhotosIn, whose paths are relative and use '/'. Names from
 * the table go through RelativePath first, so the two can be compared as equal strings.
 */
#include "PhotoFolder.h"

#include "CsvText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace {

const QStringList kPhotoPatterns = {
    QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
    QStringLiteral("*.webp"), QStringLiteral("*.heic"), QStringLiteral("*.heif"),
};

// Every photo of the folder and the folders under it, relative to it, with "/" between names.
std::set<QString> PhotosIn(const QString& folder)
{
    std::set<QString> photos;
    // Absolute, as a relative folder would give each photo's path relative to nothing.
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QDirIterator files(root.path(), kPhotoPatterns, QDir::Files | QDir::Readable,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        photos.insert(root.relativeFilePath(files.next()));
    return photos;
}

QString RelativePath(const std::string& photo)
{
    // Backslashes become '/', and cleanPath drops '.' parts and doubled separators, so "a\.\b.jpg"
    // and "a/b.jpg" match the same set entry.
    return QDir::cleanPath(QString::fromStdString(photo).replace(u'\\', u'/'));
}

} // namespace

QString PhotoPath(const QString& folder, const TTableWork& work)
{
    return QDir(folder).filePath(RelativePath(work.Photo));
}

std::vector<TTableFault> MatchPhotos(const QString& folder, std::span<const TTableWork> works)
{
    const std::string photoColumn(kColumnNames[size_t(TColumn::Photo)]);
    std::set<QString> unnamed = PhotosIn(folder);
    std::vector<TTableFault> faults;
    for (const TTableWork& work : works) {
        if (work.Photo.empty())
            continue;
        // Erasing marks a photo as named. A name not in the set may still be a file, either one
        // the walk did not list or one the table names twice, so the disk is checked before the
        // name counts as missing.
        if (unnamed.erase(RelativePath(work.Photo)) == 0 &&
            !QFileInfo(PhotoPath(folder, work)).isFile())
            faults.push_back({work.Line, photoColumn, "No such photo in the folder."});
    }
    for (const QString& photo : unnamed)
        faults.push_back({0, photoColumn,
                          "\"" + photo.toStdString() + "\": a photo no row of the table names."});
    return faults;
}

std::string BlankTable(const QString& folder)
{
    // The first record is the header of column names. Each photo row has as many fields, all blank
    // but the photo's, in the set's sorted order.
    std::vector<std::vector<std::string>> records{{kColumnNames.begin(), kColumnNames.end()}};
    for (const QString& photo : PhotosIn(folder)) {
        std::vector<std::string> row(kColumnNames.size());
        row[size_t(TColumn::Photo)] = photo.toStdString();
        records.push_back(std::move(row));
    }
    return WriteCsv(records);
}
