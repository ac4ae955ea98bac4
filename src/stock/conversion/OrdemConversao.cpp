/*
 * Holds the one shared writer in a function-local static, built on first call.
 */
#include "stock/conversion/OrdemConversao.h"

TGeradorOrdemConversao &GeradorOrdemConversao()
{
    static TGeradorOrdemConversao gerador;
    return gerador;
}
