/*
 * Checks the portable file-system layer against Windows behaviour: wildcard matching, pattern
 * listings that mark folders, Win32 codes from folder creation and removal, the read-only
 * attribute, and the text built for a system error code.
 */
#include <gtest/gtest.h>

#include "diag/SystemErrorText.h"
#include "platform/FileSystem.h"
#include "tests/support/TempFolder.h"

// Matching ignores case, and the pattern must cover the whole name. So '*.jpg' refuses
// 'photo.jpg.txt', '?' needs exactly one character, and '*a*b' must skip past the first 'b' to end
// on the last one.
TEST(WildcardMatch, FollowsWindowsPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.jpg", "Smith_12_0001.jpg", true},
        {"*.jpg", "PHOTO.JPG", true},
        {"*.jpg", "photo.jpeg", false},
        {"*.jpg", "photo.jpg.txt", false},
        {"*_thumb.jpg", "a_0001_thumb.jpg", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*", "", true},
        {"*a*b", "xxaxxbxb", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.matches);
    }
}

TEST(FileSystem, FindsEntriesByPatternAndTellsFoldersApart) {
    TempFolder temp;
    writeFile(temp.file("a.jpg"), "x");
    writeFile(temp.file("b.JPG"), "x");
    writeFile(temp.file("c.txt"), "x");
    makeFolders(temp.file("folder.jpg"));
    std::vector<std::string> names;
    for (const auto& entry : findEntries(temp.path() + "\\*.jpg"))
        names.push_back(entry.name + (entry.isFolder ? "/" : ""));
    // Sorted because the listing order is not relied on. folder.jpg matches the pattern and is
    // marked as a folder.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.JPG", "folder.jpg/"}));
    EXPECT_TRUE(findEntries(temp.path() + "\\missing\\*.*").empty());
}

TEST(FileSystem, FolderCreationAndRemovalReportWin32Codes) {
    TempFolder temp;
    std::string work = temp.file("VLM_TEMP");
    EXPECT_EQ(createFolder(work), 0u);
    EXPECT_TRUE(folderExists(work));
    // Creating an existing folder gives 183, and a folder under a missing parent gives 3. Removing
    // a folder that still holds a file gives 145 and leaves the folder in place.
    EXPECT_EQ(createFolder(work), 183u);
    EXPECT_EQ(createFolder(temp.file("no\\such\\parent")), 3u);
    writeFile(work + "\\left.jpg", "x");
    EXPECT_EQ(removeFolder(work), 145u);
    EXPECT_TRUE(folderExists(work));
}

TEST(FileSystem, ReadOnlyAttributeIsClearedAlone) {
    TempFolder temp;
    std::string caption = temp.file("a.txt");
    writeFile(caption, "old");
    ASSERT_EQ(setReadOnly(caption), 0u);
    EXPECT_TRUE(isReadOnly(caption));
    EXPECT_EQ(clearReadOnly(caption), 0u);
    EXPECT_FALSE(isReadOnly(caption));
    // Clearing the attribute on a missing file reports a nonzero code rather than success.
    EXPECT_NE(clearReadOnly(temp.file("missing.txt")), 0u);
}

TEST(SystemErrorText, KnownCodeEndsWithTheSystemLineBreakAndSuffix) {
    std::string text = systemErrorText(5, "");
    ASSERT_GE(text.size(), 2u);
    EXPECT_NE(text.find("ccess"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The suffix is appended after the line break.
    EXPECT_EQ(systemErrorText(5, "[x]"), text + "[x]");
}

#ifdef _WIN32
// Some of the system's texts have inserts ("message number 0x%1"): they are shown as they
// stand, not taken for codes without a text.
TEST(SystemErrorText, ATextWithInsertsIsShownAsItStands) {
    std::string text = systemErrorText(317, "");  // ERROR_MR_MID_NOT_FOUND: "... 0x%1 ... %2."
    EXPECT_EQ(text.find("Unknown Error Code"), std::string::npos) << text;
    EXPECT_NE(text.find("%1"), std::string::npos) << text;
}
#endif

TEST(SystemErrorText, UnknownCodeGivesHexAndLow16BitsInDecimal) {
    // The low 16 bits are shown in decimal: 0x1234 is 4660 and 0xFFFF is 65535. The suffix is not
    // added for an unknown code.
    EXPECT_EQ(systemErrorText(0xDEAD1234u, "ignored"), "Unknown Error Code: 0xDEAD1234 (4660)");
    EXPECT_EQ(systemErrorText(0x2000FFFFu, ""), "Unknown Error Code: 0x2000FFFF (65535)");
}
