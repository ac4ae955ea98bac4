#include "sales/orders/Pedido.h"
#include "registers/parties/DMCli.h"
#include "shell/Sessao.h"
#include "finance/titles/Titulo.h"
