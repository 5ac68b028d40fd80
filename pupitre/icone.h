// The program's icon, drawn at each size asked for.
#ifndef PUPITRE_ICONE_H
#define PUPITRE_ICONE_H

#include <QIcon>

namespace pupitre {

QIcon iconePupitre();

} // namespace pupitre

#endif
