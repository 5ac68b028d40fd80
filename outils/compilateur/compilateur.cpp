#include "compilateur.hpp"

#include "image.hpp"
#include "verification.hpp"

namespace vocane::tab {

TableAssemblee compiler(const Source& source, const TablesGenerateur& generateur) {
    auto t = assembler(source, generateur);
    verifier(ImageTable(t.octets), t.symboles);
    return t;
}

}  // namespace vocane::tab
