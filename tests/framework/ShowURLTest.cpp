/*
 * Checks URLScheme and ShowURL against a table, with a responder installed so each opened address
 * is captured. An address with no scheme is opened with http in front, trailing carriage returns
 * and line feeds are dropped, any other scheme passes through with its case kept, and an input
 * that is only a line break opens nothing.
 */
#include "framework/ShowURL.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ShowURL, OpensAnAddressWithoutASchemeAsHttpAndDropsTheLineBreak) {
    struct Case {
        QString given, scheme, opened;
    };
    const Case cases[] = {
        {"www.vexaro.example/vexaro.htm#help", "", "http://www.vexaro.example/vexaro.htm#help"},
        {"www.vexaro.example", "", "http://www.vexaro.example"},
        {"www.vexaro.example:8080/a", "", "http://www.vexaro.example:8080/a"},
        {"https://www.vexaro.example/new.htm\r", "https", "https://www.vexaro.example/new.htm"},
        {"HTTP://www.vexaro.example/new.htm\r\n", "http", "HTTP://www.vexaro.example/new.htm"},
        {"mailto:support@vexaro.example", "mailto", "mailto:support@vexaro.example"},
        {"file:///etc/passwd", "file", "file:///etc/passwd"},
        {"javascript:alert(1)", "javascript", "javascript:alert(1)"},
        {"\n", "", ""},
    };
    QStringList opened;
    fw::SetShowURLResponder([&](const QString& url) { opened << url; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(fw::URLScheme(c.given), c.scheme);
        opened.clear();
        fw::ShowURL(c.given);
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
    }
    // Clearing the responder keeps it from capturing opens made by later tests.
    fw::SetShowURLResponder(nullptr);
}
