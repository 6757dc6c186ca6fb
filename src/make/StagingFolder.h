#pragma once

#include <QString>

#include <optional>
#include <string>

// A catalogue built beside the folder it is to replace, so that a run that fails or is killed
// leaves the previous catalogue whole: ".{name}.making" next to it, which the next run clears
// if a killed run left it. Commit puts it in the folder's place in one step.
class StagingFolder {
public:
    explicit StagingFolder(const QString& target);
    // Removes the folder unless it was committed.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes the folder, empty; what went wrong, in words.
    std::optional<std::string> Begin();
    const QString& Path() const { return path_; }
    // Exchanges it with the target in one rename, so that at every moment the target's path
    // holds a whole catalogue, then removes the previous one.
    std::optional<std::string> Commit();

private:
    QString target_;
    QString path_;
    bool committed_ = false;
};
