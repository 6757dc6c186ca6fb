#pragma once

class ContentFolder;

namespace SettingsWriter {

// Writes the settings a new catalogue starts from into the content unless it has settings
// already: a user's own stay.
void WriteUnlessPresent(ContentFolder& folder);

} // namespace SettingsWriter
