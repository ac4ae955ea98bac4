/*
 * Read-only queries that feed the counter order's look-ups: the seller's debit and credit balance,
 * the customer's open titles, summary and purchase history, and the product's picture file. Each
 * function runs its own query and copies the rows into plain structures, with no state kept
 * between calls. An unknown seller or customer gives a default or empty result, whereas
 * ArquivoFotoProduto raises an exception when it has nothing to return. The purchase history gives
 * the invoice code that ItensCompraClienteBalcao takes to list the items.
 */
#include "counter/ConsultasPVBalcao.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/ClientePedido.h"

TDebitoCreditoVendedor DebitoCreditoVendedorBalcao(int empresa, int vendedor)
{
    TDebitoCreditoVendedor r;
    if (vendedor <= 0) return r;
    // The left join keeps the seller's own settings (use, date and limit) even when f_calc_debcred
    // returns no row for him.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(r.rcausadebcred, 'N') as usa, r.rca_d_debcred, coalesce(r.rcadclimite, 0) as limite, d.* "
                                          "from rca r left join f_calc_debcred(:0, :1, null, null, null) d on d.dc_rca_cod = r.rcaparcod "
                                          "where r.rcaparcod = :2"),
                           {empresa, vendedor, vendedor});
    // Empty only when the seller has no row in rca; the defaults are returned, as for a code of 0
    // or less.
    if (q->vazia()) return r;
    r.usa = q->texto(QStringLiteral("usa")).trimmed() == QLatin1String("S");
    r.definicao = q->valor(QStringLiteral("rca_d_debcred")).toDate();
    r.limiteEspecial = q->decimal(QStringLiteral("limite"));
    // The three groups and the three targets run in parallel, and the column order is the index
    // inside each target, which must hold four values. For g = 1 and c = 2 the column read is
    // dc_fat_vldebcred and it goes to faturado[2]. Reordering one list without its counterpart
    // would put values in the wrong place without an error.
    const char *grupos[] = {"pv", "fat", "devol"};
    Decimal *alvos[] = {r.pedido, r.faturado, r.devolvido};
    const char *colunas[] = {"vltab", "vl", "vldebcred", "percdebcred"};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 4; ++c)
            alvos[g][c] = q->decimal(QStringLiteral("dc_%1_%2").arg(QLatin1String(grupos[g]), QLatin1String(colunas[c])));
    r.saldo = q->decimal(QStringLiteral("dc_saldo"));
    return r;
}

std::vector<TLinhaExtratoBalcao> ExtratoFinanceiroClienteBalcao(int cliente)
{
    std::vector<TLinhaExtratoBalcao> r;
    // Days late never go below zero: a title due three days ago gives 3, one due tomorrow gives 0
    // rather than -1. f_calc_juros is called twice for each title, with 'J' for the interest and
    // 'M' for the amount, and both results come in a column of the same name, hence the aliases j
    // and m. Where it gives nothing, the title still appears, with interest 0 and its own value as
    // the amount. doccod settles the order of titles due on the same day.
    auto q = AbrirConsulta(QStringLiteral("select d.docdlan, d.docdvenc, coalesce(d.docsta, '') as docsta, coalesce(t.tctdoc, '') as tctdoc, "
                                          "coalesce(d.docv, 0) as docv, greatest(current_date - d.docdvenc::date, 0) as atraso, "
                                          "coalesce(j.fcalcjurosvljuros, 0) as juros, coalesce(m.fcalcjurosvljuros, coalesce(d.docv, 0)) as montante, "
                                          "coalesce(d.docbancod, 0) as docbancod, coalesce(d.docag, '') as docag, coalesce(d.doccc, '') as doccc "
                                          "from doc d left join tc t on t.tccod = d.doctccod "
                                          "left join lateral f_calc_juros(d.docempparcod, d.docdvenc::date, coalesce(d.docv, 0), 'J', current_date) j on true "
                                          "left join lateral f_calc_juros(d.docempparcod, d.docdvenc::date, coalesce(d.docv, 0), 'M', current_date) m on true "
                                          "where d.docdevparcod = :0 and d.docsta in ('LA', 'DD', 'DR', 'RE', 'EP', 'PT') order by d.docdvenc, d.doccod"),
                           cliente);
    for (q->primeiro(); !q->eof(); q->proximo()) r.push_back(LinhaExtratoBalcao(*q));
    return r;
}

// Reads the current row without moving the query, so the caller must have it on a valid row. The
// column names are the aliases of the query in ExtratoFinanceiroClienteBalcao, and any other query
// passed here has to supply them all. A null date becomes an invalid QDate.
TLinhaExtratoBalcao LinhaExtratoBalcao(const TConsulta &q)
{
    TLinhaExtratoBalcao l;
    l.lancamento = q.valor(QStringLiteral("docdlan")).toDate();
    l.vencimento = q.valor(QStringLiteral("docdvenc")).toDate();
    l.status = q.texto(QStringLiteral("docsta")).trimmed();
    l.tipoDocumento = q.texto(QStringLiteral("tctdoc")).trimmed();
    l.valor = q.decimal(QStringLiteral("docv"));
    l.diasAtraso = q.inteiro(QStringLiteral("atraso"));
    l.juros = q.decimal(QStringLiteral("juros"));
    l.montante = q.decimal(QStringLiteral("montante"));
    l.banco = q.inteiro(QStringLiteral("docbancod"));
    l.agencia = q.texto(QStringLiteral("docag"));
    l.conta = q.texto(QStringLiteral("doccc"));
    return l;
}

TResumoClienteBalcao ResumoFinanceiroClienteBalcao(int cliente)
{
    TResumoClienteBalcao r;
    // The three figures cover different sets. The largest purchase looks only at invoices whose
    // operation is of type 'VE'; the longest delay only at titles already paid; the overdue total
    // only at unpaid ones, including those due today. A title still open therefore never raises
    // the longest delay, however late it is. The coalesce around each status matters: a null
    // compared with 'EX' would otherwise drop the row.
    auto q = AbrirConsulta(
        QStringLiteral("select c.clidpcomp, c.cliducomp, coalesce(c.clibloq, 'N') as clibloq, coalesce(c.clibloqobs, '') as clibloqobs, "
                       "(select coalesce(max(n.nfvl), 0) from nf n join opnf o on o.opnfcod = n.nfopnfcod "
                       "  where n.nfparcod = c.cliparcod and coalesce(n.nfsta, '') <> 'EX' and o.opnftopnfcod = 'VE') as maior, "
                       "(select coalesce(max(d.docdpag::date - d.docdvenc::date), 0) from doc d "
                       "  where d.docdevparcod = c.cliparcod and coalesce(d.docsta, '') <> 'EX' and d.docdpag is not null) as atraso, "
                       "(select coalesce(sum(d.docv), 0) from doc d where d.docdevparcod = c.cliparcod and coalesce(d.docsta, '') <> 'EX' "
                       "  and d.docdpag is null and d.docdvenc::date <= current_date) as vencido "
                       "from cli c where c.cliparcod = :0"),
        cliente);
    if (q->vazia()) return r;
    r.primeiraCompra = q->valor(QStringLiteral("clidpcomp")).toDate();
    r.ultimaCompra = q->valor(QStringLiteral("cliducomp")).toDate();
    r.bloqueado = q->texto(QStringLiteral("clibloq")).trimmed() == QLatin1String("S");
    r.observacaoBloqueio = q->texto(QStringLiteral("clibloqobs"));
    r.maiorCompra = q->decimal(QStringLiteral("maior"));
    // The query's coalesce covers only a customer with no paid titles. One who paid everything
    // early, at best two days before the due date, would give -2, which becomes 0 here.
    r.maiorAtraso = std::max(0, q->inteiro(QStringLiteral("atraso")));
    r.totalVencido = q->decimal(QStringLiteral("vencido"));
    return r;
}

std::vector<TCompraClienteBalcao> HistoricoComprasClienteBalcao(int cliente)
{
    std::vector<TCompraClienteBalcao> r;
    // Unlike the summary, this takes the customer's invoices of every status and operation, 'EX'
    // included; status and operation type are returned so that the caller can tell them apart. An
    // invoice whose operation is not registered stays, with an empty description. In descending
    // order PostgreSQL would put null dates first, so nulls last sends them to the end.
    auto q = AbrirConsulta(QStringLiteral("select n.nfcod, n.nfempparcod, n.nfdtemi, coalesce(n.nfnum, 0) as nfnum, coalesce(n.nfserie, '') as nfserie, "
                                          "coalesce(n.nfvl, 0) as nfvl, coalesce(n.nfsta, '') as nfsta, coalesce(n.nfopnfcod, 0) as nfopnfcod, "
                                          "coalesce(o.opnfdes, '') as opnfdes, coalesce(o.opnftopnfcod, '') as tipo "
                                          "from nf n left join opnf o on o.opnfcod = n.nfopnfcod where n.nfparcod = :0 "
                                          "order by n.nfdtemi desc nulls last, n.nfcod desc"),
                           cliente);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TCompraClienteBalcao c;
        c.nota = q->inteiro(QStringLiteral("nfcod"));
        c.empresa = q->inteiro(QStringLiteral("nfempparcod"));
        c.emissao = q->valor(QStringLiteral("nfdtemi")).toDate();
        c.numero = q->inteiro(QStringLiteral("nfnum"));
        c.serie = q->texto(QStringLiteral("nfserie")).trimmed();
        c.valor = q->decimal(QStringLiteral("nfvl"));
        c.status = q->texto(QStringLiteral("nfsta")).trimmed();
        c.operacao = q->inteiro(QStringLiteral("nfopnfcod"));
        c.operacaoDescricao = q->texto(QStringLiteral("opnfdes"));
        c.operacaoTipo = q->texto(QStringLiteral("tipo")).trimmed();
        r.push_back(c);
    }
    return r;
}

std::vector<TItemCompraBalcao> ItensCompraClienteBalcao(int nota)
{
    std::vector<TItemCompraBalcao> r;
    // The left join keeps items whose product is no longer found in pro, with an empty
    // description.
    auto q = AbrirConsulta(QStringLiteral("select i.nfiprocod, coalesce(p.prodes, '') as prodes, coalesce(i.nfiuveun, '') as nfiuveun, "
                                          "coalesce(i.nfiqtde, 0) as nfiqtde, coalesce(i.nfivl, 0) as nfivl "
                                          "from nfi i left join pro p on p.procod = i.nfiprocod where i.nfinfcod = :0 order by i.nfiprocod"),
                           nota);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemCompraBalcao i;
        i.produto = q->inteiro(QStringLiteral("nfiprocod"));
        i.descricao = q->texto(QStringLiteral("prodes"));
        i.unidade = q->texto(QStringLiteral("nfiuveun")).trimmed();
        i.quantidade = q->decimal(QStringLiteral("nfiqtde"));
        i.valor = q->decimal(QStringLiteral("nfivl"));
        // Derived from the two fields just read, so it has to come after both.
        i.unitario = ValorUnitarioExtrato(i.valor, i.quantidade);
        r.push_back(i);
    }
    return r;
}

QString ArquivoFotoProduto(int produto)
{
    // procod is selected along with the file name to tell a missing product from one without a
    // picture, because the two cases raise different messages.
    const QVariantList linha =
        SelecionarValor(QStringLiteral("select procod, coalesce(proarqfoto, '') from pro where procod = :0"), produto).toList();
    if (ValorInteiro(linha.value(0)) <= 0)
        throw Excecao(QStringLiteral("Não foi possível encontrar informações sobre o produto código:") + QString::number(produto));
    // A name made only of spaces counts as no picture. The name is returned as registered, with
    // outer spaces removed and without checking that the file exists.
    const QString arquivo = ValorTexto(linha.value(1)).trimmed();
    if (arquivo.isEmpty()) throw Excecao(QStringLiteral("O produto ") + QString::number(produto) + QStringLiteral(" não arquivo de imagem cadastrado"));
    return arquivo;
}
