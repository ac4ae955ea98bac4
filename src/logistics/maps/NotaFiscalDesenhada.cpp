/*
 * Draws invoices as text placed at fixed positions in inches on a TPaginaDesenhada, in one of
 * three layouts numbered 39, 41 and 42. For each invoice, lerDadosNF first collects all that will
 * be printed into a TDadosNF, then TFormularioNF draws a header and a body from it. The layouts
 * share this drawing code and differ through a TGeometriaNF record, apart from the item query,
 * which is chosen by layout number. Page breaks can come from the page limit, from the item count
 * or from the start of the next invoice, and each one repeats the header of the invoice currently
 * held in m_d.
 */
#include "logistics/maps/NotaFiscalDesenhada.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"

#include <QDate>

namespace {

// What sets the three forms apart (inches).
struct TGeometriaNF {
    int layout;
    // Copied to the page's own limit by the TFormularioNF constructor; imprimir asks the page
    // about it before every text.
    double limite;
    // Right end of the horizontal rules, which start at 0.3.
    double fimRegua;
    int larguraDescricao;
    double xUnidade, xCodigo, xReferencia;   // xReferencia < 0: no reference column
    int igual;                               // length of the "=" line
    bool contagem;                           // layout 39: the line count and the fill to 52
    // The X values here and the ones item() uses must agree or headings drift from their columns.
    // The last three columns are literals in item() (5.8, 6.7 and 7.6), so moving them means
    // changing both places.
    QList<QPair<QString, QPair<double, int>>> titulos;   // heading, X, width
};

// The records are function statics, so the reference that TFormularioNF keeps stays valid for the
// whole run. A layout other than 39 or 41 falls through to the 42 record, which is why
// DesenharNotasFiscais checks the number first.
const TGeometriaNF &geometriaNF(int layout)
{
    static const TGeometriaNF g39{39, 100, 8.0, 44, 3.5, 3.9, 4.6, 96, true,
                                  {{QStringLiteral("QTD"), {0.3, 5}}, {QStringLiteral("DESCRICAO"), {0.7, 44}}, {QStringLiteral("UN"), {3.5, 4}},
                                   {QStringLiteral("CODIGO"), {3.9, 12}}, {QStringLiteral("REFERENCIA"), {4.6, 12}},
                                   {QStringLiteral("PR.UNIT"), {5.8, 10}}, {QStringLiteral("PR.TOTAL"), {6.7, 10}}, {QStringLiteral("CFOP"), {7.6, 10}}}};
    static const TGeometriaNF g41{41, 30, 8.2, 42, 4.3, 4.7, 5.2, 70, false,
                                  {{QStringLiteral("QTD"), {0.3, 5}}, {QStringLiteral("DESCRICAO"), {0.7, 42}}, {QStringLiteral("UN"), {4.3, 4}},
                                   {QStringLiteral("COD"), {4.7, 12}}, {QStringLiteral("REF"), {5.2, 12}},
                                   {QStringLiteral("PR.UNITA"), {5.8, 10}}, {QStringLiteral("PR.TOTAL"), {6.7, 10}}, {QStringLiteral("CFOP"), {7.6, 10}}}};
    // A negative xReferencia makes item() skip the reference cell, and the heading list leaves it
    // out as well; the two must change together.
    static const TGeometriaNF g42{42, 30, 8.2, 50, 4.5, 5.0, -1, 90, false,
                                  {{QStringLiteral("QTD"), {0.3, 5}}, {QStringLiteral("DESCRICAO"), {0.7, 50}}, {QStringLiteral("UN"), {4.5, 4}},
                                   {QStringLiteral("CODIGO"), {5.0, 12}}, {QStringLiteral("PR.UNIT"), {5.8, 10}},
                                   {QStringLiteral("PR.TOTAL"), {6.7, 10}}, {QStringLiteral("CFOP"), {7.6, 10}}}};
    return layout == 39 ? g39 : layout == 41 ? g41 : g42;
}

// With cortar false, a text longer than w is kept whole; the header uses this for the customer
// name.
QString esqNF(const QString &t, int w, bool cortar = true) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString dirNF(const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("d"), true); }
QString numNF(const QString &formato, const Decimal &v) { return FormatarNumero(formato, v); }

struct TItemNF {
    // vun is not read from the database: lerDadosNF derives it from total and qtde.
    Decimal qtde, vun, total;
    QString prodes, un, cfop;
    int procod = 0;
    QString proref;
};

struct TParcelaNF {
    int titulo = 0, parcela = 0;
    QDate vencimento;
    Decimal valor;
};

// Everything one invoice prints, read before its first line.
struct TDadosNF {
    int nfnum = 0, nfparcod = 0, nfempparcod = 0, nfpvcarcod = 0;
    QString nfserie;
    QDate nfdemi;
    Decimal nfpesob, nfvc;
    int pedido = 0;
    QString vendedor;
    // Zero means no guarantor, and the header then leaves the line out.
    int avalista = 0;
    QString avalistaNome, avalistaDoc;
    QString cliente, cnpj, ie, fantasia, rua, bairro, cep, fone, municipio, uf;
    int localidade = 0;
    QString localidadeDes;
    QString operacao;
    QString abastecimento;   // empty: no line
    QString condicao;
    QList<TParcelaNF> parcelas;
    QList<TItemNF> itens;
    QStringList observacao;
};

// The comparison is exact, so the caller trims the value first. An empty or unknown value gives 0:
// "GC" with the description "VENDA" prints as "1 VENDA", while "X" would print "0 VENDA".
QString digitoOperacao(const QString &opnfsta)
{
    if (opnfsta == QLatin1String("GC")) return QStringLiteral("1");
    if (opnfsta == QLatin1String("C")) return QStringLiteral("2");
    if (opnfsta == QLatin1String("G")) return QStringLiteral("3");
    return QStringLiteral("0");
}

TDadosNF lerDadosNF(int layout, int nfcod)
{
    TDadosNF d;
    const auto nf = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, coalesce(nfpvcarcod, 0) as car,"
                                                 " coalesce(nfpesob, 0) as peso, nfppcod, coalesce(nfvc, 0) as valor from nf where nfcod = :0"),
                                  nfcod);
    // Without the invoice row there is no key for the later queries, so this stops the run. The
    // other lookups that find nothing leave their fields at the defaults and the invoice still
    // prints.
    if (nf->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    d.nfnum = nf->inteiro(QStringLiteral("nfnum"));
    d.nfserie = nf->texto(QStringLiteral("nfserie"));
    d.nfparcod = nf->inteiro(QStringLiteral("nfparcod"));
    d.nfempparcod = nf->inteiro(QStringLiteral("nfempparcod"));
    d.nfdemi = nf->data(QStringLiteral("nfdemi"));
    d.nfpvcarcod = nf->inteiro(QStringLiteral("car"));
    d.nfpesob = nf->decimal(QStringLiteral("peso"));
    d.nfvc = nf->decimal(QStringLiteral("valor"));
    // The order number, series, party, company matches :0 to :3 in the queries for order,
    // guarantor, instalments and items; changing it here would silently shift the parameters of
    // all four.
    const QVariantList chave{d.nfnum, d.nfserie, d.nfparcod, d.nfempparcod};

    // An invoice may cover several orders. The grouping folds the item rows of one order together,
    // and the sort with limit 1 keeps the lowest order number: items from orders 120 and 118 print
    // order 118 and its seller.
    const auto pv = AbrirConsulta(QStringLiteral("select pvparcod, pardes, pvcod from pv join nfi on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2"
                                                 " and nfinfempparcod = :3 and pvcod = nfippcod and pvempparcod = nfinfempparcod"
                                                 " join par on pvparcod = parcod group by pvparcod, pardes, pvcod order by pvcod limit 1"),
                                  chave);
    if (!pv->vazia()) {
        d.pedido = pv->inteiro(QStringLiteral("pvcod"));
        d.vendedor = pv->texto(QStringLiteral("pvparcod")) + QStringLiteral(" - ") + pv->texto(QStringLiteral("pardes"));
    }
    // The inner join to par drops orders whose guarantor code is null or matches no party, so an
    // empty result means there is no guarantor to print.
    const auto av = AbrirConsulta(QStringLiteral("select pvavalparcod, pardes, parcnpjcpf from nfi join pv on nfinfnum = :0 and nfinfserie = :1"
                                                 " and nfinfparcod = :2 and nfinfempparcod = :3 and nfippcod = pvcod and nfinfempparcod = pvempparcod"
                                                 " join par on pvavalparcod = parcod limit 1"),
                                  chave);
    if (!av->vazia()) {
        d.avalista = av->inteiro(QStringLiteral("pvavalparcod"));
        d.avalistaNome = av->texto(QStringLiteral("pardes"));
        d.avalistaDoc = av->texto(QStringLiteral("parcnpjcpf"));
    }
    // a customer gives its delivery address, any other party its own
    const auto c = AbrirConsulta(
        QStringLiteral("select p.pardes, p.parcnpjcpf, p.parierg, p.parfan,"
                       " case when c.cliparcod is null then p.parrua else coalesce(c.cliruaent, '') end as rua,"
                       " case when c.cliparcod is null then p.parbai else coalesce(c.clibaient, '') end as bairro,"
                       " case when c.cliparcod is null then p.parcep else coalesce(c.clicepent, '') end as cep,"
                       " case when c.cliparcod is null then p.parfone else coalesce(c.clifoneent, '') end as fone,"
                       " coalesce(m.mundes, '') as mundes, coalesce(m.munufsigla, '') as uf, coalesce(c.cliloccod, 0) as loc,"
                       " coalesce(l.locdes, '') as locdes from par p left join cli c on c.cliparcod = p.parcod"
                       " left join mun m on m.muncod = case when c.cliparcod is null then p.parmuncod else c.climuncodent end"
                       " left join loc l on l.loccod = c.cliloccod where p.parcod = :0"),
        d.nfparcod);
    // For a party with a cli row, a null delivery field arrives as an empty text; it does not fall
    // back to the party's own address. The municipality join follows the same choice, so street
    // and city come from the same source.
    if (!c->vazia()) {
        d.cliente = c->texto(QStringLiteral("pardes"));
        d.cnpj = c->texto(QStringLiteral("parcnpjcpf"));
        d.ie = c->texto(QStringLiteral("parierg"));
        d.fantasia = c->texto(QStringLiteral("parfan"));
        d.rua = c->texto(QStringLiteral("rua"));
        d.bairro = c->texto(QStringLiteral("bairro"));
        d.cep = c->texto(QStringLiteral("cep"));
        d.fone = c->texto(QStringLiteral("fone"));
        d.municipio = c->texto(QStringLiteral("mundes")).trimmed();
        d.uf = c->texto(QStringLiteral("uf")).trimmed();
        d.localidade = c->inteiro(QStringLiteral("loc"));
        d.localidadeDes = c->texto(QStringLiteral("locdes"));
    }
    const QVariantList op = SelecionarValor(QStringLiteral("select coalesce(opnfsta, ''), coalesce(opnfdes, '') from opnf where opnfcod = :0"),
                                            nf->valor(QStringLiteral("nfopnfcod")))
                                .toList();
    // QList::value gives an invalid QVariant when the list is too short, where at() would be out
    // of range.
    d.operacao = digitoOperacao(ValorTexto(op.value(0)).trimmed()) + QStringLiteral(" ") + ValorTexto(op.value(1));
    if (ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_abastecimento from conf where confempparcod = :0"), EmpresaAtual)).trimmed() ==
        QLatin1String("S")) {
        const QVariantList r = SelecionarValor(QStringLiteral("select coalesce(clirespabas, 0), coalesce(clirespabasfunparcod, 0),"
                                                              " coalesce((select pardes from par where parcod = clirespabasfunparcod), '')"
                                                              " from cli where cliparcod = :0"),
                                               d.nfparcod)
                                   .toList();
        const int resp = ValorInteiro(r.value(0));
        // Code 0 names the customer, 1 the deliverer, and any other code prints the number and
        // name of the person registered on the customer. With the setting off, the text stays
        // empty and cabecalho neither prints nor counts the line.
        d.abastecimento = resp == 0   ? QStringLiteral("RESP. ABAST.: CLIENTE ")
                          : resp == 1 ? QStringLiteral("RESP. ABAST.: ENTREGADOR ")
                                      : QStringLiteral("RESP. ABAST.: ") + ValorTexto(r.value(1)) + QStringLiteral(" - ") + ValorTexto(r.value(2));
    }
    // Rows with status D are left out, and so are rows with a null status, because SQL treats null
    // <> 'D' as not true.
    const auto pg = AbrirConsulta(QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod from cpr join cprpg on cprtipo = 'CRC'"
                                                 " and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3"
                                                 " and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D'"
                                                 " order by cprpgcprcod, cprpgcod"),
                                  chave);
    QVariant tipoCobranca;
    for (pg->primeiro(); !pg->eof(); pg->proximo()) {
        // The billing type comes from the first row in query order that has a valid value; later
        // instalments with another type do not change the payment condition text.
        if (!tipoCobranca.isValid()) tipoCobranca = pg->valor(QStringLiteral("cprpgtccod"));
        d.parcelas << TParcelaNF{pg->inteiro(QStringLiteral("cprpgcprcod")), pg->inteiro(QStringLiteral("cprpgcod")),
                                 pg->data(QStringLiteral("cprpgdvenc")), pg->decimal(QStringLiteral("cprpgv"))};
    }
    d.condicao = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), tipoCobranca)) + QStringLiteral(" - ") +
                 ValorTexto(SelecionarValor(QStringLiteral("select ppdes from pp where ppcod = :0"), nf->valor(QStringLiteral("nfppcod"))));
    // the items: identical rows merge in layouts 39 and 41; 42 names the former packaging
    const QString sqlItens =
        layout == 42
            ? QStringLiteral("select nfiqtde, cast(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(s.ssegdes, '') ||"
                             " case when coalesce(nfi_orig_uvessegcod, 0) > 0 and nfi_orig_uvessegcod <> nfipuvessegcod"
                             " then ' (' || coalesce(o.ssegdes, '') || ')' else '' end as varchar(254)) as prodes,"
                             " coalesce(nfipuveun, '') as un, procod, coalesce(proref, '') as proref, nfivt, coalesce(nfigtcfopcod, 0) as cfop, nfippcod"
                             " from nfi join pro on nfipprocod = procod left join seg on segcod = prosegcod"
                             " left join sseg s on s.ssegcod = nfipuvessegcod left join sseg o on o.ssegcod = nfi_orig_uvessegcod"
                             " left join marcas on marcascod = promarcascod where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2"
                             " and nfinfempparcod = :3 order by prodes, nfiseq")
            : QStringLiteral("select distinct nfiqtde, prodes, coalesce(nfipuveun, '') as un, procod, coalesce(proref, '') as proref, nfivt,"
                             " coalesce(nfigtcfopcod, 0) as cfop, nfippcod from nfi join pro on nfipprocod = procod where nfinfnum = :0"
                             " and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by prodes, procod, nfiqtde");
    // In layouts 39 and 41 distinct compares every selected column, including quantity, value,
    // CFOP and order. Two rows of one product with quantities 5 and 3 therefore stay two lines.
    // Layout 42 has no distinct, and adds the former packaging in brackets only when its code is
    // above zero and differs from the current one.
    const auto it = AbrirConsulta(sqlItens, chave);
    int pedidoObs = 0;
    for (it->primeiro(); !it->eof(); it->proximo()) {
        TItemNF i;
        i.qtde = it->decimal(QStringLiteral("nfiqtde"));
        i.total = it->decimal(QStringLiteral("nfivt"));
        // The unit price is worked back from the line total, so 30.00 for 4 units gives 7.50. The
        // zero test avoids a division by zero and prints a zero price instead.
        i.vun = i.qtde.ehZero() ? Decimal() : i.total / i.qtde;
        i.prodes = it->texto(QStringLiteral("prodes"));
        i.un = it->texto(QStringLiteral("un"));
        i.procod = it->inteiro(QStringLiteral("procod"));
        i.proref = it->texto(QStringLiteral("proref"));
        i.cfop = it->texto(QStringLiteral("cfop"));
        // The remarks come from the order of the first item in print order, which need not be the
        // order number shown in the header. Without items it stays 0.
        if (d.itens.isEmpty()) pedidoObs = it->inteiro(QStringLiteral("nfippcod"));
        d.itens << i;
    }
    const QString obs = ValorTexto(SelecionarValor(QStringLiteral("select pvobs from pv where pvcod = :0 and pvempparcod = :1"),
                                                   QVariantList{pedidoObs, d.nfempparcod}));
    d.observacao = QuebrarTexto(obs, 80, true, false);
    return d;
}

// One run of a form over its invoices.
class TFormularioNF {
public:
    // Keeps references only: both the geometry and the page must outlive the form.
    TFormularioNF(const TGeometriaNF &g, TPaginaDesenhada &p) : m_g(g), m_p(p) { m_p.limite = g.limite; }

    void executar(const QList<int> &notas)
    {
        for (int i = 0; i < notas.size(); ++i) {
            // Invoices are read one at a time, so an exception on a later one comes after the
            // earlier ones were drawn. The read must precede quebraPagina, whose header is built
            // from m_d: the closing rule lands on the old page and the new page opens with the new
            // invoice.
            m_d = lerDadosNF(m_g.layout, notas.at(i));
            if (i > 0) quebraPagina();
            else cabecalho(true);
            corpo();
            if (m_g.contagem) {
                // the second copy right below the first
                cabecalho(false);
                corpo();
            }
        }
    }

private:
    // With avancar false the next text stays on the same line, which is how rows are built from
    // cells; the last cell of a row must advance.
    void imprimir(const QString &texto, double x, bool avancar = true)
    {
        if (m_p.alemDoLimite()) quebraPagina();
        m_p.imprimir(texto, x, false, avancar);
    }
    // Only layout 39 counts. The amounts are passed by hand and imprimir adds nothing itself, so
    // adding or removing a printed line means adjusting the nearby conta call, or the fill at the
    // end of corpo changes.
    void conta(double n)
    {
        if (m_g.contagem) m_contagem += n;
    }
    // Draws straight on the page instead of through imprimir. quebraPagina calls this while the
    // page is already past its limit, and a limit test here would start another break from inside
    // the break.
    void regua()
    {
        m_p.regua(0.3, m_g.fimRegua, 2);
        conta(1);
    }
    void quebraPagina()
    {
        regua();
        m_p.novaPagina();
        ++m_p.pagina;
        cabecalho(true);
    }
    void branco() { imprimir(QString(24, u' '), 0.3); }

    // With novaPagina true the position goes back to the top at 0.5. With false the header starts
    // wherever the page stands, which places the second copy of layout 39 under the first.
    void cabecalho(bool novaPagina)
    {
        if (novaPagina) m_p.linha = 0.5;
        const TDadosNF &d = m_d;
        // Numbers are padded with zeros, so order 123 prints as 0000123. The three parts are fixed
        // at 25, 25 and 45 columns, so a long operation text is cut rather than pushing the
        // others.
        imprimir(esqNF(QStringLiteral("PEDIDO: ") + QStringLiteral("%1").arg(d.pedido, 7, 10, QLatin1Char('0')), 25) +
                     esqNF(QStringLiteral("CONTROLE: ") + QStringLiteral("%1").arg(d.nfnum, 6, 10, QLatin1Char('0')), 25) +
                     esqNF(QStringLiteral("OPERACAO : ") + d.operacao, 45),
                 0.3);
        branco();
        imprimir(esqNF(QStringLiteral("DATA DE EMISSAO: ") + d.nfdemi.toString(QStringLiteral("dd/MM/yyyy")), 30) +
                     esqNF(QStringLiteral("CARREGAMENTO: ") + numNF(QStringLiteral("#0000"), Decimal(d.nfpvcarcod)), 30) +
                     dirNF(QStringLiteral("PESO : ") + numNF(QStringLiteral("#,##0.00"), d.nfpesob), 25),
                 0.3);
        branco();
        imprimir(esqNF(QStringLiteral("VENDEDOR: ") + d.vendedor, 80), 0.3);
        branco();
        imprimir(esqNF(QStringLiteral("CLIENTE: ") + numNF(QStringLiteral("#0000"), Decimal(d.nfparcod)) + QStringLiteral(" - ") + d.cliente, 50, false),
                 0.3, false);
        // Shares the line with the customer cell before it, which did not advance.
        imprimir(esqNF(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(d.cnpj), 50), 5);
        imprimir(esqNF(QStringLiteral("NOME FANTASIA: ") + d.fantasia, 50), 0.3, false);
        imprimir(esqNF(QStringLiteral("I.E.: ") + d.ie, 30), 5);
        conta(10);
        if (d.avalista != 0)
            imprimir(esqNF(QStringLiteral("Avalista: ") + d.avalistaNome + QStringLiteral(" - ") + d.avalistaDoc + QStringLiteral("  codigo: ") +
                               QString::number(d.avalista),
                           80),
                     0.3);
        imprimir(esqNF(QStringLiteral("ENDERECO: ") + d.rua + QStringLiteral(" ") + d.bairro, 80), 0.3);
        imprimir(esqNF(QStringLiteral("CIDADE: ") + d.municipio + QStringLiteral("-") + d.uf, 80), 0.3, false);
        imprimir(esqNF(QStringLiteral(" CEP: ") + d.cep, 30), 5);
        imprimir(esqNF(QStringLiteral("FONE: ") + d.fone, 80), 0.3, false);
        imprimir(esqNF(QStringLiteral("LOCALIDADE: ") + QString::number(d.localidade) + QStringLiteral(" - ") + d.localidadeDes, 80), 5);
        branco();
        conta(6);
        if (!d.abastecimento.isEmpty()) {
            imprimir(esqNF(d.abastecimento, 80), 0.3);
            conta(1);
        }
        parcelas();
        for (int i = 0; i < m_g.titulos.size(); ++i) {
            const auto &t = m_g.titulos.at(i);
            // Only the last heading advances, so the whole list lands on one line.
            imprimir(esqNF(t.first, t.second.second), t.second.first, i == m_g.titulos.size() - 1);
        }
        imprimir(QStringLiteral(" "), 0.15);
        conta(2);
    }

    // Lays the instalments out four to a row between two rules. With six of them, the loop prints
    // a row of four and the last print adds a row of two.
    void parcelas()
    {
        imprimir(esqNF(QStringLiteral("COND. PAGAMENTO : ") + m_d.condicao, 80), 0.3);
        conta(1);
        regua();
        QString linha;
        int celulas = 0;
        for (const TParcelaNF &p : m_d.parcelas) {
            if (celulas > 0) linha += u' ';
            linha += esqNF(QString::number(p.titulo) + QStringLiteral("-") + QString::number(p.parcela), 9) +
                     esqNF(p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), 11) +
                     esqNF(numNF(QStringLiteral("#,##0.00"), p.valor) + QStringLiteral(" |"), 8);
            // A full row is printed and cleared at once, and resetting celulas keeps the next row
            // from starting with the separating space.
            if (++celulas == 4) {
                imprimir(linha, 0.3);
                conta(1);
                linha.clear();
                celulas = 0;
            }
        }
        // Without instalments only the upper rule has been drawn; the row and the closing rule are
        // skipped.
        if (m_d.parcelas.isEmpty()) return;
        imprimir(linha, 0.3);
        conta(1);
        regua();
    }

    // Draws one table row cell by cell; all cells but the CFOP hold the line, and the CFOP moves
    // to the next one.
    void item(const TItemNF &i)
    {
        imprimir(esqNF(numNF(QStringLiteral("#,##0"), i.qtde), 5), 0.3, false);
        imprimir(esqNF(i.prodes, m_g.larguraDescricao), 0.7, false);
        imprimir(esqNF(i.un, 4), m_g.xUnidade, false);
        imprimir(esqNF(QString::number(i.procod), 12), m_g.xCodigo, false);
        if (m_g.xReferencia > 0) imprimir(esqNF(i.proref, 12), m_g.xReferencia, false);
        imprimir(dirNF(numNF(QStringLiteral("#,##0.00"), i.vun), 10), 5.8, false);
        imprimir(dirNF(numNF(QStringLiteral("#,##0.00"), i.total), 10), 6.7, false);
        imprimir(esqNF(i.cfop, 10), 7.6);
        ++m_itensPagina;
        ++m_itensCopia;
        conta(1);
    }

    // m_itensPagina drives the break and restarts after it, while m_itensCopia runs over the whole
    // copy for the printed total. Both start at zero here, so the second copy of layout 39 counts
    // its items afresh.
    void corpo()
    {
        m_itensPagina = 0;
        m_itensCopia = 0;
        for (const TItemNF &i : m_d.itens) {
            // The test comes before the item, so a new page opens only when there is something to
            // put on it: 40 items stay together, and with 45 the 41st opens a page holding the
            // last five. The count line then shows 0045.
            if (m_itensPagina >= 40) {
                regua();
                quebraPagina();
                m_itensPagina = 0;
            }
            item(i);
        }
        imprimir(RepetirCaractere(u'=', m_g.igual), 0.3);
        imprimir(esqNF(QStringLiteral("QTDE DE ITENS: ") + QStringLiteral("%1").arg(m_itensCopia, 4, 10, QLatin1Char('0')), 20), 0.3, false);
        // The total is the invoice's stored value, not a sum of the lines printed above.
        imprimir(dirNF(QStringLiteral("VALOR TOTAL: ") + numNF(QStringLiteral("#,##0.00"), m_d.nfvc), 34), 5.7);
        conta(2);
        for (const QString &t : {QStringLiteral(" "), QStringLiteral(" Observacao:"), QStringLiteral(" ")}) imprimir(t, 0.3);
        conta(3);
        for (const QString &l : m_d.observacao) {
            imprimir(l, 0.3);
            conta(1);
        }
        if (!m_g.contagem) return;
        // Pads a short copy with blank lines until the count reaches 52. On the first invoice, one
        // instalment and no supply line make the header count 22; five items, two total lines,
        // three remark heading lines and one remark bring it to 33, so 19 blanks follow. The
        // second copy starts from a count of at least 52 and adds none.
        while (m_contagem < 52) {
            imprimir(QString(100, u' '), 0.3);
            conta(1);
        }
    }

    const TGeometriaNF &m_g;
    TPaginaDesenhada &m_p;
    TDadosNF m_d;
    int m_itensPagina = 0;
    int m_itensCopia = 0;
    double m_contagem = 0;
};

} // namespace

// A new layout needs its number here and its own record in geometriaNF; added only here, it would
// be drawn with the geometry of 42.
bool LayoutNotaFiscalDesenhado(int layout) { return layout == 39 || layout == 41 || layout == 42; }

void DesenharNotasFiscais(int layout, const QList<int> &notas, TPaginaDesenhada &pagina)
{
    if (!LayoutNotaFiscalDesenhado(layout)) throw Excecao(QStringLiteral("Layout de nota fiscal não desenhado: %1.").arg(layout));
    // Returns before the form is built, so an empty list leaves the page untouched, its limit
    // included.
    if (notas.isEmpty()) return;
    TFormularioNF(geometriaNF(layout), pagina).executar(notas);
}

// The lambda captures its arguments by reference, so it may run only while this call is active.
// The result is whatever ExecutarRelatorioImpressora returns.
bool ImprimirNotasFiscaisDesenhadas(int layout, const QList<int> &notas, const QString &impressora)
{
    return ExecutarRelatorioImpressora(QStringLiteral("Notas Fiscais"), impressora,
                                       [&](TPaginaDesenhada &pagina) { DesenharNotasFiscais(layout, notas, pagina); });
}
