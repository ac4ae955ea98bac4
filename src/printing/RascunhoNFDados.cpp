/*
 * Turns a selection of invoices into filled draft notes. One SELECT, always bound to the company
 * first, is completed with the conditions and the suffix by AbrirSelecao, so the existence check,
 * the code list and the full read agree on which invoices are selected. The full read walks those
 * rows once, then fetches items, instalments, orders, localities and supply texts in batches from
 * RascunhoNFLotes. It puts them together by invoice code, document key and position in the list,
 * so the parallel lists built on the way must keep the order of the rows.
 */
#include "printing/RascunhoNFDados.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "printing/RascunhoNFLotes.h"

#include <QMap>

namespace {

// The invoices of the company (:0) under the names every layout reads; the filters below are
// added after "where 1 = 1", each a bound array.
const QString kSelecao = QStringLiteral(
    "select * from ("
    " select distinct opnfnat, opnfdes, opnfsta, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfdtemi, nfdtsai, nfbcicms, nfvlicms,"
    " nfbcicmsst, nfvlicmsst, nfvlpro, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvlipi, nfvl, nfpesoliq, nfpesobruto, nfsta, nfcarcod,"
    " nfplpgcod, nfvol, nfpvcod, nfcod, nfpvcarcod, nfppcod,"
    " nfcarcod as p_carcod, nfcod as p_nfcod, nfpvcod as p_pvcod, case when opnfsta in ('GC','C') then 2 else 1 end as p_sta,"
    " pvnomecliente, pvecfcpf"
    " from nf join opnf on opnfcod = nfopnfcod"
    " left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod"
    " where coalesce(nfsta, '') <> 'EX' and nfempparcod = :0) t"
    " where 1 = 1");

// Party comes right after loading so that invoices of one party stand together and the customer
// read can be reused; nfcod last makes the order of equal numbers repeatable. The names are output
// columns of the derived table t, the only ones visible after its closing parenthesis.
const QString kOrdem = QStringLiteral(" order by nfcarcod, nfparcod, nfnum, nfcod");

// The delivery address of a customer, the own address of any other party.
const QString kCliente = QStringLiteral(
    "select m.cliparcod, pardes, parcnpjcpf, parierg, parfan, m.cliruaent, m.clibaient, m.clicepent, m.clinroent, m.mundes,"
    " m.clifoneent, m.munufsigla, m.cliloccod"
    " from par join ("
    "  select cliparcod, cast(cliruaent as text) as cliruaent, cast(clibaient as text) as clibaient, cast(clinroent as text) as clinroent,"
    "  cast(clicepent as text) as clicepent, cast(mundes as text) as mundes, cast(clifoneent as text) as clifoneent,"
    "  cast(munufsigla as text) as munufsigla, coalesce(cliloccod, 0) as cliloccod"
    "  from cli left join mun on muncod = climuncodent where cliparcod = :0"
    "  union all"
    "  select p.parcod, cast(p.parrua as text), cast(p.parbai as text), cast(p.parnro as text), cast(p.parcep as text),"
    "  cast(mundes as text), cast(p.parfone as text), cast(munufsigla as text), 0"
    "  from par p left join mun on muncod = p.parmuncod"
    "  where p.parcod = :0 and not exists (select 1 from cli where cliparcod = p.parcod)"
    " ) m on parcod = m.cliparcod");

// Returns the text to put after "where 1 = 1" and appends the matching values to valores. The
// placeholders are numbered by position in that list, so it must already hold every value bound
// before, here the company.
QString Condicao(const TSelecaoRascunhoNF &s, QVariantList &valores)
{
    QString sql;
    if (!s.notas.isEmpty()) {
        // The number is taken before the value is appended: with only the company in the list the
        // size is 1, the text says :1, and the array then lands at index 1. Swapping the two
        // statements would point the placeholder one past its value.
        sql += QStringLiteral(" and nfcod = any(:%1::integer[])").arg(valores.size());
        valores << ArrayInteirosSQL(s.notas);
    }
    // Maps the print manager's column names to the aliases that kSelecao exposes. A new filter
    // column needs both an entry here and an alias in the inner select, because the outer
    // conditions can't see the tables themselves.
    static const QMap<QString, QString> colunas{{QStringLiteral("P_CARCOD"), QStringLiteral("p_carcod")},
                                                {QStringLiteral("P_NFCOD"), QStringLiteral("p_nfcod")},
                                                {QStringLiteral("P_PVCOD"), QStringLiteral("p_pvcod")},
                                                {QStringLiteral("P_STA"), QStringLiteral("p_sta")}};
    return sql + s.filtro.condicao(colunas, valores);
}

// The company has to be the first value, since kSelecao refers to it as :0. The suffix goes after
// the conditions, so it can hold an order or a limit but not a further condition that binds
// values.
std::unique_ptr<TConsulta> AbrirSelecao(const TSelecaoRascunhoNF &s, const QString &sufixo)
{
    QVariantList valores{s.empresa};
    const QString sql = kSelecao + Condicao(s, valores) + sufixo;
    return AbrirConsulta(sql, valores);
}

} // namespace

// An empty list in the struct means "no condition on the code" to Condicao, so an empty argument
// can't be stored as it is; the list holding only 0 keeps the condition in the statement.
TSelecaoRascunhoNF TSelecaoRascunhoNF::Notas(int empresa, const QList<int> &notas)
{
    TSelecaoRascunhoNF s;
    s.empresa = empresa;
    s.notas = notas.isEmpty() ? QList<int>{0} : notas;  // no code selects nothing, never everything
    return s;
}

// Leaves notas empty, so the filter alone narrows the company's invoices; a filter that yields no
// condition leaves them all selected.
TSelecaoRascunhoNF TSelecaoRascunhoNF::Filtro(int empresa, const TFiltroImpressao &filtro)
{
    TSelecaoRascunhoNF s;
    s.empresa = empresa;
    s.filtro = filtro;
    return s;
}

// No order is asked for, as a single row of whatever invoice answers the question.
bool ExisteRascunhoNF(const TSelecaoRascunhoNF &selecao) { return !AbrirSelecao(selecao, QStringLiteral(" limit 1"))->vazia(); }

// Uses the same suffix as ler, so for the same data both give the invoices in the same order.
QList<int> NotasRascunhoNF(const TSelecaoRascunhoNF &selecao)
{
    QList<int> r;
    auto q = AbrirSelecao(selecao, kOrdem);
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("nfcod"));
    return r;
}

// Works in three steps: the rows of the selection with their customer, the batch reads, and the
// joining of both. The lists pedidos and pedidosItem run parallel to notas, index by index, so an
// invoice must not be skipped in one of them alone.
QList<TNotaRascunho> TLeitorRascunhoNF::ler(const TSelecaoRascunhoNF &selecao)
{
    // Reset before the early return, so a run without invoices reports 0 reads and not those of
    // the run before.
    leiturasCliente = 0;
    QList<TNotaRascunho> notas;
    auto sel = AbrirSelecao(selecao, kOrdem);
    if (sel->vazia()) return notas;
    // Only "S", once trimmed, turns the supply responsible on. With anything else the text stays
    // empty, and the layouts leave its line out.
    const bool abastecimento =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), selecao.empresa)).trimmed() ==
        QLatin1String("S");
    // the customer read again only when the party changes; the plans' names once each
    TConsulta cliente(kCliente);
    // Starts at a value meaning "nothing read yet", so that a first invoice with party 0 still
    // runs the query.
    int parteAberta = -1;
    TClienteRascunho lido;
    QHash<int, QString> planosPreco, planosPagamento;
    QList<int> pedidos;   // the invoice's order, by position
    for (sel->primeiro(); !sel->eof(); sel->proximo()) {
        const TConsulta &s = *sel;
        TNotaRascunho n;
        n.nfcod = s.inteiro(QStringLiteral("nfcod"));
        n.numero = s.inteiro(QStringLiteral("nfnum"));
        n.serie = TextoRascunho(s, "nfserie");
        n.parte = s.inteiro(QStringLiteral("nfparcod"));
        n.empresa = s.inteiro(QStringLiteral("nfempparcod"));
        n.carregamento = s.inteiro(QStringLiteral("nfcarcod"));
        n.emissao = s.data(QStringLiteral("nfdtemi"));
        n.operacao = s.inteiro(QStringLiteral("nfopnfcod"));
        n.statusOperacao = TextoRascunho(s, "opnfsta");
        n.volumes = s.decimal(QStringLiteral("nfvol"));
        n.descricaoOperacao = TextoRascunho(s, "opnfdes");
        n.pesoBruto = s.decimal(QStringLiteral("nfpesobruto"));
        n.valorProdutos = s.decimal(QStringLiteral("nfvlpro"));
        n.valorIcmsSt = s.decimal(QStringLiteral("nfvlicmsst"));
        n.valorIpi = s.decimal(QStringLiteral("nfvlipi"));
        n.valorFrete = s.decimal(QStringLiteral("nfvlfrete"));
        n.valorTotal = s.decimal(QStringLiteral("nfvl"));
        n.nomeConsumidor = TextoRascunho(s, "pvnomecliente");
        n.cpfConsumidor = TextoRascunho(s, "pvecfcpf");
        pedidos << s.inteiro(QStringLiteral("nfpvcod"));
        // This is the loading recorded with the order (nfpvcarcod), kept apart from nfcarcod
        // above, which the print order uses.
        n.carregamentoPedido = s.inteiro(QStringLiteral("nfpvcarcod"));
        // The test is on the presence of the code, not on the name, so a plan whose name is blank
        // is also queried just once. Names from pp go to planoPagamento, those from plpg to
        // condicaoPagamento.
        if (const int planoPreco = s.inteiro(QStringLiteral("nfppcod")); planoPreco > 0) {
            if (!planosPreco.contains(planoPreco))
                planosPreco.insert(planoPreco, ValorTexto(SelecionarValor(QStringLiteral("select ppdes from pp where ppcod = :0"), planoPreco)).trimmed());
            n.planoPagamento = planosPreco.value(planoPreco);
        }
        // Has a map of its own because the codes come from another table: code 3 here and code 3
        // in pp are different plans.
        if (const int planoPagamento = s.inteiro(QStringLiteral("nfplpgcod")); planoPagamento > 0) {
            if (!planosPagamento.contains(planoPagamento))
                planosPagamento.insert(planoPagamento,
                                       ValorTexto(SelecionarValor(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), planoPagamento)).trimmed());
            n.condicaoPagamento = planosPagamento.value(planoPagamento);
        }

        // With parties 5, 5, 7 in the rows this reads twice. Party 5 coming back in a later
        // loading, after 7, is read again, since only the last party is remembered.
        if (parteAberta != n.parte) {
            cliente.fechar();
            cliente.definirParametros(QVariantList{n.parte});
            cliente.abrir();
            ++leiturasCliente;
            parteAberta = n.parte;
            // Cleared before the row is looked at, so a party without a row prints a blank
            // customer and not the data of the previous party.
            lido = TClienteRascunho{};
            if (!cliente.vazia()) {
                cliente.primeiro();
                // The values are given by position, so their order must follow that of
                // TClienteRascunho; two texts swapped here would still compile.
                lido = {cliente.inteiro(QStringLiteral("cliparcod")), TextoRascunho(cliente, "pardes"), TextoRascunho(cliente, "parcnpjcpf"),
                        TextoRascunho(cliente, "parierg"), TextoRascunho(cliente, "parfan"), TextoRascunho(cliente, "cliruaent"), TextoRascunho(cliente, "clibaient"),
                        TextoRascunho(cliente, "clinroent"), TextoRascunho(cliente, "clicepent"), TextoRascunho(cliente, "mundes"), TextoRascunho(cliente, "munufsigla"),
                        TextoRascunho(cliente, "clifoneent"), cliente.inteiro(QStringLiteral("cliloccod"))};
            }
        }
        n.cliente = lido;
        notas << n;
    }

    // the rest of every invoice's data, one statement per kind for all of them
    QList<int> codigos, localidades, partes;
    // Repeated codes are fine in these lists, as the batch functions reduce them to distinct ones.
    for (const TNotaRascunho &n : notas) {
        codigos << n.nfcod;
        localidades << n.cliente.localidade;
        partes << n.parte;
    }
    const QHash<int, QList<TItemRascunho>> itens = ItensRascunhoNF(codigos);
    const QHash<QString, QList<TParcelaRascunho>> parcelas = ParcelasRascunhoNF(selecao.empresa, notas);
    // the order notes are those of the first item's order; an item that names none reads the
    // invoice's own order
    QList<int> pedidosItem;
    // "First" is by print order, which starts with the description. For an invoice of order 40, a
    // first item naming order 52 gives 52; a first item with 0, or no items at all, gives 40.
    for (qsizetype i = 0; i < notas.size(); ++i) {
        const QList<TItemRascunho> doItem = itens.value(notas[i].nfcod);
        pedidosItem << (!doItem.isEmpty() && doItem.first().pedido > 0 ? doItem.first().pedido : pedidos[i]);
    }
    // Both lists go in one statement, so an order named by the invoice and by its item is read
    // once.
    const QHash<int, TPedidoRascunho> lidosPedido = PedidosRascunhoNF(selecao.empresa, pedidos + pedidosItem);
    const QHash<int, QString> descricoesLocalidade = LocalidadesRascunhoNF(localidades);
    const QHash<int, QString> responsaveis = abastecimento ? AbastecimentoRascunhoNF(partes) : QHash<int, QString>{};

    for (qsizetype i = 0; i < notas.size(); ++i) {
        TNotaRascunho &n = notas[i];
        n.parcelas = parcelas.value(ChaveDocumentoRascunho(n.numero, n.serie, n.parte));
        n.itens = itens.value(n.nfcod);
        // Without a row for the order, the seller, order number and invoice note keep their
        // defaults; the order number is set only here, so a code with no row in the company is not
        // printed.
        if (const auto p = lidosPedido.constFind(pedidos[i]); p != lidosPedido.cend()) {
            n.vendedor = p->vendedor;
            n.nomeVendedor = p->nomeVendedor;
            n.pedido = pedidos[i];
            n.observacao = p->observacaoNota;
            // the guarantor of the invoice's order
            if (p->temAvalista) {
                n.avalista = p->avalista;
                n.nomeAvalista = p->nomeAvalista;
                n.documentoAvalista = p->documentoAvalista;
            }
        }
        // A second lookup, because this order may be another one: with 40 on the invoice and 52 on
        // its first item, the seller is that of 40 while the notes and nickname are those of 52.
        if (const auto p = lidosPedido.constFind(pedidosItem[i]); p != lidosPedido.cend()) {
            n.observacaoPedido = p->observacao;
            n.apelido = p->apelido;
        }
        // The code is taken along with its description, so a locality without a row leaves both at
        // their defaults.
        if (const auto l = descricoesLocalidade.constFind(n.cliente.localidade); l != descricoesLocalidade.cend()) {
            n.localidade = l.key();
            n.descricaoLocalidade = l.value();
        }
        // no customer row, or none chosen, reads as the customer himself
        if (abastecimento) n.responsavelAbastecimento = responsaveis.value(n.parte, QStringLiteral("CLIENTE "));
    }
    return notas;
}
