/*
 * Builds a new shared file type with the given name and extensions, and empty Mac type and creator
 * fields.
 */
#include "shell/MakeFileType.h"

std::shared_ptr<fw::FileType> MakeFileType(const QString& name, const QString& extensions) {
    auto type = std::make_shared<fw::FileType>();
    type->SetName(name);
    type->SetExtensions(extensions);
    type->SetMacType("");
    type->SetMacCreator("");
    type->ToString();
    return type;
}
