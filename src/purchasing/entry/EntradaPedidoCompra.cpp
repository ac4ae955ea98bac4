/*
 * Turns a purchase order into an entry invoice held in memory, or reads a stored one back, and
 * decides whether it may be saved. Novo or Carregar fills the rows NF, Itens, Parcelas, Despesas
 * and the lot lists. For a new invoice the arriving quantities go in through DefinirQtdeEntrada,
 * and CalcularNota then derives items, header totals and instalments, in that order. Columns are
 * reached by name in TLinhaNF rows, so most rules work on that shared state. ConferirGravacao
 * comes last: it fills some columns of its own, then returns the first refusal or nothing.
 */
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/PrazoPedidoParcela.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/text/ArredondamentoValores.h"
#include "framework/text/DataTexto.h"
#include "framework/text/TextoParaValor.h"
#include "framework/text/TratamentoTexto.h"

#include <algorithm>

// These three read a column by name through value() on a const row, so asking for a column that is
// not there does not add it to the row. That matters because the rows are also what gets stored.
Decimal DecimalLinha(const TLinhaNF &l, const char *coluna) { return ValorDecimal(l.value(QLatin1String(coluna))); }
int InteiroLinha(const TLinhaNF &l, const char *coluna) { return ValorInteiro(l.value(QLatin1String(coluna))); }
QString TextoLinha(const TLinhaNF &l, const char *coluna) { return ValorTexto(l.value(QLatin1String(coluna))); }

namespace {

// Puts the Decimal itself into the variant, so a row keeps the exact decimal value instead of
// passing through a double.
QVariant epdec(const Decimal &d) { return QVariant::fromValue(d); }
// The rounding for money at two decimals. The header checks pass both sides of a comparison
// through it, so a difference beyond the cents does not count: 50.221 and 50.22 are equal there.
Decimal duasCasas(const Decimal &d) { return d.arredondadoPar(2); }
QString fmt(const Decimal &d) { return d.paraTextoBR(2, true); }

// Copies the cursor's current record into a row keyed by column name. The rest of the code looks
// columns up by the literal names of the queries, so renaming an alias in a select means changing
// the lookups too.
TLinhaNF lerLinha(const TConsulta &c)
{
    TLinhaNF l;
    for (int i = 0; i < c.quantidadeColunas(); ++i) l.insert(c.nomeColuna(i), c.valor(i));
    return l;
}

// Runs a query and detaches its whole result into memory. The list of values is wrapped in a
// single QVariant because AbrirConsulta takes the bindings as one argument; their order must
// follow :0, :1 and so on. No records gives an empty list.
QList<TLinhaNF> lerLinhas(const QString &sql, const QVariantList &p)
{
    QList<TLinhaNF> r;
    auto c = AbrirConsulta(sql, QVariant(p));
    for (c->primeiro(); !c->eof(); c->proximo()) r << lerLinha(*c);
    return r;
}

// Reads one setting of the company from conf. The column name is joined into the SQL text because
// an identifier cannot be bound as a parameter, so pass literals here, as the callers do, and not
// typed text. The trim lets callers compare with "S" even when the stored value is padded.
QString confTexto(const char *coluna, int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from conf where confempparcod = :0"), empresa))
        .trimmed();
}

// the order item's values that go to the invoice item scaled by the arriving share
struct TCopiaItem {
    // nfi is the column written in the invoice item and pci the column read from the order item.
    const char *nfi, *pci;
    // True multiplies the value by the arriving share and rounds it to four decimals; false copies
    // it unchanged, as a tax rate does not depend on how much arrives.
    bool proporcional;
};
// Read by copiarItensPedido for each arriving item. A new pair here is enough to have the value
// copied, but a money column must also be added to the list of two-decimal columns in that method,
// or it keeps four decimals.
const TCopiaItem kCopiaItem[] = {
    {"nfivt", "pciprcompra", true},
    {"nfi_frete", "pci_custo_frete", true},
    {"nfi_seguro", "pci_valor_seguro", true},
    {"nfialiqicms", "pcialiqicms", false},
    {"nfivbcicms", "pci_valor_vbcicms", true},
    {"nfivisento", "pci_valor_visento", true},
    {"nfivoutros", "pci_valor_voutros", true},
    {"nfivbcicmsret", "pci_valor_vbcicmsret", true},
    {"nfivret", "pci_subtrib_subtrib", true},
    {"nfivdesc", "pci_valor_vdesc", true},
    {"nfivodesp", "pci_custo_outras_desp", true},
    {"nfivipi", "pci_custo_vipi", true},
    {"nfivdespnrat", "pci_custoadic_desp_fin", true},
    {"nfipercbonpr", "pci_custoadic_bon_prod", true},
    {"nfipercbonfi", "pci_custoadic_bon_valor", true},
    {"nfivendor", "pcivendor", false},
    {"nfigtpauta", "pcigtpauta", false},
    {"nfigtpautaret", "pcigtpautaret", false},
    {"nfigtpercrbcicms", "pci_valor_gtpercrbcicms", true},
    {"nfigtpercrbcicmsret", "pci_valor_gtpercrbcicmsret", true},
    {"nfigtaliqiva", "pci_subtrib_perc_iva", false},
    {"nfigtaliqicmsret", "pci_subtrib_perc_subtrib", false},
    {"nfipcredsn", "pci_credicms_perc", false},
    {"nfivcredicmssn", "pci_credicms", true},
    {"nfipis", "pcipis", false},
    {"nfipis_aliqvalor", "pcipis_aliqvalor", false},
    {"nfipis_percred", "pcipis_percred", false},
    {"nficofins", "pcicofins", false},
    {"nficofins_aliqvalor", "pcicofins_aliqvalor", false},
    {"nficofins_percred", "pcicofins_percred", false},
};

} // namespace

TEntradaPedidoCompra::TEntradaPedidoCompra(int empresa, int funcionario) : m_empresa(empresa), m_funcionario(funcionario)
{
    // Read once, when the object is built. A change of the setting while the object lives is not
    // noticed by ConferirGravacao, which uses this flag to decide whether lot quantities are
    // checked.
    ControlaLote = confTexto("conf_usa_controledelote", empresa) == QLatin1String("S");
}

// Lists the orders in status 'AA' of the company bound as :1 whose supplier name matches :0. The
// text goes straight into a like, so any wildcard has to come with the bound value. Ordering by
// pccod descending before the limit makes the 200 kept the highest order numbers.
QString TEntradaPedidoCompra::SQLPedidosAbertos()
{
    return QStringLiteral("select distinct pccod, pcempparcod, parcnpjcpf as CNPJ, pardes as Descricao, pcvt, opnfcod as Operacao from par "
                          "join forn on forparcod = parcod join pc on pcforparcod = parcod join opnf on opnfcod = pcopnfcod "
                          "where pardes like :0 and pcsta = 'AA' and pcempparcod = :1 order by pccod desc limit 200");
}

// The join with nfi yields one record per item, and the group by folds them back to one per
// invoice. With items from orders 10 and 12 the Pedido column shows 12, the max. An invoice with
// no item tied to an order does not appear at all. The number is cast to text so that like can
// match a part of it, and nfdemi is grouped because the ordering uses it.
QString TEntradaPedidoCompra::SQLNotasEntrada()
{
    return QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, pardes as Nome, nfdlan, max(nfippcod) as Pedido, nfvc as Valor from nf "
                          "join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod "
                          "and nfippcod > 0 join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod in ('CO') "
                          "where cast(nfnum as varchar(254)) like :0 and nf_p_form = 'N' and nfempparcod = :1 and nfsta <> 'EX' "
                          "group by nfnum, nfserie, nfparcod, nfempparcod, pardes, nfvc, nfdlan, nfdemi order by nfdemi desc, nfnum desc limit 200");
}

// Builds the shown name from segment, brand and sub-segment. The sub-segment comes from the
// packaging argument and not from the product's record, so one product reads differently in each
// packaging. The left joins keep the product when a piece is missing.
QString TEntradaPedidoCompra::DescricaoProduto(int produto, int embalagem, QString *referencia) const
{
    // the values bind in the order their markers appear: the product's comes first
    auto c = AbrirConsulta(QStringLiteral("select cast(coalesce(segdes, '')||' '||coalesce(marcasdes, '')||' '||coalesce(ssegdes, '') as varchar(254)) as des, "
                                          "proref, prodes from (select * from pro where procod = :0) p left join seg on segcod = prosegcod "
                                          "left join marcas on marcascod = promarcascod left join sseg on ssegcod = :1"),
                           {produto, embalagem});
    // An unknown product gives an empty name and leaves the caller's referencia as it was.
    if (c->vazia()) return QString();
    if (referencia) *referencia = c->texto(QStringLiteral("proref"));
    // The separators are joined even around missing pieces, so a product without a brand yields
    // two blanks in a row. simplified() folds them, and it turns a text made of separators alone
    // into an empty one, which is what the next test relies on.
    const QString d = c->texto(QStringLiteral("des")).simplified();
    // a product without segment, brand and sub-segment shows its own name
    return d.isEmpty() ? c->texto(QStringLiteral("prodes")) : d;
}

// Loads the order and its items after emptying what was there. A number of zero or less, or an
// order of another company, leaves Pedido empty without an exception; Novo tests for that, while
// Carregar accepts it for invoices without an order.
void TEntradaPedidoCompra::CarregarPedido(int pedido)
{
    Pedido.clear();
    ItensPedido.clear();
    PedidoCNPJ.clear();
    PedidoFornecedor.clear();
    if (pedido <= 0) return;
    auto c = AbrirConsulta(QStringLiteral("select pc.*, opnfdes, parcnpjcpf, pardes from pc join par on parcod = pcforparcod join opnf on opnfcod = pcopnfcod "
                                          "where pccod = :0 and pcempparcod = :1"),
                           {pedido, m_empresa});
    if (c->vazia()) return;
    Pedido = lerLinha(*c);
    PedidoCNPJ = c->texto(QStringLiteral("parcnpjcpf"));
    PedidoFornecedor = c->texto(QStringLiteral("pardes"));
    // The fixed ordering gives the items stable positions, which DefinirQtdeEntrada uses as its
    // line index.
    for (const TLinhaNF &l : lerLinhas(QStringLiteral("select * from pci where pcipccod = :0 and pcipcempparcod = :1 order by pciprocod, pcicod"),
                                       {pedido, m_empresa})) {
        TItemPedidoEntrada i;
        i.Linha = l;
        // One more query per item; the reference is written straight into the item through the
        // pointer.
        i.ProDes = DescricaoProduto(i.produto(), i.embalagem(), &i.ProRef);
        ItensPedido << i;
    }
}

// Starts a new invoice from an order. The previous invoice is discarded before the order is looked
// up, so when the exception is raised the object is already empty and in Consulta.
void TEntradaPedidoCompra::Novo(int pedido)
{
    Cancelar();
    CarregarPedido(pedido);
    if (Pedido.isEmpty()) throw Excecao(QStringLiteral("Pedido de compra não encontrado."));
    // Date and time come from a single reading of the server clock, so they cannot fall on
    // different sides of midnight and do not depend on the station's clock.
    const QDateTime agora = DataHoraServidor();
    NF[QStringLiteral("nfempparcod")] = m_empresa;
    NF[QStringLiteral("nffunparcod")] = m_funcionario;
    NF[QStringLiteral("nfdlan")] = agora.date();
    NF[QStringLiteral("nfhlan")] = agora.time();
    NF[QStringLiteral("nf_p_form")] = QStringLiteral("N");
    NF[QStringLiteral("nfparcod")] = Pedido.value(QStringLiteral("pcforparcod"));
    NF[QStringLiteral("nfopnfcod")] = Pedido.value(QStringLiteral("pcopnfcod"));
    // An order without a freight type gives the invoice "C".
    const QString tf = TextoLinha(Pedido, "pctipofrete").trimmed();
    NF[QStringLiteral("nftf")] = tf.isEmpty() ? QStringLiteral("C") : tf;
    NF[QStringLiteral("nfqtdediasp")] = 0;
    OperacaoDes = TextoLinha(Pedido, "opnfdes");
    Estado = TEstado::Insercao;
    // A new invoice must go through CalcularNota first: saving stays disabled until the items and
    // totals have been derived.
    CalcularHabilitado = true;
    GravarHabilitado = false;
    // Needs nfopnfcod in NF, set above from the order, because that is the operation it loads.
    AtualizarOperacaoNota();
}

// Empties the invoice, its order and its lists and returns to Consulta with both buttons off. Novo
// and Carregar begin with it, so a list added to the class has to be cleared here as well, or its
// rows would carry over into the next invoice.
void TEntradaPedidoCompra::Cancelar()
{
    NF.clear();
    Itens.clear();
    Parcelas.clear();
    Despesas.clear();
    Rateio.clear();
    LinhasLote.clear();
    Lotes.clear();
    NovoLote.reset();
    Pedido.clear();
    ItensPedido.clear();
    PedidoCNPJ.clear();
    PedidoFornecedor.clear();
    OperacaoDes.clear();
    Observacao.clear();
    ObservacaoCarregada.clear();
    HTMLImportacao.clear();
    Estado = TEstado::Consulta;
    CalcularHabilitado = GravarHabilitado = false;
}

// Reads a stored invoice with everything that hangs on it. When the invoice is not found, or has
// status 'EX', the result is false and the object stays emptied, not with its former content.
bool TEntradaPedidoCompra::Carregar(int numero, const QString &serie, int parceiro)
{
    Cancelar();
    // The four values of the invoice's key, in the order :0 to :3 that the queries below share. A
    // query added here has to number its markers the same way.
    const QVariantList k{numero, serie, parceiro, m_empresa};
    const QList<TLinhaNF> nf = lerLinhas(QStringLiteral("select * from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 "
                                                        "and nfsta <> 'EX'"),
                                         k);
    if (nf.isEmpty()) return false;
    NF = nf.first();
    Itens = lerLinhas(QStringLiteral("select * from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 "
                                     "order by nfiseq, nfipprocod"),
                      k);
    // The left join keeps an instalment whose collection type is not in tc; it then has no
    // description instead of vanishing from the list.
    for (const TLinhaNF &l : lerLinhas(QStringLiteral("select nfpg.*, tcdes from nfpg left join tc on tccod = nfpgtccod where nfpgnfnum = :0 and "
                                                      "nfpgnfserie = :1 and nfpgnfparcod = :2 and nfpgnfempparcod = :3 order by nfpgcod"),
                                       k))
        Parcelas << TParcelaNFPg{InteiroLinha(l, "nfpgcod"), InteiroLinha(l, "nfpgtccod"), TextoLinha(l, "tcdes"), DecimalLinha(l, "nfpgv"),
                                 l.value(QStringLiteral("nfpgdvenc")).toDate()};
    Despesas = lerLinhas(QStringLiteral("select * from nfod where nfodnfnum = :0 and nfodnfserie = :1 and nfodnfparcod = :2 and nfodnfempparcod = :3"), k);
    // the split of the invoice's own payables
    for (const TLinhaNF &l : lerLinhas(QStringLiteral("select rc_id, rc_cprcod, rc_conta_id, rc_cc_id, rc_perc from rateio_conta join cpr on "
                                                      "cprcod = rc_cprcod and cprempparcod = rc_cprempparcod where cprdocnum = :0 and "
                                                      "cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and cprmodg = 'NF' order by rc_id"),
                                       k))
        Rateio << TRateioContaNF{InteiroLinha(l, "rc_id"), InteiroLinha(l, "rc_cprcod"), InteiroLinha(l, "rc_conta_id"), InteiroLinha(l, "rc_cc_id"),
                                 DecimalLinha(l, "rc_perc")};
    // The stored quantity is rounded to a whole number, as lot lines hold integers in memory.
    for (const TLinhaNF &l : lerLinhas(QStringLiteral("select * from nfilote where nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 and "
                                                      "nfiltnfempparcod = :3"),
                                       k))
        LinhasLote << TLinhaLoteNF{InteiroLinha(l, "nfiltprocod"), InteiroLinha(l, "nfiltuvessegcod"), InteiroLinha(l, "nfiltuvemult"),
                                   InteiroLinha(l, "nfiltid"), TextoLinha(l, "nfiltnumero"), int(DecimalLinha(l, "nfiltqtde").arredondado(0).parteInteira()),
                                   TextoLinha(l, "nfiltclassificacao"), l.value(QStringLiteral("nfiltvalidade")).toDate()};
    // One lot can be on several lines of the invoice, for example in two packagings. The distinct
    // brings it once, so Lotes holds one entry per lot while LinhasLote holds one per line.
    for (const TLinhaNF &l : lerLinhas(QStringLiteral("select distinct lote.ltid, ltnumero, ltprocod, ltempparcod, ltestoque, ltqtdeentrada, "
                                                      "ltclassificacao, ltvalidade from lote join nfilote on nfiltid = ltid where nfiltnfnum = :0 and "
                                                      "nfiltnfserie = :1 and nfiltnfparcod = :2 and nfiltnfempparcod = :3"),
                                       k))
        Lotes << TLoteNF{InteiroLinha(l, "ltid"), TextoLinha(l, "ltnumero"), InteiroLinha(l, "ltprocod"), InteiroLinha(l, "ltempparcod"),
                         DecimalLinha(l, "ltestoque"), DecimalLinha(l, "ltqtdeentrada"), TextoLinha(l, "ltclassificacao"),
                         l.value(QStringLiteral("ltvalidade")).toDate()};
    Observacao = ObservacaoCarregada = TextoLinha(NF, "nfobs");
    HTMLImportacao = TextoLinha(NF, "nf_html_importacao");
    // Anything other than "01", a blank included, is shown as model 55. ConferirGravacao takes the
    // first two characters of this text back as nfmodelo, so both labels must go on starting with
    // the code.
    Modelo = TextoLinha(NF, "nfmodelo").trimmed() == QLatin1String("01") ? QStringLiteral("01 - Formulário") : QStringLiteral("55 - NFe");
    // The order is not in the invoice's header, so it is taken from the first item that has one.
    // If no item has one, CarregarPedido receives zero and just clears the order.
    int ped = 0;
    for (const TLinhaNF &i : Itens)
        if ((ped = InteiroLinha(i, "nfippcod")) > 0) break;
    CarregarPedido(ped);
    // Must follow CarregarPedido, which clears and refills the same two fields. The invoice's own
    // supplier replaces the order's, and an invoice without an order still shows a supplier.
    auto c = AbrirConsulta(QStringLiteral("select parcnpjcpf, pardes from par where parcod = :0"), parceiro);
    if (!c->vazia()) {
        PedidoCNPJ = c->texto(QStringLiteral("parcnpjcpf"));
        PedidoFornecedor = c->texto(QStringLiteral("pardes"));
    }
    OperacaoDes = ValorTexto(SelecionarValor(QStringLiteral("select cast(opnfdes||' - '||cast(opnfsta as varchar(2)) as varchar(254)) from opnf "
                                                            "where opnfcod = :0"),
                                             NF.value(QStringLiteral("nfopnfcod"))));
    Estado = TEstado::Consulta;
    // The state is Consulta at this point, so the operation is loaded without throwing away the
    // instalments just read.
    AtualizarOperacaoNota();
    return true;
}

// Loads the rules of the invoice's operation into Operacao. While inserting it also drops the
// instalments, since they belong to the operation chosen before; CalcularNota or typing fills them
// again.
void TEntradaPedidoCompra::AtualizarOperacaoNota()
{
    CarregarOperacaoFiscal(InteiroLinha(NF, "nfopnfcod"), Operacao);
    if (inserindo()) Parcelas.clear();
}

// ---- header rules ---------------------------------------------------------------------------

bool TEntradaPedidoCompra::VerificarNotaDuplicada(bool abortar) const
{
    // With part of the key still blank there is nothing to compare, and outside an insertion the
    // invoice would find itself. Both cases count as no duplicate, so the method can be called
    // while the header is half typed.
    if (!inserindo() || numero() <= 0 || parceiro() <= 0 || serie().isEmpty()) return false;
    // Looks at invoices whose operation has nature 'E' and leaves out status 'EX', so the number
    // of an invoice in that status can be entered again.
    if (!ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' where nfempparcod = :0 and "
                                       "nfparcod = :1 and nfnum = :2 and nfserie = :3 and nfsta <> 'EX'"),
                        {m_empresa, parceiro(), numero(), serie()}))
        return false;
    // The save asks for the exception and turns it into a refusal on the number's box; other
    // callers get a message and true.
    if (abortar) throw Excecao(QStringLiteral("Nota Fiscal já cadastrada."));
    informar(QStringLiteral("Nota Fiscal já cadastrada."));
    return true;
}

// Counts the days between issue and entry beyond the supplier's forpze. Issued on 1 March and
// entered on 20 March is 19 days; with a term of 15 the result is 4, and with 19 or more it is 0.
// With the setting off, or a date or the supplier missing, nfqtdediasp keeps its value.
void TEntradaPedidoCompra::CalcularDiasProrrogacao()
{
    const QDate lan = NF.value(QStringLiteral("nfdlan")).toDate(), emi = NF.value(QStringLiteral("nfdemi")).toDate();
    if (confTexto("confprorrogauto", m_empresa) == QLatin1String("S") && lan.isValid() && emi.isValid() && parceiro() > 0) {
        const int prazo = ValorInteiro(SelecionarValor(QStringLiteral("select forpze from forn where forparcod = :0"), parceiro()));
        const qint64 d = emi.daysTo(lan);
        NF[QStringLiteral("nfqtdediasp")] = d <= prazo ? 0 : int(d - prazo);
    }
    // Runs whatever the setting says. It fills a missing exit date with the issue date and leaves
    // a typed one alone.
    if (!NF.value(QStringLiteral("nfdsai")).toDate().isValid() && emi.isValid()) NF[QStringLiteral("nfdsai")] = emi;
}

// Compares with the entry date held in NF, whereas ConferirGravacao compares with the server's
// date. An empty text means accepted, as it does when either date is missing.
QString TEntradaPedidoCompra::ConferirDataEmissao() const
{
    const QDate emi = NF.value(QStringLiteral("nfdemi")).toDate(), lan = NF.value(QStringLiteral("nfdlan")).toDate();
    if (emi.isValid() && lan.isValid() && emi > lan) return QStringLiteral("A data de emissão não pode ser posterior à data atual.");
    return QString();
}

// Returns a list because both refusals can hold at once: issue on the 10th, entry on the 5th and
// exit on the 7th is before the issue and after the entry. Without a valid exit or issue date
// nothing is compared.
QStringList TEntradaPedidoCompra::ConferirDataSaida() const
{
    QStringList r;
    const QDate sai = NF.value(QStringLiteral("nfdsai")).toDate(), emi = NF.value(QStringLiteral("nfdemi")).toDate(),
                lan = NF.value(QStringLiteral("nfdlan")).toDate();
    if (!sai.isValid() || !emi.isValid()) return r;
    if (sai < emi) r << QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
    if (lan.isValid() && sai > lan) r << QStringLiteral("A data de saída não pode ser posterior à data atual.");
    return r;
}

QString TEntradaPedidoCompra::ConferirDataLancamento() const
{
    const QDate lan = NF.value(QStringLiteral("nfdlan")).toDate();
    if (lan.isValid() && lan > DataHoraServidor().date()) return QStringLiteral("A data de lançamento não pode ser posterior à data atual.");
    return QString();
}

// Tells whether the freight type may change from anterior to novo; an empty text means yes. The
// tests on values in memory come first, so the setting and the operation of each expense are
// queried just when there is a real change and at least one expense.
QString TEntradaPedidoCompra::ConferirTipoFrete(const QString &novo, const QString &anterior) const
{
    if (novo.isEmpty() || novo == anterior || Despesas.isEmpty()) return QString();
    if (confTexto("conf_critica_tfrete", m_empresa) != QLatin1String("S")) return QString();
    for (const TLinhaNF &d : Despesas)
        if (ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), d.value(QStringLiteral("nfodopnfcod"))))
                .trimmed() == QLatin1String("CF"))
            return QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\"");
    return QString();
}

// Suggests nfvoutros as products less ICMS base less discount, and not below zero: 1000 - 700 - 50
// gives 250, while 1000 - 1000 - 50 gives 0. A value already present is kept, so after
// CalcularNota has totalled an order's invoice this does nothing.
void TEntradaPedidoCompra::SairDesconto()
{
    if (NF.value(QStringLiteral("nfvoutros")).isValid() && !NF.value(QStringLiteral("nfvoutros")).isNull()) return;
    const Decimal v = DecimalLinha(NF, "nfvp") - DecimalLinha(NF, "nfbcicms") - DecimalLinha(NF, "nfvodesc");
    NF[QStringLiteral("nfvoutros")] = epdec(v < Decimal() ? Decimal() : v);
}

// Fills the header of an adjustment invoice from its items: series "AJ", both dates from one
// server reading, and the sum of nfivt as product total and as invoice total. The remaining
// amounts are set to zero so that nothing typed earlier stays between those two equal totals.
void TEntradaPedidoCompra::CalcularTotaisAjuste()
{
    const QDateTime agora = DataHoraServidor();
    NF[QStringLiteral("nfserie")] = QStringLiteral("AJ");
    NF[QStringLiteral("nfdemi")] = agora.date();
    NF[QStringLiteral("nfdsai")] = agora.date();
    Decimal total;
    for (const TLinhaNF &i : Itens) total += DecimalLinha(i, "nfivt");
    NF[QStringLiteral("nfvp")] = epdec(total);
    NF[QStringLiteral("nfvc")] = epdec(total);
    for (const char *c : {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvodesc"})
        NF[QLatin1String(c)] = epdec(Decimal());
}

// The first attempt to leave a lot being edited goes through and marks it pending; the next one
// gets the message, until LotePendente is cleared, as GravarLote and EditarLote do. For a new lot
// ValidarLoteDigitado has already set the flag, so even the first attempt is held. An empty text
// lets the user leave.
QString TEntradaPedidoCompra::SairDadosLote(bool editandoLote)
{
    if (!NovoLote && !editandoLote) return QString();
    if (LotePendente) return QStringLiteral("É necessário gravar ou cancelar as alterações nesse lote.");
    LotePendente = true;
    return QString();
}

// Searches the expenses stored in the database for the company, whichever invoice they belong to.
// IndiceDespesa below does the matching search among the expenses in memory.
bool TEntradaPedidoCompra::DespesaJaLancada(const QString &numero, const QString &serie, const QString &fornecedor) const
{
    if (numero.trimmed().isEmpty() || serie.trimmed().isEmpty()) return false;
    return ExisteRegistro(QStringLiteral("select nfodnum from nfod where nfodnum = :0 and nfodserie = :1 and nfodforparcod = :2 and nfodnfempparcod = :3"),
                          {numero.trimmed().toInt(), serie.trimmed(), fornecedor.trimmed().toInt(), m_empresa});
}

// Compares number and supplier as integers, so "0015" finds 15, and the series as trimmed text.
// Returns the position in Despesas, or -1.
int TEntradaPedidoCompra::IndiceDespesa(const QString &fornecedor, const QString &numero, const QString &serie) const
{
    for (int i = 0; i < Despesas.size(); ++i) {
        const TLinhaNF &d = Despesas[i];
        if (InteiroLinha(d, "nfodforparcod") == fornecedor.trimmed().toInt() && InteiroLinha(d, "nfodnum") == numero.trimmed().toInt() &&
            TextoLinha(d, "nfodserie").trimmed() == serie.trimmed())
            return i;
    }
    return -1;
}

// ---- order items and "Calcular Nota" ----------------------------------------------------------

void TEntradaPedidoCompra::DefinirQtdeEntrada(int linha, const Decimal &qtde)
{
    // Outside editing, or with no such line, the call is ignored without a message.
    if (!editando() || linha < 0 || linha >= ItensPedido.size()) return;
    TItemPedidoEntrada &i = ItensPedido[linha];
    // Both quantities are rounded to whole units before they are compared, so 10.6 against an
    // order of 10 is refused as 11. Zero is accepted and means that the item is not arriving; a
    // negative is refused.
    if (i.qtde().arredondado(0) < qtde.arredondado(0) || qtde < Decimal())
        throw ErroCaixaEntrada(QStringLiteral("A Qtde de Entrada não pode ser maior do que a Qtde pedida."), QStringLiteral("pciqtdeent"));
    i.Linha[QStringLiteral("pciqtdeent")] = epdec(qtde);
    // The items and totals derived earlier no longer match the quantities, so the buttons are
    // swapped and CalcularNota has to run again before a save.
    CalcularHabilitado = true;
    GravarHabilitado = false;
}

// The order of the three steps matters: the totals add up Itens, and the instalments are scaled by
// the nfvc those totals produce. Without an order nothing is derived, the typed values stay, and
// the call just enables saving.
void TEntradaPedidoCompra::CalcularNota()
{
    CalcularHabilitado = false;
    if (pedido() > 0) {
        copiarItensPedido();
        totalizarNota();
        copiarParcelasPedido();
    }
    GravarHabilitado = true;
}

void TEntradaPedidoCompra::copiarItensPedido()
{
    // Holds pointers into ItensPedido, so that list must not be changed while this method runs.
    QList<const TItemPedidoEntrada *> servidos;
    for (const TItemPedidoEntrada &i : ItensPedido)
        if (i.qtdeEntrada() > Decimal()) servidos << &i;
    // When no item is arriving the current Itens and their lots are left as they are, and
    // CalcularNota totals those.
    if (servidos.isEmpty()) return;
    // the copy replaces the unsaved items, and their lot lines
    Itens.clear();
    LinhasLote.clear();
    for (const TItemPedidoEntrada *p : servidos) {
        const TLinhaNF &o = p->Linha;
        // The share that arrives: 4 out of 10 ordered gives 0.4. An ordered quantity of zero would
        // divide by zero, so it counts as the full share.
        const Decimal r = p->qtde().ehZero() ? Decimal(1) : p->qtdeEntrada() / p->qtde();
        TLinhaNF n;
        n[QStringLiteral("nfinfempparcod")] = NF.value(QStringLiteral("nfempparcod"));
        n[QStringLiteral("nfinfparcod")] = NF.value(QStringLiteral("nfparcod"));
        n[QStringLiteral("nfivdesprat")] = epdec(Decimal());
        n[QStringLiteral("nfipprocod")] = p->produto();
        n[QStringLiteral("nfipuvessegcod")] = p->embalagem();
        // Ties the item to its order. Carregar and conferirCondicoesPagamentoPedido find the order
        // again through this column.
        n[QStringLiteral("nfippcod")] = o.value(QStringLiteral("pcipccod"));
        n[QStringLiteral("nfiqtde")] = epdec(p->qtdeEntrada());
        n[QStringLiteral("nfipuveun")] = o.value(QStringLiteral("pciuveun"));
        n[QStringLiteral("nfipuvemult")] = o.value(QStringLiteral("pciuvemult"));
        n[QStringLiteral("nfiuvecod")] = o.value(QStringLiteral("pciuvecod"));
        for (const TCopiaItem &c : kCopiaItem) {
            const Decimal v = DecimalLinha(o, c.pci);
            // With a share of 0.4, a value of 125.55 becomes 50.22, while a rate of 18 stays 18.
            n[QLatin1String(c.nfi)] = epdec(c.proporcional ? (v * r).arredondado(4) : v);
        }
        // money columns at two decimals
        for (const char *c : {"nfivt", "nfi_frete", "nfi_seguro", "nfivbcicms", "nfivisento", "nfivoutros", "nfivbcicmsret", "nfivret", "nfivdesc",
                              "nfivodesp", "nfivipi", "nfivdespnrat", "nfivcredicmssn"})
            n[QLatin1String(c)] = epdec(duasCasas(DecimalLinha(n, c)));
        n[QStringLiteral("nfigtcst")] = o.value(QStringLiteral("pcigtcst"));
        n[QStringLiteral("nfigtcfopcod")] = o.value(QStringLiteral("pcigtcfopcod"));
        n[QStringLiteral("nfigtcsosncod")] = o.value(QStringLiteral("pcigtcsosncod"));
        n[QStringLiteral("nfipis_cst")] = o.value(QStringLiteral("pcipis_cst"));
        n[QStringLiteral("nficofins_cst")] = o.value(QStringLiteral("pcicofins_cst"));
        // the same taxes under the item's current columns, which the books and the entry window read
        n[QStringLiteral("nficstcod")] = o.value(QStringLiteral("pcigtcst"));
        n[QStringLiteral("nficfopcod")] = o.value(QStringLiteral("pcigtcfopcod"));
        n[QStringLiteral("nfibcicms")] = n.value(QStringLiteral("nfivbcicms"));
        // Derived from the base already rounded above: 18% of 50.22 is 9.0396, stored as 9.04.
        // totalizarNota and the header check use the same formula per item, so the item amounts
        // add up to the header's ICMS.
        n[QStringLiteral("nfivlicms")] = epdec(duasCasas(DecimalLinha(n, "nfialiqicms") / Decimal(100) * DecimalLinha(n, "nfivbcicms")));
        Itens << n;
    }
}

// Adds the items up into the header and overwrites what was typed in those columns; without items
// they become zero.
void TEntradaPedidoCompra::totalizarNota()
{
    Decimal bc, icms, bcst, st, vp, vf, vs, ipi, desc, outros, vc, isento, odesp;
    for (const TLinhaNF &i : Itens) {
        const auto v = [&i](const char *c) { return DecimalLinha(i, c); };
        bc += v("nfivbcicms");
        // Rounded per item and then summed. Two items with base 10.03 at 18% give 1.81 each, 3.62
        // in all, where rounding the sum once would give 3.61. conferirImpostosCabecalho must
        // round in the same way, or a freshly calculated invoice would fail its own check.
        icms += duasCasas(v("nfialiqicms") / Decimal(100) * v("nfivbcicms"));
        bcst += v("nfivbcicmsret");
        st += v("nfivret");
        vp += v("nfivt");
        vf += v("nfi_frete");
        vs += v("nfi_seguro");
        ipi += v("nfivipi");
        desc += v("nfivdesc");
        outros += v("nfivoutros");
        isento += v("nfivisento");
        odesp += v("nfivodesp");
        // The invoice total: 100 of goods + 5 freight + 1 insurance + 8 substitution tax + 10 IPI
        // + 2 other expenses - 6 discount = 120. The ICMS itself, nfivoutros and nfivisento are
        // totalled for the header but do not enter here.
        vc += v("nfivt") + v("nfi_frete") + v("nfi_seguro") + v("nfivret") + v("nfivipi") + v("nfivodesp") - v("nfivdesc");
    }
    const std::pair<const char *, Decimal> t[] = {{"nfbcicms", bc}, {"nfvicms", icms}, {"nfbcicmssub", bcst}, {"nfvicmssub", st}, {"nfvp", vp},
                                                  {"nfvf", vf},     {"nfvs", vs},     {"nfvipi", ipi},      {"nfvodesc", desc},  {"nfvoutros", outros},
                                                  {"nfvc", vc},     {"nfvisento", isento}, {"nfvodesp", odesp}};
    for (const auto &[c, v] : t) NF[QLatin1String(c)] = epdec(v);
}

void TEntradaPedidoCompra::copiarParcelasPedido()
{
    // a term stored only with the order's own columns (value, due date) reads them
    const QList<TLinhaNF> prazos = lerLinhas(QStringLiteral("select pcpgcod, pcpgtccod, tcdes, coalesce(pcpgvalor, pcpgvl) as pcpgvalor, "
                                                            "coalesce(pcpgdvenc, pcpgdtvenc) as pcpgdvenc, pcpgpz from pcpg left join tc on tccod = pcpgtccod "
                                                            "where pcpgpccod = :0 and pcpgpcempparcod = :1 order by pcpgcod"),
                                             {pedido(), m_empresa});
    // An order without terms leaves the present instalments alone.
    if (prazos.isEmpty()) return;
    Decimal contabil = DecimalLinha(Pedido, "pcvt_prcontabil");
    // an order saved without its accounting total: its terms add up to it
    if (contabil.ehZero())
        for (const TLinhaNF &p : prazos) contabil += DecimalLinha(p, "pcpgvalor");
    // terms without values cannot be scaled: the instalments stay to be typed, and the save
    // asks for them
    if (contabil.ehZero()) return;
    // The part of the order's value that this invoice covers. An order of 1000 in two terms of
    // 500, invoiced at 400, gives 0.4 and two instalments of 200.
    const Decimal f = DecimalLinha(NF, "nfvc") / contabil;
    // the order's days count from the invoice's issue date, as the save checks them: with the
    // issue date typed the due dates are counted from it; without it (or a term without days)
    // they are the order's own
    const QDate emissao = NF.value(QStringLiteral("nfdemi")).toDate();
    // Cleared after the early returns above, so instalments already typed survive whenever the
    // order cannot supply new ones.
    Parcelas.clear();
    for (const TLinhaNF &p : prazos) {
        const QVariant dias = p.value(QStringLiteral("pcpgpz"));
        // Issued on 10 March with a term of 30 days, the instalment falls due on 9 April.
        const QDate vencimento = emissao.isValid() && !dias.isNull() ? emissao.addDays(dias.toInt()) : p.value(QStringLiteral("pcpgdvenc")).toDate();
        Parcelas << TParcelaNFPg{InteiroLinha(p, "pcpgcod"), InteiroLinha(p, "pcpgtccod"), TextoLinha(p, "tcdes"),
                                 duasCasas(DecimalLinha(p, "pcpgvalor") * f), vencimento};
    }
}

// ---- instalments -----------------------------------------------------------------------------

bool TEntradaPedidoCompra::ValidarParcela(TParcelaDigitada &p, QString &caixa)
{
    // A blank number refuses without a message and just names the box to focus. The later refusals
    // either show a message or follow a question the user has answered.
    if (p.Parcela.trimmed().isEmpty()) {
        caixa = QStringLiteral("Edit1");
        return false;
    }
    if (p.Cobranca.trimmed().isEmpty()) {
        caixa = QStringLiteral("EditTCCod");
        informar(QStringLiteral("Informe o Tipo de Cobrança."));
        return false;
    }
    // A blank value is turned into "0" so that it reaches the check for a value above zero and
    // gets that message.
    if (p.Valor.trimmed().isEmpty()) p.Valor = QStringLiteral("0");
    // p is changed in place, so the caller gets the date back in its normalized form even when a
    // later test refuses the instalment.
    p.Vencimento = NormalizarDataTexto(p.Vencimento);
    const QDate venc = QDate::fromString(p.Vencimento, QStringLiteral("dd/MM/yyyy"));
    if (!venc.isValid()) {
        caixa = QStringLiteral("MkVenc");
        informar(QStringLiteral("Data inválida."));
        return false;
    }
    // A due date in the past is a question, not a refusal: answering yes goes on with the
    // remaining checks.
    if (venc < DataHoraServidor().date() &&
        !perguntar(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"))) {
        caixa = QStringLiteral("MkVenc");
        return false;
    }
    if (TextoParaValor(p.Valor) <= Decimal()) {
        caixa = QStringLiteral("Edit2");
        informar(QStringLiteral("O valor deve ser maior que zero."));
        return false;
    }
    const QString st = Operacao.status.trimmed();
    if ((st == QLatin1String("G") || st == QLatin1String("GC")) && Operacao.flagPedido) {
        if (pedido() <= 0) {
            caixa = QStringLiteral("EditPed");
            informar(QStringLiteral("Informe o pedido da nota."));
            return false;
        }
        // The position this instalment can take among the order's terms. The list is numbered
        // without gaps, so with two instalments present a typed 5 is compared as the third.
        const int n = std::min(p.Parcela.toInt(), int(Parcelas.size()) + 1);
        // Gives a question when the due date differs from what the order agreed, and an empty text
        // when there is nothing to ask.
        const QString t = PerguntaPrazoPedidoParcela(pedido(), m_empresa, n, NF.value(QStringLiteral("nfdemi")).toDate(), venc, QDate(1899, 12, 30));
        if (!t.isEmpty()) {
            if (!perguntar(t)) {
                caixa = QStringLiteral("MkVenc");
                return false;
            }
        }
    }
    return true;
}

// Stores an instalment that ValidarParcela has accepted; the fields are converted here without
// further tests. An existing number is replaced and another one is appended.
void TEntradaPedidoCompra::GravarParcela(const TParcelaDigitada &p)
{
    const int cod = p.Parcela.toInt();
    auto it = std::find_if(Parcelas.begin(), Parcelas.end(), [cod](const TParcelaNFPg &x) { return x.Cod == cod; });
    TParcelaNFPg n;
    // Starting from the present instalment keeps whatever the typed fields do not cover.
    if (it != Parcelas.end()) n = *it;
    n.Cobranca = p.Cobranca.toInt();
    n.CobrancaDes = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), n.Cobranca));
    n.Valor = duasCasas(TextoParaValor(p.Valor));
    n.Vencimento = QDate::fromString(NormalizarDataTexto(p.Vencimento), QStringLiteral("dd/MM/yyyy"));
    if (it != Parcelas.end()) *it = n;
    else Parcelas << n;
    // The number typed may not be the one kept: an instalment entered as 3 with the earliest due
    // date becomes 1.
    RenumerarParcelas();
}

// Renumbering closes the gap: of 1, 2 and 3, removing 2 leaves 1 and 2.
void TEntradaPedidoCompra::ExcluirParcela(int cod)
{
    Parcelas.erase(std::remove_if(Parcelas.begin(), Parcelas.end(), [cod](const TParcelaNFPg &x) { return x.Cod == cod; }), Parcelas.end());
    RenumerarParcelas();
}

// Makes Cod the position by due date, with equal dates kept in their present order by the stable
// sort. The save relies on it: conferirCondicoesPagamentoPedido compares by position and
// conferirPercentualParcelas looks up the order's term by Cod.
void TEntradaPedidoCompra::RenumerarParcelas()
{
    std::stable_sort(Parcelas.begin(), Parcelas.end(), [](const TParcelaNFPg &a, const TParcelaNFPg &b) { return a.Vencimento < b.Vencimento; });
    for (int i = 0; i < Parcelas.size(); ++i) Parcelas[i].Cod = i + 1;
}

// ---- lots ------------------------------------------------------------------------------------

QList<int> TEntradaPedidoCompra::LinhasLoteDoItem(int item) const
{
    // The result holds positions in LinhasLote, not copies, so it is valid until a line is
    // removed. Lines belong to an item by product and packaging together; an item index out of
    // range gives an empty list.
    QList<int> r;
    if (item < 0 || item >= Itens.size()) return r;
    const int pro = InteiroLinha(Itens[item], "nfipprocod"), emb = InteiroLinha(Itens[item], "nfipuvessegcod");
    for (int i = 0; i < LinhasLote.size(); ++i)
        if (LinhasLote[i].Produto == pro && LinhasLote[i].Embalagem == emb) r << i;
    return r;
}

// Checks the typed lot and finds out whether it exists. True means that it is now in Lotes and
// IncluirLoteItem can be called; false means that NovoLote has been prepared and the user must
// complete it, after which GravarLote goes on.
bool TEntradaPedidoCompra::ValidarLoteDigitado(int item, const QString &numero, const QString &qtde)
{
    if (numero.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Preencha o campo Número"), QStringLiteral("EditLtNumero"));
    if (qtde.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Preencha o campo Quantidade"), QStringLiteral("EditLtQtde"));
    bool ok = false;
    const int q = qtde.trimmed().toInt(&ok);
    // Lot quantities are whole numbers, so a text such as "2,5" fails to convert and gets the same
    // refusal as zero.
    if (!ok || q == 0) throw ErroCaixaEntrada(QStringLiteral("A quantidade deve ser maior do que zero."), QStringLiteral("EditLtQtde"));
    if (item < 0 || item >= Itens.size()) throw Excecao(QStringLiteral("Informe os itens da nota fiscal."));
    const int pro = InteiroLinha(Itens[item], "nfipprocod");
    const QString num = numero.trimmed();
    // Memory is searched before the database because a lot created in this session and not yet
    // stored exists just here.
    for (const TLoteNF &l : Lotes)
        if (l.Numero == num && l.Produto == pro) return true;
    auto c = AbrirConsulta(QStringLiteral("select ltid, ltnumero, ltprocod, ltempparcod, ltestoque, ltqtdeentrada, ltclassificacao, ltvalidade "
                                          "from lote where ltnumero = :0 and ltprocod = :1 and ltempparcod = :2"),
                           {num, pro, InteiroLinha(Itens[item], "nfinfempparcod") > 0 ? InteiroLinha(Itens[item], "nfinfempparcod") : m_empresa});
    // A lot found in the database is added to Lotes, so the next time it is typed the search above
    // finds it without a query.
    if (!c->vazia() && c->inteiro(QStringLiteral("ltid")) > 0) {
        Lotes << TLoteNF{c->inteiro(QStringLiteral("ltid")), c->texto(QStringLiteral("ltnumero")), pro, m_empresa, c->decimal(QStringLiteral("ltestoque")),
                         c->decimal(QStringLiteral("ltqtdeentrada")), c->texto(QStringLiteral("ltclassificacao")), c->data(QStringLiteral("ltvalidade"))};
        return true;
    }
    TLoteNF n;
    n.Numero = num;
    n.Produto = pro;
    n.Empresa = m_empresa;
    // Today's server date is a starting value for the expiry; GravarLote replaces it with the
    // typed one.
    n.Validade = DataHoraServidor().date();
    NovoLote = n;
    LotePendente = true;   // a new lot cannot be left before it is saved or cancelled
    return false;
}

// Puts the lot on the item. The index is used without a test, so call this after
// ValidarLoteDigitado has returned true for the same item.
void TEntradaPedidoCompra::IncluirLoteItem(int item, const QString &numero, const QString &qtde)
{
    const TLinhaNF &it = Itens.at(item);
    const int pro = InteiroLinha(it, "nfipprocod"), emb = InteiroLinha(it, "nfipuvessegcod");
    const QString num = numero.trimmed();
    const auto lote = std::find_if(Lotes.cbegin(), Lotes.cend(), [&](const TLoteNF &l) { return l.Numero == num && l.Produto == pro; });
    // A lot that is not in Lotes has no id, classification or expiry to copy, so nothing is
    // included.
    if (lote == Lotes.cend()) return;
    // The same lot on the same product and packaging is replaced, not added to: typing 5 and later
    // 8 leaves 8.
    auto linha = std::find_if(LinhasLote.begin(), LinhasLote.end(),
                              [&](const TLinhaLoteNF &l) { return l.Numero == num && l.Produto == pro && l.Embalagem == emb; });
    TLinhaLoteNF n{pro, emb, int(DecimalLinha(it, "nfipuvemult").arredondado(0).parteInteira()), lote->Id, lote->Numero, qtde.trimmed().toInt(), lote->Classificacao,
                   lote->Validade};
    // The multiplier is kept as an integer of at least 1, so an item without one gets 1.
    if (n.Mult <= 0) n.Mult = 1;
    if (linha != LinhasLote.end()) *linha = n;
    else LinhasLote << n;
}

void TEntradaPedidoCompra::GravarLote(int item, const QString &numero, const QString &classificacao, const QDate &validade, const QString &qtde)
{
    if (numero.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Preencha o campo número."), QStringLiteral("DBEdit27"));
    // Without a lot being created there is nothing to save. The blank-number test comes before
    // this, so it raises even in that case.
    if (!NovoLote) return;
    TLoteNF l = *NovoLote;
    l.Numero = numero.trimmed();
    l.Classificacao = classificacao;
    l.Validade = validade;
    l.Empresa = m_empresa;
    // Must precede the validation below, which then finds the lot in memory and returns true
    // instead of preparing another new one. If that validation refuses the quantity, the lot stays
    // in Lotes and typing it again with a good quantity finds it.
    Lotes << l;
    NovoLote.reset();
    LotePendente = false;
    if (ValidarLoteDigitado(item, l.Numero, qtde)) IncluirLoteItem(item, l.Numero, qtde);
}

void TEntradaPedidoCompra::EditarLote(int produto, const QString &numeroAnterior, const QString &numero, const QString &classificacao,
                                      const QDate &validade)
{
    if (numero.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Preencha o campo número."), QStringLiteral("DBEdit27"));
    LotePendente = false;
    // Lots that have an id keep their entry here; the change applies to those created in this
    // session, which still have id 0.
    for (TLoteNF &l : Lotes)
        if (l.Id == 0 && l.Produto == produto && l.Numero == numeroAnterior) {
            l.Numero = numero.trimmed();
            l.Classificacao = classificacao;
            l.Validade = validade;
        }
    // The lines carry their own copies of number, classification and expiry and are matched to
    // lots by number, so they are rewritten along with it. The packaging is not compared: the
    // lines of the product in other packagings follow too.
    for (TLinhaLoteNF &l : LinhasLote)
        if (l.Produto == produto && l.Numero == numeroAnterior) {
            l.Numero = numero.trimmed();
            l.Classificacao = classificacao;
            l.Validade = validade;
        }
}

void TEntradaPedidoCompra::ExcluirLinhaLote(int produto, int embalagem, const QString &numero)
{
    LinhasLote.erase(std::remove_if(LinhasLote.begin(), LinhasLote.end(),
                                    [&](const TLinhaLoteNF &l) { return l.Produto == produto && l.Embalagem == embalagem && l.Numero == numero; }),
                     LinhasLote.end());
    // The same lot may serve the product in another packaging, so it leaves Lotes just when no
    // line of the product refers to it any longer. The test therefore ignores the packaging,
    // unlike the removal above.
    const bool usado = std::any_of(LinhasLote.cbegin(), LinhasLote.cend(), [&](const TLinhaLoteNF &l) { return l.Produto == produto && l.Numero == numero; });
    if (!usado)
        Lotes.erase(std::remove_if(Lotes.begin(), Lotes.end(), [&](const TLoteNF &l) { return l.Produto == produto && l.Numero == numero; }), Lotes.end());
}

// ---- the checks of the save ------------------------------------------------------------------

Decimal TEntradaPedidoCompra::somaDespesas(const QString &tratamento) const
{
    // Adds nfodvc of the expenses whose operation has the given treatment: 'G' for the split over
    // the items and 'P' for the check of unsplit expenses. The treatment is in opnf and not in the
    // expense, so each call costs one query per expense.
    Decimal s;
    for (const TLinhaNF &d : Despesas)
        if (ValorTexto(SelecionarValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"), d.value(QStringLiteral("nfodopnfcod")))).trimmed() ==
            tratamento)
            s += DecimalLinha(d, "nfodvc");
    return s;
}

// Splits header amounts over the items in proportion to their value. With products of 1000,
// freight of 40 and an item of 250, the item gets 10. It replaces the freight and insurance that
// copiarItensPedido brought from the order, so the items follow the header as it stands at the
// save.
void TEntradaPedidoCompra::ratearDespesasItens()
{
    const Decimal g = somaDespesas(QStringLiteral("G")), vp = DecimalLinha(NF, "nfvp");
    // A product total of zero has no proportion to split by, so each share becomes zero instead of
    // a division by zero.
    const auto rateio = [&vp](const Decimal &total, const Decimal &valor) { return vp.ehZero() ? Decimal() : duasCasas(valor / vp * total); };
    for (TLinhaNF &i : Itens) {
        const Decimal vt = DecimalLinha(i, "nfivt");
        i[QStringLiteral("nfi_frete")] = epdec(rateio(DecimalLinha(NF, "nfvf"), vt));
        i[QStringLiteral("nfi_seguro")] = epdec(rateio(DecimalLinha(NF, "nfvs"), vt));
        // The 'G' expenses and the header's own other expenses go together into nfivdesprat;
        // nfivodesp is not touched, so the total check does not count them twice.
        i[QStringLiteral("nfivdesprat")] = epdec(rateio(g + DecimalLinha(NF, "nfvodesp"), vt));
    }
}

// Lots of 5 and 3 satisfy an item of 8. An item without lot lines passes, as this check does not
// require lots. The comparison is exact, with no rounding, and msg is filled just on a refusal.
bool TEntradaPedidoCompra::conferirQuantidadeLotes(QString &msg) const
{
    for (const TLinhaNF &i : Itens) {
        const int pro = InteiroLinha(i, "nfipprocod"), emb = InteiroLinha(i, "nfipuvessegcod");
        Decimal soma;
        bool tem = false;
        for (const TLinhaLoteNF &l : LinhasLote)
            if (l.Produto == pro && l.Embalagem == emb) {
                soma += Decimal(l.Qtde);
                tem = true;
            }
        if (tem && soma != DecimalLinha(i, "nfiqtde")) {
            msg = QStringLiteral(" A quantitdade do produto não está igual às somas das quantidades dos lotes. \r\n Produto : ") + QString::number(pro) +
                  QStringLiteral("\r\n Quantidade calculada nos lotes  : ") + soma.paraTexto() + QStringLiteral("\r\n Quantidade no item : ") +
                  DecimalLinha(i, "nfiqtde").paraTexto();
            return false;
        }
    }
    return true;
}

// Compares the instalments with the terms of the order found in the items. Fewer instalments than
// terms is a refusal; equal counts are compared date by date; more instalments than terms is one
// question about the counts.
bool TEntradaPedidoCompra::conferirCondicoesPagamentoPedido(TRecusaEntrada &r)
{
    int ped = 0;
    for (const TLinhaNF &i : Itens)
        if ((ped = InteiroLinha(i, "nfippcod")) > 0) break;
    // Ordered by days, so term i faces instalment i, which RenumerarParcelas keeps in order of due
    // date.
    const QList<TLinhaNF> prazos =
        lerLinhas(QStringLiteral("select * from pcpg where pcpgpccod = :0 and pcpgpcempparcod = :1 order by pcpgpz, pcpgcod"), {ped, m_empresa});
    const int n = prazos.size(), m = Parcelas.size();
    if (m < n) {
        r.Mensagem = QStringLiteral("As condições de pagamento estão incompletas.");
        r.Campo = QStringLiteral("Edit1");
        return false;
    }
    if (m == n) {
        const QDate emi = NF.value(QStringLiteral("nfdemi")).toDate();
        for (int i = 0; i < n; ++i) {
            // Issued on 10 March with a term of 30 days, 9 April is expected. Each differing date
            // is asked about separately, and a single no ends the check. The issue date has
            // already been validated by ConferirGravacao.
            const QDate esperado = emi.addDays(InteiroLinha(prazos[i], "pcpgpz"));
            if (Parcelas[i].Vencimento != esperado &&
                !perguntar(QStringLiteral("Esta data de vencimento: ") + Parcelas[i].Vencimento.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" não confere com a negociação do pedido. Deseja continuar mesmo assim?"))) {
                // The user has just answered the question, so the refusal is marked silent and
                // brings no second message.
                r.Silenciosa = true;
                return false;
            }
        }
        return true;
    }
    if (!perguntar(QStringLiteral("As condições de pagamento não estão de acordo com o que foi negociado no pedido.\r\nNo pedido têm-se: ") +
                   QString::number(n) + QStringLiteral(" parcela(s) Na nota :") + QString::number(m) +
                   QStringLiteral(" parcela(s)\r\n Deseja continuar mesmo assim?"))) {
        r.Silenciosa = true;
        return false;
    }
    return true;
}

bool TEntradaPedidoCompra::conferirPercentualParcelas(TRecusaEntrada &r) const
{
    // A percentage of the expected instalment, not of the invoice and not an amount.
    const Decimal tolerancia = ValorDecimal(SelecionarValor(QStringLiteral("select confmfparcnf from conf where confempparcod = :0"), m_empresa));
    for (const TParcelaNFPg &p : Parcelas) {
        const Decimal perc = ValorDecimal(SelecionarValor(
            QStringLiteral("select pcpgperc from pcpg where pcpgpcempparcod = :0 and pcpgpccod = :1 and pcpgcod = :2"), {m_empresa, pedido(), p.Cod}));
        // With an invoice of 1000 and a term of 50%, 500.00 is expected; a tolerance of 2 then
        // allows a difference of up to 10.00 either way, the limit itself included. The term is
        // found by the instalment's number, so the numbering by due date has to be up to date.
        const Decimal esperado = ArredondarDuasCasas(DecimalLinha(NF, "nfvc") * perc / Decimal(100));
        Decimal dif = p.Valor - esperado;
        if (dif < Decimal()) dif = Decimal() - dif;
        if (dif > esperado * tolerancia / Decimal(100)) {
            r.Mensagem = QStringLiteral("Valor da parcela não confere com o valor estabelecido no pedido.");
            r.Campo = QStringLiteral("Edit2");
            return false;
        }
    }
    return true;
}

// Compares the header's tax amounts and total with the sums of the items, using the same formulas
// as totalizarNota. ratearDespesasItens must have run before, since the freight and insurance
// added here are the shares it wrote.
bool TEntradaPedidoCompra::conferirImpostosCabecalho(bool permissivo, TRecusaEntrada &r)
{
    Decimal bc, icms, bcst, st, ipi, vc;
    for (const TLinhaNF &i : Itens) {
        const auto v = [&i](const char *c) { return DecimalLinha(i, c); };
        bc += v("nfivbcicms");
        icms += duasCasas(v("nfialiqicms") / Decimal(100) * v("nfivbcicms"));
        bcst += v("nfivbcicmsret");
        st += v("nfivret");
        ipi += v("nfivipi");
        vc += v("nfivt") + v("nfi_frete") + v("nfi_seguro") + v("nfivret") + v("nfivipi") + v("nfivodesp") - v("nfivdesc");
    }
    const QString cab = QStringLiteral("\r\n- Valor lançado no cabeçalho : "), itens = QStringLiteral("\r\n- Total lançado nos itens    : ");
    struct TConf {
        // The header column to compare, which is also the box named in the refusal.
        const char *coluna;
        Decimal soma;
        // estrito is the message with a %1 in it, and permissivo is the question put in that place
        // when the company may save with differences.
        QString estrito, permissivo;
    };
    const auto hv = [this](const char *c) { return fmt(duasCasas(DecimalLinha(NF, c))); };
    const TConf confs[] = {
        {"nfbcicms", bc,
         QStringLiteral("Os Valores da Base de Cálculo do ICMS não conferem.") + cab + hv("nfbcicms") + itens + fmt(duasCasas(bc)) + QStringLiteral("%1") +
             QStringLiteral("\r\nVerifique se existem outros valores incorporados à Base de Cálculo do ICMS, como\r\npor exemplo: valor de frete e outros, "
                            "caso exista confira a validade desse\r\nlançamento."),
         QStringLiteral("\r\nDeseja lançar mesmo assim?")},
        {"nfvicms", icms,
         QStringLiteral("Os Valores do ICMS não conferem.") + cab + hv("nfvicms") + itens + fmt(duasCasas(icms)) + QStringLiteral("%1") +
             QStringLiteral("\r\n1 - Confira se a Nota Fiscal possui base de cálculo reduzida.\r\n2 - Confira o valor informado no campo Valor do ICMS.\r\n"
                            "3 - Confira os valores informados no lançamento dos itens.\r\n4 - Confira o lançamento das despesas acessórias."),
         QStringLiteral("\r\nDeseja lançar assim mesmo?")},
        {"nfbcicmssub", bcst,
         QStringLiteral("Os Valores da \"Base de Cálculo do ICMS de Substituição Tributária\" não conferem.%1") + cab + hv("nfbcicmssub") + itens +
             fmt(duasCasas(bcst)),
         QStringLiteral(" Deseja lançar mesmo assim?")},
        {"nfvicmssub", st,
         QStringLiteral("Os Valores do ICMS de Substituição Tributária\" não coincidem com os valores lançados nos itens.%1") + cab + hv("nfvicmssub") +
             itens + fmt(duasCasas(st)),
         QStringLiteral(" Deseja lançar mesmo assim?")},
        {"nfvipi", ipi, QStringLiteral("Os Valores do IPI não conferem.%1") + cab + hv("nfvipi") + itens + fmt(duasCasas(ipi)),
         QStringLiteral(" Deseja lançar mesmo assim?")},
        {"nfvc", vc,
         QStringLiteral("Os Valores total da nota não conferem.%1- Valor lançado no cabeçalho : ") + hv("nfvc") +
             QStringLiteral("\r\n- Valor Total lançado nos itens    : ") + fmt(duasCasas(vc)),
         QStringLiteral(" Deseja lançar mesmo assim?")},
    };
    // The first difference decides. In the permissive mode a yes accepts the invoice and ends the
    // check, so the rows after it are not compared; a no refuses silently. In the strict mode the
    // %1 is replaced by nothing and the message goes out with its column.
    for (const TConf &c : confs) {
        if (duasCasas(DecimalLinha(NF, c.coluna)) == duasCasas(c.soma)) continue;
        if (permissivo) {
            if (perguntar(c.estrito.arg(c.permissivo))) return true;
            r.Silenciosa = true;
            return false;
        }
        r.Mensagem = c.estrito.arg(QString());
        r.Campo = QString::fromLatin1(c.coluna);
        return false;
    }
    return true;
}

// Runs the checks of the save in a fixed order and stops at the first refusal; nullopt means that
// the invoice can be saved. It is not a pure test: it rewrites the split expenses, the model, key
// and status, the extension days and a missing exit date. A refusal leaves the changes made up to
// that point.
std::optional<TRecusaEntrada> TEntradaPedidoCompra::ConferirGravacao()
{
    TRecusaEntrada r;
    // Both lambdas fill the same r that the check methods receive, so a caller gets one kind of
    // refusal whichever path produced it.
    const auto recusa = [&r](const QString &m, const QString &campo = QString()) {
        r.Mensagem = m;
        r.Campo = campo;
        return std::optional<TRecusaEntrada>(r);
    };
    const auto silenciosa = [&r] {
        r.Silenciosa = true;
        return std::optional<TRecusaEntrada>(r);
    };
    const bool permissivo = confTexto("conf_nf_permite_lancar_valor_in", m_empresa) == QLatin1String("S");
    // First, because the total check near the end adds up the freight and insurance this writes
    // into the items.
    ratearDespesasItens();
    if (InteiroLinha(NF, "nfopnfcod") <= 0) return recusa(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("nfopnfcod"));
    // The operation is read again here, so the rules applied are those of the code now in NF, even
    // if it changed after AtualizarOperacaoNota last ran.
    CarregarOperacaoFiscal(InteiroLinha(NF, "nfopnfcod"), Operacao);
    const QString st = Operacao.status.trimmed(), tipo = Operacao.tipoOperacao.trimmed();
    NF[QStringLiteral("nfmodelo")] = Modelo.left(2);
    // Model 55 needs an access key unless the operation has status "G". The key is reduced to its
    // digits and stored that way before it is validated, so a key typed with blanks or dots is
    // accepted.
    if (st != QLatin1String("G") && Modelo.left(2) == QLatin1String("55")) {
        const QString chave = ApenasNumeros(TextoLinha(NF, "nfnfechave")).trimmed();
        if (chave.isEmpty()) return recusa(QStringLiteral("Informe a chave da nota fiscal."), QStringLiteral("nfnfechave"));
        NF[QStringLiteral("nfnfechave")] = chave;
        if (!ValidarChaveNFe(chave)) return recusa(QStringLiteral("Chave Inválida."), QStringLiteral("nfnfechave"));
    }
    NF[QStringLiteral("nfsta")] =
        (st == QLatin1String("C") || tipo == QLatin1String("AJ") || tipo == QLatin1String("PA")) ? QStringLiteral("SA") : QStringLiteral("NA");
    // An operation of type "AJ" may go without number and series; the duplicate check then skips
    // itself, as the key is incomplete.
    if (numero() <= 0 && tipo != QLatin1String("AJ")) return recusa(QStringLiteral("Informe o número da nota fiscal."), QStringLiteral("nfnum"));
    if (serie().isEmpty() && tipo != QLatin1String("AJ")) return recusa(QStringLiteral("Informe a série da nota fiscal."), QStringLiteral("nfserie"));
    try {
        VerificarNotaDuplicada(true);
    } catch (const Excecao &e) {
        return recusa(e.mensagem(), QStringLiteral("nfnum"));
    }
    const bool gerencial = st == QLatin1String("G") || st == QLatin1String("GC");
    // For these two statuses with freight type "F", and with the setting on, at least one expense
    // whose operation is of type "CF" must be there.
    if (gerencial && TextoLinha(NF, "nftf").trimmed() == QLatin1String("F") && confTexto("conf_critica_tfrete", m_empresa) == QLatin1String("S")) {
        bool semFrete = true;
        for (const TLinhaNF &d : Despesas)
            if (ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), d.value(QStringLiteral("nfodopnfcod"))))
                    .trimmed() == QLatin1String("CF"))
                semFrete = false;
        if (semFrete) return recusa(QStringLiteral("Lance a despesa com o frete!"), QStringLiteral("nftf"));
    }
    if (Itens.isEmpty()) return recusa(QStringLiteral("Informe os itens da nota fiscal."));
    QString msgLote;
    if (ControlaLote && !conferirQuantidadeLotes(msgLote)) return recusa(msgLote);
    const QDateTime agora = DataHoraServidor();
    if (gerencial && Operacao.flagPedido && pedido() > 0) {
        // Unless the order's pcea is "S", the invoice is refused while the order's pcdpe is still
        // in the future. Without that date there is nothing to hold it back.
        if (TextoLinha(Pedido, "pcea").trimmed() != QLatin1String("S")) {
            const QDate dpe = Pedido.value(QStringLiteral("pcdpe")).toDate();
            if (dpe.isValid() && dpe > agora.date()) return recusa(QStringLiteral("Esta nota não pode ser entregue antecipadamente."));
        }
    }
    if (Parcelas.isEmpty() && Operacao.geraContas) return recusa(QStringLiteral("Informe as condições de pagamento."), QStringLiteral("Edit1"));
    const QDate emi = NF.value(QStringLiteral("nfdemi")).toDate(), sai = NF.value(QStringLiteral("nfdsai")).toDate();
    if (!emi.isValid()) return recusa(QStringLiteral("Informe a data de emissão da nota."), QStringLiteral("nfdemi"));
    if (sai.isValid() && sai < emi) return recusa(QStringLiteral("Data de emissão não pode ser posterior à data de saída."), QStringLiteral("nfdsai"));
    if (emi > agora.date()) return recusa(QStringLiteral("Data de emissão não pode ser posterior à data atual."), QStringLiteral("nfdemi"));
    if (sai.isValid() && sai > agora.date()) return recusa(QStringLiteral("A data de saída não pode ser posterior à data atual."), QStringLiteral("nfdsai"));
    // Up to 3 days between issue and exit pass without a question, 4 to 10 bring the first
    // question, and 11 or more the second. A no to either is a silent refusal.
    if (sai.isValid()) {
        const qint64 d = emi.daysTo(sai);
        if (d > 3 && d < 11 &&
            !perguntar(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?")))
            return silenciosa();
        if (d >= 11 &&
            !perguntar(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?")))
            return silenciosa();
    }
    if (tipo != QLatin1String("AJ")) {
        const auto d = [this](const char *c) { return DecimalLinha(NF, c); };
        // The header has to add up by itself, before it is compared with the items: 100 + 8 + 5 +
        // 1 + 2 + 10 - 6 = 120. These are the same parts as in totalizarNota, so a calculated
        // header passes as long as nobody edits it.
        const Decimal quadro = duasCasas(d("nfvp") + d("nfvicmssub") + d("nfvf") + d("nfvs") + d("nfvodesp") + d("nfvipi") - d("nfvodesc"));
        if (quadro != duasCasas(d("nfvc"))) {
            const QString t = QStringLiteral("O quadro:\"Cálculo do Imposto\" não está totalizado corretamente.\r\nValor calculado no quadro : ") +
                              fmt(quadro) + QStringLiteral("?Valor contábil lançado : ") + fmt(duasCasas(d("nfvc")));
            if (permissivo) {
                if (!perguntar(t + QStringLiteral("\r\nTem certeza que deseja lançar assim mesmo."))) return silenciosa();
            } else {
                return recusa(t, QStringLiteral("nfvc"));
            }
        }
    }
    if (Operacao.geraContas) {
        // An invoice tied to an order is held to the order's terms and percentages. Otherwise it
        // is enough that the instalments add up to the invoice total to the cent. Without accounts
        // to generate, the instalments are not checked.
        if (Operacao.flagPedido && st != QLatin1String("C")) {
            if (!conferirCondicoesPagamentoPedido(r) || !conferirPercentualParcelas(r)) return r;
        } else {
            Decimal soma;
            for (const TParcelaNFPg &p : Parcelas) soma += p.Valor;
            if (duasCasas(soma) != duasCasas(DecimalLinha(NF, "nfvc")))
                return recusa(QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal."), QStringLiteral("Edit2"));
        }
    }
    Decimal somaVt;
    for (const TLinhaNF &i : Itens) somaVt += DecimalLinha(i, "nfivt");
    // Has no permissive variant: the product total must equal the sum of the items at two
    // decimals, whatever the setting says.
    if (duasCasas(DecimalLinha(NF, "nfvp")) != duasCasas(somaVt))
        return recusa(QStringLiteral("O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : ") + fmt(duasCasas(DecimalLinha(NF, "nfvp"))) +
                          QStringLiteral("\r\n- Total lançado nos itens    : ") + fmt(duasCasas(somaVt)),
                      QStringLiteral("nfvp"));
    if (!conferirImpostosCabecalho(permissivo, r)) return r;
    Decimal n;
    for (const TLinhaNF &i : Itens) n += DecimalLinha(i, "nfivdespnrat");
    // The expenses with treatment 'P' are not split by ratearDespesasItens, so what the items
    // carry in nfivdespnrat has to add up to them.
    if (duasCasas(n) != duasCasas(somaDespesas(QStringLiteral("P")))) return recusa(QStringLiteral("Erro no lançamento das despesas não rateadas."));
    // Placed after the date checks, so a blank exit date is not judged there and is filled with
    // the issue date once the invoice has been accepted.
    CalcularDiasProrrogacao();
    // For type "DC" the supplier is also recorded in nfdevpar, and nfsupparcod is looked up in rca
    // from the invoice's nfrcaparcod.
    if (tipo == QLatin1String("DC")) {
        NF[QStringLiteral("nfdevpar")] = NF.value(QStringLiteral("nfparcod"));
        NF[QStringLiteral("nfsupparcod")] =
            SelecionarValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"), NF.value(QStringLiteral("nfrcaparcod")));
    }
    return std::nullopt;
}
