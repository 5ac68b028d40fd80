// This build reproduces the reference utterance byte for byte.
#include "reference.h"

#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "interface/moteur.h"

#include <gtest/gtest.h>

TEST(Reference, SamplesAreTheRecordedOnes)
{
    const std::vector<int16_t> e = essai::genererReference();
    // Generates the recorded reference utterance; the table and voice are then freed, as the
    // fixtures of the other engine tests do in TearDown.
    vocane::moteur.table.liberer();
    vocane::moteur.voix.liberer();
    EXPECT_EQ(e.size(), essai::ECHANTILLONS_REFERENCE);
    // On a mismatch the computed fingerprint is printed in hex, to compare with the recorded
    // constant.
    EXPECT_EQ(essai::empreinte(e), essai::EMPREINTE_REFERENCE) << std::hex << essai::empreinte(e);
}
