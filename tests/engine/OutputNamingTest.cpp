/*
 * Checks what the main window proposes when a file is added. While Auto shows, this is the
 * conversion detected from the extension; it also covers the output path left in txtOut and the
 * display name taken from a path. Add does what the app's own ways of adding do: it lists the row
 * first, then calls outPath. The number of listed rows then decides between a one-file proposal
 * and a folder.
 */
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

// Lists the file and proposes the output, as every way of adding a file does.
void Add(ui::Window1& w, const QString& path, const QString& name) {
    // The row has to be listed before outPath runs, since a second row turns the proposal into a
    // folder.
    w.lstIn->AddRow(path);
    w.outPath(path, name);
}

struct Proposal {
    QString name;
    QString conversion; // the popup's text afterwards
    QString output;
};

} // namespace

TEST(OutputNaming, ASingleFileInAutoGetsItsConversionAndAnOutputBesideIt) {
    const QString folder = "/Volumes/HD/Music/";
    // movie.rmvb and movie.mpeg keep a trailing dot where film.mkv does not. a.mp and a name with
    // no dot leave only the folder, and .txt and .aac stay on Auto.
    const Proposal cases[] = {
        {"song.mp3", "Mobile Audio - AMR-NB Audio", folder + "song"},
        {"call.AMR", "MP3 Audio", folder + "call"},
        {"talk.awb", "MP3 Audio", folder + "talk"},
        {"voice.M4A", "Mobile Audio - AMR-NB Audio", folder + "voice"},
        {"clip.3gp", "MPEG 1/2 Video", folder + "clip"},
        {"movie.rmvb", "Mobile Video - 3GP Video", folder + "movie."},
        {"movie.mpeg", "Mobile Video - 3GP Video", folder + "movie."},
        {"film.mkv", "Mobile Video - 3GP Video", folder + "film"},
        {"stream.ram", "Mobile Video - 3GP Video", folder + "stream"},
        {"notes.txt", "Auto", folder + "notes"},
        {"song.aac", "Auto", folder + "song"},
        {"a.mp", "Auto", folder},
        {"file", "Auto", folder},
    };
    for (const Proposal& c : cases) {
        // A fresh window per case keeps the file the only row and Auto showing.
        auto w = StartVexaro();
        Add(*w, folder + c.name, c.name);
        EXPECT_EQ(w->popMode->Text(), c.conversion) << c.name.toStdString();
        EXPECT_EQ(w->txtOut->Text(), c.output) << c.name.toStdString();
        w->Close();
    }
}

TEST(OutputNaming, AChosenConversionIsKeptAndSeveralFilesProposeTheLastOnesFolder) {
    auto w = StartVexaro();
    // A conversion chosen before adding is kept, and detection does not replace it.
    w->popMode->SetListIndex(3);
    Add(*w, "/Volumes/HD/Music/song.mp3", "song.mp3");
    EXPECT_EQ(w->popMode->Text(), "MP3 Audio");
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/HD/Music/song");

    // With two rows the proposal becomes the newest file's folder with a trailing slash, even
    // though Auto shows.
    w->popMode->SetListIndex(0);
    Add(*w, "/Volumes/HD/Movies/clip.3gp", "clip.3gp");
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/HD/Movies/");
    EXPECT_EQ(w->popMode->Text(), "Auto") << "no detection for a second file";
    Add(*w, "/Volumes/HD/Other/x.wav", "x.wav");
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/HD/Other/");
}

TEST(OutputNaming, TheDisplayNameIsTheLastPartWithoutItsExtension) {
    auto w = StartVexaro();
    const std::pair<QString, QString> cases[] = {
        {"/Volumes/HD/Music/song.mp3", "song"}, {"/Volumes/HD/Music/my.song.mp3", "my.song"},
        {"/Volumes/HD/Music/song", "song"},     {"/Volumes/HD/Music/song.", "song"},
        {"/Volumes/HD/My.Music/song", "song"},  {"/Volumes/HD/Music/.mp3", ""},
        {"back\\slash.wav", "back\\slash"},     {"", ""},
    };
    // Only the text after the last slash counts, cut at its last dot. A backslash is an ordinary
    // character, and .mp3 alone gives an empty name.
    for (const auto& [path, name] : cases)
        EXPECT_EQ(w->getDisplayName(path), name) << path.toStdString();
}
