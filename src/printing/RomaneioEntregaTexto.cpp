/*
 * Reads the invoices of the selected loadings in two passes, one per operation group, and writes
 * them as paged text with headings and totals at each change of loading, locality or customer.
 * Reading fills one part per group, with its invoices in query order and one summary per loading;
 * the writer then walks those parts without touching the database. The writer keeps the current
 * loading, locality and customer as state and compares each invoice with them. Page breaks depend
 * on the running line count, so lines are either reserved as a block or checked one at a time.
 */
#include "printing/RomaneioEntregaTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/session/Sessao.h"

#include <QSet>

namespace {

constexpr int kLarguraRomaneio = 137;
// The last line that may be used on a page: a block fits when the lines written plus its own come
// to 61 or less.
constexpr int kLinhasRomaneio = 61;

// the operation filter of each part; fixed texts, never from input
const QString kPartes[] = {QStringLiteral(" and opnfsta in ('GC','C')"), QStringLiteral(" and opnfsta = 'G'")};

// Ends inside the ON condition of the opnf join on purpose: the text of kPartes continues that
// condition, and kNotasJuncoes has to come after it.
const QString kNotas = QStringLiteral(
    "select distinct nfcod, nfnum, nfserie, nfparcod, nfopnfcod, nfvl, nfcarcod, opnfdes, c.pardes as cliente, c.parfan,"
    " clicontato, clicontent, clicontcob, r.pardes as vendedor, tcdes, plpgdes, c.parcnpjcpf as cnpj, c.parierg as ie,"
    " mundes, cliruaent, clibaient, munufsigla, carcadhorario, loccod, locdes, cliloccod"
    " from nf"
    " join car on carcod = nfcarcod"
    " join opnf on opnfcod = nfopnfcod");

// Left joins keep an invoice that has no order, payment plan, customer record or locality. The
// WHERE is already opened here, so further conditions are appended to it, and :0 must be the
// company.
const QString kNotasJuncoes = QStringLiteral(
    " left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod"
    " left join plpg on plpgcod = pvplpgcod"
    " left join tc on tccod = pvtccod"
    " left join cli on cliparcod = nfparcod"
    " left join par c on c.parcod = nfparcod"
    " left join loc on loccod = cliloccod"
    " left join mun on muncod = climuncodent"
    " left join par r on r.parcod = pvrcaparcod"
    " where nfempparcod = :0 and nfsta <> 'EX'");

QString textoRE(const TConsulta &q, const char *c) { return q.texto(QString::fromLatin1(c)).trimmed(); }

// Fills the summary of one loading: driver, amounts per charge type and gross weight. The last two
// queries take the same part filter as the invoice list, so the totals of the "*" part do not
// include proper invoices, nor the other way round.
void lerCarregamento(TCarregamentoRomaneioEntrega &car, int carregamento, int empresa, const QString &filtroParte)
{
    // The two columns come back as a list; value(0) and value(1) give an invalid QVariant instead
    // of failing when the list is empty.
    const QVariantList m =
        SelecionarValor(QStringLiteral("select parcod, pardes from car join par on parcod = carparcod where carcod = :0 and carempparcod = :1"),
                        QVariantList{carregamento, empresa})
            .toList();
    car.motorista = ValorInteiro(m.value(0));
    car.motoristaNome = ValorTexto(m.value(1)).trimmed();
    // Sums the instalments by their own charge type (cprpgtccod), while the invoice lines print
    // that of the order (pvtccod), so the two can differ. Grouping includes tctdoc, so one
    // description can appear twice with different document types.
    auto q = AbrirConsulta(QStringLiteral("select tctdoc, tcdes, sum(cprpgv) as cprpgv, count(cprpgcod) as cprpg from nf"
                                          " join opnf on opnfcod = nfopnfcod") +
                               filtroParte +
                               QStringLiteral(" join cpr on cprnfcod = nfcod and cprempparcod = nfempparcod"
                                              " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod"
                                              " join tc on tccod = cprpgtccod"
                                              " where nfcarcod = :0 and nfempparcod = :1 and nfsta <> 'EX'"
                                              " group by tctdoc, tcdes order by tcdes, tctdoc"),
                           QVariantList{carregamento, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) car.cobrancas << TCobrancaRomaneioEntrega{textoRE(*q, "tcdes"), q->decimal(QStringLiteral("cprpgv"))};
    // Each item weighs its quantity times the gross weight of its unit: 10 units of 2.5 add 25. An
    // item whose unit has no record or no weight adds zero and does not turn the sum into null.
    car.pesoBruto = ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfiqtde * coalesce(uvepesobruto, 0)) from nf"
                                                                " join opnf on opnfcod = nfopnfcod") +
                                                     filtroParte +
                                                     QStringLiteral(" join nfi on nfinfcod = nfcod"
                                                                    " left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod"
                                                                    " where nfcarcod = :0 and nfempparcod = :1 and nfsta <> 'EX'"),
                                                 QVariantList{carregamento, empresa}));
}

// Writes the whole manifest by control break. It keeps references to the data and the heading, so
// both must outlive it; the running state is set again at each new loading.
class TEscritaRomaneio {
public:
    TEscritaRomaneio(const TDadosRomaneioEntrega &d, const TCabecalhoTexto &c, TSaidaTexto &s) : m_d(d), m_c(c), m_e(s) {}

    void escrever()
    {
        // The first sequence gives its length because it holds a zero byte, where a plain C string
        // would end. The "2" is a separate literal because "\x1b2" would be read as one longer
        // hexadecimal escape.
        m_e.configurar({QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b\x0f"), QByteArray("\x1b" "2"), QByteArray("\x1b+B")});
        for (const TParteRomaneioEntrega &parte : m_d.partes) {
            // The asterisk rule goes before the marked part even when it is the only one, so a
            // manifest made only of management documents still shows what it is.
            if (parte.marcador == QLatin1String("*")) {
                m_e.linha(QStringLiteral(" "));
                m_e.linha(Repetir(u'*', kLarguraRomaneio));
            }
            corpo(parte);
        }
    }

private:
    // The control code is given only when the output is a printer; otherwise an empty string keeps
    // it out of the text. The same holds for dc4.
    QString so() const { return m_e.impressora() ? QString(SO) : QString(); }
    QString dc4() const { return m_e.impressora() ? QString(DC4) : QString(); }

    // Compares each invoice with the previous one, from the outer level to the inner: loading,
    // then locality, then customer. A change closes the open customer block before the keys move
    // on, then writes the headings from the changed level down. The invoice line itself comes last
    // in each turn.
    void corpo(const TParteRomaneioEntrega &parte)
    {
        m_parte = &parte;
        bool primeira = true;
        for (const TNotaRomaneioEntrega &n : parte.notas) {
            // The first invoice has nothing to close. For later ones a new loading closes the
            // previous one while m_carregamento still names it, because the totals look up their
            // summary by that code.
            if (primeira || n.carregamento != m_carregamento) {
                if (!primeira) fimCarregamento();
                m_carregamento = n.carregamento;
                m_faturamento = n.faturamento;
                m_localidade = n.loccod;
                m_cliente = n.cliente;
                // Reset before the headings are written: cabecalhoPagina adds one to it, so each
                // loading starts at page 1.
                m_pagina = 0;
                // The sets start with the first invoice's keys. Later inserts of a code already
                // present change nothing, so a customer that comes back further on gets another
                // block but still counts as one delivery.
                m_localidades = {n.loccod};
                m_entregas = {n.cliente};
                m_total = Decimal();
                cabecalhoPagina();
                cabecalhoCarregamento();
                cabecalhoLocalidade(n);
                cabecalhoCliente(n);
            } else if (n.loccod != m_localidade) {
                // The footer must come first, since cabecalhoCliente clears the customer's total
                // and invoice count that the footer prints.
                rodapeCliente();
                m_localidade = n.loccod;
                m_cliente = n.cliente;
                m_localidades.insert(n.loccod);
                m_entregas.insert(n.cliente);
                cabecalhoLocalidade(n);
                cabecalhoCliente(n);
            } else if (n.cliente != m_cliente) {
                rodapeCliente();
                m_cliente = n.cliente;
                m_entregas.insert(n.cliente);
                cabecalhoCliente(n);
            }
            primeira = false;
            // The number is padded to six digits and joined to the series: invoice 1234 of series
            // 1 prints as "001234-1". When this line opens a new page, the page and loading
            // headings are repeated but not the customer's.
            linhaChecada(parte.marcador + ColE(QStringLiteral("%1").arg(n.nfnum, 6, 10, QLatin1Char('0')) + QLatin1Char('-') + n.serie, 15, true) +
                         ColE(Moeda(n.valor), 10, true) + ColE(n.opnfcod + QStringLiteral(" - ") + n.opnfdes, 39, true) + ColE(n.tcdes, 23, true) +
                         ColE(n.plpgdes, 25, true) + ColE(n.vendedor, 25, true));
            m_total += n.valor;
            m_totalCliente += n.valor;
            ++m_notasCliente;
        }
        // Closes the last loading, which no following invoice does; a part without invoices writes
        // nothing.
        if (!primeira) fimCarregamento();
    }

    // The order matters: the customer's signature block, then the loading's totals, then the page
    // jump that puts the next loading on a fresh page.
    void fimCarregamento()
    {
        rodapeCliente();
        bloco(1);
        totaisCarregamento();
        m_e.saltarPagina(false);
    }

    // A block of n lines that does not fit begins a new page with its headings.
    void bloco(int n)
    {
        if (m_e.linhas + n <= kLinhasRomaneio) return;
        m_e.saltarPagina(false);
        cabecalhoPagina();
        cabecalhoCarregamento();
    }

    // For lines that may stand apart from their neighbours: only the line itself has to fit, and a
    // full page is changed just before it.
    void linhaChecada(const QString &texto)
    {
        if (m_e.linhas + 1 > kLinhasRomaneio) {
            // A blank line at the foot of a full page is dropped, so spacing alone does not open a
            // new page.
            if (texto.trimmed().isEmpty()) return;
            bloco(1);
        }
        m_e.linha(texto);
    }

    // Starts the line count again and numbers the page. The headings are written without a fit
    // check, because a check here would call back into this method through bloco.
    void cabecalhoPagina()
    {
        m_e.linhas = 0;
        ++m_pagina;
        // The three heading lines are laid out to the same 68 columns: 35+14+9+10 here, then
        // 44+14+10 and 48+10+10. Changing one width means changing the others to keep the right
        // edge straight.
        m_e.linha(so() + ColE(m_c.nomeEmpresa, 35) + ColD(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(m_pagina, 4, 10, QLatin1Char('0')), 14) +
                  QStringLiteral(" Emissao:") + ColD(m_c.emissao.toString(QStringLiteral("dd/MM/yyyy")), 10));
        m_e.linha(so() + ColE(QStringLiteral("Romaneio de entrega"), 44) + ColD(QStringLiteral("Hora...:"), 14) +
                  ColD(m_c.emissao.toString(QStringLiteral("hh:mm:ss")), 10));
        m_e.linha(so() + Repetir(u' ', 48) + ColD(QStringLiteral("Usuario:"), 10) + ColD(m_c.usuario, 10));
        m_e.linha(Repetir(u'=', kLarguraRomaneio));
    }

    // Repeated on each page of the loading. The date is that of the loading's first invoice and
    // stays blank when it is not valid.
    void cabecalhoCarregamento()
    {
        const TCarregamentoRomaneioEntrega car = m_parte->carregamentos.value(m_carregamento);
        m_e.linha(ColE(so() + QStringLiteral("CARREGAMENTO : ") + QStringLiteral("%1").arg(m_carregamento, 7, 10, QLatin1Char('0')), 28) +
                  QStringLiteral("DATA DO FATURAMENTO: ") +
                  (m_faturamento.isValid() ? m_faturamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString()) + dc4());
        m_e.linha(ColE(QStringLiteral("MOTORISTA : ") + QStringLiteral("%1").arg(car.motorista, 6, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
                           car.motoristaNome,
                       56, true));
    }

    void cabecalhoLocalidade(const TNotaRomaneioEntrega &n)
    {
        // Keeps the rule, the locality and the blank line together on one page.
        bloco(3);
        m_e.linha(Repetir(u'-', kLarguraRomaneio));
        m_e.linha(ColC(so() + QStringLiteral("LOCALIDADE: ") + QString::number(n.loccod) + QStringLiteral(" - ") + n.locdes + dc4(), kLarguraRomaneio));
        m_e.linha(QStringLiteral(" "));
    }

    void cabecalhoCliente(const TNotaRomaneioEntrega &n)
    {
        m_totalCliente = Decimal();
        m_notasCliente = 0;
        // Reserves the three address lines, plus three contact lines when contacts are on; a line
        // added to the block below must be added here as well. The blank line and the column
        // titles after it are checked on their own.
        bloco(m_d.contatos ? 6 : 3);
        m_e.linha(ColE(QStringLiteral("RAZAO SOCIAL: ") + QString::number(n.cliente) + QLatin1Char('-') + n.clides, 60, true) +
                  ColE(QStringLiteral("FANTASIA: ") + n.fantasia, 34, true) + ColE(QStringLiteral(" KM:________________   Hora:_______________"), 45, true));
        m_e.linha(ColE(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(n.cnpj), 60, true) + ColE(QStringLiteral("I.E.: ") + n.ie, 34, true));
        m_e.linha(ColE(QStringLiteral("END. ENTREGA: ") + n.rua + QStringLiteral(" - ") + n.bairro, 60, true) +
                  ColE(QStringLiteral("MUNICIPIO: ") + n.mundes + QStringLiteral(" - ") + n.uf, 60, true));
        if (m_d.contatos) {
            m_e.linha(ColE(QStringLiteral("COMPRAS:"), 13) + ColE(n.contato, 67, true));
            m_e.linha(ColE(QStringLiteral("RECEBIMENTO:"), 13) + ColE(n.contatoEntrega, 67, true));
            m_e.linha(ColE(QStringLiteral("COBRANCA:"), 13) + ColE(n.contatoCobranca, 67, true));
        }
        linhaChecada(QString());
        linhaChecada(ColE(QStringLiteral(" Nota Fiscal "), 15) + ColE(QStringLiteral("Valor "), 10) + ColE(QStringLiteral("Operacao "), 39) +
                     ColE(QStringLiteral("Cobranca "), 23) + ColE(QStringLiteral("Plano de Pagamento"), 25) + ColE(QStringLiteral("Vendedor"), 25, true));
    }

    void rodapeCliente()
    {
        // Seven is the exact number of lines from the dashes to the signature captions, so a
        // customer's signature never falls on another page than its total. The blank line at the
        // end is extra and is written only if it fits.
        bloco(7);
        m_e.linha(ColD(Repetir(u'-', 23), 30));
        m_e.linha(ColE(QStringLiteral(" (") + QString::number(m_notasCliente) + (m_notasCliente < 2 ? QStringLiteral(" NOTA) ") : QStringLiteral(" NOTAS) ")),
                       15, true) +
                  ColE(Moeda(m_totalCliente), 15, true));
        m_e.linha(QStringLiteral(" "));
        m_e.linha(ColE(QStringLiteral("Qtde Itens: "), 25, true) + ColE(QStringLiteral("Qtde Volumes: "), 25, true));
        m_e.linha(QStringLiteral(" "));
        const QString branco = Repetir(u' ', 20);
        m_e.linha(branco + ColC(Repetir(u'_', 58), 60) + ColC(Repetir(u'_', 22), 30) + ColE(Repetir(u'_', 30), 27, true));
        m_e.linha(branco + ColC(QStringLiteral("Assinatura do resp. pelo recolhimento da mercadoria"), 60) + ColC(QStringLiteral("R.G."), 30) +
                  ColC(QStringLiteral("Matricula"), 27));
        if (m_e.linhas + 1 <= kLinhasRomaneio) m_e.linha(QString());
    }

    // Writes the totals box line by line, so a long list of charge types can run on to the next
    // page. The totals and sets are cleared only after they have been printed.
    void totaisCarregamento()
    {
        const TCarregamentoRomaneioEntrega car = m_parte->carregamentos.value(m_carregamento);
        // Three spaces and 48 dashes, columns 4 to 51, which fall between the box's bars in
        // columns 3 and 52. The rows keep the right bar in column 52 with widths of 30+22, or
        // 31+21 in the title row.
        const QString tracos = (QStringLiteral("   ") + Repetir(u'-', 120)).left(51);
        linhaChecada(Repetir(u'=', kLarguraRomaneio));
        linhaChecada(ColE(QStringLiteral("TOTAL GERAL :"), 30) + ColD(Moeda(m_total), 20));
        linhaChecada(QStringLiteral(" "));
        linhaChecada(tracos);
        linhaChecada(QStringLiteral("  | TOTAL DOS TIPO DE COBRANCA ") + ColD(QStringLiteral("|"), 21));
        for (const TCobrancaRomaneioEntrega &c : car.cobrancas)
            linhaChecada(ColE(QStringLiteral("  | ") + c.tcdes + QLatin1Char(':'), 30) +
                         ColD(FormatarNumero(QStringLiteral("#,#0.00"), c.valor) + QStringLiteral(" |"), 22));
        linhaChecada(tracos);
        linhaChecada(ColE(QStringLiteral("  | NUM. LOCALIDADES :"), 30) + ColD(QString::number(m_localidades.size()) + QStringLiteral(" |"), 22));
        linhaChecada(ColE(QStringLiteral("  | NUM. ENTREGAS :"), 30) + ColD(QString::number(m_entregas.size()) + QStringLiteral(" |"), 22));
        linhaChecada(ColE(QStringLiteral("  | PESO BRUTO DA CARGA :"), 30) + ColD(Moeda(car.pesoBruto) + QStringLiteral(" |"), 22));
        linhaChecada(tracos);
        linhaChecada(QStringLiteral(" "));
        linhaChecada(Repetir(u'=', kLarguraRomaneio));
        m_total = Decimal();
        m_localidades.clear();
        m_entregas.clear();
    }

    const TDadosRomaneioEntrega &m_d;
    const TCabecalhoTexto &m_c;
    TEscritaTexto m_e;
    // Points into the data being written, set by corpo; the heading and totals methods need it to
    // find the loading's summary.
    const TParteRomaneioEntrega *m_parte = nullptr;
    int m_carregamento = 0;
    QDateTime m_faturamento;
    // The locality and customer of the block now open, compared with the next invoice to detect a
    // change.
    int m_localidade = 0;
    int m_cliente = 0;
    int m_pagina = 0;
    QSet<int> m_localidades;
    QSet<int> m_entregas;
    Decimal m_total;
    // Total and count of the open customer block only: cleared by cabecalhoCliente, raised per
    // invoice and printed by rodapeCliente.
    Decimal m_totalCliente;
    int m_notasCliente = 0;
};

} // namespace

// Builds the parts for the current company. The invoices are read first and the summaries
// afterwards, once per loading found and not once per invoice.
TDadosRomaneioEntrega LerDadosRomaneioEntrega(const TFiltroImpressao &filtro)
{
    TDadosRomaneioEntrega dados;
    const int empresa = EmpresaAtual;
    dados.contatos =
        ValorTexto(SelecionarValor(QStringLiteral("select conf_imprromcontato from conf where confempparcod = :0"), empresa)).trimmed() ==
        QLatin1String("S");
    // Pass 0 reads the proper invoices, pass 1 the management documents. The same index picks the
    // marker and the filter, so the two must stay in step.
    for (int k = 0; k < 2; ++k) {
        TParteRomaneioEntrega parte;
        parte.marcador = k == 0 ? QStringLiteral(" ") : QStringLiteral("*");
        // The company has to be the first value, because the fixed part of the query uses it as
        // :0; the filter's condition is built with this same list.
        QVariantList valores{empresa};
        const QString sql = kNotas + kPartes[k] + kNotasJuncoes +
                            filtro.condicao({{QStringLiteral("P_CARCOD"), QStringLiteral("nfcarcod")}}, valores) +
                            QStringLiteral(" order by nfcod, nfcarcod, cliloccod, nfparcod, nfnum, nfserie");
        auto q = AbrirConsulta(sql, valores);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TNotaRomaneioEntrega n;
            n.nfcod = q->inteiro(QStringLiteral("nfcod"));
            n.nfnum = q->inteiro(QStringLiteral("nfnum"));
            n.serie = textoRE(*q, "nfserie");
            n.cliente = q->inteiro(QStringLiteral("nfparcod"));
            n.clides = textoRE(*q, "cliente");
            n.fantasia = textoRE(*q, "parfan");
            n.cnpj = textoRE(*q, "cnpj");
            n.ie = textoRE(*q, "ie");
            n.contato = textoRE(*q, "clicontato");
            n.contatoEntrega = textoRE(*q, "clicontent");
            n.contatoCobranca = textoRE(*q, "clicontcob");
            n.rua = textoRE(*q, "cliruaent");
            n.bairro = textoRE(*q, "clibaient");
            n.mundes = textoRE(*q, "mundes");
            n.uf = textoRE(*q, "munufsigla");
            n.opnfcod = textoRE(*q, "nfopnfcod");
            n.opnfdes = textoRE(*q, "opnfdes");
            n.tcdes = textoRE(*q, "tcdes");
            n.plpgdes = textoRE(*q, "plpgdes");
            n.vendedor = textoRE(*q, "vendedor");
            n.valor = q->decimal(QStringLiteral("nfvl"));
            n.carregamento = q->inteiro(QStringLiteral("nfcarcod"));
            n.faturamento = q->dataHora(QStringLiteral("carcadhorario"));
            n.loccod = q->inteiro(QStringLiteral("loccod"));
            n.locdes = textoRE(*q, "locdes");
            parte.notas << n;
            // Only reserves an empty summary for the loading; the loop after the query fills it in
            // place.
            if (!parte.carregamentos.contains(n.carregamento)) parte.carregamentos.insert(n.carregamento, {});
        }
        // A part without invoices is left out, so the result is empty when neither pass finds any.
        if (parte.notas.isEmpty()) continue;
        for (auto it = parte.carregamentos.begin(); it != parte.carregamentos.end(); ++it) lerCarregamento(it.value(), it.key(), empresa, kPartes[k]);
        dados.partes << parte;
    }
    return dados;
}

// The writer lives only for this call, so totals and page numbers do not carry over from one
// manifest to the next.
void EscreverRomaneioEntregaTexto(const TDadosRomaneioEntrega &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida)
{
    TEscritaRomaneio(dados, cabecalho, saida).escrever();
}
