/*
 * Passes the finance windows' print calls on to the layout modules with their arguments unchanged;
 * the bank slips alone get their result reshaped, keeping the bytes and the notices and dropping
 * the count of printed slips.
 */
#include "printing/invoice-layouts/CobrancaTexto.h"

#include "printing/invoice-layouts/BoletosBancarios.h"
#include "printing/invoice-layouts/DuplicatasTexto.h"

QByteArray ImprimirDuplicatasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca)
{
    return DuplicatasTexto(impressora, dados, layout, marca);
}

QByteArray ImprimirPromissoriasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca)
{
    return PromissoriasTexto(impressora, dados, layout, marca);
}

TBoletosBanco ImprimirBoletosPorBanco(TDataSet &dados, const QString &marca, int banco, int empresa)
{
    const TResultadoBoletos r = BoletosDasLinhas(dados, marca, banco, empresa);
    return {r.dados, r.avisos};
}
