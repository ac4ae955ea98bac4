/*
 * Closes the given dataset, swaps in the SELECT and its bound values, and opens it again.
 */
#include "registers/parties/party/ConsultaRelacao.h"

#include "framework/data/DataSet.h"

void AbrirConsultaRelacao(TDataSet &lista, const TConsultaRelacao &consulta)
{
    lista.fechar();
    lista.definirSQL(consulta.sql);
    if (!consulta.argumentos.isEmpty()) lista.definirParametros(consulta.argumentos);
    lista.abrir();
}
