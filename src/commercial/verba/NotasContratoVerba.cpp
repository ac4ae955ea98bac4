/*
 * Reads and replaces the list of invoices linked to a contract. Saving checks the entire list
 * against the contract's own company and supplier before it changes a link, then deletes the links
 * left out and inserts or refreshes the others, all in one transaction.
 */
#include "commercial/verba/NotasContratoVerba.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TransacaoAtomica.h"

// The left join keeps a link whose party is not found in par; its name is then null in the result.
QList<NotaContratoVerba> LerNotasContratoVerba(int contrato)
{
    QList<NotaContratoVerba> r;
    auto q = AbrirConsulta(QStringLiteral("select u.utilizacaonotanfcod, u.utilizacaonotanfnum, u.utilizacaonotanfserie, u.utilizacaonotanfparcod, "
                                          "p.pardes from utilizacaonota u left join par p on p.parcod = u.utilizacaonotanfparcod "
                                          "where u.utilizacaonotacontrverbacod = :0 order by u.utilizacaonotanfnum"),
                           contrato);
    for (q->primeiro(); !q->eof(); q->proximo())
        r << NotaContratoVerba{ValorInteiro(q->valor(0)), ValorInteiro(q->valor(1)), ValorTexto(q->valor(2)), ValorInteiro(q->valor(3)),
                               ValorTexto(q->valor(4))};
    return r;
}

// Brings the stored links to the given list by difference. With 10, 11 and 12 stored and 11 and 13
// given, 10 and 12 are deleted, 11 is refreshed and 13 is inserted.
void GravarNotasContratoVerba(int contrato, const QList<NotaContratoVerba> &notas)
{
    TTransacaoAtomica transacao;
    const QVariantList c = SelecionarValor(QStringLiteral("select contratoverbaempparcod, contratoverbaforparcod from contratoverba "
                                                          "where contratoverbacod = :0"),
                                           contrato)
                               .toList();
    // Company and supplier come from the stored contract and not from the caller, so a contract
    // being saved must already have its row written with the right supplier.
    const int empresa = ValorInteiro(c.value(0)), fornecedor = ValorInteiro(c.value(1));
    QList<int> codigos;
    for (const NotaContratoVerba &n : notas) {
        if (!ExisteRegistro(QStringLiteral("select 1 from nf where nfcod = :0 and nfempparcod = :1 and nfparcod = :2 and nfsta <> 'EX'"),
                            {n.nota, empresa, fornecedor}))
            throw Excecao(QStringLiteral("A nota fiscal %1 não é do fornecedor do contrato nesta empresa ou está excluída.").arg(n.numero));
        codigos << n.nota;
    }
    // With an empty array "= any" is false for each row, so all links of the contract are deleted.
    ExecutarComando(QStringLiteral("delete from utilizacaonota where utilizacaonotacontrverbacod = :0 "
                                   "and not (utilizacaonotanfcod = any(cast(:1 as integer[])))"),
                    {contrato, ArrayInteirosSQL(codigos)});
    // Number, series and party are copied from nf; of the structure given, only the code is used
    // here. A code repeated in the list meets the conflict clause and updates the same link, which
    // needs a unique key on contract and invoice.
    for (const NotaContratoVerba &n : notas)
        ExecutarComando(QStringLiteral("insert into utilizacaonota (utilizacaonotacontrverbacod, utilizacaonotanfcod, utilizacaonotanfnum, "
                                       "utilizacaonotanfserie, utilizacaonotanfparcod) select :0, nfcod, nfnum, nfserie, nfparcod from nf "
                                       "where nfcod = :1 on conflict (utilizacaonotacontrverbacod, utilizacaonotanfcod) do update set "
                                       "utilizacaonotanfnum = excluded.utilizacaonotanfnum, utilizacaonotanfserie = excluded.utilizacaonotanfserie, "
                                       "utilizacaonotanfparcod = excluded.utilizacaonotanfparcod"),
                        {contrato, n.nota});
    transacao.confirmar();
}
