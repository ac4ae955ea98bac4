/*
 * Releases saved entry invoices: it refuses the batch while lots or required NF-e data are
 * missing, then posts costs, last-entry data and status in one transaction. Atualizar drives the
 * work over m_notas, which AdicionarNota fills beforehand. The checks throw before anything is
 * written, and CarregarNFeTransferencias fills the NFe data that later steps read. AtualizarNotas
 * gathers column changes per product in TEstoquePendente and writes them after the last invoice;
 * AtualizarPrecosFuturos then prices from the costs left in est.
 */
#include "purchasing/entry/AtualizacaoEntrada.h"

#include "framework/business/CalculoPreco.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

namespace {

QVariant adec(const Decimal &d) { return QVariant::fromValue(d); }
// A zero divisor gives 0, so an item with quantity 0 gets a unit cost of 0 instead of a division
// error.
Decimal apor(const Decimal &valor, const Decimal &divisor) { return divisor.ehZero() ? Decimal() : valor / divisor; }

// Returns 'S' when the lots of a lot-controlled product do not add up to the item's quantity. The
// left join keeps items with no lot, which count as 0: quantity 10 with lots of 6 and 3 is
// pending, and so is quantity 10 with none.
const char *const kSQLLotesPendentes =
    "select 'S' from nfi "
    "join pro on procod = nfiprocod "
    "join est on estprocod = nfiprocod and estempparcod = nfinfempparcod and estusacontrolelote = 'S' "
    "left join nfilote on nfilotenfcod = nfinfcod and nfiloteprocod = nfiprocod and nfiloteuvecod = nfiuvecod "
    "where nfinfcod = :0 "
    "group by nfiqtde, nfiprocod "
    "having nfiqtde <> coalesce(sum(nfiloteqtde), 0) "
    "limit 1";

// Finds the sending branch's own invoice for a transfer. The parties are swapped against the
// entry: the partner (:2) is this company and the issuer (:3) is the entry's supplier. If several
// match, the highest nfcod wins.
const char *const kSQLNFeSaida =
    "select nfcod, nfechave, nfe_infprot_nprot, nfe_infprot_dhrecbto, nfe_infprot_msg, nfe_infprot_tpamb, nfe_infprot_veraplic, "
    "       nfe_infprot_digval, nfe_infprot_cstat "
    "from nf join nfe on nfenfcod = nfcod "
    "where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 "
    "order by nfcod desc limit 1";

// AtualizarNotas notices a new product by comparing it with the previous row, so the order by
// product must stay.
const char *const kSQLItensNota =
    "select nfiprocod, nfdtemi, nfparcod, nfinfnum, nficadhorario, nfiqtde, nfiuvemult, nfinfserie, nficustoreal, nficustocompra, "
    "       nfinfempparcod, nfivlunit, nfivloutrasdespforn, nfivlipi, nfivlpis, nfivlcofins "
    "from nfi join nf on nfinfcod = nfcod where nfinfcod = :0 order by nfiprocod, nfiseq";

// A product without a price, or a price whose book belongs to another company than the est row,
// comes with lpcod 0, which AtualizarPrecosFuturos skips. Tax rates come from the product's own
// rule in tribpro or, where that names no gt, from the NCM rule in trib, both for the route from
// the company's state to lpuf.
const char *const kSQLPrecosFuturos =
    "select pro.procod, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins, emppercdespfixa, emppercirpj, empperccsll, estcustoreal, "
    "       p1.precoperccom, p1.precoperccomercial, p1.precomargideal, p1.precovlvendafuturo, p1.precovlvendaatual, "
    "       coalesce(lp.lpcod, 0) as lpcod, lp.lppercfrete, gt.gtaliqefet, gt.gtibsaliqmun, gt.gtibspercredmun, gt.gtibsaliquf, "
    "       gt.gtibspercreduf, gt.gtcbsaliq, gt.gtcbspercred "
    "from nf "
    "join nfi on nfinfcod = nfcod "
    "join pro on pro.procod = nfiprocod "
    "join est on estprocod = pro.procod "
    "join emp on empparcod = estempparcod "
    "join par on parcod = empparcod "
    "join mun on muncod = parmuncod "
    "join regtrib on regtribcod = empregtribcod "
    "join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and cstpiscofins_regtribcod = regtribcod "
    "left join preco p1 on p1.precoprocod = pro.procod "
    "left join lp on lp.lpcod = p1.precolpcod and lp.lpempparcod = empparcod "
    "left join tribpro on tribproregtribcod = regtribcod and tribprouforig = munufsigla and tribproufdest = lp.lpuf and tribproprocod = pro.procod "
    "left join trib on tribregtribcod = regtribcod and tribuforig = munufsigla and tribufdest = lp.lpuf and tribncm = pro.proncm "
    "left join gt on gt.gtcod = coalesce(tribprogtcod, tribgtcod) "
    "where nfcod = :0 and not coalesce(lp.lplpcod, 0) > 0 "
    "order by pro.procod, lp.lpcod";

// One column change of an est row. coluna goes into the SQL text as it stands, so it must be a
// column name fixed in the code; valor is bound.
struct TAtribuicao {
    QString coluna;
    QVariant valor;
    bool subtrair;   // coluna - valor
};

// one bound statement; empresa 0: the product's row of every company
void AtualizarEstoque(const std::vector<TAtribuicao> &atribuicoes, int produto, int empresa)
{
    // With no changes the set clause would be empty. This is the normal case for todas when costs
    // are not spread.
    if (atribuicoes.empty()) return;
    QStringList partes;
    QVariantList valores;
    for (const TAtribuicao &a : atribuicoes) {
        // The marker's number is the count of values so far, which keeps text and values in step.
        // Subtracting 10 from estqtdebloq and setting estqtdeultentr uses :0 and :1, so the
        // product becomes :2 and the company :3.
        const QString marca = QLatin1Char(':') + QString::number(valores.size());
        partes << (a.subtrair ? a.coluna + QStringLiteral(" = ") + a.coluna + QStringLiteral(" - ") + marca : a.coluna + QStringLiteral(" = ") + marca);
        valores << a.valor;
    }
    valores << produto;
    QString sql = QStringLiteral("update est set ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" where estprocod = :") +
                  QString::number(valores.size() - 1);
    if (empresa > 0) {
        valores << empresa;
        sql += QStringLiteral(" and estempparcod = :") + QString::number(valores.size() - 1);
    }
    ExecutarComando(sql, valores);
}

// A product's stock row as the update leaves it, written once when every invoice is done: a
// product on many of the released invoices is read and updated once, not once per item (each
// update of one row in one transaction leaves a version the next one walks past).
struct TEstoquePendente {
    bool lido = false;
    Decimal qtde, custoCompra, custoReal;   // the row's as read, the costs as the update sets them
    std::vector<TAtribuicao> empresa, todas;   // this company's row; every company's row

    // a later assignment of a column replaces the earlier one; subtractions add up
    static void Juntar(std::vector<TAtribuicao> &destino, const std::vector<TAtribuicao> &novas)
    {
        for (const TAtribuicao &a : novas) {
            // One entry per column is kept because an update cannot set the same column twice.
            // Subtractions of 10 and then 5 from estqtdebloq become one of 15; a subtraction that
            // follows a plain value lowers that value.
            auto i = std::find_if(destino.begin(), destino.end(), [&a](const TAtribuicao &d) { return d.coluna == a.coluna; });
            if (i == destino.end())
                destino.push_back(a);
            else if (!a.subtrair)
                *i = a;
            else if (i->subtrair)
                i->valor = adec(i->valor.value<Decimal>() + a.valor.value<Decimal>());
            else
                i->valor = adec(i->valor.value<Decimal>() - a.valor.value<Decimal>());
        }
    }
};

QString listaNumeros(const QStringList &l)
{
    QString s;
    for (const QString &n : l) s += QStringLiteral("\r\n") + n;
    return s;
}

} // namespace

// Weighted mean of the stock at its present cost and the entry at its own: 20 units at 5.00 and 10
// at 8.00 give (100 + 80) / 30 = 6.0000. With both quantities 0 the divisor becomes 1 and the mean
// 0.
Decimal TPoliticaCustoMedio::CalcularCustoMedio(const Decimal &quantidadeEntrada, const Decimal &custoEntrada) const
{
    Decimal divisor = m_estoque + quantidadeEntrada;
    if (divisor.ehZero()) divisor = Decimal(1);
    return ((m_estoque * m_custo + quantidadeEntrada * custoEntrada) / divisor).arredondado(4);
}

TServicoAtualizacaoEntrada::TServicoAtualizacaoEntrada(int empresa) : m_empresa(empresa > 0 ? empresa : EmpresaAtual) {}

void TServicoAtualizacaoEntrada::AdicionarNota(const TNota &nota) { m_notas.append(nota); }

bool TServicoAtualizacaoEntrada::transferenciaNFe(const TNota &n) const
{
    return n.TipoOperacao.trimmed() == QLatin1String("TF") && OperacaoEmiteNFe(n.Operacao);
}

// CarregarNFeTransferencias runs even when exigirTransferenciasEnviadas is false, because
// GravarChaveNFeTransferencias uses what it finds. It must precede VerificarEnvioTransferencias,
// which would otherwise list transfers whose data had merely not been fetched yet.
void TServicoAtualizacaoEntrada::Atualizar(bool atualizarCustos, bool exigirTransferenciasEnviadas)
{
    Ignoradas.clear();
    VerificarLotesPendentes();
    CarregarNFeTransferencias();
    if (exigirTransferenciasEnviadas) VerificarEnvioTransferencias();
    // One transaction covers keys, stock, status and prices. The advisory lock lasts until it
    // ends, so another run asking for the same company's lock waits.
    TControleTransacao::Executar(this, [&] {
        // the company's lock first, then the stock rows by product
        if (TratarBloqueada) ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), m_empresa);
        GravarChaveNFeTransferencias();
        AtualizarNotas(atualizarCustos);
        // the released invoices are no longer "NA": their blocked quantities leave the stock
        if (TratarBloqueada) ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), m_empresa);
        // Must follow AtualizarNotas, since the price query reads the estcustoreal just written.
        // With any value but S the future prices stay as they are.
        if (ValorTexto(SelecionarValor(QStringLiteral("select confusaratualizprecofuturo from conf where confempparcod = :0"), m_empresa)).trimmed() ==
            QLatin1String("S"))
            AtualizarPrecosFuturos();
    });
}

void TServicoAtualizacaoEntrada::VerificarLotesPendentes() const
{
    QStringList pendentes;
    for (const TNota &n : m_notas) {
        // A query that fails counts as pending: its message joins the list and blocks the release.
        // The loop goes on, so one exception reports all pending invoices.
        try {
            if (ValorTexto(SelecionarValor(QLatin1String(kSQLLotesPendentes), n.Codigo)) == QLatin1String("S")) pendentes << QString::number(n.Numero);
        } catch (const Excecao &e) {
            pendentes << e.mensagem();
        }
    }
    if (!pendentes.isEmpty())
        throw Excecao(MensagemLotes() + QStringLiteral("\r\nÉ necessário fazer a entrada dos lotes antes de liberar as notas.\r\n") +
                      listaNumeros(pendentes));
}

// Completes the NFe data in m_notas, without writing to the database. A transfer that already has
// key and protocol is left alone, and one whose outgoing invoice is not found keeps what it had.
void TServicoAtualizacaoEntrada::CarregarNFeTransferencias()
{
    for (TNota &n : m_notas) {
        if (!transferenciaNFe(n)) continue;
        if (!n.NFe.Chave.trimmed().isEmpty() && !n.NFe.Protocolo.trimmed().isEmpty()) continue;
        auto q = AbrirConsulta(QLatin1String(kSQLNFeSaida), {n.Numero, n.Serie, m_empresa, n.Fornecedor});
        if (q->vazia() || q->inteiro(QStringLiteral("nfcod")) <= 0) continue;
        // The values go in by position, so their order must match the fields of TNFEInfo.
        n.NFe = TNFEInfo{q->texto(QStringLiteral("nfechave")),         q->texto(QStringLiteral("nfe_infprot_nprot")),
                         q->texto(QStringLiteral("nfe_infprot_dhrecbto")), q->texto(QStringLiteral("nfe_infprot_msg")),
                         q->texto(QStringLiteral("nfe_infprot_tpamb")),    q->texto(QStringLiteral("nfe_infprot_veraplic")),
                         q->texto(QStringLiteral("nfe_infprot_digval")),   q->texto(QStringLiteral("nfe_infprot_cstat"))};
    }
}

// Judges the data as CarregarNFeTransferencias left it. Key and protocol must both be there: a
// transfer with a key but no protocol is still listed as not sent.
void TServicoAtualizacaoEntrada::VerificarEnvioTransferencias() const
{
    QStringList pendentes;
    for (const TNota &n : m_notas) {
        try {
            if (transferenciaNFe(n) && (n.NFe.Chave.trimmed().isEmpty() || n.NFe.Protocolo.trimmed().isEmpty())) pendentes << QString::number(n.Numero);
        } catch (const Excecao &e) {
            pendentes << e.mensagem();
        }
    }
    if (!pendentes.isEmpty())
        throw Excecao(MensagemTransferencias() + QStringLiteral("\r\nÉ necessário enviá-las antes de dar entrada nestas notas.\r\n") +
                      listaNumeros(pendentes));
}

void TServicoAtualizacaoEntrada::GravarChaveNFeTransferencias() const
{
    for (const TNota &n : m_notas) {
        // a transfer whose outgoing invoice was not found keeps its own key record
        if (!transferenciaNFe(n) || n.NFe.Chave.trimmed().isEmpty()) continue;
        // The entry's own nfe row (n.Codigo) takes over the outgoing invoice's data, so both sides
        // of the transfer carry the same key.
        ExecutarComando(QStringLiteral("update nfe set nfechave = :0, nfe_infprot_nprot = :1, nfe_infprot_dhrecbto = :2, nfe_infprot_msg = :3, "
                                       "nfe_infprot_tpamb = :4, nfe_infprot_veraplic = :5, nfe_infprot_digval = :6, nfe_infprot_cstat = :7 "
                                       "where nfenfcod = :8"),
                        {n.NFe.Chave, n.NFe.Protocolo, n.NFe.Recebimento, n.NFe.Mensagem, n.NFe.Ambiente, n.NFe.VersaoAplicativo, n.NFe.Digest,
                         n.NFe.Status, n.Codigo});
    }
}

// Locks the rows, goes through the invoices collecting changes in pendentes, and writes est at the
// end. As est is not written in between, costs set by one invoice are carried in TEstoquePendente
// to the next one with the same product. It needs the transaction opened by Atualizar, or the row
// locks would end with each statement.
void TServicoAtualizacaoEntrada::AtualizarNotas(bool atualizarCustos) const
{
    const QString espalha =
        ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_atualiza_custo_empresas, 'N') from conf where confempparcod = :0"), m_empresa))
            .trimmed();
    // Any value but N spreads the costs to all companies; a null or an empty text counts as N.
    const bool todasEmpresas = !espalha.isEmpty() && espalha != QLatin1String("N");
    std::map<int, TEstoquePendente> pendentes;   // by product
    // the invoices' own rows first, then the stock rows of every product of the invoices at
    // once, in ascending (company, product) order as every writer of est takes them; the items
    // below read and write only rows held here
    QList<int> codigos;
    for (const TNota &n : m_notas) codigos << n.Codigo;
    ExecutarComando(QStringLiteral("select 1 from nf where nfcod = any (cast(:0 as integer[])) order by nfcod for update"), ArrayInteirosSQL(codigos));
    // When costs are spread, :1 is true and the company condition falls away, as the rows of all
    // companies will be written.
    ExecutarComando(QStringLiteral("select 1 from est where estprocod in (select nfiprocod from nfi where nfinfcod = any (cast(:0 as integer[]))) "
                                   "and (cast(:1 as boolean) or estempparcod = :2) order by estempparcod, estprocod for update"),
                    {ArrayInteirosSQL(codigos), todasEmpresas ? QStringLiteral("true") : QStringLiteral("false"), m_empresa});
    for (const TNota &n : m_notas) {
        // each invoice locked: two releases of one invoice do not both process it
        const QString situacao = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0 for update"), n.Codigo)).trimmed();
        // The status was read under the lock, so a release that waited for another one sees the
        // status it left. Skipping leaves the invoice's stock data and status alone.
        if (SomenteNaoAtualizadas && situacao != QLatin1String("NA")) {
            Ignoradas << n.Codigo;
            continue;
        }
        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(n.Operacao, op);
        const QString s = op.status.trimmed(), t = op.tipoOperacao.trimmed(), b = op.bloqueioEstoque.trimmed();
        const bool gerencial = s == QLatin1String("G") || s == QLatin1String("GC");
        // the entry moved the stock quantity itself when it was saved
        const bool moveuEstoque = gerencial && t != QLatin1String("EF") && op.naoMovimentaEstoque.trimmed() == QLatin1String("N");
        auto itens = AbrirConsulta(QLatin1String(kSQLItensNota), n.Codigo);
        // the values of the product's first item on the invoice (the items come by product and
        // sequence), none when the invoice is another company's
        int produtoPrimeiro = 0;
        Decimal vlUnit, vlOutras, vlIPI, vlPIS, vlCOFINS;
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            // Such an item changes nothing in est and is passed over before pendentes gets an
            // entry; the invoice still becomes SA below.
            if (!gerencial && !op.flagVenda) continue;
            const int produto = itens->inteiro(QStringLiteral("nfiprocod"));
            if (produto != produtoPrimeiro) {
                produtoPrimeiro = produto;
                const bool desta = itens->inteiro(QStringLiteral("nfinfempparcod")) == m_empresa;
                const auto iv = [&](const char *c) { return desta ? itens->decimal(QLatin1String(c)) : Decimal(); };
                vlUnit = iv("nfivlunit");
                vlOutras = iv("nfivloutrasdespforn");
                vlIPI = iv("nfivlipi");
                vlPIS = iv("nfivlpis");
                vlCOFINS = iv("nfivlcofins");
            }
            TEstoquePendente &pendente = pendentes[produto];
            const Decimal mult = itens->decimal(QStringLiteral("nfiuvemult"));
            // Quantity in base units: 5 packages of 12 give q = 60.
            const Decimal q = itens->decimal(QStringLiteral("nfiqtde")) * mult;
            const QVariant emissao = itens->valor(QStringLiteral("nfdtemi")), cadastro = itens->valor(QStringLiteral("nficadhorario"));
            const int parceiro = itens->inteiro(QStringLiteral("nfparcod")), numero = itens->inteiro(QStringLiteral("nfinfnum"));
            const QString serie = itens->texto(QStringLiteral("nfinfserie"));
            // an entry carries the item's whole cost; a transfer between branches carries the
            // sending branch's cost per base unit
            const bool custoUnitario = t == QLatin1String("TF");
            const Decimal custoCompra = itens->decimal(QStringLiteral("nficustocompra")), custoReal = itens->decimal(QStringLiteral("nficustoreal"));
            // A purchase item of 300.00 with q = 60 costs 5.00 per unit; for TF a stored 5.00 is
            // already per unit and is used as it is.
            const Decimal unitarioCompra = custoUnitario ? custoCompra : apor(custoCompra, q);
            const Decimal unitarioReal = custoUnitario ? custoReal : apor(custoReal, q);

            std::vector<TAtribuicao> estoque, custos;
            const auto ae = [&](const char *coluna, const QVariant &v) { estoque.push_back({QLatin1String(coluna), v, false}); };
            const auto ac = [&](const char *coluna, const QVariant &v) { custos.push_back({QLatin1String(coluna), v, false}); };
            if (gerencial) {
                if (b == QLatin1String("N")) {
                    // A subtraction works on the row's value at write time and adds up over
                    // several items, while the plain assignments below keep the last item's
                    // values.
                    estoque.push_back({QStringLiteral("estqtdebloq"), adec(q), true});
                    ae("estdtultcompra", emissao);
                    ae("estforparcodultcompra", parceiro);
                    ae("estqtdeultcompra", adec(q));
                    ae("estforparcodultentr", parceiro);
                    ae("estdtultentr", cadastro);
                    ae("estqtdeultentr", adec(q));
                    ae("estnfultentr", numero);
                    ae("estserieultentr", serie);
                } else if (t == QLatin1String("BO")) {
                    estoque.push_back({QStringLiteral("estqtdebloq"), adec(q), true});
                    ae("estdtultentr", cadastro);
                    ae("estforparcodultentr", parceiro);
                    ae("estqtdeultentr", adec(q));
                    ae("estnfultentr", numero);
                    ae("estserieultentr", serie);
                } else {
                    ae("estqtdeultentr", adec(q));
                    ae("estdtultentr", cadastro);
                    ae("estforparcodultentr", parceiro);
                    ae("estnfultentr", numero);
                }
            }
            if (op.flagVenda && atualizarCustos) {
                // Read for the product's first costed item and then kept, so later items calculate
                // with the costs set in pendente, not with the older ones still in the database.
                // Without an est row, quantity and costs stay 0.
                if (!pendente.lido) {
                    auto e = AbrirConsulta(QStringLiteral("select coalesce(estcustocompra, 0) as estcustocompra, coalesce(estcustoreal, 0) as estcustoreal, "
                                                          "coalesce(estqtde, 0) as estqtde from est where estprocod = :0 and estempparcod = :1"),
                                           {produto, m_empresa});
                    pendente.lido = true;
                    if (!e->vazia()) {
                        pendente.qtde = e->decimal(QStringLiteral("estqtde"));
                        pendente.custoCompra = e->decimal(QStringLiteral("estcustocompra"));
                        pendente.custoReal = e->decimal(QStringLiteral("estcustoreal"));
                    }
                }
                Decimal estoqueQtde = pendente.qtde;
                // Copied before the new costs overwrite pendente, so that the means below weigh
                // the earlier stock at its earlier cost.
                const Decimal custoCompraEst = pendente.custoCompra, custoRealEst = pendente.custoReal;
                // The quantity in est already contains this entry, which would otherwise count
                // twice: with 30 in stock and q = 10, the mean is weighed with 20. A negative
                // result becomes 0, and the mean is then the entry's own cost.
                if (moveuEstoque) {
                    estoqueQtde -= q;
                    if (estoqueQtde.negativo()) estoqueQtde = Decimal();
                }
                // An item with no purchase cost or no quantity leaves the last costs as they are.
                // The test also keeps q from being 0 in the divisions below.
                if (gerencial && custoCompra > Decimal() && !q.ehZero()) {
                    ac("estcustocompra", adec(unitarioCompra.arredondado(4)));
                    ac("estcustoreal", adec(unitarioReal.arredondado(4)));
                    // nfivlunit is divided by the package size: 60.00 for a package of 12 gives
                    // 5.0000. The other amounts are divided by q, the whole quantity in base
                    // units.
                    ac("estvlnfultentr", adec(apor(vlUnit, mult).arredondado(4)));
                    ac("estvloutrosdespfornultentr", adec((vlOutras / q).arredondado(4)));
                    ac("estvlipiultentr", adec((vlIPI / q).arredondado(4)));
                    ac("estvlcredpiscofinsultentr", adec(((vlPIS + vlCOFINS) / q).arredondado(4)));
                    // the row read again would give these
                    pendente.custoCompra = unitarioCompra.arredondado(4);
                    pendente.custoReal = unitarioReal.arredondado(4);
                }
                ac("estcustocompramedio", adec(TPoliticaCustoMedio(estoqueQtde, custoCompraEst).CalcularCustoMedio(q, unitarioCompra)));
                ac("estcustorealmedio", adec(TPoliticaCustoMedio(estoqueQtde, custoRealEst).CalcularCustoMedio(q, unitarioReal)));
            }
            // stock columns on this company's row; the costs on every company's row when the
            // company spreads them
            if (todasEmpresas) {
                TEstoquePendente::Juntar(pendente.empresa, estoque);
                TEstoquePendente::Juntar(pendente.todas, custos);
            } else {
                TEstoquePendente::Juntar(pendente.empresa, estoque);
                TEstoquePendente::Juntar(pendente.empresa, custos);
            }
        }
        // Also reached by invoices whose items changed nothing. The condition on NA keeps any
        // other status when an invoice is processed again.
        ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfsta = 'NA' and nfcod = :0"), n.Codigo);
    }
    // A product takes at most two updates, however many invoices named it. Company 0 for todas
    // drops the company condition, so the costs reach every company's row.
    for (const auto &[produto, pendente] : pendentes) {
        AtualizarEstoque(pendente.empresa, produto, m_empresa);
        AtualizarEstoque(pendente.todas, produto, 0);
    }
}

// Recalculates the ideal price for each product and price book from the costs now in est and
// stores it as the future price. The present price goes into the calculation but is not changed.
void TServicoAtualizacaoEntrada::AtualizarPrecosFuturos() const
{
    for (const TNota &n : m_notas) {
        auto q = AbrirConsulta(QLatin1String(kSQLPrecosFuturos), n.Codigo);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int livro = q->inteiro(QStringLiteral("lpcod"));
            if (livro <= 0) continue;
            const auto d = [&q](const char *c) { return q->decimal(QLatin1String(c)); };
            TEntradaPoliticaPreco e;
            e.CustoContabil = d("estcustoreal");
            e.MargemIdeal = d("precomargideal");
            e.PercComissao = d("precoperccom");
            e.PercComercial = d("precoperccomercial");
            e.PercFrete = d("lppercfrete");
            e.AliqICMS = d("gtaliqefet");
            e.AliqPIS = d("cstpiscofins_aliq_pis");
            e.AliqCOFINS = d("cstpiscofins_aliq_cofins");
            e.PercDespesaFixa = d("emppercdespfixa");
            e.PercIRPJ = d("emppercirpj");
            e.PercCSLL = d("empperccsll");
            e.AliqIBSMunicipal = d("gtibsaliqmun");
            e.PercReducaoIBSMunicipal = d("gtibspercredmun");
            e.AliqIBSEstadual = d("gtibsaliquf");
            e.PercReducaoIBSEstadual = d("gtibspercreduf");
            e.AliqCBS = d("gtcbsaliq");
            e.PercReducaoCBS = d("gtcbspercred");
            e.PrecoFuturo = d("precovlvendafuturo");
            e.PrecoAtual = d("precovlvendaatual");
            const Decimal ideal = CalcularPoliticaPrecoRegistrada(e).PrecoIdeal.arredondadoPar(4);
            // Keyed by product and book: a product listed twice on one invoice writes the same
            // price twice, as both rows carry the same inputs.
            ExecutarComando(QStringLiteral("update preco set precovlvendafuturo = :0 where precoprocod = :1 and precolpcod = :2"),
                            {adec(ideal), q->inteiro(QStringLiteral("procod")), livro});
        }
    }
}
