/*
 * Reads the invoices of the selected loadings into memory and then draws them as a paged manifest.
 * The reading runs three queries: the invoices in print order, their instalments, and one row per
 * loading for the page header. The drawing walks the invoices once and closes a locality or
 * loading when the code differs from the row before, so it depends on the order the reading
 * produced. Locality totals are carried into the loading totals as each locality closes. Page
 * breaks are decided while drawing, from the vertical position in the page.
 */
#include "logistics/maps/ManifestoEntrega.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/text/FormulaSelecao.h"
#include "framework/text/Formatos.h"
#include "logistics/loadings/DataCarregamento.h"

#include <QSet>

namespace {

// Joins the four values that identify an invoice: 1|20|345|A is company 1, customer 20, number
// 345, series A. Invoices and instalments must build the key alike, or an instalment finds no
// invoice. The series goes in last, so a percent sign in it is not taken for a placeholder.
QString ChaveNotaManifesto(int empresa, int cliente, int numero, const QString &serie)
{
    return QStringLiteral("%1|%2|%3|%4").arg(empresa).arg(cliente).arg(numero).arg(serie);
}

// The drawing state: the vertical position lives in the page; the current loading and
// locality, the row that began the page, and the counts and totals of both groups.
class TDesenhoManifesto {
public:
    // Keeps references to the data and the page, so both must outlive this object.
    TDesenhoManifesto(const TDadosManifesto &d, TPaginaDesenhada &p) : m_d(d), m_p(p)
    {
        m_p.limite = LimiteManifesto;
        // eleven columns across the landscape page: Arial 8 keeps the codes clear of the names
        m_p.definirFonte(QStringLiteral("Arial"), 8);
    }

    void desenhar()
    {
        // Without invoices not even a header is drawn, and first() below needs a list that is not
        // empty.
        if (m_d.notas.isEmpty()) return;
        const TNotaManifesto &primeira = m_d.notas.first();
        // The page header reads its loading and locality through m_atual, so it is set before the
        // first header. Starting m_car and m_loc at the first row's codes makes passo draw that
        // row at once instead of closing an empty group.
        m_atual = &primeira;
        cabecalhoPagina();
        m_car = primeira.carregamento;
        m_loc = primeira.loccod;
        for (const TNotaManifesto &n : m_d.notas) passo(n);
        // The loop closes a group when a later row differs, so the last locality and loading are
        // closed here. The locality goes first because its footer adds its figures to the
        // loading's.
        rodapeLocalidade();
        rodapeCarregamento();
    }

private:
    void avancar() { m_p.linha += m_p.alturaLinha() + 0.1; }
    // A text at the current position; one that would fall at the limit begins a new page first.
    void texto(const QString &t, double x, bool negrito = false)
    {
        // cabecalhoPagina sets the line back to 1 before it draws the locality header through this
        // same method, so the nested calls do not break the page again.
        if (m_p.linha >= LimiteManifesto) {
            novaPagina();
            cabecalhoPagina();
        }
        m_p.imprimir(t, x, negrito, false);
    }
    static QString valor(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

    // Repeats until the row is drawn: a change of loading or locality closes the old group and
    // opens the new one, then the loop comes round to the space test. Groups are runs of equal
    // codes, so localities 5, 7, 5 within one loading give three blocks, each with its own total.
    void passo(const TNotaManifesto &n)
    {
        m_atual = &n;
        for (;;) {
            if (n.carregamento == m_car && n.loccod == m_loc) {
                // Asks for 2 cm of room: at 17.9 the row is drawn, since 19.9 is under 20, while
                // at 18 a new page starts. That page's header already repeats the locality, so the
                // loop can go straight back to the row.
                if (m_p.linha + 2 < LimiteManifesto) {
                    linhaNota(n);
                    return;
                }
                novaPagina();
                cabecalhoPagina();
            } else if (n.carregamento == m_car) {
                rodapeLocalidade();
                cabecalhoLocalidade(n);
                m_loc = n.loccod;
            } else {
                rodapeLocalidade();
                rodapeCarregamento();
                m_car = n.carregamento;
                cabecalhoLocalidade(n);
                m_loc = n.loccod;
            }
        }
    }

    // The first instalment shares the invoice's line and the others follow on lines of their own.
    // Names and phones are cut to their column, the customer's name at 38 characters. The invoice
    // counts once however many instalments it has.
    void linhaNota(const TNotaManifesto &n)
    {
        texto(QString::number(n.cliente), 1);
        texto(n.pardes.left(38), 2);
        texto(n.parfone.left(15), 10);
        texto(QString::number(n.nfnum), 13);
        // An invoice without instalments still fills its columns from this empty one: blank
        // document and date, and a zero that leaves the total unchanged.
        const TParcelaManifesto semParcela;
        parcela(n.parcelas.isEmpty() ? semParcela : n.parcelas.first());
        texto(n.ppdes.left(15), 21);
        texto(QString::number(n.rca), 24);
        texto(n.rcafan.left(10), 25);
        texto(n.rcacel.left(15), 27);
        avancar();
        for (qsizetype i = 1; i < n.parcelas.size(); ++i) {
            parcela(n.parcelas[i]);
            avancar();
        }
        ++m_notasLocalidade;
    }

    // Printing and adding happen in one step, so the locality total is the sum of exactly the
    // instalments drawn.
    void parcela(const TParcelaManifesto &p)
    {
        texto(p.tctdoc, 15);
        texto(p.vencimento.isValid() ? p.vencimento.toString(FormatoData) : QString(), 16);
        texto(valor(p.valor), 19);
        m_totalLocalidade += p.valor;
    }

    // Closes the page with a rule and starts the next one. The callers follow it with
    // cabecalhoPagina, which resets the line.
    void novaPagina()
    {
        m_p.regua(0.3, 31);
        m_p.novaPagina();
        ++m_p.pagina;
    }

    void cabecalhoPagina()
    {
        const TNotaManifesto &n = *m_atual;
        // A loading missing from the hash yields an empty record, and its date and driver print
        // blank.
        const TCarregamentoManifesto c = m_d.carregamentos.value(n.carregamento);
        m_p.linha = 1;
        m_p.imprimir(QStringLiteral("Romaneio de entrega"), 1, true, false);
        avancar();
        m_p.imprimir(QStringLiteral("Carregamento: ") + FormatarNumero(QStringLiteral("0000000"), n.carregamento), 1, true, false);
        m_p.imprimir(QStringLiteral("Data:   ") + (c.data.isValid() ? c.data.date().toString(FormatoData) : QString()), 10, true, false);
        avancar();
        m_p.imprimir(QStringLiteral("Motorista: ") + c.motorista, 1, true, false);
        m_p.imprimir(QStringLiteral("Veículo:"), 10, true, false);
        avancar();
        m_p.regua(0.3, 31);
        m_p.linhaEmBranco();
        cabecalhoLocalidade(n);
    }

    void cabecalhoLocalidade(const TNotaManifesto &n)
    {
        texto(QString::number(n.loccod) + QStringLiteral(" - ") + n.locdes, 1, true);
        avancar();
        const QPair<const char *, double> titulos[] = {{"CLIENTE", 1},  {"NF", 13},           {"COB.", 15},  {"Dt. Venc.", 16},
                                                       {"Valor", 19},   {"Plano pagto.", 21}, {"R.C.A.", 24}};
        for (const auto &t : titulos) texto(QString::fromLatin1(t.first), t.second, true);
        avancar();
    }

    void rodapeLocalidade()
    {
        if (m_p.linha + 3 >= LimiteManifesto) {
            novaPagina();
            cabecalhoPagina();
        }
        m_p.linha += 0.4;
        texto(QStringLiteral("Total da Localidade :"), 1, true);
        texto(QString::number(m_notasLocalidade) + QStringLiteral(" nota(s)"), 13, true);
        texto(valor(m_totalLocalidade), 19, true);
        m_p.linha += 0.2;
        m_p.regua(0.3, 31);
        m_p.linha += 0.4;
        m_notasCarregamento += m_notasLocalidade;
        m_totalCarregamento += m_totalLocalidade;
        m_notasLocalidade = 0;
        m_totalLocalidade = Decimal();
    }

    // Must run after rodapeLocalidade, because until then the last locality is missing from these
    // figures. Localities with 3 and 2 invoices print 5 here.
    void rodapeCarregamento()
    {
        if (m_p.linha + 3 >= LimiteManifesto) {
            novaPagina();
            cabecalhoPagina();
        }
        texto(QStringLiteral("Total do Carregamento"), 1, true);
        texto(QString::number(m_notasCarregamento), 13, true);
        texto(valor(m_totalCarregamento), 19, true);
        // a full line and a gap, so the next loading's first locality header stands clear
        m_p.linha += m_p.alturaLinha() + 0.4;
        m_notasCarregamento = 0;
        m_totalCarregamento = Decimal();
    }

    const TDadosManifesto &m_d;
    TPaginaDesenhada &m_p;
    const TNotaManifesto *m_atual = nullptr;
    int m_car = 0;
    int m_loc = 0;
    int m_notasLocalidade = 0;
    int m_notasCarregamento = 0;
    Decimal m_totalLocalidade;
    Decimal m_totalCarregamento;
};

} // namespace

TDadosManifesto LerDadosManifesto(int empresa, const QStringList &itens)
{
    TDadosManifesto d;
    const TFiltroSQL filtro = MontarFiltroSelecao(QStringLiteral("nfpvcarcod"), itens);
    // An empty condition would leave the statement below with nothing between "where" and "and",
    // so no query is run.
    if (filtro.sql.trimmed().isEmpty()) return d;
    // the invoices: loadings kept together, each in delivery order, then locality and customer
    const QString notas = QStringLiteral(
        "select nfnum, nfserie, nfparcod, nfempparcod, nfpvcarcod, coalesce(cliloccod, 0) as cliloccod, coalesce(locdes, '') as locdes,"
        " c.pardes, coalesce(c.parfone, '') as parfone, coalesce(nfrcaparcod, 0) as nfrcaparcod, coalesce(r.parfan, '') as rcafan,"
        " coalesce(r.parcel, '') as rcacel,"
        " coalesce((select ppdes from nfi join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod join pp on ppcod = pvppcod"
        "   where nfinfnum = nfnum and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod and nfinfserie = nfserie"
        "   order by nfippcod limit 1), '') as ppdes"
        " from nf join opnf on opnfcod = nfopnfcod join cli on cliparcod = nfparcod join par c on c.parcod = nfparcod"
        " left join loc on loccod = cliloccod left join par r on r.parcod = nfrcaparcod"
        " where ");
    // Placeholders count from zero and the filter takes the first ones, so the company's number
    // equals the filter's own count. With three filter values, :0 to :2 are the filter's and the
    // company is :3.
    QVariantList valores = filtro.valores;
    valores << empresa;
    TConsulta c(notas + filtro.sql + QStringLiteral(" and nfempparcod = :%1 and nfsta <> 'EX'"
                                                    " order by nfpvcarcod, nf_car_ordenacao, cliloccod, nfparcod, nfnum, nfserie")
                                         .arg(filtro.valores.size()));
    c.definirParametros(valores);
    c.abrir();
    QHash<QString, qsizetype> posicao;
    QList<int> cars;
    for (; !c.eof(); c.proximo()) {
        TNotaManifesto n;
        n.carregamento = c.inteiro(QStringLiteral("nfpvcarcod"));
        n.loccod = c.inteiro(QStringLiteral("cliloccod"));
        n.locdes = c.texto(QStringLiteral("locdes"));
        n.cliente = c.inteiro(QStringLiteral("nfparcod"));
        n.pardes = c.texto(QStringLiteral("pardes"));
        n.parfone = c.texto(QStringLiteral("parfone"));
        n.nfnum = c.inteiro(QStringLiteral("nfnum"));
        n.nfserie = c.texto(QStringLiteral("nfserie"));
        n.ppdes = c.texto(QStringLiteral("ppdes"));
        n.rca = c.inteiro(QStringLiteral("nfrcaparcod"));
        n.rcafan = c.texto(QStringLiteral("rcafan"));
        n.rcacel = c.texto(QStringLiteral("rcacel"));
        // The size is read before the append, so it is the index this invoice is about to take.
        // Indexes stay valid while the list grows, which pointers to its elements would not.
        posicao.insert(ChaveNotaManifesto(c.inteiro(QStringLiteral("nfempparcod")), n.cliente, n.nfnum, n.nfserie), d.notas.size());
        // Rows come sorted by loading, so comparing with the last code is enough to keep each
        // once: 4, 4, 9 becomes 4, 9.
        if (cars.isEmpty() || cars.last() != n.carregamento) cars << n.carregamento;
        d.notas << n;
    }
    if (d.notas.isEmpty()) return d;

    // the receivable instalments of those invoices, by due date, in one read
    const QVariant lista = ArrayInteirosSQL(cars);
    auto p = AbrirConsulta(QStringLiteral("select nfempparcod, nfparcod, nfnum, nfserie, coalesce(tctdoc, '') as tctdoc, cprpgdvenc, cprpgv"
                                          " from nf join cpr on cprtipo = 'CRC' and cprempparcod = nfempparcod and cprparcod = nfparcod"
                                          "  and cprdocnum = nfnum and cprdocserie = nfserie"
                                          " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod"
                                          " left join tc on tccod = cprpgtccod"
                                          " where nfpvcarcod = any(:0::integer[]) and nfempparcod = :1 and nfsta <> 'EX'"
                                          " order by cprpgdvenc, cprpgcod"),
                           {lista, empresa});
    for (; !p->eof(); p->proximo()) {
        const qsizetype i = posicao.value(ChaveNotaManifesto(p->inteiro(QStringLiteral("nfempparcod")), p->inteiro(QStringLiteral("nfparcod")),
                                                             p->inteiro(QStringLiteral("nfnum")), p->texto(QStringLiteral("nfserie"))),
                                          -1);
        // The instalment query does not join opnf, cli and par as the first one does, so it can
        // return an invoice absent from the list, and that row is skipped. Rows arrive by due
        // date, so appending keeps each invoice's instalments in date order.
        if (i < 0) continue;
        d.notas[i].parcelas << TParcelaManifesto{p->texto(QStringLiteral("tctdoc")), p->data(QStringLiteral("cprpgdvenc")),
                                                 p->decimal(QStringLiteral("cprpgv"))};
    }

    // each loading's date and the driver of one of its invoices
    auto h = AbrirConsulta(QStringLiteral("select carcod, ") + ExpressaoDataCarregamento() +
                               QStringLiteral(" as data,"
                                              " coalesce((select pardes from nf join par on parcod = nfmotcod where nfpvcarcod = carcod"
                                              "  and nfempparcod = carempparcod order by nfnum, nfserie limit 1), '') as motorista"
                                              " from car where carcod = any(:0::integer[]) and carempparcod = :1"),
                           {lista, empresa});
    // The driver subquery joins par on nfmotcod, so invoices without a matching driver are passed
    // over and the lowest number that has one is taken; with none, the name is empty.
    for (; !h->eof(); h->proximo())
        d.carregamentos.insert(h->inteiro(QStringLiteral("carcod")),
                               TCarregamentoManifesto{h->dataHora(QStringLiteral("data")), h->texto(QStringLiteral("motorista"))});
    return d;
}

void DesenharManifesto(const TDadosManifesto &dados, TPaginaDesenhada &pagina)
{
    TDesenhoManifesto desenho(dados, pagina);
    desenho.desenhar();
}

// The code is cast to text so that :0 can be a like pattern. The gatehouse choice is read from
// conf, and when the company has no row there the outer coalesce falls back to 'EF'.
QString SQLBuscaManifesto()
{
    return QStringLiteral(
        "select carcod, carempparcod, carsta from car where cast(carcod as varchar(254)) like :0 and carempparcod = :1"
        " and carsta <> 'EX' and carsta <> 'EF'"
        " and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT')"
        " and not exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta ="
        "  coalesce((select case when confportaria = 'S' then 'AT' else 'EF' end from conf where confempparcod = carempparcod), 'EF'))"
        " order by carcod desc");
}
