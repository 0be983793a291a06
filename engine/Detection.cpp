/*
 * Rows and endings are scanned in order, so an ending listed in two rows gives the earlier row's
 * mode.
 */
#include "engine/Detection.h"

#include "framework/Text.h"

int32_t DetectedMode(const std::vector<Detection>& table, const QString& name) {
    const QString ending = fw::Right(name, 4);
    for (const Detection& row : table)
        for (const QString& entry : row.endings)
            if (fw::TextEquals(ending, entry)) return row.mode;
    return 0;
}
