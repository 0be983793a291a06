/*
 * Checks how the main window converts between colon-separated names and /Volumes paths, and how it
 * finds a path's folder. PosixPath puts "/Volumes/" in front and turns each colon into a slash.
 * MacPath removes a leading "/Volumes/" and turns the slashes into colons. getFolder cuts the file
 * name's length off the end of the path.
 */
#include "support/Vexaro.h"

#include <gtest/gtest.h>

class PathForms : public ::testing::Test {
  protected:
    std::shared_ptr<ui::Window1> w = StartVexaro();
};

TEST_F(PathForms, PosixPath) {
    EXPECT_EQ(w->PosixPath("Disk:Users:me:Movies:clip.avi"),
              "/Volumes/Disk/Users/me/Movies/clip.avi");
    EXPECT_EQ(w->PosixPath("Disk:Users:me:Movies:"), "/Volumes/Disk/Users/me/Movies/");
    EXPECT_EQ(w->PosixPath(""), "/Volumes/");
    // A path that is already POSIX is not recognised and gets the prefix a second time.
    EXPECT_EQ(w->PosixPath("/Volumes/Disk/x"), "/Volumes//Volumes/Disk/x");
    EXPECT_EQ(w->PosixPath("HD:My Music:caf\u00e9 no. 2.mp3"),
              "/Volumes/HD/My Music/caf\u00e9 no. 2.mp3");
}

TEST_F(PathForms, MacPath) {
    EXPECT_EQ(w->MacPath("/Volumes/Disk/Users/me/Movies/clip.avi"),
              "Disk:Users:me:Movies:clip.avi");
    EXPECT_EQ(w->MacPath(""), "");
    EXPECT_EQ(w->MacPath("Disk:Users:x.mp3"), "Disk:Users:x.mp3");
    EXPECT_EQ(w->MacPath("/Volumes/Disk/Volumes/x"), "Disk:Volumes:x");
    // Without a leading "/Volumes/", the first slash becomes a leading colon.
    EXPECT_EQ(w->MacPath("/Users/me/x.mp3"), ":Users:me:x.mp3");
    // The slash inside "AC/DC" becomes a separator on the way back, so the name splits in two.
    EXPECT_EQ(w->MacPath(w->PosixPath("Disk:AC/DC:song.mp3")), "Disk:AC:DC:song.mp3")
        << "a / in a name does not come back";
    EXPECT_EQ(w->MacPath(w->PosixPath("Disk:a b:c.d:\u00e9.mp3")), "Disk:a b:c.d:\u00e9.mp3");
}

TEST_F(PathForms, GetFolder) {
    EXPECT_EQ(w->getFolder("/Volumes/Disk/Users/me/Movies/clip.avi", "clip.avi"),
              "/Volumes/Disk/Users/me/Movies/");
    EXPECT_EQ(w->getFolder("", ""), "");
    // A name longer than the path gives an empty result.
    EXPECT_EQ(w->getFolder("/a", "longer name"), "");
    EXPECT_EQ(w->getFolder("/Volumes/HD/x.mp3", ""), "/Volumes/HD/x.mp3");
    // Only the name's length counts, not its text. The four characters of "clip" take ".avi" off
    // the end.
    EXPECT_EQ(w->getFolder("/Volumes/HD/clip.avi", "clip"), "/Volumes/HD/clip");
    // é counts as one character, so the seven characters of "été.mp3" leave exactly
    // "/Volumes/HD/".
    EXPECT_EQ(w->getFolder("/Volumes/HD/\u00e9t\u00e9.mp3", "\u00e9t\u00e9.mp3"), "/Volumes/HD/");
}
