/*
 * Builds the settings text a new catalogue starts from: a SETTINGS section giving the group count,
 * then one section per filter group with every flag key set on.
 */
#include "DefaultSettings.h"

#include "Filters.h"
#include "IniText.h"

namespace {

constexpr int kOn = 1;

} // namespace

std::string DefaultSettingsText()
{
    // Group 0, all the works, has no switches.
    IniText ini;
    ini.Section("SETTINGS");
    ini.Key("allparamcount", kFilterGroupCount);
    // Groups and keys are counted from 1 in their names; e.g. g = 0 is written as [param1].
    for (size_t g = 0; g < kFilterFlagCounts.size(); ++g) {
        ini.Section("param" + std::to_string(g + 1));
        ini.Key("paramcount", int(kFilterFlagCounts[g]));
        for (size_t k = 0; k < kFilterFlagCounts[g]; ++k)
            ini.Key("param" + std::to_string(k + 1), kOn);
    }
    return ini.Utf8();
}
