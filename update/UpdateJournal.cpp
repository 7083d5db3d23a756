/*
 * Writes and reads the update journal. It holds a title line, an optional "finishing" line, then
 * one tab-separated line per tracked photo: its identity, its final name (or "recycle"/"none"),
 * the folder and base name where it stands, and its step, followed by the destination folder and
 * name for a move. readUpdateJournal also accepts the first version's "old<TAB>new" format,
 * turning each line into a move. It rejects a journal when any line fails to parse or when any
 * name is not a plain family name, so the recovery moves files only inside the two folders.
 * journalText and photoOfLine must keep the same field order.
 */
#include "update/UpdateJournal.h"

#include <algorithm>
#include <vector>

#include "album/AlbumLoader.h"
#include "platform/FileSystem.h"
#include "platform/ShellFileOps.h"

namespace {
const char* const Title = "Velmora update journal 2";
const char* const FinishingLine = "finishing";
const char* const NoNameField = "none";
const char* const AlbumField = "album";
const char* const WorkField = "work";
const char* const StaysField = "stays";
const char* const RecycleField = "recycle";
const char* const MovesField = "moves";

// The first version: "old<TAB>new" lines after a phase line.
const char* const FirstTitle = "Velmora update journal";
const char* const MovingOutLine = "phase moving out";
const char* const MovingBackLine = "phase moving back";

const char* folderField(PhotoFolder folder) { return folder == PhotoFolder::Work ? WorkField : AlbumField; }

// Lines without their line ends; text after the last line end makes a last line of its own.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start - (end > start && text[end - 1] == '\r')));
    // An empty text gives no lines, and a final "\r\n" adds no empty last line.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // n tabs give n + 1 fields, empty ones kept; a line without a tab is one field.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// A name the recovery moves files to and from must stay a name inside the album and work folders.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

bool isNumberedName(const std::string& name, const std::string& fileHeader) {
    // The header must be followed by at least one character, all of them digits: with "Fam_",
    // "Fam_0004" passes while "Fam_" and "Fam_4a" do not.
    return name.size() > fileHeader.size() && name.compare(0, fileHeader.size(), fileHeader) == 0 &&
           std::all_of(name.begin() + std::ptrdiff_t(fileHeader.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool readFolder(const std::string& field, PhotoFolder& folder) {
    if (field != AlbumField && field != WorkField)
        return false;
    folder = field == WorkField ? PhotoFolder::Work : PhotoFolder::Album;
    return true;
}

std::optional<TrackedPhoto> photoOfLine(const std::string& line) {
    std::vector<std::string> fields = fieldsOf(line);
    // 5 fields for stays or recycle, 7 for a move: identity, final name, folder, base name, step,
    // then destination folder and name.
    if (fields.size() != 5 && fields.size() != 7)
        return std::nullopt;
    TrackedPhoto photo;
    photo.identity = fields[0];
    photo.flagged = fields[1] == RecycleField;
    // "recycle" in the second field marks the photo flagged and "none" leaves the final name
    // empty; any other text is the final base name.
    photo.finalBaseName = photo.flagged || fields[1] == NoNameField ? std::string() : fields[1];
    photo.at.baseName = fields[3];
    if (!readFolder(fields[2], photo.at.folder))
        return std::nullopt;
    if (fields[4] == StaysField || fields[4] == RecycleField) {
        photo.step = fields[4] == StaysField ? TrackedPhoto::Step::Stays : TrackedPhoto::Step::Recycled;
        // A stays or recycle step with 7 fields is rejected.
        return fields.size() == 5 ? std::optional<TrackedPhoto>(photo) : std::nullopt;
    }
    if (fields[4] != MovesField || fields.size() != 7 || !readFolder(fields[5], photo.to.folder))
        return std::nullopt;
    photo.step = TrackedPhoto::Step::Moves;
    photo.to.baseName = fields[6];
    return photo;
}

// The first version named each photo's old and new base name and the phase of the whole update.
std::optional<UpdateJournal> firstVersionJournal(const std::vector<std::string>& lines) {
    if (lines.size() < 2 || (lines[1] != MovingOutLine && lines[1] != MovingBackLine))
        return std::nullopt;
    bool movingOut = lines[1] == MovingOutLine;
    UpdateJournal journal;
    journal.finishing = !movingOut;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::vector<std::string> fields = fieldsOf(lines[i]);
        if (fields.size() != 2)
            return std::nullopt;
        TrackedPhoto photo;
        photo.identity = fields[0];
        photo.finalBaseName = fields[1];
        // Moving out goes from the album under the old name to the work folder under the old name.
        // Moving back goes from the work folder under the old name to the album under the new one,
        // e.g. "F_0002\tF_0005" goes from work F_0002 to album F_0005.
        PhotoPlace album{PhotoFolder::Album, movingOut ? fields[0] : fields[1]};
        PhotoPlace work{PhotoFolder::Work, fields[0]};
        photo.at = movingOut ? album : work;
        photo.moveTo(movingOut ? work : album);
        journal.photos.push_back(photo);
    }
    return journal;
}

bool namesFamilyPhotos(const TrackedPhotos& photos, const std::string& fileHeader) {
    for (const TrackedPhoto& photo : photos) {
        // A place must carry the photo's own identity or some numbered name of the family.
        auto isOwnName = [&](const std::string& name) {
            return isPlainFileName(name) && (name == photo.identity || isNumberedName(name, fileHeader));
        };
        if (!isPlainFileName(photo.identity) || !isAlbumPhotoName(photo.identity, fileHeader) ||
            (!photo.finalBaseName.empty() && !isNumberedName(photo.finalBaseName, fileHeader)) ||
            !isOwnName(photo.at.baseName) ||
            (photo.step == TrackedPhoto::Step::Moves && !isOwnName(photo.to.baseName)))
            return false;
    }
    return namesOnePhotoEach(photos);
}
}  // namespace

std::string journalPathOf(const std::string& workFolder, const std::string& fileHeader) {
    // E.g. work folder "W" and header "Fam_" give "W\Fam_journal.vlm".
    return workFolder + "\\" + fileHeader + "journal.vlm";
}

std::string journalText(const UpdateJournal& journal) {
    std::string text = std::string(Title) + "\r\n";
    if (journal.finishing)
        text += std::string(FinishingLine) + "\r\n";
    for (const TrackedPhoto& photo : journal.photos) {
        // A flagged photo writes "recycle" whatever its final name; an unflagged one with no final
        // name writes "none".
        std::string finalField = photo.flagged ? RecycleField : photo.finalBaseName.empty() ? NoNameField : photo.finalBaseName;
        text += photo.identity + "\t" + finalField + "\t" +
                folderField(photo.at.folder) + "\t" + photo.at.baseName + "\t";
        switch (photo.step) {
        case TrackedPhoto::Step::Stays: text += StaysField; break;
        case TrackedPhoto::Step::Recycled: text += RecycleField; break;
        case TrackedPhoto::Step::Moves:
            text += std::string(MovesField) + "\t" + folderField(photo.to.folder) + "\t" + photo.to.baseName;
            break;
        }
        text += "\r\n";
    }
    return text;
}

int writeUpdateJournal(FileOperations& ops, const std::string& path, const UpdateJournal& journal) {
    // Returns writeWholeFile's result, 0 when the whole journal was written.
    return writeWholeFile(ops, path, journalText(journal));
}

std::optional<UpdateJournal> readUpdateJournal(const std::string& path, const std::string& fileHeader) {
    std::optional<std::string> text = readFileBytes(path);
    // An unreadable file gives no journal, as does an unknown title, since the journal then stays
    // empty.
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines = linesOf(*text);
    std::optional<UpdateJournal> journal;
    if (!lines.empty() && lines[0] == FirstTitle) {
        journal = firstVersionJournal(lines);
    } else if (!lines.empty() && lines[0] == Title) {
        journal.emplace();
        std::size_t first = 1;
        // The "finishing" line is optional; photo lines start after it when it is there.
        journal->finishing = lines.size() > 1 && lines[1] == FinishingLine;
        // One bad line resets the journal, which also ends the loop, so the whole journal is
        // rejected.
        for (std::size_t i = first + journal->finishing; i < lines.size() && journal; ++i) {
            if (std::optional<TrackedPhoto> photo = photoOfLine(lines[i]))
                journal->photos.push_back(*photo);
            else
                journal.reset();
        }
    }
    // Even a well-formed journal is refused unless every name belongs to the family and
    // namesOnePhotoEach holds.
    if (!journal || !namesFamilyPhotos(journal->photos, fileHeader))
        return std::nullopt;
    return journal;
}
