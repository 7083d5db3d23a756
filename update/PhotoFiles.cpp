/*
 * Finds which photo a file name belongs to, and keeps sets of the names in the album and work
 * folders so that moves can ask which names are taken without listing a folder again. FolderNames
 * hashes and compares names with ASCII letters folded to lower case, and looks them up by
 * string_view without building a folded copy. AlbumFolderNames holds one set per folder, and its
 * moved and removed keep those sets in step with the files the caller moves. familyFilesEndingWith
 * lists a family's files by header and ending.
 */
#include "update/PhotoFiles.h"

#include "platform/FileSystem.h"
#include "platform/ShellFileOps.h"

namespace {
char foldedByte(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

std::string foldedName(const std::string& name) {
    std::string folded = name;
    // The names the program makes are ASCII; other bytes compare as they are.
    for (char& c : folded)
        c = foldedByte(c);
    return folded;
}

// The thumbnail's suffix is tested first: it ends in ".jpg" as well.
std::string photoBaseOfFile(const std::string& fileName) {
    std::string folded = foldedName(fileName);
    for (const char* suffix : {ThumbnailSuffix, ImageSuffix, CaptionSuffix}) {
        std::string ending = suffix;
        // The name must be longer than the suffix, so a bare "_thumb.jpg" gives no base;
        // "Smith_2_0003_THUMB.JPG" gives "Smith_2_0003", in the case it was written.
        if (folded.size() > ending.size() && folded.compare(folded.size() - ending.size(), ending.size(), ending) == 0)
            return fileName.substr(0, fileName.size() - ending.size());
    }
    return std::string();
}

std::size_t FolderNames::FoldedHash::operator()(std::string_view name) const {
    // Each byte is folded before it is mixed in, so names that differ only in case hash alike, as
    // FoldedEqual requires.
    std::size_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(foldedByte(c))) * 1099511628211ull;
    return hash;
}

bool FolderNames::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    // Folding never changes a name's length, so names of different sizes can never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedByte(a[i]) != foldedByte(b[i]))
            return false;
    return true;
}

FolderNames::FolderNames(const std::string& folder) {
    std::vector<FolderEntry> entries = findEntries(folder + "\\*.*");
    names.reserve(entries.size());
    // A name that matches a stored one in all but case is not added again.
    for (FolderEntry& entry : entries)
        names.insert(std::move(entry.name));
}

bool FolderNames::holdsPhoto(const std::string& baseName) const {
    std::string folded = foldedName(baseName);
    // The suffixes are lower case already, so the folded base plus a suffix is a folded name.
    for (const char* suffix : PhotoFileSuffixes)
        if (containsFolded(folded + suffix))
            return true;
    return false;
}

std::vector<std::string> FolderNames::all() const {
    std::vector<std::string> listed;
    listed.reserve(names.size());
    listed.assign(names.begin(), names.end());
    return listed;
}

void FolderNames::add(const std::string& name) { names.insert(name); }

void FolderNames::erase(const std::string& name) {
    // The lookup folds case, so any spelling of a stored name removes it.
    if (auto it = names.find(std::string_view(name)); it != names.end())
        names.erase(it);
}

AlbumFolderNames::AlbumFolderNames(const std::string& albumPath)
    : album(albumPath), work(workFolderPath(albumPath)) {}

void AlbumFolderNames::moved(const PhotoPlace& from, const PhotoPlace& to, const char* suffix) {
    // The old place loses the name before the new place gains it.
    of(from.folder).erase(from.baseName + suffix);
    of(to.folder).add(to.baseName + suffix);
}

std::vector<std::string> familyFilesEndingWith(const std::string& folder, const std::string& fileHeader,
                                               const std::string& fileEnding) {
    std::vector<std::string> names;
    // The header test is case-sensitive, while the ending test ignores case; folders are skipped.
    for (const FolderEntry& entry : findEntries(folder + "\\*" + fileEnding))
        if (!entry.isFolder && entry.name.find(fileHeader) != std::string::npos &&
            entry.name.size() > fileEnding.size() && endsWithIgnoringCase(entry.name, fileEnding))
            names.push_back(entry.name);
    return names;
}
