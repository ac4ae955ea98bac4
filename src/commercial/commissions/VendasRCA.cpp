/*
 * Lists the invoiced sales of a period and moves one sale to another representative. The listing
 * is a single query copied row by row into VendaRCA. The reassignment checks the new
 * representative through NomeRCAAtivo, locks the order and its invoices, and then updates both
 * tables before committing. Listing and reassignment leave out invoices with status 'EX' and treat
 * a NULL status as not excluded.
 */
#include "commercial/commissions/VendasRCA.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

QList<VendaRCA> ListarVendasRCA(int empresa, int rca, const QDate &inicio, const QDate &fim)
{
    QList<VendaRCA> vendas;
    // The end date is inclusive: adding one day and comparing with "less than" takes in the whole
    // last day, so the 1st to the 31st runs up to midnight at the start of the next month. The
    // representative is bound twice, as :2 to test for 0 (no filter) and as :3 to compare.
    // Although nf is left joined, "nfcod is not null" drops orders without an invoice. An order
    // with two invoices gives two rows that repeat the same pvvltotal, so adding up that column
    // counts it twice.
    auto q = AbrirConsulta(QStringLiteral("select pvrcaparcod, pvnumped, pvcod, pvcadhorario, pvcliparcod, pvvltotal, nfnum, nfserie, nfparcod, "
                                          "nfempparcod, nfcadhorario, nfvl, pvempparcod, cp.pardes as cliente, rp.pardes as rca_nome, "
                                          "rp.parcod as rca_cod, vp.pardes as vendes, nfcod "
                                          "from pv join opnf on pvcadhorario >= cast(:0 as date) and pvcadhorario < cast(:1 as date) + 1 "
                                          "and (cast(:2 as integer) = 0 or pvrcaparcod = :3) and pvempparcod = :4 "
                                          "and opnftopnfcod in ('VV', 'VE', 'VI') and opnfcod = pvopnfcod "
                                          "join cli on cliparcod = pvcliparcod "
                                          "join par cp on cp.parcod = pvcliparcod "
                                          "left join par rp on rp.parcod = clircaparcod "
                                          "left join par vp on vp.parcod = pvrcaparcod "
                                          "left join nf on nfpvcod = pvcod and nfempparcod = pvempparcod "
                                          "where coalesce(nfsta, '') <> 'EX' and nfcod is not null "
                                          "order by nfdtemi, nfnum, nfcod"),
                           {inicio, fim, rca, rca, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        VendaRCA v;
        v.pvrcaparcod = q->inteiro(QStringLiteral("pvrcaparcod"));
        v.pvnumped = q->texto(QStringLiteral("pvnumped")).trimmed();
        v.pvcod = q->inteiro(QStringLiteral("pvcod"));
        v.pvcadhorario = q->valor(QStringLiteral("pvcadhorario")).toDateTime();
        v.pvcliparcod = q->inteiro(QStringLiteral("pvcliparcod"));
        v.pvvltotal = q->decimal(QStringLiteral("pvvltotal"));
        v.nfnum = q->inteiro(QStringLiteral("nfnum"));
        v.nfserie = q->texto(QStringLiteral("nfserie")).trimmed();
        v.nfparcod = q->inteiro(QStringLiteral("nfparcod"));
        v.nfempparcod = q->inteiro(QStringLiteral("nfempparcod"));
        v.nfcadhorario = q->valor(QStringLiteral("nfcadhorario")).toDateTime();
        v.nfvl = q->decimal(QStringLiteral("nfvl"));
        v.pvempparcod = q->inteiro(QStringLiteral("pvempparcod"));
        v.cliente = q->texto(QStringLiteral("cliente"));
        // rca_nome and rca_cod come from the customer's record (clircaparcod), while vendes is the
        // name behind the order's pvrcaparcod; the two can be different people.
        v.rca_nome = q->texto(QStringLiteral("rca_nome"));
        v.rca_cod = q->inteiro(QStringLiteral("rca_cod"));
        v.vendes = q->texto(QStringLiteral("vendes"));
        v.nfcod = q->inteiro(QStringLiteral("nfcod"));
        vendas << v;
    }
    return vendas;
}

QString NomeRCAAtivo(int rca)
{
    // Codes of 0 or below mean that nothing was chosen, and are answered without a query.
    if (rca <= 0) return {};
    return ValorTexto(SelecionarValor(QStringLiteral("select pardes from rca join par on rcaparcod=:0 and rcaparcod=parcod and parsit='A'"), rca));
}

void ReatribuirVenda(int empresa, int pedido, int novoRca, int usuario)
{
    TTransacaoAtomica transacao;
    // The check runs before any row is locked or written, so a refused representative leaves the
    // order untouched.
    if (NomeRCAAtivo(novoRca).isEmpty()) throw Excecao(QStringLiteral("R.C.A. inexistente ou inativo."));
    // the order first, then its invoices in code order: two reassignments of one order queue
    if (ValorInteiro(SelecionarValor(QStringLiteral("select pvcod from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, empresa})) <= 0)
        throw Excecao(QStringLiteral("Pedido não encontrado."));
    // The rows returned are not read; the statement runs for its row locks, which hold until the
    // transaction ends. Its conditions are the same as those of the invoice update below, so the
    // rows locked are the ones that will change.
    AbrirConsulta(QStringLiteral("select nfcod from nf where nfpvcod = :0 and nfempparcod = :1 and coalesce(nfsta, '') <> 'EX' order by nfcod for update"),
                  {pedido, empresa});
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = :0 where pvcod = :1 and pvempparcod = :2"), {novoRca, pedido, empresa});
    // Invoices keep their own copy of the representative, so updating the order alone would leave
    // them with the former one. The coalesce matters because a NULL status compared with 'EX'
    // yields NULL, and the invoice would be skipped.
    ExecutarComando(QStringLiteral("update nf set nfrcaparcod = :0, nfaltusuparcod = :1, nfalthorario = localtimestamp "
                                   "where nfpvcod = :2 and nfempparcod = :3 and coalesce(nfsta, '') <> 'EX'"),
                    {novoRca, usuario, pedido, empresa});
    transacao.confirmar();
}
