/*
 * Checks the file type sets that _InitFileTypes registers and the dialog filters built from them.
 * Each All() text is a list of set names, each name ending in a semicolon. NameFiltersOf turns
 * each name into a Qt name filter, with a case-insensitive bracket pattern for every extension and
 * "*" for All Files.
 */
#include "framework/FileDialogFilter.h"
#include "framework/FileType.h"
#include "shell/FlashVIdeo.h"
#include "shell/Startup.h"
#include "shell/SupTypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, TheSetsAndTheirFilterTexts) {
    _InitFileTypes();
    EXPECT_EQ(
        SupTypes::All(),
        "Supported Types;MP3 / WMA / OGG / WAVE / AAC Audio;AMR Audio;WMV / MPEG / AVI / FLV / "
        "MP4 / MKV Video;3GP Video;All Files;QuickTime Video / Audio;RealMedia Video / Audio;");
    EXPECT_EQ(FlashVIdeo::All(), "Flash Video (*.flv);All Files (*.*);");
    auto supported = SupTypes::SupportedTypes();
    EXPECT_EQ(supported->Name(), "Supported Types");
    // The 27 entries include mp4 and 3gp twice.
    EXPECT_EQ(supported->Extensions().split(';').size(), 27) << "mp4 and 3gp stand twice";
    EXPECT_EQ(supported->MacType(), "");

    const QStringList filters = fw::NameFiltersOf(SupTypes::All());
    ASSERT_EQ(filters.size(), 8);
    EXPECT_TRUE(filters[0].startsWith("Supported Types (*.[aA][mM][rR] *.[aA][wW][bB] "));
    // In the filter, mp4 appears only once although the set lists it twice.
    EXPECT_EQ(filters[0].count("*.[mM][pP]4"), 1);
    EXPECT_EQ(filters[2], "AMR Audio (*.[aA][mM][rR] *.[aA][wW][bB])");
    EXPECT_EQ(filters[5], "All Files (*)");
    // Names that already contain a pattern keep it, and the built pattern is added after it.
    EXPECT_EQ(fw::NameFiltersOf(FlashVIdeo::All()),
              QStringList({"Flash Video (*.flv) (*.[fF][lL][vV])", "All Files (*.*) (*)"}));
}
