/*
 * Checks the scrapbook page generator end to end on a temporary game folder: which pages and
 * images it writes, their exact bytes, which old files it removes and how, and what progress,
 * status and log it reports. In base mode each photo gets a page built from scrapbookX.html. In
 * expansion mode there is one index page, whose preset block lists up to 200 captions, and one
 * entry page per photo built from scrapbook_popupX.html. Expected pages are built line by line and
 * joined with CR LF, which the tests expect as the output line end whatever the template uses.
 * Most tests use the ScrapbookTest fixture; the last builds one ScrapbookGame per setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "album/PhotoPlace.h"
#include "diag/EventLog.h"
#include "tests/web/ScrapbookTestSupport.h"

namespace {
std::string repeat(char c, int count) { return std::string(std::size_t(count), c); }

// Puts the line end after every line, the last included, so that a template can be written with
// either LF or CR LF endings.
std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
    std::string text;
    for (const auto& line : lines)
        text += line + lineEnd;
    return text;
}

// The 200 preset lines for the given values; the rest are empty.
std::vector<std::string> presetLines(const std::vector<std::string>& values) {
    // Each line reads c<k>="value"; for k from 1 to 200; positions past the given values keep
    // empty quotes, as for an album with fewer than 200 photos.
    std::vector<std::string> lines;
    for (int k = 1; k <= 200; ++k)
        lines.push_back("c" + std::to_string(k) + "=\"" + (k <= int(values.size()) ? values[k - 1] : "") + "\";");
    return lines;
}

// Concatenation lets expected pages be spliced together from fixed lines and preset blocks.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In base mode the tests expect the language code, character set, family name, page number, page
// count, snapshot and caption to be filled in, while the house address placeholder stays as
// written.
const std::vector<std::string> BaseTemplate = {
    "<html lang=\"^^^^sims_web_language_code^^^^\">",
    "<meta charset=\"^^^^sims_web_character_set^^^^\">",
    "<title>^^^^sims_family_name^^^^ at ^^^^sims_house_address^^^^</title>",
    "<p>Photo ^^^^sims_scrapbook_currpagenum^^^^ of ^^^^sims_scrapbook_numpages^^^^ "
    "(^^^^sims_scrapbook_currpagenum^^^^)</p>",
    "<img src=\"FamilyGFX/^^^^sims_scrapbookX_snapshot^^^^\">",
    "<p>^^^^sims_scrapbookX_caption^^^^</p>",
    "// preset captions",
    "</html>",
};

// The expected base page for one of two photos: the snapshot is the copied image
// scrapbook<number>.jpg, not the album's own file name.
std::vector<std::string> basePage(const std::string& number, const std::string& caption) {
    return {"<html lang=\"en-us\">",
            "<meta charset=\"iso-8859-1\">",
            "<title>Smith at ^^^^sims_house_address^^^^</title>",
            "<p>Photo " + number + " of 2 (" + number + ")</p>",
            "<img src=\"FamilyGFX/scrapbook" + number + ".jpg\">",
            "<p>" + caption + "</p>",
            "// preset captions",
            "</html>"};
}

// In entry pages the tests expect the address placeholder to stay as written, while family name,
// snapshot, caption and page numbers are filled in.
const std::vector<std::string> EntryTemplate = {
    "<h1>^^^^sims_family_name^^^^ ^^^^sims_house_address^^^^</h1>",
    "<img src=\"FamilyGFX/^^^^sims_scrapbookX_snapshot^^^^\"><p>^^^^sims_scrapbookX_caption^^^^</p>",
    "<p>^^^^sims_scrapbook_currpagenum^^^^/^^^^sims_scrapbook_numpages^^^^</p>",
};
}  // namespace

TEST_F(ScrapbookTest, BasePagesAreByteExactWhateverTheTemplateLineEnds) {
    // Rows are added with photo numbers out of order, and pages follow row order, so photo 0001
    // becomes page 1.
    addPhoto("0001", "Tom & Jerry");
    // A caption with a CR LF and quotes: the expected page keeps the line break with an extra CR
    // before it and escapes the quotes.
    addPhoto("0000", "Line one\r\nSay \"hi\"");
    // The stale page and image numbered 7 must be removed; family.txt does not match the
    // generator's names and must stay.
    writeFile(familyFolder() + "\\scrapbook7.html", "old page");
    writeFile(imageFolder() + "\\scrapbook7.jpg", "old image");
    writeFile(familyFolder() + "\\family.txt", "not ours");
    // Generating twice also shows that a second run over its own output leaves exactly the same
    // files.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF template" : "LF template");
        writeTemplate("scrapbookX.html", joined(BaseTemplate, lineEnd));
        generate();
        EXPECT_EQ(page("scrapbook1.html"), crlfLines(basePage("1", "Tom &amp; Jerry")));
        EXPECT_EQ(page("scrapbook2.html"), crlfLines(basePage("2", "Line one\r\r\nSay &quot;hi&quot;")));
        EXPECT_EQ(folderListing(familyFolder()),
                  (std::vector<std::string>{"FamilyGFX", "family.txt", "scrapbook1.html", "scrapbook2.html"}));
        // Base mode copies no thumbnails: only the full images appear.
        EXPECT_EQ(folderListing(imageFolder()), (std::vector<std::string>{"scrapbook1.jpg", "scrapbook2.jpg"}));
        EXPECT_EQ(readFile(imageFolder() + "\\scrapbook1.jpg"), "image 0001");
        EXPECT_EQ(readFile(imageFolder() + "\\scrapbook2.jpg"), "image 0000");
    }
    EXPECT_TRUE(feedback.callsStartingWith("messageBox").empty());
}

// An update that could not bring a photo back leaves its row in the work folder under its old
// number, which another photo of the album may carry by now: each page shows the row's own photo.
TEST_F(ScrapbookTest, ARowLeftInTheWorkFolderShowsItsOwnPhoto) {
    // The row points into the work folder VLM_TEMP while the album folder still holds a file 0001
    // of its own, so the image expected on page 2 shows which of the two files was taken.
    album.expansionInstalled = 1;
    addPhoto("0000", "first");
    addPhoto("0001", "waiting");
    std::string waiting = album.albumPath + "\\VLM_TEMP\\" + album.fileHeader + "0001";
    writeFile(waiting + ".jpg", "image of the waiting photo");
    writeFile(waiting + "_thumb.jpg", "thumbnail of the waiting photo");
    rows.setPlace(1, {PhotoFolder::Work, album.fileHeader + "0001"});
    // Minimal templates, since only the copied images are examined.
    writeTemplate("scrapbookX.html", "index\n");
    writeTemplate("scrapbook_popupX.html", "entry\n");
    generate();
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook1.jpg"), "image 0000");
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook2.jpg"), "image of the waiting photo");
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook2_thumb.jpg"), "thumbnail of the waiting photo");
    EXPECT_TRUE(feedback.callsStartingWith("messageBox").empty());
}

TEST_F(ScrapbookTest, ExpansionIndexCarriesTwoHundredPresetCaptionsAndEveryPhotoGetsAnEntryPage) {
    album.expansionInstalled = 1;
    addPhoto("0000", "Tom & Jerry");
    // Captions chosen around the preset limit. Once escaped, "&" plus 45 letters is exactly 50
    // characters and stays whole. The 51 b's are cut to 47 plus "...". The 44 x's plus "&yy"
    // escape to 51 characters and are expected to be cut before the entity, leaving 44 x's plus
    // "...".
    addPhoto("0001", "&" + repeat('a', 45));
    addPhoto("0002", repeat('b', 51));
    addPhoto("0003", repeat('x', 44) + "&yy");
    // In the presets a CR LF is expected to become one space; the entry page keeps the extra CR,
    // as base pages do.
    addPhoto("0004", "one\r\ntwo");
    writeTemplate("scrapbookX.html",
                  joined({"<title>^^^^sims_family_name^^^^ of ^^^^sims_house_address^^^^, "
                          "^^^^sims_scrapbook_numpages^^^^ photos</title>",
                          "<p>^^^^sims_scrapbook_currpagenum^^^^ ^^^^sims_scrapbookX_snapshot^^^^</p>",
                          "<p>^^^^sims_scrapbookX_caption^^^^</p>", "<script>", "  // preset captions",
                          "c1=\"\";", "c2=\"\";", "</script>"},
                         "\r\n"));
    writeTemplate("scrapbook_popupX.html", joined(EntryTemplate, "\n"));
    generate();

    // In the index only the family name, house address and photo count are filled in; the page
    // number, snapshot and caption placeholders stay, and the two template lines after the marker
    // give way to the 200 presets.
    EXPECT_EQ(page("scrapbook1.html"),
              crlfLines(std::vector<std::string>{
                            "<title>Smith of 12 Elm, 5 photos</title>",
                            "<p>^^^^sims_scrapbook_currpagenum^^^^ ^^^^sims_scrapbookX_snapshot^^^^</p>",
                            "<p>^^^^sims_scrapbookX_caption^^^^</p>", "<script>", "  // preset captions"} +
                        presetLines({"Tom &amp; Jerry", "&amp;" + repeat('a', 45), repeat('b', 47) + "...",
                                     repeat('x', 44) + "...", "one two"})));
    // Entry pages carry the whole escaped caption, untruncated, as page 4 shows.
    EXPECT_EQ(page("scrapbook_popup1.html"),
              crlfLines({"<h1>Smith ^^^^sims_house_address^^^^</h1>",
                         "<img src=\"FamilyGFX/scrapbook1.jpg\"><p>Tom &amp; Jerry</p>", "<p>1/5</p>"}));
    EXPECT_EQ(page("scrapbook_popup4.html"),
              crlfLines({"<h1>Smith ^^^^sims_house_address^^^^</h1>",
                         "<img src=\"FamilyGFX/scrapbook4.jpg\"><p>" + repeat('x', 44) + "&amp;yy</p>", "<p>4/5</p>"}));
    EXPECT_EQ(page("scrapbook_popup5.html"),
              crlfLines({"<h1>Smith ^^^^sims_house_address^^^^</h1>",
                         "<img src=\"FamilyGFX/scrapbook5.jpg\"><p>one\r\r\ntwo</p>", "<p>5/5</p>"}));
    // Expansion mode writes the single index and entry pages, and no per-photo scrapbookN.html
    // pages beyond scrapbook1.html.
    EXPECT_EQ(folderListing(familyFolder()),
              (std::vector<std::string>{"FamilyGFX", "scrapbook1.html", "scrapbook_popup1.html",
                                        "scrapbook_popup2.html", "scrapbook_popup3.html", "scrapbook_popup4.html",
                                        "scrapbook_popup5.html"}));
    // Expansion mode copies the thumbnails too, renamed like the images.
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook5.jpg"), "image 0004");
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook5_thumb.jpg"), "thumbnail 0004");
    EXPECT_TRUE(feedback.callsStartingWith("messageBox").empty());
}

// Only a line holding the marker starts the block; the presets replace up to 200 following
// template lines, and when fewer follow, the page ends after the presets.
TEST_F(ScrapbookTest, PresetBlockTakesThePlaceOfTheNextTwoHundredTemplateLines) {
    album.expansionInstalled = 1;
    writeTemplate("scrapbook_popupX.html", joined(EntryTemplate, "\n"));
    // Exactly 200 lines, so that in the third case the two lines after them are expected to
    // survive.
    std::vector<std::string> filler(200, "c=\"\";");
    struct Case {
        const char* what;
        std::vector<std::string> templateLines, page;
    } cases[] = {
        {"no marker: copied line for line",
         {"<p>^^^^sims_house_address^^^^</p>", "c1=\"\";", "</script>"},
         {"<p>12 Elm</p>", "c1=\"\";", "</script>"}},
        {"fewer than 200 lines after the marker",
         {"<script>// preset captions", "c1=\"\";", "</script>", "</html>"},
         std::vector<std::string>{"<script>// preset captions"} + presetLines({})},
        {"more than 200 lines after the marker",
         std::vector<std::string>{"// preset captions"} + filler + std::vector<std::string>{"</script>", "</html>"},
         std::vector<std::string>{"// preset captions"} + presetLines({}) +
             std::vector<std::string>{"</script>", "</html>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeTemplate("scrapbookX.html", joined(c.templateLines, "\n"));
        generate();
        EXPECT_EQ(page("scrapbook1.html"), crlfLines(c.page));
        // With no photos no image folder is made, yet expansion mode still writes the index.
        EXPECT_EQ(folderListing(familyFolder()), (std::vector<std::string>{"scrapbook1.html"}));
    }
}

TEST_F(ScrapbookTest, AnEmptyBaseAlbumRemovesTheOldPagesAndWritesNone) {
    // An empty base album: the old page and image must both go, and with nothing to copy the image
    // folder is left empty.
    writeTemplate("scrapbookX.html", joined(BaseTemplate, "\n"));
    writeFile(familyFolder() + "\\scrapbook1.html", "old page");
    writeFile(imageFolder() + "\\scrapbook1.jpg", "old image");
    generate();
    EXPECT_EQ(folderListing(familyFolder()), (std::vector<std::string>{"FamilyGFX"}));
    EXPECT_TRUE(folderListing(imageFolder()).empty());
    // No photos gives a progress range of zero.
    EXPECT_EQ(feedback.progressHigh, 0);
}

TEST_F(ScrapbookTest, TwoHundredAndThirtyPhotosGiveTwoHundredPresetsAndAnEntryPageEach) {
    album.expansionInstalled = 1;
    std::vector<std::string> captions;
    for (int i = 0; i < 230; ++i) {
        addPhoto(photoNumberText(i), "Photo " + std::to_string(i + 1));
        // Only the first 200 captions fit in the preset block.
        if (i < 200)
            captions.push_back("Photo " + std::to_string(i + 1));
    }
    writeTemplate("scrapbookX.html", "// preset captions\n");
    writeTemplate("scrapbook_popupX.html", "^^^^sims_scrapbook_currpagenum^^^^ ^^^^sims_scrapbookX_caption^^^^\n");
    generate();
    EXPECT_EQ(page("scrapbook1.html"), crlfLines(std::vector<std::string>{"// preset captions"} + presetLines(captions)));
    EXPECT_EQ(folderListing(familyFolder()).size(), 1u + 1u + 230u);  // FamilyGFX, index, entries
    EXPECT_EQ(page("scrapbook_popup230.html"), "230 Photo 230\r\n");
    EXPECT_FALSE(fileExists(familyFolder() + "\\scrapbook_popup231.html"));
    EXPECT_EQ(readFile(imageFolder() + "\\scrapbook230_thumb.jpg"), "thumbnail 0229");
    // Two progress steps per photo: 230 photos give a range of 460, and each step is reported
    // once.
    EXPECT_EQ(feedback.progressHigh, 460);
    EXPECT_EQ(feedback.callsStartingWith("stepProgress").size(), 460u);
}

TEST_F(ScrapbookTest, ProgressStatusAndLogOfARun) {
    addPhoto("0000", "");
    writeTemplate("scrapbookX.html", "x\n");
    generate();
    // One photo gives a range of 0 to 2; position, range and step are set before the status text,
    // and then the progress is stepped once per unit.
    EXPECT_EQ(feedback.calls, (std::vector<std::string>{"progressPosition|0", "progressRange|0|2", "progressStep|1",
                                                         "status|Generating Web Pages...", "stepProgress",
                                                         "stepProgress"}));
    // Logging is on in this fixture, so the run writes a banner and both output folders.
    EXPECT_EQ(logText(), crlfLines({"LOG: ========== UPDATING HTML FILES ==========", "LOG: Web Path = " + webFolder(),
                                    "LOG: Web image path = " + imageFolder()}));
}

TEST_F(ScrapbookTest, OldFilesGoToTheRecycleBinUnlessDeleteOnlyIsOn) {
    writeTemplate("scrapbookX.html", "x\n");
    // deleteOnly 1 is expected to reach remove as permanently true, and 0 as false.
    for (int deleteOnly : {0, 1}) {
        SCOPED_TRACE(deleteOnly);
        settings.deleteOnly = deleteOnly;
        // With logging off, the log file stays empty across both runs.
        settings.enableLogging = 0;
        // Cleared so that each pass sees only its own removals; the old image is expected to be
        // removed before the old page.
        files.calls.clear();
        writeFile(imageFolder() + "\\scrapbook3.jpg", "old image");
        writeFile(familyFolder() + "\\scrapbook3.html", "old page");
        generate();
        std::string flag = deleteOnly ? "1" : "0";
        EXPECT_EQ(files.callsStartingWith("remove"),
                  (std::vector<std::string>{"remove|" + imageFolder() + "\\scrapbook3.jpg|" + flag,
                                            "remove|" + familyFolder() + "\\scrapbook3.html|" + flag}));
    }
    EXPECT_EQ(logText(), "");
}

// Only the game's own page and image names are removed, in any case of letters, and only files:
// the player's own files and folders beside them stay whole, whether "Delete Only" is on or not.
TEST(ScrapbookPages, OnlyTheGamesPagesAndImagesAreRemoved) {
    struct Entry {
        const char* name;
        bool folder;
        bool removed;
    };
    // Each entry says whether it is placed as a folder and whether it is expected to go: only
    // files named scrapbook<digits>.html or scrapbook_popup<digits>.html, in any case of letters,
    // are removed.
    const std::vector<Entry> familyEntries = {
        {"scrapbook12.html", false, true},       {"scrapbook_popup3.html", false, true},
        {"SCRAPBOOK_POPUP40.HTML", false, true}, {"Scrapbook7.Html", false, true},
        {"scrapbook0.html", false, true},        {"scrapbook.html", false, false},
        {"scrapbook_popup.html", false, false},  {"scrapbookX.html", false, false},
        {"scrapbook2.html.bak", false, false},   {"scrapbook2 (2).html", false, false},
        {"scrapbook-2.html", false, false},      {"scrapbook2.htm", false, false},
        {"scrapbook2.jpg", false, false},        {"scrapbook_popup2_notes.html", false, false},
        {"Scrapbook cover.jpg", false, false},   {"Scrapbook originals", true, false},
        {"scrapbook5.html", true, false},
    };
    // In the image folder only files named scrapbook<digits>.jpg or scrapbook<digits>_thumb.jpg,
    // in any case of letters, are removed.
    const std::vector<Entry> imageEntries = {
        {"scrapbook3.jpg", false, true},         {"scrapbook3_thumb.jpg", false, true},
        {"SCRAPBOOK10_THUMB.JPG", false, true},  {"Scrapbook22.Jpg", false, true},
        {"scrapbook.jpg", false, false},         {"scrapbookA.jpg", false, false},
        {"scrapbook4_small.jpg", false, false},  {"scrapbook4_thumb.jpeg", false, false},
        {"scrapbook4 copy.jpg", false, false},   {"scrapbook_popup4.jpg", false, false},
        {"scrapbook4.html", false, false},       {"scrapbook_thumb.jpg", false, false},
        {"Scrapbook cover.jpg", false, false},   {"Scrapbook originals", true, false},
        {"scrapbook9.jpg", true, false},
    };
    // A folder holds a photo of the player's; a file holds its own name.
    auto place = [](const std::string& folder, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            writeFile(folder + "\\" + entry.name + (entry.folder ? "\\wedding.jpg" : ""), entry.name);
    };
    auto expectKept = [](const std::string& folder, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(folder + "\\" + entry.name);
            std::string path = folder + "\\" + entry.name + (entry.folder ? "\\wedding.jpg" : "");
            EXPECT_EQ(fileExists(path), !entry.removed);
            if (!entry.removed) {
                EXPECT_EQ(readFile(path), entry.name);
            }
        }
    };
    for (int deleteOnly : {0, 1}) {
        SCOPED_TRACE(deleteOnly ? "Delete Only" : "to the Recycle Bin");
        // A fresh game for each pass, so that the files removed in the first pass are placed
        // again.
        ScrapbookGame g;
        g.addPhoto("0000", "only photo");
        g.writeTemplate("scrapbookX.html", "x\n");
        g.settings.deleteOnly = deleteOnly;
        place(g.imageFolder(), imageEntries);
        place(g.familyFolder(), familyEntries);
        g.generate();

        std::string flag = deleteOnly ? "1" : "0";
        std::vector<std::string> expectedRemovals;
        for (const auto& [folder, entries] :
             {std::pair{g.imageFolder(), imageEntries}, {g.familyFolder(), familyEntries}})
            for (const Entry& entry : entries)
                if (entry.removed)
                    expectedRemovals.push_back("remove|" + folder + "\\" + entry.name + "|" + flag);
        std::vector<std::string> removals = g.files.callsStartingWith("remove");
        // Both lists are sorted because only the set of removals is checked, not their order.
        std::sort(removals.begin(), removals.end());
        std::sort(expectedRemovals.begin(), expectedRemovals.end());
        EXPECT_EQ(removals, expectedRemovals);
        expectKept(g.imageFolder(), imageEntries);
        expectKept(g.familyFolder(), familyEntries);
        EXPECT_EQ(g.page("scrapbook1.html"), "x\r\n");
        EXPECT_EQ(readFile(g.imageFolder() + "\\scrapbook1.jpg"), "image 0000");
        EXPECT_TRUE(g.feedback.callsStartingWith("messageBox").empty());
    }
}
