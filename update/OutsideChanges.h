#pragma once
#include <string>
#include <vector>

class AlbumRows;
struct AlbumInfo;
class UserFeedback;

// The album on disk is the truth: before the program changes anything, it checks that the family's
// files are still those it loaded (or last left). When the game, another program or a second copy
// of Velmora changed them, nothing is touched and the player is told which photos changed.
enum class DiskCheck {
    Unchanged,
    Changed,        // the player chose to keep the album as it is shown
    ChangedReopen,  // the player chose to open the album again, giving up the changes made here
};

inline constexpr const char* AlbumChangedTitle = "Album Changed";

// Asks the player when the files changed; Unchanged when they did not, or when the rows do not
// know what was loaded.
DiskCheck checkAlbumOnDisk(const AlbumRows& rows, const AlbumInfo& album, UserFeedback& feedback, bool logging);

// The message for the changed photos (base names).
std::string albumChangedText(const std::string& fileHeader, const std::vector<std::string>& photos);

// After the program's own changes: the files as they are now are the ones it knows.
void noteOwnChanges(AlbumRows& rows, const AlbumInfo& album);
