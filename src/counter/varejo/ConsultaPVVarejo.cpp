/*
 * Reads saved counter orders back from the database and gives the order window its searches, code
 * lists and edit marks. Some functions run their SQL at once, while others return the text with
 * the values to bind and leave the typed pattern at :0 to the caller. An order is loaded header
 * first, then customer, then items, and its discount is worked out from the items. The lists take
 * their limits from the order being typed, so its customer, price book and operation must be
 * filled in before they are asked for. The edit mark taken by IniciarAlteracaoVarejo is given back
 * by EncerrarAlteracaoVarejo.
 */
#include "counter/varejo/ConsultaPVVarejo.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/JoinPromocao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "sales/orders/LookupsPedido.h"

#include <QHash>
#include <QRegularExpression>

// colunaApelido and status are pasted into the SQL as they come, so a caller must pass fixed text
// there, not something typed. The company and the representative go through ParametroSQL together
// with f.valores instead.
TFiltroSQL SQLBuscaPedidoBalcao(int empresa, int parceiroUsuario, const QString &colunaApelido, const QString &status)
{
    TFiltroSQL f;
    // The pattern has to be the first value, because the SQL names it as :0 before the company and
    // the representative are added.
    f.valores << QStringLiteral("%");
    f.sql = QStringLiteral("select pvcod, pvempparcod, par2.pardes as Cliente, ") + colunaApelido
            + QStringLiteral("par1.pardes as RCA, pvvltotal as Valor "
                             "from pv join par as par1 on par1.parcod = pvrcaparcod join par as par2 on par2.parcod = pvcliparcod "
                             "where cast(pvcod as varchar(254)) like :0 and pvempparcod = ")
            + ParametroSQL(f.valores, empresa);
    f.sql += QStringLiteral(" and pvsta in (") + status + QStringLiteral(")");
    f.sql += QStringLiteral(" and pvcanal = 'BL'");
    // Anything but "N", an empty or missing setting included, lets a representative see the whole
    // company's orders.
    const bool veTodos = ValorTexto(SelecionarValor(QStringLiteral("select confvenvispedoutven from conf where confempparcod = :0"), empresa)).trimmed()
                         != QLatin1String("N");
    // The restriction needs a partner that has a row in rca. A logged user with no partner, or one
    // who is not a representative, gets the full list even when the setting is "N".
    if (!veTodos && parceiroUsuario > 0
        && ValorInteiro(SelecionarValor(QStringLiteral("select rcaparcod from rca where rcaparcod = :0"), parceiroUsuario)) > 0)
        f.sql += QStringLiteral(" and pvrcaparcod = ") + ParametroSQL(f.valores, parceiroUsuario);
    f.sql += QStringLiteral(" order by pvcod");
    return f;
}

TFiltroSQL SQLBuscaPedidoVarejo(int empresa, int parceiroUsuario)
{
    const bool mapeia = ValorTexto(SelecionarValor(QStringLiteral("select confmappv from conf where confempparcod = :0"), empresa)).trimmed()
                        == QLatin1String("S");
    return SQLBuscaPedidoBalcao(empresa, parceiroUsuario, QStringLiteral("pvnomecliente as apelido, "),
                                mapeia ? QStringLiteral("'AP', 'AA', 'EP'") : QStringLiteral("'AP', 'AA', 'MP', 'EP'"));
}

TPedidoVarejo CarregarPedidoVarejo(int pedido, int empresa)
{
    // Company and channel are part of the test, so a number that belongs to another company or to
    // another sales channel counts as not found.
    auto c = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, coalesce(pvsta, '') as sta, coalesce(pvvtate, 0) as ate, coalesce(pvrcaparcod, 0) as rca, "
                                          "coalesce(pvrcaaltparcod, 0) as rcaalt, coalesce(pvcliparcod, 0) as cli, coalesce(pvavalparcod, 0) as aval, coalesce(pvtccod, 0) as tc, "
                                          "coalesce(pvplpgcod, 0) as pp, coalesce(pvopnfcod, 0) as opnf, pvdtprog, coalesce(pvnomecliente, '') as apelido, "
                                          "coalesce(pvecfcpf, '') as cpf, coalesce(pvufmf, '') as uf, coalesce(pvobs, '') as obs, "
                                          "coalesce(pvvlfrete, 0) as frete, coalesce(pvvlseguro, 0) as seguro, coalesce(pvindice, 0) as indice, "
                                          "coalesce(pvvldesc, 0) as descv from pv where pvcod = :0 and pvempparcod = :1 and pvcanal = 'BL'"),
                           {pedido, empresa});
    if (c->vazia()) throw ErroPVVarejo(QStringLiteral("Pedido %1 não encontrado.").arg(pedido));
    TPedidoVarejo p;
    p.pedido = pedido;
    p.empresa = empresa;
    p.statusAntes = c->texto(QStringLiteral("sta")).trimmed();
    // AP is the one status taken as a quotation here. The order window sets the flag again from
    // StatusReservaEstoque once the order is loaded.
    p.orcamento = p.statusAntes == QLatin1String("AP");
    p.atendidoAntes = c->decimal(QStringLiteral("ate"));
    p.rca = c->inteiro(QStringLiteral("rca"));
    p.rcaAlternativo = c->inteiro(QStringLiteral("rcaalt"));
    p.cliente = c->inteiro(QStringLiteral("cli"));
    p.avalista = c->inteiro(QStringLiteral("aval"));
    // This needs p.cliente, so it comes after the customer's code. The charge type, plan and
    // operation are filled in afterwards, so the order's saved codes stand whatever this call
    // leaves in them.
    CarregarClienteVarejo(p);
    p.cobranca = c->inteiro(QStringLiteral("tc"));
    p.plano = c->inteiro(QStringLiteral("pp"));
    p.operacao = c->inteiro(QStringLiteral("opnf"));
    p.programado = c->data(QStringLiteral("pvdtprog"));
    p.apelido = c->texto(QStringLiteral("apelido"));
    p.cpfCnpjECF = c->texto(QStringLiteral("cpf")).trimmed();
    p.ufManifesto = c->texto(QStringLiteral("uf")).trimmed();
    p.observacao = c->texto(QStringLiteral("obs"));
    p.frete = c->decimal(QStringLiteral("frete"));
    p.seguro = c->decimal(QStringLiteral("seguro"));
    p.indice = c->decimal(QStringLiteral("indice"));
    // The left joins keep an item whose product or packaging row is gone, with empty texts and
    // weight 0. A multiplier of 0 or null becomes 1 through nullif and coalesce, so quantities are
    // not wiped out by it. The items come in the order of pviseq.
    auto i = AbrirConsulta(QStringLiteral("select i.pviprocod, coalesce(i.pviuvecod, 0) as uve, coalesce(pr.prodes, '') as prodes, coalesce(u.uveun, '') as un, "
                                          "coalesce(nullif(i.pviuvemult, 0), 1) as mult, coalesce(i.pviqtde, 0) as qtde, coalesce(i.pviqtdeate, 0) as ate, "
                                          "coalesce(i.pvivltab, 0) as tab, coalesce(i.pvivlven, 0) as ven, coalesce(u.uvepesobruto, 0) as peso, "
                                          "coalesce(u.uvedivunit, 1) as divisor from pvi i left join pro pr on pr.procod = i.pviprocod "
                                          "left join uve u on u.uvecod = i.pviuvecod and u.uveprocod = i.pviprocod "
                                          "where i.pvipvcod = :0 and i.pvipvempparcod = :1 order by i.pviseq"),
                           {pedido, empresa});
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemVarejo item;
        item.produto = i->inteiro(QStringLiteral("pviprocod"));
        item.embalagem = i->inteiro(QStringLiteral("uve"));
        item.descricao = i->texto(QStringLiteral("prodes"));
        item.unidade = i->texto(QStringLiteral("un"));
        item.multiplicador = i->decimal(QStringLiteral("mult"));
        item.quantidade = i->decimal(QStringLiteral("qtde"));
        item.atendida = i->decimal(QStringLiteral("ate"));
        item.tabela = i->decimal(QStringLiteral("tab"));
        item.venda = i->decimal(QStringLiteral("ven"));
        item.pesoBruto = i->decimal(QStringLiteral("peso"));
        item.divisor = i->decimal(QStringLiteral("divisor"));
        p.itens.push_back(item);
    }
    // the header discount is what the items' prices lost against the list
    p.desconto = p.subtotal() - p.total();
    return p;
}

// One statement fetches all the texts. Each is a scalar subquery, so a row comes back even when no
// code is known, and a missing description leaves its own column null without dropping the others.
TDescricoesVarejo DescricoesVarejo(const TPedidoVarejo &p)
{
    // The customer's code is bound twice, once for the name and once for the document, so the
    // values must keep the order of the placeholders.
    auto q = AbrirConsulta(QStringLiteral("select (select pardes from par where parcod = :0) as rca, (select pardes from par where parcod = :1) as cli, "
                                          "(select parcnpjcpf from par where parcod = :2) as doc, (select tcdes from tc where tccod = :3) as tc, "
                                          "(select plpgdes from plpg where plpgcod = :4) as pp, "
                                          "(select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :5) as opnf, "
                                          "(select cxdes from cx where cxcod = :6) as cx"),
                           {p.rca, p.cliente, p.cliente, p.cobranca, p.plano, p.operacao, p.caixa});
    TDescricoesVarejo d;
    d.rca = q->texto(QStringLiteral("rca"));
    d.cliente = q->texto(QStringLiteral("cli"));
    d.documento = q->texto(QStringLiteral("doc")).trimmed();
    d.cobranca = q->texto(QStringLiteral("tc"));
    d.plano = q->texto(QStringLiteral("pp"));
    d.operacao = q->texto(QStringLiteral("opnf"));
    d.caixa = q->texto(QStringLiteral("cx"));
    return d;
}

// The map is built on the first call and shared by later ones, so an entry must not depend on the
// order or the company. Such limits belong in a parameter or in ListaCodigoVarejo.
QString SQLListaCodigoVarejo(const QString &campo)
{
    static const QHash<QString, QString> listas{
        {QStringLiteral("rca"), QStringLiteral("select rcaparcod, pardes as Descrição, parcnpjcpf as CPF from par join rca on rcaparcod = parcod "
                                               "where cast(pardes as varchar(254)) like :0 and coalesce(parsit, 'A') = 'A' order by pardes")},
        {QStringLiteral("cliente"), QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CNPJCPF, parfan as Fantasia from par "
                                                   "join cli on cliparcod = parcod where cast(pardes as varchar(254)) like :0 order by pardes")},
        {QStringLiteral("consumidor"), QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CNPJCPF, parfan as Fantasia from par "
                                                      "join cli on cliparcod = parcod where cast(pardes as varchar(254)) like :0 "
                                                      "and length(coalesce(parcnpjcpf, '')) <= 11 order by pardes")},
        {QStringLiteral("cobranca"), QStringLiteral("select tccod, tcdes as Descricao from tc where tccom = 'S' and cast(tcdes as varchar(254)) like :0 "
                                                    "order by tcdes")},
        {QStringLiteral("plano"), QStringLiteral("select plpgcod, plpgdes as Descrição from plpg where coalesce(plpgdisp, 'S') = 'S' "
                                                 "and cast(plpgdes as varchar(254)) like :0 order by plpgdes")},
        {QStringLiteral("operacao"), QStringLiteral("select o.opnfcod, cast(o.opnfdes || ' - ' || coalesce(o.opnfsta, '') as varchar(254)) as Descricao "
                                                    "from opnf o join eol e on e.eolopnfcod = o.opnfcod "
                                                    "where cast(o.opnfdes as varchar(254)) like :0 and e.eolempparcod = :1 and o.opnfsit = 'A' "
                                                    "and o.opnfnat = 'S' "
                                                    "order by o.opnfdes")},
        {QStringLiteral("caixa"), QStringLiteral("select cxcod, cxdes as Descrição from cx where cast(cxdes as varchar(254)) like :0 order by cxdes")},
    };
    return listas.value(campo);
}

TListaCodigoVarejo ListaCodigoVarejo(const QString &campo, const TPedidoVarejo &p, const TConfVarejo &conf)
{
    // An order that has no company yet falls back on the configured one, so the company filters
    // below still find their rows.
    const int empresa = p.empresa > 0 ? p.empresa : conf.empresa;
    if (campo == QLatin1String("cobranca")) {
        // a bank slip only where the company issues it
        const QString boleto = QStringLiteral("and (coalesce(tc.tctdoc, '') <> 'BO' or coalesce((select t.tbebolcod from tbe t where t.tbetccod = tc.tccod "
                                              "and t.tbeempparcod = :1 limit 1), 0) > 0) ");
        // Both forms of the list bind the company at :1, because the bank slip condition names it
        // there; the customer's own list adds the customer as :2. A charge type with tctdoc "BO"
        // passes if the company's tbe row gives a tbebolcod above 0, and a missing row counts as
        // 0.
        if (conf.cobrancasCliente == 0)
            return {QStringLiteral("select tc.tccod, tc.tcdes as Descricao from tc where cast(tc.tcdes as varchar(254)) like :0 and tc.tccom = 'S' ") + boleto
                        + QStringLiteral("order by tc.tcdes"),
                    {empresa}};
        return {QStringLiteral("select c.clitctccod, tc.tcdes as Descricao from clitc c join tc on tc.tccod = c.clitctccod "
                               "where cast(tc.tcdes as varchar(254)) like :0 and tc.tccom = 'S' ")
                    + boleto + QStringLiteral("and c.clitccliparcod = :2 order by c.clitcseq"),
                {empresa, p.cliente}};
    }
    if (campo == QLatin1String("plano"))
        // a column of the customer's price book, within his term
        return {QStringLiteral("select plpgcod, plpgdes as Descrição from plpg where cast(plpgdes as varchar(254)) like :0 "
                               "and coalesce(plpgdisp, 'S') = 'S' and coalesce(plpgpzmedio, 0) <= "
                               "coalesce((select c.clipz from cli c where c.cliparcod = :1), 2147483647) "
                               "and exists (select 1 from pp join lpclp l on l.lpclpclpcod = pp.ppclpcod where pp.ppcod = plpgcod "
                               "and l.lpclplpcod = coalesce(f_livro_do_cliente(:2, :3), 0)) order by plpgdes"),
                {p.cliente, p.cliente, empresa}};
    if (campo == QLatin1String("cliente"))
        return {QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CNPJCPF, parfan as Fantasia, mundes as Municipio, clibloq "
                               "from par join cli on cliparcod = parcod left join mun on muncod = parmuncod "
                               "where cast(pardes as varchar(254)) like :0 order by pardes"),
                {}};
    if (campo == QLatin1String("operacao")) {
        // a consumer by CPF (or no customer yet) sees the operations released for CPF sales; the
        // statuses the order may still take, by its operation and whether it has items
        const bool cpf = p.cliente <= 0 || p.documentoCliente.size() < 12;
        const QString status = p.operacao > 0
                                   ? ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), p.operacao)).trimmed()
                                   : QString();
        // The status filter follows "in" directly, so its text has to bring its own parentheses.
        // The pattern is matched against description and status joined, as they are shown, so a
        // typed status finds its operations too, and "order by 2" sorts by that same text.
        return {QStringLiteral("select o.opnfcod, cast(o.opnfdes || ' - ' || coalesce(o.opnfsta, '') as varchar(254)) as Descricao "
                               "from opnf o join eol e on e.eolopnfcod = o.opnfcod "
                               "where cast(o.opnfdes || ' - ' || coalesce(o.opnfsta, '') as varchar(254)) like :0 and e.eolempparcod = :1 "
                               "and o.opnfsit = 'A' and o.opnfnat = 'S' ")
                    + (cpf ? QStringLiteral("and coalesce(e.eol_vende_cpf, 'N') = 'S' ") : QString())
                    + QStringLiteral("and o.opnfsta in") + FiltroStatusOperacaoPedido(status, !p.itens.empty()) + QStringLiteral("order by 2"),
                {empresa}};
    }
    // "operacao", the one fixed list that also needs :1, was answered above, so an empty parameter
    // list is right for the names that get this far.
    return {SQLListaCodigoVarejo(campo), {}};
}

// Repeats the availability and price book tests of the plan list but leaves the term out, so a
// plan can pass here and still be missing from that list. A change to the book rule has to be made
// in both places.
bool PlanoDoLivroVarejo(const TPedidoVarejo &p, const TConfVarejo &conf, int plano)
{
    const int empresa = p.empresa > 0 ? p.empresa : conf.empresa;
    return ExisteRegistro(QStringLiteral("select 1 from plpg join pp on pp.ppcod = plpgcod "
                                         "join lpclp l on l.lpclpclpcod = pp.ppclpcod and l.lpclplpcod = coalesce(f_livro_do_cliente(:0, :1), 0) "
                                         "where plpgcod = :2 and coalesce(plpgdisp, 'S') = 'S'"),
                          {p.cliente, empresa, plano});
}

// Packaging, stock and price come through inner joins, so a product that lacks one of them for
// this company and book is left out. Brand and promotion are optional: without a brand the
// description is just shorter.
TListaCodigoVarejo ListaProdutosVarejo(const TPedidoVarejo &p, const TConfVarejo &conf)
{
    const int empresa = p.empresa > 0 ? p.empresa : conf.empresa;
    // With pop_tipo 1 valor_promo is the price itself, and with 0 it is a percentage off the
    // book's price: 20.00 with valor_promo 10 gives 18.00. In other cases, no promotion included,
    // the book's price is shown.
    const QString colunas =
        conf.layoutListaProdutos == 1
            ? QStringLiteral("cast(case when pop_tipo = 1 then valor_promo "
                             "when pop_tipo = 0 then pr.precovlvendaatual * (100 - valor_promo) / 100 "
                             "else pr.precovlvendaatual end as numeric(15,4)) as valor, ")
            : QStringLiteral("e.estqtde as qtde, e.estqtderes as qtderes, e.estqtdebloq as qtdebloq, e.estqtdediverg as qtdediverg, ");
    // the promotion's fragment carries its codes written in (integers and the channel's letters)
    const QString sql =
        QStringLiteral("select p.procod as Código, u.uvecod as Embalagem, "
                       "cast(trim(coalesce(p.prodes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(u.uvedes, '')) as varchar(254)) as Descrição, "
                       "p.proref as Referência, ")
        + colunas + QStringLiteral("floor(") + ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u"))
        + QStringLiteral(") as estoque, case when popcod is null then 'N' else 'S' end as Tem_Promocao "
                         "from pro p join uve u on u.uveprocod = p.procod and coalesce(u.uvedispven, 'S') = 'S' "
                         "join est e on e.estprocod = p.procod and coalesce(e.estdispven, 'S') = 'S' "
                         "join preco pr on pr.precoprocod = p.procod "
                         "left join marcas m on m.marcascod = p.promarcascod ")
        + MontarJoinPromocao(QStringLiteral("BL"), p.plano, p.cliente, p.rca)
        + QStringLiteral("where cast(trim(coalesce(p.prodes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(u.uvedes, '')) as varchar(254)) like :0 "
                         "and e.estempparcod = :1 and pr.precolpcod = :2 order by 3");
    // The book is bound at :2, so the customer must have been loaded into the order first. In the
    // stock column floor drops a part packaging: 2.9 is listed as 2.
    return {sql, {empresa, p.livro}};
}

QString OutroUsuarioEditandoVarejo(int pedido)
{
    const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
    // An order held by the logged user counts as free. When the holder has no name on file his
    // code is returned as text, because an empty result would tell the callers that nobody else
    // holds the order.
    if (outro <= 0 || outro == FuncionarioUsuarioLogado()) return QString();
    const QString nome = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro));
    return nome.isEmpty() ? QString::number(outro) : nome;
}

// The checks run from the holder to the status and end with the mark, so a refused order is left
// unmarked. Callers may go into edit mode only when this returns without throwing.
void IniciarAlteracaoVarejo(const TPedidoVarejo &p)
{
    // The exception carries an empty message, which the order window takes as a refusal to be
    // passed over without a dialog.
    if (p.pedido <= 0) throw ErroPVVarejo(QString());
    const QString outro = OutroUsuarioEditandoVarejo(p.pedido);
    if (!outro.isEmpty())
        throw ErroPVVarejo(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :") + outro + QStringLiteral("!"));
    // The status is read again from the database, since it may have changed after the order was
    // loaded. An order in EP can be found by the search but is refused here.
    if (!ExisteRegistro(QStringLiteral("select pvcod from pv where pvcod = :0 and pvempparcod = :1 and pvsta in ('AP', 'AA', 'MP')"), {p.pedido, p.empresa}))
        throw ErroPVVarejo(QStringLiteral("Este pedido não mais está disponível para alteração."));
    // Another user may take the order between the first check and this call. The mark then fails,
    // and the holder is looked up again so that the message can name him.
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), p.pedido, FuncionarioUsuarioLogado())) {
        const QString nome = OutroUsuarioEditandoVarejo(p.pedido);
        throw ErroPVVarejo(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :") + nome + QStringLiteral("!"));
    }
}

void EncerrarAlteracaoVarejo(int pedido)
{
    // A new order has number 0 and holds no mark, so it is passed over and callers need not test
    // for it.
    if (pedido > 0) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), pedido, 0);
}
