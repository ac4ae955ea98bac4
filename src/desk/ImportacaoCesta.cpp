/*
 * Reads from the database what is needed to turn a production order into a basket order, and
 * writes nothing. The pick list gives the production order's code, LerPropostaCesta loads its
 * proposal, and the customer, basket and packaging codes it fills in are the keys the last two
 * functions take. Each reports missing data its own way: false, an exception, or a structure left
 * at its defaults.
 */
#include "desk/ImportacaoCesta.h"

#include "framework/db/ConsultasSQL.h"

QString SQLPesquisaOPsCesta()
{
    // The code is cast to text so that a pattern can match it: "12%" finds 12 and 1234. The left
    // join with "pvcbopcod is null" keeps production orders that no order points to. The test on
    // 'EX' must stay in the join condition: there, an order in 'EX' does not count as an import,
    // while in the where clause it would drop the rows without an order.
    return QStringLiteral("select opcbpropcod as Proposta, opcod as OP, opcadhorario as Horario, cliparcod as CodCli, c.parfan as Cliente, "
                          "r.parfan as Vendedor from op "
                          "join cbprop on opcbpropcod = cbpropcod "
                          "join cli on cliparcod = cbpropcliparcod "
                          "join par c on c.parcod = cliparcod "
                          "left join par r on cbpropcadusuparcod = r.parcod "
                          "left join pv on opcod = pvcbopcod and pvsta <> 'EX' "
                          "where cast(opcod as varchar(60)) like :0 "
                          "and opempparcod = :1 "
                          "and pvcbopcod is null "
                          "and opsta = 'PD' "
                          "order by opcod desc "
                          "limit 100 ");
}

bool LerPropostaCesta(int op, int empresa, TPropostaCesta &d)
{
    // The subquery picks the opi line of the basket itself, so opiqtdeate is the basket's
    // quantity. Available stock is estqtde less the four held quantities, over uvemult: 100 - 10 -
    // 20 - 0 - 0 = 70, and with uvemult 10 the result is 7. The stock row and the 'P' packaging
    // are inner joins, so without either no row comes back.
    auto q = AbrirConsulta(QStringLiteral("select opcod, cbpropcod, cliparcod, coalesce(cbpropplpgcod, 0) as cbpropplpgcod, "
                                          "coalesce(cbproptccod, 0) as cbproptccod, cbpropcbprocod, opiqtdeate, "
                                          "cbpropvl, cbpropvlven, cbproppercdesc, uvecod, "
                                          "coalesce((estqtde-coalesce(estqtdebloq,0)-coalesce(estqtderes,0)-coalesce(estqtdediverg,0)-coalesce(estqtdepend,0)),0)/uvemult "
                                          "as estqtdedisp, coalesce(cbpropobs, '') as cbpropobs, coalesce(cbpropobssep, '') as cbpropobssep, "
                                          "coalesce(cbpropobsnf, '') as cbpropobsnf, coalesce(appsigla, '') as appsigla "
                                          "from op join opi on opcod = opiopcod and opiprocod = (select cbpropcbprocod from cbprop where cbpropcod = opcbpropcod) "
                                          "join cbprop on cbpropcod = opcbpropcod "
                                          "join est on estprocod = cbpropcbprocod and estempparcod = opempparcod "
                                          "left join app on estappcod = appcod "
                                          "join uve on uveprocod = cbpropcbprocod and uvetipo = 'P' "
                                          "join cli on cliparcod = cbpropcliparcod join par on parcod = cliparcod "
                                          "where opcod = :0 and opempparcod = :1 and opsta = 'PD'"),
                           {op, empresa});
    // Leaves before any assignment, so the caller's structure is unchanged when the result is
    // false.
    if (q->vazia()) return false;
    d.op = q->inteiro(QStringLiteral("opcod"));
    d.proposta = q->inteiro(QStringLiteral("cbpropcod"));
    d.cliente = q->inteiro(QStringLiteral("cliparcod"));
    // The query turns a null plan or charge type into 0, so 0 here means the proposal has none.
    d.plano = q->inteiro(QStringLiteral("cbpropplpgcod"));
    d.cobranca = q->inteiro(QStringLiteral("cbproptccod"));
    d.cesta = q->inteiro(QStringLiteral("cbpropcbprocod"));
    d.embalagem = q->inteiro(QStringLiteral("uvecod"));
    d.quantidade = q->decimal(QStringLiteral("opiqtdeate"));
    d.valorTabela = q->decimal(QStringLiteral("cbpropvl"));
    d.valorVenda = q->decimal(QStringLiteral("cbpropvlven"));
    d.percentualDesconto = q->decimal(QStringLiteral("cbproppercdesc"));
    // Already divided by uvemult in the query: a count of packagings, which must not be divided
    // again.
    d.estoque = q->decimal(QStringLiteral("estqtdedisp"));
    d.sigla = q->texto(QStringLiteral("appsigla")).trimmed();
    d.obs = q->texto(QStringLiteral("cbpropobs"));
    d.obsSeparacao = q->texto(QStringLiteral("cbpropobssep"));
    d.obsNF = q->texto(QStringLiteral("cbpropobsnf"));
    return true;
}

int RcaPrincipalCesta(int cliente)
{
    const int rca = ValorInteiro(SelecionarValor(QStringLiteral("select clircaparcod from cli where cliparcod = :0"), cliente));
    // The caller gets a positive code or an exception, so it needs no test of its own for a
    // customer without a representative.
    if (rca <= 0) throw Excecao(QStringLiteral("RCA principal não informado no cadastro do cliente."));
    return rca;
}

TEmbalagemPropostaCesta EmbalagemPropostaCesta(int produto, int empresa, int embalagem)
{
    TEmbalagemPropostaCesta e;
    auto q = AbrirConsulta(QStringLiteral("select uvedivunit, uvemult, coalesce(estcustocompra, 0) as estcustocompra, coalesce(estcustoreal, 0) as estcustoreal, "
                                          "uvedes, uveun, coalesce(uvepesobruto, 0) as uvepesobruto from est join uve on estprocod = uveprocod "
                                          "where estprocod = :0 and estempparcod = :1 and uvecod = :2"),
                           {produto, empresa, embalagem});
    // With no row the defaults go back: divisor and multiplier 1, which leave a value unchanged
    // when it is divided or multiplied by them.
    if (q->vazia()) return e;
    e.divisor = q->decimal(QStringLiteral("uvedivunit"));
    e.multiplicador = q->decimal(QStringLiteral("uvemult"));
    e.custoCompra = q->decimal(QStringLiteral("estcustocompra"));
    e.custoReal = q->decimal(QStringLiteral("estcustoreal"));
    e.descricao = q->texto(QStringLiteral("uvedes"));
    e.unidade = q->texto(QStringLiteral("uveun"));
    e.pesoBruto = q->decimal(QStringLiteral("uvepesobruto"));
    return e;
}
