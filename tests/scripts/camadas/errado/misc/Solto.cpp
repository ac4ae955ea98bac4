#include "framework/db/Consulta.h"
