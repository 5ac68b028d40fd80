#include "bas/b.h"
