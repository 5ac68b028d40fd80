#include "trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using vocane::outil::Trace;

namespace {

TEST(Trace, SymbolFileLinesAndDamagedOnes)
{
    const auto chemin = std::filesystem::temp_directory_path() / "vocane_test_trace.sym";
    {
        std::ofstream f(chemin, std::ios::binary);
        f << "# header\n\n"
             "10\tregle\tf:1\tun texte\n"
             "20\tregle\tf:2\n"          // no text
             "30\tregle\t\n"             // nothing after the second tab: skipped
             "40\tregle\n"               // two fields: skipped
             "50\n"                      // one field: skipped
             "x60\tregle\tf:6\tt\n"      // not a number: skipped
             "99999999999\tregle\tf:7\n" // out of range: skipped
             " 70z\tregle\tf:8\ta\tb\n"  // blanks and trailing bytes around the number; text keeps its tabs
             "80\tregle\tf:9\r\n"        // a carriage return stays in the field
             "90\tregle\tfin";           // last line without a new line
    }
    Trace t;
    ASSERT_TRUE(t.chargerSymboles(chemin.string()));
    std::filesystem::remove(chemin);
    const struct {
        int32_t decalage;
        const char *nom;
    } cas[] = {{9, ""},       {10, "f:1  un texte"}, {15, "f:1  un texte"}, {20, "f:2  "}, {35, "f:2  "},
               {65, "f:2  "}, {70, "f:8  a\tb"},     {80, "f:9\r  "},       {95, "fin  "}};
    for (const auto &c : cas) EXPECT_EQ(t.nommer(c.decalage), c.nom) << c.decalage;
    EXPECT_FALSE(Trace().chargerSymboles("/nonexistent/Vocane.sym"));
}

} // namespace
