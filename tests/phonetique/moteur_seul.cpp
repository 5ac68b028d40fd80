// The engine object for the translator's fuzz targets, which compile the
// translator and its data alone, without the speaking thread.
#include "interface/moteur.h"

namespace vocane {

constinit Moteur moteur;

} // namespace vocane
