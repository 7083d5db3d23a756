#include "album/FamilyRows.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "album/GameLocations.h"
#include "album/NeighborhoodFile.h"
#include "album/PhotoFileName.h"
#include "album/PhotoPlace.h"
#include "platform/FileSystem.h"

std::string familyKeyOf(const std::string& fileName) {
    auto first = fileName.find('_');
    auto second = first == std::string::npos ? first : fileName.find('_', first + 1);
    return second == std::string::npos ? std::string() : fileName.substr(0, second);
}

namespace {
// The family keys of the photo images a folder lists, in its order; for journals, the key their
// name starts with ("Smith_2_journal.vlm").
void addFamilyKeys(const std::string& pattern, bool journals, std::vector<FamilyRow>& rows,
                   std::unordered_set<std::string>& seen) {
    static const std::string journalSuffix = "_journal.vlm";
    for (const auto& entry : findEntries(pattern)) {
        if (entry.isFolder)
            continue;
        std::string key;
        if (!journals && hasJpgExtension(entry.name))
            key = familyKeyOf(entry.name);
        else if (journals && entry.name.size() > journalSuffix.size() && entry.name.ends_with(journalSuffix))
            key = familyKeyOf(entry.name.substr(0, entry.name.size() - journalSuffix.size()) + "_");
        if (key.empty() || !seen.insert(key).second)
            continue;
        rows.push_back({key.substr(0, key.find('_')), "", ""});
    }
}
}  // namespace

std::vector<FamilyRow> familyRowsFromPhotos(const std::string& albumFolder) {
    std::vector<FamilyRow> rows;
    std::unordered_set<std::string> seen;
    addFamilyKeys(albumFolder + "\\*.jpg", false, rows, seen);
    // An update cut short may have left every photo of a family in the work folder, or only its
    // journal: the family stays listed so that opening its album recovers them.
    std::string workFolder = workFolderPath(albumFolder);
    addFamilyKeys(workFolder + "\\*.jpg", false, rows, seen);
    addFamilyKeys(workFolder + "\\*journal.vlm", true, rows, seen);
    return rows;
}

void sortFamilyRows(std::vector<FamilyRow>& rows) {
    // std::string compares bytes as unsigned characters; atol reads "-1" as -1 and "?" as 0.
    std::stable_sort(rows.begin(), rows.end(), [](const FamilyRow& a, const FamilyRow& b) {
        if (a.name != b.name)
            return a.name < b.name;
        return std::atol(a.lot.c_str()) < std::atol(b.lot.c_str());
    });
}

bool canOpenFamilyRow(const FamilyRow& row) { return row.lot != "?" && row.hasData(); }

NeighborhoodFamilies familyRowsOfNeighborhood(const std::string& gamePath, int neighborhood) {
    NeighborhoodFamilies families;
    if (gamePath.empty())
        return families;
    families.rows = familyRowsFromPhotos(albumPathOf(gamePath, neighborhood));
    families.dataReadingError = readNeighborhoodFile(gamePath, neighborhood, families.rows) == 0 &&
                                !families.rows.empty();
    sortFamilyRows(families.rows);
    return families;
}
