/*
 * Keeps a basket order in memory from loading or creation, through its one line and its discount,
 * to the save. The order holds the basket as sold in pvicb and, at the save, is exploded into its
 * components in pvi, priced from the basket's composition or from a production order. Edits change
 * only the structure: adding or removing the line resets the totals and the discount, so a
 * discount has to be applied after the line. The save checks first, then writes header, items,
 * basket line, totals and reservation in one transaction on a copy, which replaces the caller's
 * order only on success.
 */
#include "desk/PedidoCesta.h"

#include "finance/titles/model/CalculoParcelas.h"
#include "framework/business/EdicaoUsuario.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/TextoParaValor.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/StatusPedido.h"

namespace {

const Decimal kCem(100);

// Decimal is not a built-in QVariant type, so it has to be wrapped explicitly before it can stand
// in a list of bound values.
QVariant valorCesta(const Decimal &d) { return QVariant::fromValue(d); }

// Blank text counts as zero here, so callers that must tell a blank field from a typed zero test
// the text themselves.
Decimal numeroCesta(const QString &texto) { return texto.trimmed().isEmpty() ? Decimal() : TextoParaValor(texto); }

QString dinheiroCesta(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

// The components of a basket with their prices: the composition priced for the order's book,
// representative, customer, plan and charge type. Bound in order: company, book,
// representative, customer, plan, charge type, basket.
const char *const kSQLComponentesCBI =
    "select c.cbiitemprocod as procod, p.prodes, u.uvecod, u.uvedes, u.uveun, u.uvemult, c.cbiqtde as fator, "
    "coalesce(f.fprvltab, 0) as vltab, coalesce(f.fprvlven, 0) as vlven, coalesce(f.fprpercdesc, 0) as percdesc, "
    "coalesce(e.estcustocompra, 0) as custocompra, coalesce(e.estcustoreal, 0) as custoreal "
    "from cbi c join pro p on p.procod = c.cbiitemprocod "
    "join est e on e.estprocod = c.cbiitemprocod and e.estempparcod = :0 "
    "join uve u on u.uveprocod = c.cbiitemprocod and u.uvetipo = 'P' "
    "left join lateral f_preco(:1, :2, :3, :4, :5, cast(c.cbiitemprocod as text), null) f on f.fprembcod = u.uvecod "
    "where c.cbicbprocod = :6";

// The raw materials of the basket in the production order, with the proposal's values. Bound
// in order: basket, company, production order.
const char *const kSQLComponentesOP =
    "select mp.opimpprocod as procod, p.prodes, u.uvecod, u.uvedes, u.uveun, u.uvemult, mp.opimpqtde as fator, "
    "mp.opimpvl as vltab, mp.opimpvlven as vlven, mp.opimppercdesc as percdesc, "
    "coalesce(e.estcustocompra, 0) as custocompra, coalesce(e.estcustoreal, 0) as custoreal "
    "from op join opi on opi.opiopcod = op.opcod "
    "join opimp mp on mp.opimpopiopcod = op.opcod and opi.opiprocod = mp.opimpopiprocod "
    "join pro p on p.procod = mp.opimpprocod "
    "join est e on e.estprocod = mp.opimpprocod and e.estempparcod = op.opempparcod "
    "join uve u on u.uveprocod = mp.opimpprocod and u.uvetipo = 'P' "
    "where mp.opimpopiprocod = :0 and e.estempparcod = :1 and op.opcod = :2";

// The SELECT and its values travel together because the placeholders are numbered by position;
// changing the order of one means changing the other.
struct ConsultaComponentes {
    QString sql;
    QVariantList valores;
};

ConsultaComponentes consultaComponentes(const TPedidoCesta &p, int produto)
{
    // A production order fixes the components and their values, so neither the customer's book nor
    // the plan is consulted for it. Both queries return the same column names, which lets
    // explodirItens and ComponentesCesta use either without knowing which one they got.
    if (p.producao >= 1) return {QString::fromUtf8(kSQLComponentesOP), {produto, p.empresa, p.producao}};
    // The price book belongs to the customer within the company and is needed only for the
    // basket's own composition.
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), {p.cliente, p.empresa}));
    return {QString::fromUtf8(kSQLComponentesCBI), {p.empresa, livro, p.rca, p.cliente, p.plano, p.cobranca, produto}};
}

// Trimmed because the status is compared as text and a fixed-width column would return it padded
// with blanks.
QString statusOperacao(int operacao) { return ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), operacao)).trimmed(); }

// Checks of the save that write nothing, in their order.
void validarGravacao(const TPedidoCesta &p)
{
    if (p.cobranca <= 0) throw ErroPedidoCesta(QStringLiteral("Preencha o campo: Cobrança"), QStringLiteral("DBEdit6"));
    if (p.linhas.empty()) throw ErroPedidoCesta(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    // the credit on the order's own total, never on what an edit shows
    if (PedidoReservaEstoque(statusOperacao(p.operacao), p.status) && PrazoMedioPlanoPagamento(p.plano) > 0
        && ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), p.cobranca)).trimmed() != QLatin1String("DH")) {
        const Decimal disponivel = CreditoDisponivel(p.cliente, 0);
        // A total equal to the available credit passes; only a total above it is refused. The
        // message shows both values, formatted to cents.
        if (p.total > disponivel)
            throw ErroPedidoCesta(QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum limite disponível.\r\nValor:  ")
                                      + dinheiroCesta(p.total) + QStringLiteral("\r\n") + QStringLiteral("Limite: ") + dinheiroCesta(disponivel) + QStringLiteral("\r\n"),
                                  QStringLiteral("DBEditValor"));
    }
    // The order's percentage is compared with the company's maximum; one equal to the maximum is
    // accepted. The percentage is the one left by the discount methods, and it returns to zero
    // when the line is added again or removed.
    const Decimal maximo = ValorDecimal(SelecionarValor(QStringLiteral("select confpercdescpv from conf where confempparcod = :0"), p.empresa));
    if (p.percentualDesconto > maximo)
        throw ErroPedidoCesta(QStringLiteral("Esse desconto não é permitido devido ao percentual máximo de desconto no pedido configurado na tela de parâmentros."),
                              QStringLiteral("EditVlDesc"));
}

// The production order a basket order takes, checked under the production order's row lock
// inside the save's transaction: stations importing it at once queue here, and each finds what
// the one before it committed. A new order takes only an order still "PD"; no other order that
// is not excluded may hold it.
void travarOrdemProducaoCesta(const TPedidoCesta &p, bool novo)
{
    // The lock has to come before the search for another order holding this production order.
    // Searching first would let two stations both find it free and both import it.
    const QVariant status =
        SelecionarValor(QStringLiteral("select opsta from op where opcod = :0 and opempparcod = :1 for update"), {p.producao, p.empresa});
    if (status.isNull())
        throw ErroPedidoCesta(QStringLiteral("A ordem de produção %1 não existe nesta empresa.").arg(p.producao));
    // The order's own code is left out so that saving it again does not collide with itself. A new
    // order already has its code from the sequence by this time.
    const int outro = ValorInteiro(SelecionarValor(QStringLiteral("select pvcod from pv where pvcbopcod = :0 and pvsta <> 'EX' and pvcod <> :1 "
                                                                  "order by pvcod limit 1"),
                                                   {p.producao, p.codigo}));
    // This comes before the test of the pending status so that the operator is told which order
    // holds the production order, rather than only that it is no longer pending.
    if (outro > 0)
        throw ErroPedidoCesta(QStringLiteral("A ordem de produção %1 já foi importada pelo pedido %2: uma ordem de produção só pode ser importada por um pedido.")
                                  .arg(p.producao)
                                  .arg(outro));
    // An order being altered skips this test.
    if (novo && ValorTexto(status).trimmed() != QLatin1String("PD"))
        throw ErroPedidoCesta(QStringLiteral("A ordem de produção %1 não está mais pendente de importação.").arg(p.producao));
}

void gravarCabecalho(TPedidoCesta &p, bool novo, int funcionario, const QDateTime &agora)
{
    // The supervisor is read from the representative's register at each save, so the header
    // follows the current link. Without a representative no query is made and the code is 0.
    const int supervisor =
        p.rca > 0 ? ValorInteiro(SelecionarValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"), p.rca)) : 0;
    Decimal volume;
    // The volume is the sum of the quantities for loading, which GravarPedidoCesta has just set
    // equal to the ordered ones: a line of 3 baskets gives a volume of 3.
    for (const TLinhaCesta &l : p.linhas) volume += l.quantidadeAteCar;
    // These 21 values are shared by the INSERT and the UPDATE, whose column lists must keep this
    // order from pvcanal to pvvol. The served total appears twice on purpose, once for
    // pvvltotalate and once for pvvltotalatecar.
    const QVariantList comuns = {p.canal, p.status, p.cliente, p.operacao, p.plano, p.cobranca, valorCesta(p.total), valorCesta(p.totalAtendido), valorCesta(p.totalAtendido), valorCesta(p.desconto),
                                 valorCesta(p.frete), valorCesta(p.seguro), valorCesta(p.indice), p.rca, CodigoOuNulo(supervisor), p.pedidoCliente,
                                 p.programado.isValid() ? QVariant(p.programado) : QVariant(), CodigoOuNulo(p.producao), p.bloqueado, p.tipoFrete, valorCesta(volume)};
    if (novo) {
        // Five leading values shift the shared ones to :5 through :25. The order code is given
        // twice because it also fills pvnumped.
        QVariantList v = {p.codigo, funcionario, agora, p.codigo, p.empresa};
        v += comuns;
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvcadusuparcod, pvcadhorario, pvnumped, pvempparcod, pvcanal, pvsta, pvcliparcod, pvopnfcod, "
                                       "pvplpgcod, pvtccod, pvvltotal, pvvltotalate, pvvltotalatecar, pvvldesc, pvvlfrete, pvvlseguro, pvindice, "
                                       "pvrcaparcod, pvsupparcod, pvpedcli, pvdtprog, pvcbopcod, pvbloq, pvtipofrete, pvvol) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, :22, "
                                       ":23, :24, :25)"),
                        QVariant(v));
        // Only a new order gets its registration time here. It is set on the save's copy, so the
        // caller sees it once the whole save has succeeded.
        p.cadastro = agora;
    } else {
        // Two leading values put the shared ones at :2 through :22 and leave :23 and :24 for the
        // key. The registration columns are not in the UPDATE, so who created the order and when
        // stay as stored.
        QVariantList v = {funcionario, agora};
        v += comuns;
        v += QVariantList{p.codigo, p.empresa};
        ExecutarComando(QStringLiteral("update pv set pvaltusuparcod = :0, pvalthorario = :1, pvcanal = :2, pvsta = :3, pvcliparcod = :4, pvopnfcod = :5, "
                                       "pvplpgcod = :6, pvtccod = :7, pvvltotal = :8, pvvltotalate = :9, pvvltotalatecar = :10, pvvldesc = :11, "
                                       "pvvlfrete = :12, pvvlseguro = :13, pvindice = :14, pvrcaparcod = :15, pvsupparcod = :16, pvpedcli = :17, "
                                       "pvdtprog = :18, pvcbopcod = :19, pvbloq = :20, pvtipofrete = :21, pvvol = :22 "
                                       "where pvcod = :23 and pvempparcod = :24"),
                        QVariant(v));
    }
}

void gravarLinhas(const TPedidoCesta &p, bool novo, int funcionario, const QDateTime &agora)
{
    // The basket line is deleted and inserted again at every save, so whatever must survive an
    // alteration has to be written back by the INSERT below.
    ExecutarComando(QStringLiteral("delete from pvicb where pvipvcod = :0 and pvipvempparcod = :1"), {p.codigo, p.empresa});
    for (const TLinhaCesta &l : p.linhas) {
        // On an alteration this is null, and the coalesce in the INSERT takes the creator and the
        // registration time from the header. The pv row must therefore exist before the lines are
        // written.
        const QVariant cad = novo ? QVariant(funcionario) : QVariant();
        // A new line carries the creation stamp and an empty channel; an altered one carries the
        // alteration stamp and channel "BR". The ordered quantity fills all three quantity
        // columns, and the total is computed again from quantity and sale value instead of being
        // taken from the line's total field.
        ExecutarComando(QStringLiteral("insert into pvicb (pvicadusuparcod, pvicadhorario, pvialtusuparcod, pvialthorario, pvicanal, pvipvempparcod, pvipvcod, "
                                       "pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, "
                                       "pvivltotal, pvicustocompra, pvicustoreal, pvipromcod) "
                                       "values (coalesce(:0, (select pvcadusuparcod from pv where pvcod = :1)), "
                                       "coalesce(:2, (select pvcadhorario from pv where pvcod = :3)), :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, "
                                       ":17, :18, :19, :20, :21, null)"),
                        {cad, p.codigo, novo ? QVariant(agora) : QVariant(), p.codigo, novo ? QVariant() : QVariant(funcionario),
                         novo ? QVariant() : QVariant(agora), novo ? QString() : QStringLiteral("BR"), p.empresa, p.codigo, l.produto, l.embalagem,
                         l.embalagemDes, l.unidade, valorCesta(l.multiplicador), valorCesta(l.quantidade), valorCesta(l.quantidade), valorCesta(l.quantidade), valorCesta(l.valorTabela), valorCesta(l.valorVenda),
                         valorCesta(l.quantidade * l.valorVenda), valorCesta(l.custoCompra), valorCesta(l.custoReal)});
    }
}

// The order's items again from its line: a basket as its components, any other product as
// itself; numbered 1..n.
void explodirItens(const TPedidoCesta &p, int usuario, const QDateTime &agora)
{
    // All items are rebuilt, so a changed basket leaves no old components behind. Anything stored
    // only in pvi for this order is lost at each save.
    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = :0 and pvipvempparcod = :1 "), {p.codigo, p.empresa});
    // The numbering runs on across the lines of the order and does not restart for each one.
    int seq = 0;
    for (const TLinhaCesta &l : p.linhas) {
        // A product that is not a basket becomes a single item with its own prices. It is recorded
        // as its own basket in pvicbprocod, so that column is filled in both cases.
        if (!l.cesta()) {
            ExecutarComando(QStringLiteral("insert into pvi (pvicadusuparcod, pvicadhorario, pvicanal, pvipvempparcod, pvipvcod, pviprocod, pviuvecod, "
                                           "pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvivltotal, "
                                           "pvicustocompra, pvicustoreal, pvipromcod, pvicbprocod, pviseq) "
                                           "values (:0, :1, 'TL', :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, 0, :18, :19)"),
                            {usuario, agora, p.empresa, p.codigo, l.produto, l.embalagem, l.embalagemDes, l.unidade, valorCesta(l.multiplicador), valorCesta(l.quantidade),
                             valorCesta(l.quantidadeAte), valorCesta(l.quantidadeAteCar), valorCesta(l.valorTabela), valorCesta(l.valorVenda), valorCesta(l.valorVenda), valorCesta(l.quantidade * l.valorVenda),
                             valorCesta(l.custoCompra), valorCesta(l.custoReal), l.produto, ++seq});
            continue;
        }
        // The query is built here but runs only inside the INSERT ... SELECT below, so the
        // components are priced by the database in the same statement that stores them.
        const ConsultaComponentes c = consultaComponentes(p, l.produto);
        // the line's discount restarts each component from its own price (not for the values
        // of a production order, which carry the proposal's)
        const Decimal percentual = p.producao >= 1 ? Decimal() : l.percentualDesconto();
        // Together with the value of seq after the insert, this marks the items of this basket:
        // those numbered above seqAntes and up to seq. The correction below touches only that
        // range. A basket without components leaves both equal, and the range is empty.
        const int seqAntes = seq;
        // the components' own query numbered after the line's values, the discount after them
        TFiltroSQL item{QStringLiteral("insert into pvi (pvicadusuparcod, pvicadhorario, pvicanal, pvipvempparcod, pvipvcod, pviprocod, pviuvecod, "
                                       "pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivvate, "
                                       "pvivltotal, pvicustocompra, pvicustoreal, pvipromcod, pvicbprocod, pviseq) "
                                       "select :0, :1, 'TL', :2, :3, c.procod, c.uvecod, c.uvedes, c.uveun, c.uvemult, "
                                       ":4 * c.fator, :5 * c.fator, :6 * c.fator, c.vltab, v.venda, v.venda, round(:7 * (v.venda * c.fator), 2), "
                                       "c.custocompra * c.uvemult, c.custoreal * c.uvemult, 0, :8, :9 + row_number() over (order by c.prodes, c.procod) "
                                       "from ("),
                        {usuario, agora, p.empresa, p.codigo, valorCesta(l.quantidade), valorCesta(l.quantidadeAte), valorCesta(l.quantidadeAteCar),
                         valorCesta(l.quantidade), l.produto, seq}};
        // The component query has its own numbering from :0, so its text and values must be joined
        // through this call; plain concatenation would make its placeholders point at the line's
        // values.
        JuntarFiltroSQL(item, QString(), TFiltroSQL{c.sql, c.valores});
        // The discount is registered after the components' values so that it takes the next free
        // number. The returned placeholder is used twice in the text below for this single value.
        const QString desconto = ParametroSQL(item.valores, valorCesta(percentual));
        // The lateral part computes the component's sale value once for the unit and total
        // columns. With a component at 10.00, a line discount of 5 %, 2 baskets and a factor of 3,
        // it gives 9.50, a quantity of 6 and a total of 57.00. The casts give the bound value a
        // numeric type inside the expression.
        item.sql += QStringLiteral(") c cross join lateral (select case when cast(") + desconto + QStringLiteral(" as numeric) > 0 then c.vlven * (1 - cast(") +
                    desconto + QStringLiteral(" as numeric) / 100) else c.vlven end as venda) v");
        // The number of inserted rows moves the sequence on: from 0, three components are numbered
        // 1 to 3 and seq becomes 3. The correction then works like this: one basket at 100.00 with
        // three components at 33.33 sums 99.99, the gap of 0.01 is within 3 x 1 / 100 = 0.03, and
        // the first component becomes 33.34. A wider gap changes nothing.
        seq += ExecutarComando(item.sql, QVariant(item.valores));
        // the components add up to the basket line as shown: the first of them takes the
        // rounding (at most a cent a component in each basket; components priced on their own
        // keep their prices), its unit value set so that its total (as f_pv_totais rounds it)
        // closes the line
        ExecutarComando(QStringLiteral(
                            "with linha as (select pviseq, pviqtde, round(pviqtde * pvivlven, 2) as total, "
                            "sum(round(pviqtde * pvivlven, 2)) over () as soma, row_number() over (order by pviseq) as ordem "
                            "from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviseq > :2 and pviseq <= :3) "
                            "update pvi i set pvivlven = round((l.total + cast(:4 as numeric) - l.soma) / l.pviqtde, 6), "
                            "pvivvate = round((l.total + cast(:4 as numeric) - l.soma) / l.pviqtde, 6) "
                            "from linha l where l.ordem = 1 and l.pviqtde > 0 and l.soma <> cast(:4 as numeric) "
                            "and abs(cast(:4 as numeric) - l.soma) <= cast(:5 as numeric) "
                            "and i.pvipvcod = :0 and i.pvipvempparcod = :1 and i.pviseq = l.pviseq"),
                        {p.codigo, p.empresa, seqAntes, seq, valorCesta((l.quantidade * l.valorVenda).arredondado(2)),
                         valorCesta(Decimal(seq - seqAntes) * l.quantidade / Decimal(100))});
    }
}

void gravarObservacoes(TPedidoCesta &p)
{
    // Each memo pairs the current text with the text as it was read. Only the column name is put
    // into the SQL text, taken from this fixed list; the note itself is always bound.
    const struct {
        const char *coluna;
        QString *texto, *lido;
    } memos[] = {{"pvobsped", &p.obsPedido, &p.obsPedidoLida}, {"pvobsmapa", &p.obsMapa, &p.obsMapaLida}, {"pvobsnf", &p.obsNF, &p.obsNFLida}};
    // Only a note changed here is written, so saving an order does not overwrite a note that
    // another session changed in the meantime and that was left untouched on this side.
    for (const auto &m : memos)
        if (*m.texto != *m.lido)
            ExecutarComando(QStringLiteral("update pv set %1 = :0 where pvcod = :1 and pvempparcod = :2").arg(QLatin1String(m.coluna)),
                            {*m.texto, p.codigo, p.empresa});
}

// Reads the row the query stands on and does not move it; the loop in CarregarPedidoCesta
// advances. The query must supply appsigla and uvepesobruto besides the columns of pvicb.
TLinhaCesta lerLinha(TConsulta &q)
{
    TLinhaCesta l;
    l.produto = q.inteiro(QStringLiteral("pviprocod"));
    l.embalagem = q.inteiro(QStringLiteral("pviuvecod"));
    l.embalagemDes = q.texto(QStringLiteral("pviuvedes"));
    l.unidade = q.texto(QStringLiteral("pviuveun"));
    l.sigla = q.texto(QStringLiteral("appsigla")).trimmed();
    l.multiplicador = q.decimal(QStringLiteral("pviuvemult"));
    l.quantidade = q.decimal(QStringLiteral("pviqtde"));
    l.quantidadeAte = q.decimal(QStringLiteral("pviqtdeate"));
    l.quantidadeAteCar = q.decimal(QStringLiteral("pviqtdeatecar"));
    l.valorTabela = q.decimal(QStringLiteral("pvivltab"));
    l.valorVenda = q.decimal(QStringLiteral("pvivlven"));
    l.total = q.decimal(QStringLiteral("pvivltotal"));
    l.custoCompra = q.decimal(QStringLiteral("pvicustocompra"));
    l.custoReal = q.decimal(QStringLiteral("pvicustoreal"));
    l.pesoBruto = q.decimal(QStringLiteral("uvepesobruto"));
    return l;
}

} // namespace

Decimal TLinhaCesta::percentualDesconto() const
{
    // Without a table price there is no base for a rate, so it is zero. The result is not rounded,
    // since explodirItens applies it to every component and an early rounding would widen the gap
    // to be closed there.
    if (valorTabela <= Decimal()) return {};
    return valorDesconto() / valorTabela * kCem;
}

// Without a multiplier the packaging itself counts as the unit, so the sale value is returned
// unchanged instead of being divided by zero.
Decimal TLinhaCesta::valorUnitario() const { return multiplicador > Decimal() ? valorVenda / multiplicador : valorVenda; }

TConfigCesta LerConfigCesta(int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select coalesce(conf_usa_cortes, 'N') as cortes, coalesce(conf_altera_pp, 'N') as pp, "
                                          "coalesce(conf_usa_qtde_frac, 'N') as frac from conf where confempparcod = :0"),
                           empresa);
    TConfigCesta c;
    // A company without a configuration row gets the structure's defaults. In an existing row only
    // "S" turns an option on; null is read as "N".
    if (q->vazia()) return c;
    c.usaCortes = q->texto(QStringLiteral("cortes")).trimmed() == QLatin1String("S");
    c.alteraPlano = q->texto(QStringLiteral("pp")).trimmed() == QLatin1String("S");
    c.usaQtdeFrac = q->texto(QStringLiteral("frac")).trimmed() == QLatin1String("S");
    return c;
}

TPedidoCesta NovoPedidoCesta(int empresa, int rca, const QDate &hoje)
{
    // The code is left at its default, and GravarPedidoCesta takes a code of zero or less as a new
    // order. The scheduled date starts as the day passed in.
    TPedidoCesta p;
    p.empresa = empresa;
    p.rca = rca;
    p.programado = hoje;
    return p;
}

TPedidoCesta CarregarPedidoCesta(int pedido, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, coalesce(pvsta, '') as pvsta, coalesce(pvcanal, '') as pvcanal, "
                                          "coalesce(pvrcaparcod, 0) as rca, coalesce(pvcliparcod, 0) as cli, coalesce(pvplpgcod, 0) as plano, "
                                          "coalesce(pvtccod, 0) as tc, coalesce(pvopnfcod, 0) as opnf, coalesce(pvcbopcod, 0) as op, "
                                          "coalesce(pvcarcod, 0) as car, pvdtprog, coalesce(pvpedcli, '') as pvpedcli, coalesce(pvtipofrete, '') as frete, "
                                          "coalesce(pvbloq, 'N') as pvbloq, pvvltotal, pvvltotalate, pvvldesc, pvvlfrete, pvvlseguro, pvindice, pvcadhorario, "
                                          "coalesce(pvobsped, '') as obsped, coalesce(pvobsmapa, '') as obsmapa, coalesce(pvobsnf, '') as obsnf, "
                                          "coalesce(pvfvresposta, '') as resposta from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // The company is part of the key, so an order of another company is reported as not found
    // instead of being opened.
    if (q->vazia()) throw ErroPedidoCesta(QStringLiteral("Pedido não encontrado."));
    TPedidoCesta p;
    p.codigo = q->inteiro(QStringLiteral("pvcod"));
    p.empresa = q->inteiro(QStringLiteral("pvempparcod"));
    p.status = q->texto(QStringLiteral("pvsta")).trimmed();
    p.canal = q->texto(QStringLiteral("pvcanal")).trimmed();
    p.rca = q->inteiro(QStringLiteral("rca"));
    p.cliente = q->inteiro(QStringLiteral("cli"));
    p.plano = q->inteiro(QStringLiteral("plano"));
    p.cobranca = q->inteiro(QStringLiteral("tc"));
    p.operacao = q->inteiro(QStringLiteral("opnf"));
    p.producao = q->inteiro(QStringLiteral("op"));
    p.carregamento = q->inteiro(QStringLiteral("car"));
    p.programado = q->data(QStringLiteral("pvdtprog"));
    p.pedidoCliente = q->texto(QStringLiteral("pvpedcli"));
    p.tipoFrete = q->texto(QStringLiteral("frete")).trimmed();
    p.bloqueado = q->texto(QStringLiteral("pvbloq")).trimmed();
    p.total = q->decimal(QStringLiteral("pvvltotal"));
    p.totalAtendido = q->decimal(QStringLiteral("pvvltotalate"));
    p.desconto = q->decimal(QStringLiteral("pvvldesc"));
    p.frete = q->decimal(QStringLiteral("pvvlfrete"));
    p.seguro = q->decimal(QStringLiteral("pvvlseguro"));
    p.indice = q->decimal(QStringLiteral("pvindice"));
    p.cadastro = q->dataHora(QStringLiteral("pvcadhorario"));
    // Each note is stored twice, as the text to edit and as the text read. gravarObservacoes
    // compares the two to know what to write.
    p.obsPedido = p.obsPedidoLida = q->texto(QStringLiteral("obsped"));
    p.obsMapa = p.obsMapaLida = q->texto(QStringLiteral("obsmapa"));
    p.obsNF = p.obsNFLida = q->texto(QStringLiteral("obsnf"));
    p.resposta = q->texto(QStringLiteral("resposta"));
    // The joins to app and uve are outer ones, so a line without them still loads with an empty
    // sigla and a weight of 0. The join to est is an inner one: the product needs its stock row in
    // the order's company to appear.
    auto l = AbrirConsulta(QStringLiteral("select pvicb.*, coalesce(appsigla, '') as appsigla, coalesce(u.uvepesobruto, 0) as uvepesobruto from pvicb "
                                          "join est on estprocod = pviprocod and estempparcod = pvipvempparcod "
                                          "left join app on estappcod = appcod "
                                          "left join uve u on u.uvecod = pviuvecod and u.uveprocod = pviprocod "
                                          "where pvipvcod = :0 and pvipvempparcod = :1"),
                           {pedido, empresa});
    for (l->primeiro(); !l->eof(); l->proximo()) p.linhas.push_back(lerLinha(*l));
    // The subtotal is the sum of the stored basket lines, not the header's total, and it is the
    // base on which the discount methods work.
    p.subTotal = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(pvivltotal), 0) from pvicb where pvipvempparcod = :0 and pvipvcod = :1"),
                                              {empresa, pedido}));
    return p;
}

void ValidarLinhaCesta(const TPedidoCesta &pedido, const TEntradaLinhaCesta &e, const TConfigCesta &config, const QString &operacaoStatus)
{
    // The checks stop at the first refusal, and most name the edit to focus, so their order is the
    // order in which the operator is led through the row.
    if (e.produto <= 0) throw ErroPedidoCesta(QStringLiteral("Informe o produto."), QStringLiteral("EditProCod"));
    if (e.embalagem <= 0) throw ErroPedidoCesta(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("EditUVECod"));
    const Decimal vlProduto = numeroCesta(e.valorProduto);
    if (e.valorProduto.trimmed().isEmpty() || vlProduto <= Decimal())
        throw ErroPedidoCesta(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("EditVlProduto"));
    // Either field is enough; only both blank are refused. A typed zero counts as filled because
    // the text is tested, not its value.
    if (e.valorVenda.trimmed().isEmpty() && e.percentualAplicado.trimmed().isEmpty())
        throw ErroPedidoCesta(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("EditVlVenda"));
    const Decimal aplicado = numeroCesta(e.percentualAplicado);
    const Decimal percDesc = numeroCesta(e.percentualDesconto);
    const Decimal percAum = numeroCesta(e.percentualAumento);
    // A negative applied percentage is a raise and may not exceed the allowed one: with 5 allowed,
    // -7 is refused. The message shows the range of prices, so a product at 100.00 with 10 %
    // discount and 5 % raise allowed shows 90.00 to 105.00.
    if (aplicado < Decimal() && aplicado.abs() > percAum)
        throw ErroPedidoCesta(QStringLiteral("Aumento não permitido.\r\n") + QStringLiteral("Vl. Min. : ")
                                  + dinheiroCesta(vlProduto * (Decimal(1) - percDesc / kCem)) + QStringLiteral("\r\n") + QStringLiteral("Vl. Max. : ")
                                  + dinheiroCesta(vlProduto * (Decimal(1) + percAum / kCem)),
                              QStringLiteral("EditPercDescAplicado"));
    // A blank quantity becomes "0" so that it can be read as a number and is refused further down
    // by the test for a quantity above zero.
    const QString qtdeTexto = e.quantidade.trimmed().isEmpty() ? QStringLiteral("0") : e.quantidade.trimmed();
    Decimal quantidade;
    // Dots are removed as thousands separators before the comma becomes the decimal point, in that
    // order: "1.234,5" is read as 1234.5. Reversing the steps would delete the decimal point as
    // well.
    if (!Decimal::tentarLer(QString(qtdeTexto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')), quantidade))
        throw ErroPedidoCesta(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("EditQtde"));
    const Decimal estoque = numeroCesta(e.estoque);
    // An operation with status "C" is exempt. The configuration is queried only when the quantity
    // exceeds the stock, since the conditions are evaluated from left to right.
    if (operacaoStatus != QLatin1String("C") && quantidade > estoque
        && ValorTexto(SelecionarValor(QStringLiteral("select conftravaprodutosemestoque from conf where confempparcod = :0"), pedido.empresa)).trimmed()
               == QLatin1String("S"))
        throw ErroPedidoCesta(QStringLiteral("Essa quantidade é maior que a quantidade disponivel."));
    // The typed text is examined, not the number, so "2,0" is refused too although its value is
    // whole.
    if (!config.usaQtdeFrac && qtdeTexto.contains(QLatin1Char(',')))
        throw ErroPedidoCesta(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
                                             "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e "
                                             "marque a opção \"usar quantidade fracionada.\" "),
                              QStringLiteral("EditQtde"));
    if (quantidade <= Decimal()) throw ErroPedidoCesta(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("EditQtde"));
    // When the company does not work with cuts, the stock must cover the whole quantity, whatever
    // the operation's status. A blank stock field is refused like a stock of zero.
    if (!config.usaCortes) {
        if (e.estoque.trimmed().isEmpty() || estoque <= Decimal())
            throw ErroPedidoCesta(QStringLiteral("Este produto precisa ter estoque!"), QStringLiteral("EditEstoque"));
        if (estoque < quantidade) throw ErroPedidoCesta(QStringLiteral("Estoque insuficiente!"), QStringLiteral("EditQtde"));
    }
    // The order holds one basket. Entering the same product and packaging again is allowed,
    // because AdicionarLinhaCesta then replaces the existing line.
    if (!pedido.linhas.empty() && (pedido.linhas.front().produto != e.produto || pedido.linhas.front().embalagem != e.embalagem))
        throw ErroPedidoCesta(QStringLiteral("O pedido cesta Básica pode possuir apenas uma cesta."), QStringLiteral("EditProCod"));
}

void AdicionarLinhaCesta(TPedidoCesta &pedido, const TEntradaLinhaCesta &e, const TConfigCesta &config, const QString &operacaoStatus)
{
    // Validation comes before any change, so a refused entry leaves the order and its totals as
    // they were.
    ValidarLinhaCesta(pedido, e, config, operacaoStatus);
    // Validation has already refused a blank, unreadable or non-positive quantity by this time.
    const Decimal quantidade = TextoParaValor(e.quantidade);
    TLinhaCesta l;
    l.produto = e.produto;
    l.embalagem = e.embalagem;
    l.embalagemDes = e.embalagemDes;
    l.unidade = e.unidade;
    l.sigla = e.sigla.trimmed();
    l.multiplicador = e.multiplicador;
    // A line starts as fully served: ordered, served and loading quantities are equal.
    l.quantidade = l.quantidadeAte = l.quantidadeAteCar = quantidade;
    l.valorTabela = numeroCesta(e.valorProduto);
    l.valorVenda = numeroCesta(e.valorVenda);
    l.total = quantidade * l.valorVenda;
    l.custoCompra = e.custoCompra;
    l.custoReal = e.custoReal;
    l.pesoBruto = e.pesoBruto;
    // The list is replaced by this single line. Typing 3 and then 5 for the same basket leaves 5,
    // not 8.
    pedido.linhas.assign(1, l);
    // The totals start afresh here and the order discount is dropped, so it has to be applied
    // again after a line is changed.
    RecalcularTotaisCesta(pedido);
}

void RemoverLinhaCesta(TPedidoCesta &pedido)
{
    pedido.linhas.clear();
    // With no lines left every total becomes zero, and so does the discount, which would otherwise
    // remain on an empty order.
    RecalcularTotaisCesta(pedido);
}

void RecalcularTotaisCesta(TPedidoCesta &p)
{
    Decimal total, atendido;
    for (const TLinhaCesta &l : p.linhas) {
        // The products are added unrounded; rounding to cents is left to the comparison in
        // RatearDescontoPedido and to the writing of the items.
        total += l.quantidade * l.valorVenda;
        atendido += l.quantidadeAte * l.valorVenda;
    }
    p.total = total;
    p.totalAtendido = atendido;
    p.subTotal = total;
    // The new subtotal already contains the current sale values, so an earlier discount no longer
    // has a base and is cleared together with its percentage.
    p.desconto = Decimal();
    p.percentualDesconto = Decimal();
}

void RatearDescontoPedido(TPedidoCesta &p, const Decimal &percentual)
{
    // The caller must have set the discount amount beforehand; this method receives only the
    // percentage. The total fixed here is the target that the lines are adjusted to meet.
    p.total = p.subTotal - p.desconto;
    Decimal soma;
    for (TLinhaCesta &l : p.linhas) {
        // The table price is the starting point, so trying several discounts one after the other
        // does not accumulate them.
        l.valorVenda = l.valorTabela * (Decimal(1) - percentual / kCem);
        l.total = l.quantidade * l.valorVenda;
        soma += l.total;
    }
    // Three baskets at 100.00 with a discount of 10.00 have a target of 290.00. The rate of 3.33 %
    // gives 96.67 each and 290.01 together, so the first line is lowered by 0.01 / 3 a unit. The
    // comparison is made in cents, while the correction itself is not rounded.
    if (!p.linhas.empty() && soma.arredondado(2) != p.total.arredondado(2)) {
        TLinhaCesta &primeira = p.linhas.front();
        // The gap is divided by the quantity, so a line with a quantity of zero is left alone.
        if (primeira.quantidade > Decimal()) {
            primeira.valorVenda += (p.total - soma) / primeira.quantidade;
            primeira.total = primeira.quantidade * primeira.valorVenda;
        }
    }
    // The served total is summed only now because the first line's sale value may have just
    // changed.
    Decimal atendido;
    for (const TLinhaCesta &l : p.linhas) atendido += l.quantidadeAte * l.valorVenda;
    p.totalAtendido = atendido;
    p.percentualDesconto = percentual;
}

void AplicarPercentualDescontoCesta(TPedidoCesta &p, const Decimal &percentual)
{
    // Without lines a percentage merely clears the discount, while a typed amount is refused by
    // AplicarValorDescontoCesta.
    if (p.linhas.empty()) {
        p.desconto = Decimal();
        p.percentualDesconto = Decimal();
        return;
    }
    if (percentual >= kCem) throw ErroPedidoCesta(QStringLiteral("Só é possível conceder um desconto menor que 100%"), QStringLiteral("EditVlDesc"));
    // The amount must be stored before the lines are spread, since the spreading reads it: 5 % of
    // a subtotal of 200.00 gives 10.00 and a total of 190.00.
    p.desconto = percentual * p.subTotal / kCem;
    RatearDescontoPedido(p, percentual);
}

void AplicarValorDescontoCesta(TPedidoCesta &p, const Decimal &valor)
{
    if (p.linhas.empty()) throw ErroPedidoCesta(QStringLiteral("Não há nenhum valor a ser descontado"));
    // The discount must stay strictly below the subtotal, so an order cannot be brought down to
    // zero this way.
    if (!(p.subTotal > valor))
        throw ErroPedidoCesta(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("DBEdit17"));
    p.desconto = valor;
    // The typed amount stays exact and the percentage is only derived from it, rounded to two
    // decimals. The gap that this rounding opens between lines and total is closed on the first
    // line.
    RatearDescontoPedido(p, (valor / p.subTotal * kCem).arredondado(2));
}

void GravarPedidoCesta(TPedidoCesta &pedido, int usuario, int funcionario)
{
    validarGravacao(pedido);
    // All work is done on a copy. If a check or a statement throws, the caller's order keeps its
    // code, quantities and notes, and the save can be tried again.
    TPedidoCesta p = pedido;
    // This has to be decided before the code is drawn from the sequence, as afterwards a new order
    // looks like a stored one. That is why it is passed on to the writing functions.
    const bool novo = p.codigo <= 0;
    // Saving sets the served and loading quantities back to the ordered quantity, before the
    // volume and the items are computed from them.
    for (TLinhaCesta &l : p.linhas) l.quantidadeAte = l.quantidadeAteCar = l.quantidade;
    // The server's clock is read once, so header, items and basket line carry the same time,
    // independent of the station's clock.
    const QDateTime agora = DataHoraServidor();
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        if (novo) {
            // A sequence value is not given back on rollback, so a failed save leaves a gap in the
            // order numbers. For an existing order the branch below locks its row and requires a
            // status that still allows alteration.
            p.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        } else if (!ExisteRegistro(QStringLiteral("select pvcod from pv where pvcod = :0 and pvsta in ('CA','EP','AP','AA','MP','RJ','RE') "
                                                   "and pvempparcod = :1 for update"),
                                   {p.codigo, p.empresa})) {
            // another session moved it on while it was being altered here
            throw ErroPedidoCesta(QStringLiteral("Este pedido não mais está disponível para alteração."));
        }
        // This runs after the order has its code and before anything is written, so the search for
        // another holder can exclude this order and a refusal comes before the first INSERT.
        if (p.producao >= 1) travarOrdemProducaoCesta(p, novo);
        // The header goes first: gravarLinhas reads the creator and the registration time from it
        // when an order is altered.
        gravarCabecalho(p, novo, funcionario, agora);
        explodirItens(p, usuario, agora);
        gravarLinhas(p, novo, funcionario, agora);
        // The totals function needs the items and the corrected unit values in place, so it runs
        // after both kinds of lines are written.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p.codigo);
        // The condition treats null as different from 'S', which a plain <> would not, and leaves
        // the row unwritten when the mark is already set.
        ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0 and clibloqauto is distinct from 'S'"), p.cliente);
        MarcarEdicaoUsuario(false, QStringLiteral("pedido"), p.codigo, usuario);
        gravarObservacoes(p);
        // The reservation comes last, when items and totals have their final values, and inside
        // the same transaction, so an order is not stored without it.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {p.empresa, p.codigo});
    });
    // The texts now stored become the comparison base, so another save of the same order writes
    // only notes changed after this one. This waits until the transaction has ended without an
    // error.
    p.obsPedidoLida = p.obsPedido;
    p.obsMapaLida = p.obsMapa;
    p.obsNFLida = p.obsNF;
    pedido = std::move(p);
}

std::vector<TComponenteCesta> ComponentesCesta(const TPedidoCesta &pedido, int produto)
{
    const ConsultaComponentes c = consultaComponentes(pedido, produto);
    // Columns 2 and 1 are the description and the product code in both queries. The same order
    // numbers the items in explodirItens, so the list shown matches the stored sequence.
    auto q = AbrirConsulta(c.sql + QStringLiteral(" order by 2, 1"), QVariant(c.valores));
    std::vector<TComponenteCesta> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TComponenteCesta x;
        x.produto = q->inteiro(QStringLiteral("procod"));
        x.descricao = q->texto(QStringLiteral("prodes"));
        x.embalagem = q->inteiro(QStringLiteral("uvecod"));
        x.embalagemDes = q->texto(QStringLiteral("uvedes"));
        x.unidade = q->texto(QStringLiteral("uveun"));
        x.multiplicador = q->decimal(QStringLiteral("uvemult"));
        // The factor is the quantity for one basket and is not multiplied by the line's quantity.
        // The sale value is likewise the component's own price, before the line's discount that
        // explodirItens applies.
        x.fator = q->decimal(QStringLiteral("fator"));
        x.valorTabela = q->decimal(QStringLiteral("vltab"));
        x.valorVenda = q->decimal(QStringLiteral("vlven"));
        x.percentualDesconto = q->decimal(QStringLiteral("percdesc"));
        x.custoCompra = q->decimal(QStringLiteral("custocompra"));
        x.custoReal = q->decimal(QStringLiteral("custoreal"));
        r.push_back(std::move(x));
    }
    return r;
}

Decimal SaldoDebitoCreditoCesta(int empresa, int rca, const QString &tipo)
{
    // The database function computes the balance; tipo is handed over as received, without
    // trimming or a check of its value.
    return ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_debcred(:0,:1,:2)"), {empresa, rca, tipo}));
}
