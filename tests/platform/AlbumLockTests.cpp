#include <gtest/gtest.h>

#include "platform/AlbumLock.h"
#include "tests/support/TempFolder.h"

// One copy of the program per album: a second lock on the same album is refused while the first
// is held, whatever the case of its letters; another family of the same folder is not; once the
// first goes, the album can be locked again.
TEST(AlbumLock, OneHolderPerAlbumUntilItLetsGo) {
    TempFolder temp;
    std::string album = temp.file("UserData\\PhotoAlbum");
    auto first = AlbumLock::acquire(album, "Smith_2_");
    ASSERT_TRUE(first);
    EXPECT_FALSE(AlbumLock::acquire(album, "Smith_2_"));
    EXPECT_FALSE(AlbumLock::acquire(temp.file("USERDATA/photoalbum"), "smith_2_"));
    auto otherFamily = AlbumLock::acquire(album, "Smith_7_");
    EXPECT_TRUE(otherFamily);
    first.reset();
    EXPECT_TRUE(AlbumLock::acquire(album, "Smith_2_"));
}
