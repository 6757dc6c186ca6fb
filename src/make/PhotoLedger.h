#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a photo's pictures were made from: the photo's file as it stood (its size and time, so
// that an unchanged file need not be read again) and its content's hash, which decides.
struct TLedgerPhoto {
    std::string Photo; // relative to the photo folder
    qint64 Bytes = 0;
    qint64 Modified = 0; // milliseconds since the epoch
    std::string Hash;    // SHA-256 of the content, in hex
    std::string Stem;    // the work whose pictures it made
};

// The record a made catalogue keeps of its photos, "velmora-make.json", so that the next run
// makes pictures only for photos that are new or changed and takes the rest from it.
class PhotoLedger {
public:
    static constexpr char16_t kFileName[] = u"velmora-make.json";

    PhotoLedger() = default;
    explicit PhotoLedger(std::vector<TLedgerPhoto> photos);

    // The record in a catalogue folder; an empty one when there is none, it cannot be read, or
    // its pictures were made another way (other sizes, another library).
    static PhotoLedger Read(const QString& catalogue);
    // The record's text, photos in the order given.
    QByteArray Text() const;

    // The photo at path described anew: its hash taken from the record when its size and time
    // are those recorded for that name, else read from its content. None when it cannot be read.
    std::optional<TLedgerPhoto> Describe(const QString& path, const std::string& photo) const;
    // The stem whose pictures were made from content with that hash, if any.
    std::optional<std::string> StemOf(const std::string& hash) const;

private:
    std::vector<TLedgerPhoto> photos_;
    std::map<std::string, TLedgerPhoto> byPhoto_;
    std::map<std::string, std::string> stemByHash_;
};
