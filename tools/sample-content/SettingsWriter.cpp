/*
 * Writes the default settings text to settings.ini in the content folder, but only when no file
 * exists at that path, so an existing file is left as it is.
 */
#include "SettingsWriter.h"

#include "ContentFolder.h"
#include "DefaultSettings.h"

#include <QFileInfo>

namespace SettingsWriter {
namespace {

constexpr char16_t kSettingsFile[] = u"settings.ini";

} // namespace

void WriteUnlessPresent(ContentFolder& folder)
{
    if (!QFileInfo::exists(folder.PathOf(kSettingsFile)))
        folder.WriteText(kSettingsFile, DefaultSettingsText());
}

} // namespace SettingsWriter
