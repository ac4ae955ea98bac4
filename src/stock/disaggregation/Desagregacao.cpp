/*
 * Reads what the disaggregation window shows and hands the marked invoices to the database
 * function. The steps chain by key: an nfcod from the invoice list selects the items, and the
 * product of an item, with the same invoice, selects the cuts. The functions keep no state between
 * calls, so the caller holds the current invoice and item. The reads only preview the quantities
 * and costs; the change itself is left to f_gerar_desagregacao.
 */
#include "stock/disaggregation/Desagregacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

// The join to procorte drops an invoice with no main product and repeats an item once per cut,
// hence the count(distinct). An invoice with 5 different products, 2 of them having cuts, gives
// qtitem 2 and qtitemnf 5. The check column comes back empty, so running the query again clears
// the marks.
QString SQLNotasDesagregacao()
{
    return QStringLiteral(
        "select cast('' as varchar(1)) as check, nfdtemi, nfcod, nfnum, nfserie, parcod, parfan, nfvl as vl, "
        "cast(opnftopnfcod || '-' || opnfcod || '(' || opnfsta || ')' as varchar(10)) as opnf, "
        "count(distinct nfiprocod) as qtitem, (select count(distinct nfiprocod) from nfi where nfinfcod = nfcod) as qtitemnf "
        "from nf join opnf on nfopnfcod = opnfcod and opnfnat = 'E' and opnftopnfcod <> 'DC' "
        "join nfi on nfcod = nfinfcod join procorte on nfiprocod = procorteprincprocod join par on nfparcod = parcod "
        "where nfsta not in ('EX', 'NA') and nfdesaghorario is null "
        "and (nfempparcod = :0 or nfempparcod in (select usuempempparcod from usuemp where usuempfunparcod = :1)) "
        "group by nfcod, nfnum, nfserie, parcod, parfan, opnf, nfvl order by nfdtemi, nfnum");
}

// The left joins keep an item that has no packaging or no stock row for the invoice's company;
// only its description or costs are missing then.
QList<TItemDesagregacao> ItensDesagregacao(int nota)
{
    const auto q = AbrirConsulta(
        QStringLiteral("select proref, nfiprocod, nfiuvecod, prodes, uvedes, nfivl, nfiqtde, nfiuvemult, nfivlunit, estvlnfultentr, "
                       "estcustocompra, estvlcredicmsultentr, (estcustocompra - estvlcredicmsultentr) as custofuturo, estcustoreal, "
                       "(select count(*) from procorte where procorteprincprocod = nfiprocod) as qtitem "
                       "from nfi join nf on nfcod = nfinfcod join pro on procod = nfiprocod left join uve on uvecod = nfiuvecod "
                       "left join est on estprocod = nfiprocod and estempparcod = nfinfempparcod "
                       "where nfinfcod = :0 order by nfiseq, nfiprocod"),
        nota);
    QList<TItemDesagregacao> l;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemDesagregacao i;
        i.produto = q->inteiro(QStringLiteral("nfiprocod"));
        i.embalagem = q->inteiro(QStringLiteral("nfiuvecod"));
        i.referencia = q->texto(QStringLiteral("proref"));
        i.descricao = q->texto(QStringLiteral("prodes"));
        i.embalagemDes = q->texto(QStringLiteral("uvedes"));
        i.valor = q->decimal(QStringLiteral("nfivl"));
        i.qtde = q->decimal(QStringLiteral("nfiqtde"));
        i.mult = q->decimal(QStringLiteral("nfiuvemult"));
        i.vlUnit = q->decimal(QStringLiteral("nfivlunit"));
        i.vlUltEntr = q->decimal(QStringLiteral("estvlnfultentr"));
        i.custoCompra = q->decimal(QStringLiteral("estcustocompra"));
        i.credIcms = q->decimal(QStringLiteral("estvlcredicmsultentr"));
        i.custoFuturo = q->decimal(QStringLiteral("custofuturo"));
        i.custoReal = q->decimal(QStringLiteral("estcustoreal"));
        i.cortes = q->inteiro(QStringLiteral("qtitem"));
        l << i;
    }
    return l;
}

// The quantity is rounded before it is multiplied by the cost, so the costs agree with the
// quantity shown. For 10 units, 33.33 percent and a unit cost of 6.00, the quantity is 3.33 and
// the cost 19.98, not 20.00.
QList<TCorteDesagregacao> CortesDesagregacao(int nota, int produtoPrincipal)
{
    const auto q = AbrirConsulta(
        QStringLiteral("select procod, prodes, nfiqtde, procortepercdesag, round(nfiqtde * (procortepercdesag / 100), 2) as qtde, "
                       "round(nfiqtde * (procortepercdesag / 100), 2) * nficustocompra as custocompra, "
                       "round(nfiqtde * (procortepercdesag / 100), 2) * nficustoreal as custoreal "
                       "from nfi join procorte on nfiprocod = procorteprincprocod join pro on procod = procorteitemprocod "
                       "where nfinfcod = :0 and procorteprincprocod = :1 order by procod"),
        {nota, produtoPrincipal});
    QList<TCorteDesagregacao> l;
    // The braces fill the struct by position, so this order must follow the field order of
    // TCorteDesagregacao.
    for (q->primeiro(); !q->eof(); q->proximo())
        l << TCorteDesagregacao{q->inteiro(QStringLiteral("procod")), q->texto(QStringLiteral("prodes")), q->decimal(QStringLiteral("nfiqtde")),
                                q->decimal(QStringLiteral("procortepercdesag")), q->decimal(QStringLiteral("qtde")),
                                q->decimal(QStringLiteral("custocompra")), q->decimal(QStringLiteral("custoreal"))};
    return l;
}

int DesagregarNotas(const QList<int> &notas, int funcionario, const void *dono)
{
    if (notas.isEmpty()) throw Excecao(kMensagemMarqueEntradas);
    int feitas = 0;
    for (int nota : notas) {
        TControleTransacao::Executar(dono, [&] {
            AbrirConsulta(QStringLiteral("select * from f_gerar_desagregacao(:0, :1)"), {nota, funcionario});
        });
        // Reached only when the transaction block returned without an exception.
        ++feitas;
    }
    return feitas;
}
