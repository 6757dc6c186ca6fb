/*
 * Keeps the JSON record of which photo content made which work's pictures, so that a later run can
 * reuse them. Read loads the record from a catalogue and discards it when its recipe differs from
 * PictureRecipe(). The constructor indexes photos by name and by hash. Describe looks a photo up
 * by name so an unchanged file need not be hashed, StemOf finds earlier pictures by hash, and Text
 * writes the record for the next run.
 */
#include "PhotoLedger.h"

#include "ContentPath.h"
#include "WorkPictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The record is read whole; a catalogue of many thousands of photos fits many times over.
constexpr qint64 kMostLedgerBytes = 64LL * 1024 * 1024;

const QString kRecipeKey = QStringLiteral("pictures");
const QString kPhotosKey = QStringLiteral("photos");
const QString kPhotoKey = QStringLiteral("photo");
const QString kBytesKey = QStringLiteral("bytes");
const QString kModifiedKey = QStringLiteral("modified");
const QString kHashKey = QStringLiteral("sha256");
const QString kStemKey = QStringLiteral("stem");

QJsonObject ToJson(const TLedgerPhoto& photo)
{
    return {{kPhotoKey, QString::fromStdString(photo.Photo)},
            {kBytesKey, photo.Bytes},
            {kModifiedKey, photo.Modified},
            {kHashKey, QString::fromStdString(photo.Hash)},
            {kStemKey, QString::fromStdString(photo.Stem)}};
}

TLedgerPhoto FromJson(const QJsonObject& object)
{
    // Missing keys give empty strings and zeros.
    return {object.value(kPhotoKey).toString().toStdString(), object.value(kBytesKey).toInteger(),
            object.value(kModifiedKey).toInteger(), object.value(kHashKey).toString().toStdString(),
            object.value(kStemKey).toString().toStdString()};
}

std::optional<std::string> ContentHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Fails when the file cannot be opened or cannot be read through. The hex text of a SHA-256
    // result has 64 characters.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex().toStdString();
}

} // namespace

PhotoLedger::PhotoLedger(std::vector<TLedgerPhoto> photos) : photos_(std::move(photos))
{
    for (const TLedgerPhoto& photo : photos_) {
        // emplace keeps the first entry for a key, so when two entries share a name or a hash, the
        // earlier one in the list is the one found.
        byPhoto_.emplace(photo.Photo, photo);
        stemByHash_.emplace(photo.Hash, photo.Stem);
    }
}

PhotoLedger PhotoLedger::Read(const QString& catalogue)
{
    QFile file(ContentPath::Join(catalogue, kFileName));
    // A missing, unreadable or oversized file gives an empty record, so every photo is made again.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostLedgerBytes)
        return {};
    // Text that is not a JSON object gives an empty object, which has no photos to reuse.
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    // Pictures made by another recipe cannot be reused, so such a record counts as none.
    if (record.value(kRecipeKey).toString().toStdString() != PictureRecipe())
        return {};
    std::vector<TLedgerPhoto> photos;
    for (const QJsonValue photo : record.value(kPhotosKey).toArray())
        photos.push_back(FromJson(photo.toObject()));
    return PhotoLedger(std::move(photos));
}

QByteArray PhotoLedger::Text() const
{
    QJsonArray photos;
    for (const TLedgerPhoto& photo : photos_)
        photos.append(ToJson(photo));
    return QJsonDocument(QJsonObject{{kRecipeKey, QString::fromStdString(PictureRecipe())},
                                     {kPhotosKey, photos}})
        .toJson();
}

std::optional<TLedgerPhoto> PhotoLedger::Describe(const QString& path,
                                                  const std::string& photo) const
{
    const QFileInfo info(path);
    // Hash and Stem start blank; the caller sets Stem.
    TLedgerPhoto described{photo, info.size(), info.lastModified().toMSecsSinceEpoch(), {}, {}};
    const auto recorded = byPhoto_.find(photo);
    // Matching size and modification time for this name are taken to mean the same content, so the
    // recorded hash is reused without reading the file. Any difference reads and hashes the whole
    // file.
    if (recorded != byPhoto_.end() && recorded->second.Bytes == described.Bytes &&
        recorded->second.Modified == described.Modified) {
        described.Hash = recorded->second.Hash;
        return described;
    }
    std::optional<std::string> hash = ContentHash(path);
    if (!hash)
        return std::nullopt;
    described.Hash = std::move(*hash);
    return described;
}

std::optional<std::string> PhotoLedger::StemOf(const std::string& hash) const
{
    const auto found = stemByHash_.find(hash);
    if (found == stemByHash_.end())
        return std::nullopt;
    return found->second;
}
