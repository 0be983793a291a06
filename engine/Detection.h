#pragma once
// Choosing a conversion from the last four characters of a file's name.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct Detection {
    QStringList endings;
    int32_t mode;
};

// The mode of the first row with an ending equal to the name's last four
// characters (compared without regard to case); 0 when none matches.
int32_t DetectedMode(const std::vector<Detection>& table, const QString& name);
