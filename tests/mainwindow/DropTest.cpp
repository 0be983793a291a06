/*
 * Checks that the main window accepts dropped files by their extension whatever its case, and
 * refuses other types and files with no extension.
 */
#include "support/Drop.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

TEST(Drop, SupportedTypesAreTakenWhateverTheCaseOfTheirExtension) {
    auto w = StartVexaro();
    EXPECT_TRUE(w->Content()->acceptDrops());
    EXPECT_TRUE(DropFiles(*w, {"/tmp/movie.mkv"}));
    EXPECT_TRUE(DropFiles(*w, {"/tmp/movie.rmvb"}));
    EXPECT_TRUE(DropFiles(*w, {"/tmp/SONG.MP3"}));
    EXPECT_FALSE(DropFiles(*w, {"/tmp/notes.txt"})) << "though All Files would cover it";
    EXPECT_FALSE(DropFiles(*w, {"/tmp/noextension"}));
}
