#pragma once
// A memory card whose file system takes names that differ only in the case of
// their letters as one: an exFAT image mounted through the user-space driver,
// which also gives every spelling of a name its own inode number. Mounting needs
// root, a loop device and the exFAT tools; where any is missing, Skipped() says
// why and the card is not there.
#include <QString>
#include <QTemporaryDir>

class CaseFoldingCard {
  public:
    CaseFoldingCard();
    ~CaseFoldingCard();
    CaseFoldingCard(const CaseFoldingCard&) = delete;
    CaseFoldingCard& operator=(const CaseFoldingCard&) = delete;

    // Why the card could not be mounted; empty when it is.
    QString Skipped() const { return skipped_; }
    // The mounted card's folder.
    QString Path() const { return dir_.filePath("card"); }

  private:
    QTemporaryDir dir_;
    QString loopDevice_;
    QString skipped_;
    bool mounted_ = false;
};
