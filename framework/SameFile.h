#pragma once
// Whether names reach one file, as the file system resolves them: links and
// "..", hard links, and names that a folder takes as one, such as another case
// of the letters on a memory card. A folder's listing says which names it
// holds, so a name that reaches a file without being listed is matched to the
// entry it stands for; for names not made yet the folder is asked with hidden
// files of its own, made and removed at once. A way of folding names that
// neither shows is not seen here (see FolderItem::Stamp).
#include "framework/FolderItem.h"

#include <vector>

namespace fw {

// For each item, the index of the first item that reaches the file it names,
// or the file that writing it would make; its own index when none before it
// does. A nil item reaches nothing.
std::vector<int> FirstOfSameFile(const std::vector<FolderItemPtr>& items);

} // namespace fw
