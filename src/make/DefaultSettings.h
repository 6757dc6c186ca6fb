#pragma once

#include <string>

// The settings a new catalogue starts from, "settings.ini" as UTF-8: every filter switch on,
// so that each sign card opens on works.
std::string DefaultSettingsText();
