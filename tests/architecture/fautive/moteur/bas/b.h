#include "haut/a.h"
#include "absent.h"
