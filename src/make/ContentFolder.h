#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// A content folder being written. Relative paths are written the content's way, with
// backslashes; folders are made on demand. Every write failure is remembered, so one check at
// the end tells whether the set is complete.
class ContentFolder {
public:
    explicit ContentFolder(QString root);

    QString PathOf(QStringView relative) const;

    void WriteBytes(QStringView relative, std::string_view bytes);
    // Text given in UTF-8, stored as Windows-1251.
    void WriteText(QStringView relative, std::string_view utf8);
    void MakeFolder(QStringView relative);

    // For a file written by other means.
    void Fail(QStringView relative);
    const QString& Failures() const { return failures_; }

private:
    QString root_;
    QString failures_;
};
