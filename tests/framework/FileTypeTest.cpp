/*
 * Checks the name registry behind FileType: a type is registered only once its ToString is called,
 * and a later type of the same name takes over the extensions. The name is freed only when the
 * last type registered under it is destroyed.
 */
#include "framework/FileType.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

TEST(FileType, RegisteredUntilItGoesUnlessANewerTypeTookItsName) {
    auto first = std::make_unique<fw::FileType>();
    first->SetName("Clips");
    first->SetExtensions("mp4;mov");
    EXPECT_FALSE(fw::IsFileTypeRegistered("Clips")) << "not before its text form is taken";
    EXPECT_EQ(first->ToString(), "Clips");
    EXPECT_EQ(fw::RegisteredExtensions("Clips"), QStringList({"mp4", "mov"}));
    {
        fw::FileType second;
        second.SetName("Clips");
        second.SetExtensions("avi");
        second.ToString();
        first.reset();
        EXPECT_EQ(fw::RegisteredExtensions("Clips"), QStringList({"avi"}))
            << "the newer type keeps the name when the older one goes";
    }
    EXPECT_FALSE(fw::IsFileTypeRegistered("Clips"));
}
