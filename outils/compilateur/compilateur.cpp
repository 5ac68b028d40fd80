/*
 * Assembles the table, checks the image against its symbols, and only then appends the annex bytes
 * built from the source.
 */
#include "compilateur.h"

#include "annexe.h"
#include "image.h"
#include "verification.h"

namespace vocane::tab {

TableAssemblee compiler(const Source& source, const TablesGenerateur& generateur) {
    auto t = assembler(source, generateur);
    verifier(ImageTable(t.octets), t.symboles);
    const auto annexe = assemblerAnnexe(source);
    t.octets.insert(t.octets.end(), annexe.begin(), annexe.end());
    return t;
}

}  // namespace vocane::tab
