/*
 * Selects customers by typed filters and delivers them with their commercial and bank references,
 * either as a text export or as a printed page. ConferirFiltrosReferenciasClientes validates the
 * input, SQLReferenciasClientes builds the customer statement and AbrirReferenciasClientes opens
 * it. The export and the page then run the same two reference statements per customer, which keeps
 * their limits and order alike. For printing, a TImpressaoReferenciasClientes object lends the
 * open query to DocumentoReferenciasClientes through a file-level pointer, and the page puts the
 * query back on its row afterwards.
 */
#include "commercial/listings/ReferenciasClientes.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/text/TextoParaValor.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Borrowed from the caller and not const, because drawing the page moves the query's current row.
TConsulta *g_clientesImpressaoRef = nullptr;

QString HtmlRefCli(const QString &t) { return t.toHtmlEscaped(); }

} // namespace

// The codes are checked in the order below and the first bad one ends the check, so one error is
// reported at a time and no statement has run yet.
TFiltrosReferenciasClientes ConferirFiltrosReferenciasClientes(const TEntradaReferenciasClientes &e)
{
    TFiltrosReferenciasClientes f;
    f.vendedor = CodigoDigitado(e.vendedor, QStringLiteral("Vendedor"));
    f.area = CodigoDigitado(e.area, QStringLiteral("Area de Venda"));
    f.localidade = CodigoDigitado(e.localidade, QStringLiteral("Localidade"));
    f.rota = CodigoDigitado(e.rota, QStringLiteral("Rota"));
    f.tipoCobranca = CodigoDigitado(e.tipoCobranca, QStringLiteral("Tipo de Cobrança"));
    f.ramo = CodigoDigitado(e.ramo, QStringLiteral("Ramo Atividade"));
    f.municipio = CodigoDigitado(e.municipio, QStringLiteral("Município"));
    // Trimmed and upper-cased before the test, so " sp " becomes "SP" and passes, while "S1" or
    // "SPA" is refused. Blank means no state filter.
    f.uf = e.uf.trimmed().toUpper();
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    if (!f.uf.isEmpty() && !duasLetras.match(f.uf).hasMatch())
        throw Excecao(QStringLiteral("UF \"%1\" não é um código válido").arg(e.uf.trimmed()));
    f.municipioEntrega = e.municipioEntrega;
    return f;
}

// Optional conditions are appended to the on clause of the latest join, which for inner joins
// selects the same rows as a where clause. A condition can name only tables joined before it, so
// the order of these statements matters. The joins being inner, a customer without a matching
// municipality, locality or activity is not listed.
TFiltroSQL SQLReferenciasClientes(const TFiltrosReferenciasClientes &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString &s = r.sql;
    s = QStringLiteral("select distinct cliparcod,pardes,parfan,parfone,cliruaent,cliducomp,clibaient,clicepent,mundes,munufsigla,locdes,parcel,"
                       "clilimdvenc,parcnpjcpf,parierg,clilim,cliracod,clibloq,clibloqd,cast(rades as varchar(254)) as rades,clipz "
                       "from cli join par on cliparcod=parcod");
    if (f.vendedor) s += QStringLiteral(" and clircaparcod = ") + ParametroSQL(v, *f.vendedor);
    if (f.area) s += QStringLiteral(" and cli_av_codigo = ") + ParametroSQL(v, *f.area);
    // the municipality and state shown are the delivery address's
    s += QStringLiteral(" join mun on climuncodent=muncod");
    if (!f.uf.isEmpty()) s += QStringLiteral(" and munufsigla = ") + ParametroSQL(v, f.uf);
    // The flag picks the delivery municipality or the one in the par record, while the state
    // filter stays on the delivery address. Municipality 10 with the flag off and state "SP" lists
    // customers whose parmuncod is 10 and who take delivery in SP.
    if (f.municipio)
        s += (f.municipioEntrega ? QStringLiteral(" and climuncodent = ") : QStringLiteral(" and parmuncod = ")) + ParametroSQL(v, *f.municipio);
    s += QStringLiteral(" join loc on cliloccod=loccod join ra on cliracod=racod");
    // Has to follow the join of loc, the table added just before it.
    if (f.rota) s += QStringLiteral(" and locrotacod = ") + ParametroSQL(v, *f.rota);
    if (f.ramo) s += QStringLiteral(" and cliracod = ") + ParametroSQL(v, *f.ramo);
    // the customer's first charge type
    if (f.tipoCobranca)
        s += QStringLiteral(" join clitc on clitccliparcod = cliparcod and clitcseq = 1 and clitctccod = ") + ParametroSQL(v, *f.tipoCobranca);
    // The statement's single where, placed after the last join; a further condition added behind
    // it would need to allow for this one being absent.
    if (f.localidade) s += QStringLiteral(" where cliloccod = ") + ParametroSQL(v, *f.localidade);
    s += QStringLiteral(" order by cliparcod");
    return r;
}

std::unique_ptr<TConsulta> AbrirReferenciasClientes(const TFiltrosReferenciasClientes &f)
{
    const TFiltroSQL s = SQLReferenciasClientes(f);
    return AbrirConsulta(s.sql, QVariant(s.valores));
}

// Takes the customer code as :0. Ordering by clircod before the limit makes the five rows the ones
// with the lowest codes, not an arbitrary five.
QString SQLReferenciasComerciais() { return QStringLiteral("select * from clir where clircliparcod = :0 order by clircod limit 5"); }

// The join to ban is inner and comes before the limit: a reference whose bank is not registered is
// skipped and does not use up one of the two places.
QString SQLReferenciasBancarias()
{
    return QStringLiteral("select * from cliban join ban on clibanbancod = bancod and clibancliparcod = :0 order by clibanid limit 2");
}

void GravarReferenciasClientes(TFonteExportacao &clientes, const QString &arquivo)
{
    // Both details name cliparcod as their key column, the counterpart of the single mark :0 in
    // each statement, so the customer query has to keep that column.
    ExportarMestreDetalhe(clientes,
                          {TDetalheExportacao{SQLReferenciasComerciais(), {QStringLiteral("cliparcod")}},
                           TDetalheExportacao{SQLReferenciasBancarias(), {QStringLiteral("cliparcod")}}},
                          arquivo);
}

QString NomeArquivoReferenciasClientes() { return NomeBaseExportacao(QStringLiteral("Relacao_de_Referencias_clientes ")) + QStringLiteral(".txt"); }

// The second mark exists only with comUF, so the caller has to bind one value or two to match.
// With the state given, a code belonging to another state finds no row.
QString SQLDescricaoMunicipioReferencias(bool comUF)
{
    return QStringLiteral("select mundes from mun where muncod=:0") + (comUF ? QStringLiteral(" and munufsigla = :1") : QString());
}

// The name in :0 is compared with like, so a value without a % matches whole names only. The flag
// adds :1 exactly as in SQLDescricaoMunicipioReferencias.
QString SQLListaMunicipioReferencias(bool comUF)
{
    return QStringLiteral("select muncod as \"Código\", mundes as \"Município\", munufsigla as \"UF\" from mun where mundes like :0") + (comUF ? QStringLiteral(" and munufsigla = :1") : QString())
           + QStringLiteral(" order by mundes");
}

// Stores the address alone: the query has to stay open and outlive this object, and two such
// objects must not overlap, since the destructor clears the pointer whoever set it.
TImpressaoReferenciasClientes::TImpressaoReferenciasClientes(TConsulta &clientes) { g_clientesImpressaoRef = &clientes; }
TImpressaoReferenciasClientes::~TImpressaoReferenciasClientes() { g_clientesImpressaoRef = nullptr; }

std::unique_ptr<QTextDocument> DocumentoReferenciasClientes(const TParametrosRAV &p)
{
    TConsulta *q = g_clientesImpressaoRef;
    // Without a lent query or without customers there is no page, and the query has not been
    // moved.
    if (!q || q->vazia()) return nullptr;
    QString html = QStringLiteral("<p><b>%1</b></p><p><b>RELAÇÃO DE REFERÊNCIAS DE CLIENTES</b></p><p>%2</p>")
                       .arg(HtmlRefCli(p.Valor(QStringLiteral("EMPRESA"))), HtmlRefCli(p.Valor(QStringLiteral("Data"))));
    // Remembered because the walk below ends past the last customer, while the query belongs to
    // the caller.
    const int linhaAtual = q->linha();
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int cliente = q->inteiro(QStringLiteral("cliparcod"));
        // The first arg call has nine values and fills %1 to %9, the lowest marks; the second
        // fills %10 to %16 with the other seven. A field added in the middle shifts the numbers
        // after it and may have to move between the calls.
        html += QStringLiteral("<hr/><p><b>%1 - %2</b> (%3) &nbsp; CNPJ/CPF: %4 &nbsp; IERG: %5<br/>Fone: %6 &nbsp; Celular: %7 &nbsp; "
                               "Dt.Ult Compra: %8<br/>%9 - %10 - CEP %11 - %12/%13 - %14<br/>Ramo de Atividade: %15 &nbsp; Prazo: %16</p>")
                    .arg(QString::number(cliente), HtmlRefCli(q->texto(QStringLiteral("pardes"))), HtmlRefCli(q->texto(QStringLiteral("parfan"))),
                         HtmlRefCli(FormatarCPFCNPJ(q->texto(QStringLiteral("parcnpjcpf")))), HtmlRefCli(q->texto(QStringLiteral("parierg"))),
                         HtmlRefCli(q->texto(QStringLiteral("parfone"))), HtmlRefCli(q->texto(QStringLiteral("parcel"))),
                         q->data(QStringLiteral("cliducomp")).toString(QStringLiteral("dd/MM/yyyy")), HtmlRefCli(q->texto(QStringLiteral("cliruaent"))))
                    .arg(HtmlRefCli(q->texto(QStringLiteral("clibaient"))), HtmlRefCli(q->texto(QStringLiteral("clicepent"))),
                         HtmlRefCli(q->texto(QStringLiteral("mundes"))), HtmlRefCli(q->texto(QStringLiteral("munufsigla"))),
                         HtmlRefCli(q->texto(QStringLiteral("locdes"))), HtmlRefCli(q->texto(QStringLiteral("rades"))),
                         HtmlRefCli(q->texto(QStringLiteral("clipz"))));
        // Two further statements run for each customer, so a list of 100 customers costs 200
        // besides the main one.
        const auto refs = AbrirConsulta(SQLReferenciasComerciais(), cliente);
        // Heading and table appear only when there is a row, so a customer without references
        // shows just the address block.
        if (!refs->vazia()) {
            html += QStringLiteral("<p><i>Referências Comerciais/Pessoais</i></p><table cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Contato</th>"
                                   "<th align=\"left\">Fone</th><th align=\"left\">Cel</th><th align=\"left\">Tipo</th></tr>");
            // No primeiro here: the query was opened just above and is read from the row it opened
            // on, unlike the customer query, which may stand anywhere.
            for (; !refs->eof(); refs->proximo())
                html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                            .arg(HtmlRefCli(refs->texto(QStringLiteral("clircontato"))), HtmlRefCli(refs->texto(QStringLiteral("clirfone"))),
                                 HtmlRefCli(refs->texto(QStringLiteral("clircel"))), HtmlRefCli(refs->texto(QStringLiteral("clirtipo"))));
            html += QStringLiteral("</table>");
        }
        const auto bancos = AbrirConsulta(SQLReferenciasBancarias(), cliente);
        if (!bancos->vazia()) {
            html += QStringLiteral("<p><i>Referências Bancárias</i></p><table cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Contato</th>"
                                   "<th align=\"left\">Fone</th><th align=\"left\">Cod Banco</th><th align=\"left\">.</th><th align=\"left\">Agencia</th>"
                                   "<th align=\"left\">C.Corr</th></tr>");
            // The bank code is printed as a number and needs no escaping; the other five cells are
            // text and get it.
            for (; !bancos->eof(); bancos->proximo())
                html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                            .arg(HtmlRefCli(bancos->texto(QStringLiteral("clibancontato"))), HtmlRefCli(bancos->texto(QStringLiteral("clibanfone"))),
                                 QString::number(bancos->inteiro(QStringLiteral("clibanbancod"))), HtmlRefCli(bancos->texto(QStringLiteral("bandes"))),
                                 HtmlRefCli(bancos->texto(QStringLiteral("clibanag"))), HtmlRefCli(bancos->texto(QStringLiteral("clibancc"))));
            html += QStringLiteral("</table>");
        }
    }
    // Undoes the walk, so whoever lent the query finds it on the customer it was on before
    // printing.
    q->irPara(linhaAtual);
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Verdana"), 8));
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioReferenciasClientes()
{
    // Ties the name "RelCliRef" to the drawing function; this has to have run before a print asks
    // for that name.
    RegistrarRelatorioRAV(QStringLiteral("RelCliRef"),
                          {QStringLiteral("Relação de Referencias"), QPageLayout::Portrait, &DocumentoReferenciasClientes});
}
