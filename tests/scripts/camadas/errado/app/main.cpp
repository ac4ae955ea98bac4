#include "reports/FormImpr.h"
#include "finance/cash/Caixa.h"
