/*
 * Checks, before any file of an update moves, that the album folder's files agree with the photo
 * list, and turns the problems it finds into a message for the user. PlanCheck lists the album
 * folder and the work folder once, then walks each row to find bases claimed twice, missing
 * images, files in the way in the work folder and over-long paths. While walking, it records which
 * album files belong to listed photos. checkNewNames then tests each number the kept photos will
 * take against files that belong to no listed photo.
 */
#include "update/UpdatePlan.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "album/AlbumInfo.h"
#include "album/AlbumRows.h"
#include "platform/ShellFileOps.h"
#include "update/PhotoFiles.h"
#include "update/UpdateAlbum.h"

namespace {
// Caps how many problems the message lists: with 11 problems, 8 are shown and then "... and 3
// more."
constexpr std::size_t ProblemsShown = 8;

class PlanCheck {
public:
    PlanCheck(const AlbumRows& albumRows, const AlbumInfo& albumInfo)
        : rows(albumRows), album(albumInfo), workFolder(workFolderOf(albumInfo)), albumNames(albumInfo.albumPath),
          workNames(workFolder) {}

    std::vector<std::string> run() {
        for (int i = 0; i < rows.count(); ++i)
            checkRow(i);
        checkNewNames();
        return problems;
    }

private:
    // The suffixes are lower case, so a folded base name and a suffix make a folded file name.
    void checkRow(int i) {
        const std::string base = rows.entry(i)->baseName();
        const std::string& rowText = rows.text(i);
        std::string key = foldedName(base);
        // The key is the folded base, so two rows whose base names differ only in case count as
        // the same files; the message names the first row that claimed them.
        auto [first, isNew] = rowOfBase.emplace(key, rowText);
        if (!isNew)
            problems.push_back("Photos " + first->second + " and " + rowText + " both stand for the files of " +
                               base + ".");
        // Files of flagged rows are recorded too, so checkNewNames does not report them as
        // blocking a new number.
        for (const char* suffix : PhotoFileSuffixes)
            if (albumNames.containsFolded(key + suffix))
                filesOfRows.insert(key + suffix);
        // A flagged photo takes no new number and is not counted in keptCount, so the remaining
        // checks skip it.
        if (rows.row(i).flagged())
            return;
        if (!albumNames.containsFolded(key + ImageSuffix))
            problems.push_back("Photo " + rowText + ": its file " + base + ".jpg is not in the album folder.");
        // A file of the same name already in the work folder would stand where this photo's file
        // goes while it passes through.
        for (const char* suffix : PhotoFileSuffixes)
            if (!workNames.empty() && workNames.containsFolded(key + suffix))
                problems.push_back("The file VLM_TEMP\\" + base + suffix + " stands where photo " + rowText +
                                   " must pass through the work folder.");
        // The work folder path, a backslash, the base and the thumbnail suffix must together fit
        // MaxShellPathLength.
        if (workFolder.size() + 1 + base.size() + std::strlen(ThumbnailSuffix) > MaxShellPathLength)
            problems.push_back("Photo " + rowText + ": the path " + workFolder + "\\" + base + ThumbnailSuffix +
                               " is too long.");
        ++keptCount;
    }

    // The photos that stay take the numbers 0000 onwards; a name among them that a file of no
    // photo of this update holds cannot be given without overwriting that file.
    void checkNewNames() {
        std::string header = foldedName(album.fileHeader);
        // Kept photo i takes number i, so with 3 kept photos the names header0000 to header0002
        // are tested with every suffix.
        for (int i = 0; i < keptCount; ++i) {
            for (const char* suffix : PhotoFileSuffixes) {
                std::string key = header + photoNumberText(i) + suffix;
                if (albumNames.containsFolded(key) && !filesOfRows.count(key)) {
                    std::string name = album.fileHeader + photoNumberText(i) + suffix;
                    problems.push_back("The file " + name +
                                       " stands where a renumbered photo must go, and it is no file of the photos "
                                       "in the list.");
                }
            }
        }
        std::string longest = album.albumPath + "\\" + album.fileHeader + photoNumberText(keptCount - 1) + ThumbnailSuffix;
        if (keptCount > 0 && longest.size() > MaxShellPathLength)
            problems.push_back("The path " + longest + " is too long.");
    }

    const AlbumRows& rows;
    const AlbumInfo& album;
    std::string workFolder;
    FolderNames albumNames;
    FolderNames workNames;
    std::unordered_map<std::string, std::string> rowOfBase;
    std::unordered_set<std::string> filesOfRows;
    int keptCount = 0;
    std::vector<std::string> problems;
};
}  // namespace

// An empty result means no problem was found.
std::vector<std::string> checkUpdatePlan(const AlbumRows& rows, const AlbumInfo& album) {
    return PlanCheck(rows, album).run();
}

std::string updatePlanMessage(const std::vector<std::string>& problems, const std::string& albumPath) {
    std::string text = "The album's files do not match its list, so the update was stopped\nbefore any file was "
                       "changed:\n";
    // Each shown problem gets its own line after the intro.
    for (std::size_t i = 0; i < problems.size() && i < ProblemsShown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > ProblemsShown)
        text += "\n... and " + std::to_string(problems.size() - ProblemsShown) + " more.";
    return text + "\n\nMove a file that is in the way out of the album folder, or open the album\nagain to list its "
                  "photos as they are now; then update again. The album folder is:\n" +
           albumPath;
}
