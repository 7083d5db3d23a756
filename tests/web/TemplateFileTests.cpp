/*
 * Checks the two web file classes through real files in a temporary folder. TemplateFile reads
 * lines split at LF, drops a CR only when it stands right before an LF, keeps a missing final line
 * end, and can rewind to the start. PageFile ends each written line with CR LF and also turns
 * every LF inside a line into CR LF. A page whose folder is missing fails at close, and an
 * existing page is replaced whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ShellFileOps.h"
#include "tests/support/TempFolder.h"
#include "web/PageFile.h"
#include "web/TemplateFile.h"

namespace {
// A failed open is recorded as a test failure but does not stop the reading, so the case's line
// comparison still runs and reports too.
std::vector<std::string> linesOf(const std::string& path) {
    TemplateFile file;
    EXPECT_TRUE(file.open(path));
    std::vector<std::string> lines;
    for (std::string line; file.readLine(line);)
        lines.push_back(line);
    return lines;
}
}  // namespace

TEST(TemplateFile, LinesEndAtLfWithTheCrBeforeItDropped) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"LF", "one\ntwo\n", {"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"no line end after the last line", "one\r\ntwo", {"one", "two"}},
        {"empty lines", "\n\r\n\n", {"", "", ""}},
        {"a CR not before LF stays", "a\rb\r\r\n", {"a\rb\r"}},
        {"empty file", "", {}},
        {"long line", std::string(5000, 'x') + "\n", {std::string(5000, 'x')}},
    };
    TempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same file again, so each case reads only its own bytes.
        writeFile(temp.file("t.html"), c.bytes);
        EXPECT_EQ(linesOf(temp.file("t.html")), c.lines);
    }
}

TEST(TemplateFile, RewindStartsAgainAtTheFirstLine) {
    TempFolder temp;
    writeFile(temp.file("t.html"), "first\nsecond\n");
    TemplateFile file;
    ASSERT_TRUE(file.open(temp.file("t.html")));
    std::string line;
    // Reading to the end first makes rewind start from the end-of-file state, not from a fresh
    // file.
    while (file.readLine(line)) {
    }
    file.rewind();
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "first");
}

TEST(PageFile, WritesCrLfAfterEveryLineAndForEveryLfInside) {
    TempFolder temp;
    ShellFileOps files;
    PageFile page(files);
    page.create(temp.file("p.html"));
    page.writeLine("<p>one</p>");
    page.writeLine("Line one\r\nLine two\nthree");
    page.writeLine("");
    EXPECT_TRUE(page.close());
    // Traced: "Line one\r\nLine two\nthree" keeps its CR and each LF becomes CR LF, giving "Line
    // one\r\r\nLine two\r\nthree\r\n"; the empty line gives a bare "\r\n".
    EXPECT_EQ(readFile(temp.file("p.html")), "<p>one</p>\r\nLine one\r\r\nLine two\r\nthree\r\n\r\n");
}

TEST(PageFile, APageInAMissingFolderFailsAndAnOldPageIsReplaced) {
    TempFolder temp;
    ShellFileOps files;
    PageFile missing(files);
    // Neither create nor writeLine is checked here, because the failure is expected to show only
    // in close's result.
    missing.create(temp.file("missing\\p.html"));
    missing.writeLine("x");
    EXPECT_FALSE(missing.close());

    writeFile(temp.file("old.html"), "an old page that was longer");
    PageFile page(files);
    page.create(temp.file("old.html"));
    page.writeLine("new");
    EXPECT_TRUE(page.close());
    // The longer old text is gone completely, so the page is replaced rather than overwritten in
    // place.
    EXPECT_EQ(readFile(temp.file("old.html")), "new\r\n");
}
