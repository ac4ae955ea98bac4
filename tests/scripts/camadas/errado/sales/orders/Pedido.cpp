#include "sales/orders/Pedido.h"
#include "registers/parties/customers/DMCli.h"
#include "shell/Sessao.h"
#include "finance/titles/Titulo.h"
