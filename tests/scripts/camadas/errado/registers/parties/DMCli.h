#pragma once
#include "DMCli.h"
#include <QString>
#include "sales/orders/Pedido.h"
