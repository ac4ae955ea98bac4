/*
 * Prints advances in two halves joined by a list of named text parameters. The calling half turns
 * a filter or an advance's code into parallel lists of names and values and hands them to
 * ImprimirRAV. The drawing half, registered by RegistrarRelatoriosVale, takes those parameters,
 * queries the database again and builds an HTML page in a QTextDocument. A parameter name is
 * therefore a contract between the two halves: renaming it on one side only leaves the other
 * without its value. The company is taken from the session in both halves.
 */
#include "finance/titles/payroll/ImpressaoVale.h"

#include "finance/titles/payables/ImpressaoContaPagar.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

#include <QTextDocument>

namespace {

// Names and notes are free text placed inside HTML: without the escape, an ampersand or an angle
// bracket typed in a note would be read as markup and spoil the page.
QString HtmlVale(const QString &t) { return t.toHtmlEscaped(); }
// An invalid date gives an empty string in Qt, so a null date column prints as a blank cell.
QString DataVale(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The filter travels as report parameters, dates as yyyy-MM-dd.
TFiltroVales FiltroDosParametros(const TParametrosRAV &p)
{
    // Reverses ParametrosListaVales, field by field. Text that is not a number becomes 0 through
    // toInt(), and an empty "DE" or "ATE" becomes an invalid QDate, which is also what an invalid
    // date was written from. The flags are true for exactly "S": true travels as "S" and returns
    // true, and other text returns false.
    TFiltroVales f;
    f.tipoData = p.Valor(QStringLiteral("TIPODATA")).toInt();
    f.qualquerData = p.Valor(QStringLiteral("QUALQUERDATA")) == QLatin1String("S");
    f.de = QDate::fromString(p.Valor(QStringLiteral("DE")), Qt::ISODate);
    f.ate = QDate::fromString(p.Valor(QStringLiteral("ATE")), Qt::ISODate);
    f.parceiro = p.Valor(QStringLiteral("PARCEIRO")).toInt();
    f.obs = p.Valor(QStringLiteral("OBS"));
    f.valor = p.Valor(QStringLiteral("VALOR"));
    f.cobranca = p.Valor(QStringLiteral("COBRANCA")).toInt();
    f.ordem = p.Valor(QStringLiteral("ORDEM")).toInt();
    f.crescente = p.Valor(QStringLiteral("CRESCENTE")) == QLatin1String("S");
    return f;
}

// Draws both list reports, since they differ only in the query, the title and the fifth column:
// the settlement date for settled advances, the delay for open ones. The header and the row loop
// each choose that column by the same flag and must stay in step, or the cells no longer sit under
// their titles.
std::unique_ptr<QTextDocument> DocumentoListaVales(const TParametrosRAV &p, bool quitados)
{
    auto lista = quitados ? AbrirValesQuitados(FiltroDosParametros(p)) : AbrirValesAbertos(FiltroDosParametros(p));
    // The summary is computed from the very rows drawn below, so the foot of the page cannot
    // differ from the table. The "Total" and "QtdeTitulos" parameters are not used here.
    const TResumoVales resumo = ResumirVales(*lista);
    // A null document means there is no page to draw; the check comes before any HTML is built, so
    // an empty list does not give a page with headings only.
    if (resumo.quantidade == 0) return nullptr;
    QString html = QStringLiteral("<h3>") + HtmlVale(p.Valor(QStringLiteral("EMPRESA"))) + QStringLiteral("</h3><h2>") +
                   (quitados ? QStringLiteral("Vales Quitados") : QStringLiteral("Vales Abertos")) +
                   QStringLiteral("</h2><table border=1 cellspacing=0 cellpadding=2><tr><th>Dt.Venc</th><th>Parceiro</th><th>Valor</th><th>Sta</th>") +
                   (quitados ? QStringLiteral("<th>Dt.Baixa</th>") : QStringLiteral("<th>Atraso</th>")) + QStringLiteral("<th>Observação</th></tr>");
    // Starts again from the first row, because the summary has already been given the same data
    // set and may have moved its cursor.
    for (lista->primeiro(); !lista->eof(); lista->proximo()) {
        const auto c = [&](const char *nome) -> TCampo & { return lista->campo(QString::fromLatin1(nome)); };
        html += QStringLiteral("<tr><td>") + DataVale(c("docdvenc").valor().toDate()) + QStringLiteral("</td><td>") + HtmlVale(c("pardes").texto()) +
                QStringLiteral("</td><td align=right>") + c("docv").decimal().paraTextoBR(2) + QStringLiteral("</td><td>") + c("docsta").texto() +
                QStringLiteral("</td><td>") + (quitados ? DataVale(c("docdbai").valor().toDate()) : c("atraso").texto()) + QStringLiteral("</td><td>") +
                HtmlVale(c("docobs").texto()) + QStringLiteral("</td></tr>");
    }
    // The summary text keeps its own spaces and line breaks through white-space:pre; plain HTML
    // would collapse them into single spaces.
    html += QStringLiteral("</table><p style=\"white-space:pre\">") + HtmlVale(resumo.texto()) + QStringLiteral("</p><p>") + HtmlVale(p.Valor(QStringLiteral("Data"))) +
            QStringLiteral("</p>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

// Draws one advance from two sources. Date, value, note, instalments and cost centre shares are
// read from the database by "CPRCOD"; the company lines, the person's data and the account
// description come ready from ParametrosVale. Null when the logged company has no title with that
// code.
std::unique_ptr<QTextDocument> DocumentoVale(const TParametrosRAV &p)
{
    // The same pair, company then code, is bound as :0 and :1 in the three queries below, so each
    // of them must keep that order.
    const QVariantList chave{EmpresaAtual, p.Valor(QStringLiteral("CPRCOD")).toInt()};
    TConsulta t(QStringLiteral("select cprcod, cprdlan, cprvt, cprobs from cpr where cprempparcod = :0 and cprcod = :1"));
    t.definirParametros(chave);
    t.abrir();
    if (t.vazia()) return nullptr;
    // Fetches a parameter and escapes it in one step; parameters enter this page through it, while
    // free text from the database is escaped with HtmlVale at its place.
    const auto v = [&](const char *nome) { return HtmlVale(p.Valor(QString::fromLatin1(nome))); };
    QString html = QStringLiteral("<p><b>") + v("EMPRESA_LINHA1") + QStringLiteral("</b><br>") + v("EMPRESA_LINHA2") + QStringLiteral("<br>") +
                   v("EMPRESA_LINHA3") + QStringLiteral("<br>") + v("EMPRESA_LINHA4") + QStringLiteral("</p><h2>Vale ") + t.texto(QStringLiteral("cprcod")) +
                   QStringLiteral("</h2><p>Lançamento: ") + DataVale(t.data(QStringLiteral("cprdlan"))) + QStringLiteral("<br>Conta: ") + v("PlConta") +
                   QStringLiteral("<br>Valor: ") + t.decimal(QStringLiteral("cprvt")).paraTextoBR(2) + QStringLiteral("<br>Observação: ") +
                   HtmlVale(t.texto(QStringLiteral("cprobs"))) + QStringLiteral("</p><p>") + v("Parceiro") + QStringLiteral(" ") + v("Razao") +
                   QStringLiteral("<br>Insc.Est.: ") + v("IE") + QStringLiteral("<br>") + v("Rua") + QStringLiteral(", ") + v("Bai") + QStringLiteral(", ") +
                   v("Municipio") + QStringLiteral("-") + v("UF") + QStringLiteral(" CEP: ") + v("CEP") + QStringLiteral("<br>Fone: ") + v("Fone") +
                   QStringLiteral(" Fax: ") + v("Fax") + QStringLiteral(" Cel: ") + v("Cel") + QStringLiteral(" Contato: ") + v("Contato") +
                   QStringLiteral("</p><table border=1 cellspacing=0 cellpadding=2><tr><th>Parc</th><th>Vencimento</th><th>Valor</th><th>Cobrança</th></tr>");
    // The left join keeps an instalment whose billing type is not found: it prints with its
    // number, date and value, and only the billing column stays blank.
    TConsulta pg(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, tcdes from cprpg left join tc on tccod = cprpgtccod"
                                " where cprpgcprempparcod = :0 and cprpgcprcod = :1 order by cprpgcod"));
    pg.definirParametros(chave);
    pg.abrir();
    for (pg.primeiro(); !pg.eof(); pg.proximo())
        html += QStringLiteral("<tr><td>") + pg.texto(QStringLiteral("cprpgcod")) + QStringLiteral("</td><td>") + DataVale(pg.data(QStringLiteral("cprpgdvenc"))) +
                QStringLiteral("</td><td align=right>") + pg.decimal(QStringLiteral("cprpgv")).paraTextoBR(2) + QStringLiteral("</td><td>") +
                HtmlVale(pg.texto(QStringLiteral("tcdes"))) + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table><p>Rateio</p><table border=1 cellspacing=0 cellpadding=2><tr><th>Centro de Custo</th><th>Valor</th></tr>");
    // Here too the left join keeps a share without a matching cost centre, so the printed values
    // still add up to what is stored. With no shares at all the heading row prints alone.
    TConsulta r(QStringLiteral("select cc_descricao, rc_vl from rateio_conta left join centro_custo on cc_id = rc_cc_id"
                               " where rc_cprempparcod = :0 and rc_cprcod = :1 order by rc_id"));
    r.definirParametros(chave);
    r.abrir();
    for (r.primeiro(); !r.eof(); r.proximo())
        html += QStringLiteral("<tr><td>") + HtmlVale(r.texto(QStringLiteral("cc_descricao"))) + QStringLiteral("</td><td align=right>") +
                r.decimal(QStringLiteral("rc_vl")).paraTextoBR(2) + QStringLiteral("</td></tr>");
    // The person's name is printed again under the ruled line, as the place to sign.
    html += QStringLiteral("</table><p>") + v("Data") + QStringLiteral("</p><p><br>______________________________<br>") + v("Razao") +
            QStringLiteral("</p><p>Lançado por: ") + v("Funcionario") + QStringLiteral("</p>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

void RegistrarRelatoriosVale()
{
    // The names registered here are the ones ImprimirListaVales and ImprimirVale ask for, there
    // with ".RAV" at the end; change both together. The two lambdas only fix the flag that tells
    // settled from open.
    RegistrarRelatorioRAV(QStringLiteral("CPRValeAb"),
                          {QStringLiteral("Vales Abertos"), QPageLayout::Portrait, [](const TParametrosRAV &p) { return DocumentoListaVales(p, false); }});
    RegistrarRelatorioRAV(QStringLiteral("CPRValeQui"),
                          {QStringLiteral("Vales Quitados"), QPageLayout::Portrait, [](const TParametrosRAV &p) { return DocumentoListaVales(p, true); }});
    RegistrarRelatorioRAV(QStringLiteral("Vale"), {QStringLiteral("Vale"), QPageLayout::Portrait, &DocumentoVale});
}

QString LinhaDataVale()
{
    // The inner join gives no row when the company has no municipality registered, so the name
    // then has nothing to come from.
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual));
    return LinhaDataContaPagar(municipio, SelecionarValor(QStringLiteral("select current_date")).toDate());
}

void ParametrosListaVales(const TFiltroVales &f, const TResumoVales &resumo, QStringList &nomes, QStringList &valores)
{
    // Names and values are matched by position alone: the 13 names here need 13 values below in
    // the same order. An entry added to one list only shifts all that follow it, for example
    // putting the partner's code under "ATE".
    nomes = {QStringLiteral("Data"),     QStringLiteral("Total"), QStringLiteral("QtdeTitulos"), QStringLiteral("TIPODATA"),
             QStringLiteral("QUALQUERDATA"), QStringLiteral("DE"), QStringLiteral("ATE"),         QStringLiteral("PARCEIRO"),
             QStringLiteral("OBS"),      QStringLiteral("VALOR"), QStringLiteral("COBRANCA"),    QStringLiteral("ORDEM"),
             QStringLiteral("CRESCENTE")};
    // Dates are written in ISO form and flags as "S" or "N" because FiltroDosParametros reads
    // exactly these forms. An invalid date becomes empty text.
    valores = {LinhaDataVale(),
               resumo.total.paraTextoBR(2),
               QString::number(resumo.quantidade),
               QString::number(f.tipoData),
               f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"),
               f.de.toString(Qt::ISODate),
               f.ate.toString(Qt::ISODate),
               QString::number(f.parceiro),
               f.obs,
               f.valor,
               QString::number(f.cobranca),
               QString::number(f.ordem),
               f.crescente ? QStringLiteral("S") : QStringLiteral("N")};
}

void ImprimirListaVales(bool quitados, const TFiltroVales &filtro, const TResumoVales &resumo)
{
    QStringList nomes, valores;
    ParametrosListaVales(filtro, resumo, nomes, valores);
    ImprimirRAV(quitados ? QStringLiteral("CPRValeQui.RAV") : QStringLiteral("CPRValeAb.RAV"), nomes, valores);
}

// Collects what the page needs beyond the title itself. Each address field falls back on its own:
// a customer with a billing street but a null billing phone prints that street with the general
// phone. Someone with no customer row gets the general address throughout.
bool ParametrosVale(int codigo, const QString &conta, QStringList &nomes, QStringList &valores)
{
    // the person's address: a customer's billing address, any other party's own
    TConsulta t(QStringLiteral(
        "select cprtipo, p.parierg, p.parcnpjcpf, p.pardes, p.parcel, c.cliparcod,"
        " coalesce(c.cliruacob, p.parrua) as rua, coalesce(c.clibaicob, p.parbai) as bai, coalesce(mc.mundes, mp.mundes) as municipio,"
        " coalesce(mc.munufsigla, mp.munufsigla) as uf, coalesce(c.clicepcob, p.parcep) as cep, coalesce(c.clifonecob, p.parfone) as fone,"
        " coalesce(c.clifaxcob, p.parfax) as fax, coalesce(c.clicontcob, ' ') as contato, f.pardes as funcionario"
        " from cpr join par p on p.parcod = cprparcod left join cli c on c.cliparcod = p.parcod"
        " left join mun mc on c.cliparcod is not null and mc.muncod = c.climuncodcob left join mun mp on mp.muncod = p.parmuncod"
        " left join par f on f.parcod = cprfunparcod where cprempparcod = :0 and cprcod = :1"));
    // The code is searched within the logged company, so the same number in another company is not
    // found and the lists are left untouched.
    t.definirParametros(QVariantList{EmpresaAtual, codigo});
    t.abrir();
    if (t.vazia()) return false;
    TConsulta e(QStringLiteral("select pardes, parcnpjcpf, parierg, parrua, parbai, mundes, munufsigla, parcep, parfone, parfax"
                               " from par left join mun on muncod = parmuncod where parcod = :0"));
    e.definirParametros(QVariantList{EmpresaAtual});
    e.abrir();
    const auto em = [&](const char *nome) { return e.texto(QString::fromLatin1(nome)).trimmed(); };
    const auto ti = [&](const char *nome) { return t.texto(QString::fromLatin1(nome)).trimmed(); };
    // The title's type decides the label before the person: "CPF" and "CPO" print "Credor:",
    // anything else "Devedor:". An advance saved as "CRV" therefore prints "Devedor:".
    const QString tipo = ti("cprtipo");
    // Again matched by position, 20 names to 20 values. "CPRCOD" is the one DocumentoVale uses to
    // find the advance again.
    nomes = {QStringLiteral("Data"), QStringLiteral("CPRCOD"), QStringLiteral("EMPRESA_LINHA1"), QStringLiteral("EMPRESA_LINHA2"),
             QStringLiteral("EMPRESA_LINHA3"), QStringLiteral("EMPRESA_LINHA4"), QStringLiteral("PlConta"), QStringLiteral("Parceiro"),
             QStringLiteral("IE"), QStringLiteral("Razao"), QStringLiteral("Rua"), QStringLiteral("Bai"), QStringLiteral("Municipio"),
             QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("Fone"), QStringLiteral("Fax"), QStringLiteral("Cel"),
             QStringLiteral("Contato"), QStringLiteral("Funcionario")};
    valores = {LinhaDataVale(),
               QString::number(codigo),
               em("pardes"),
               QStringLiteral("CNPJ:") + FormatarCPFCNPJ(em("parcnpjcpf")) + QStringLiteral("  Inscr.Est.:") + em("parierg"),
               em("parrua") + QStringLiteral(", ") + em("parbai") + QStringLiteral(", ") + em("mundes") + QStringLiteral("-") + em("munufsigla"),
               em("parcep") + QStringLiteral(" Fone: ") + em("parfone") + QStringLiteral(", Fax: ") + em("parfax"),
               conta,
               tipo == QLatin1String("CPF") || tipo == QLatin1String("CPO") ? QStringLiteral("Credor:") : QStringLiteral("Devedor:"),
               ti("parierg"),
               FormatarCPFCNPJ(ti("parcnpjcpf")) + QStringLiteral(" - ") + ti("pardes"),
               ti("rua"),
               ti("bai"),
               ti("municipio"),
               ti("uf"),
               ti("cep"),
               ti("fone"),
               ti("fax"),
               ti("parcel"),
               t.texto(QStringLiteral("contato")),
               ti("funcionario")};
    return true;
}

bool ImprimirVale(int codigo, const QString &conta)
{
    QStringList nomes, valores;
    // Stops before the report runner is called when the advance is not found, so the caller can
    // show its own message.
    if (!ParametrosVale(codigo, conta, nomes, valores)) return false;
    ImprimirRAV(QStringLiteral("Vale.RAV"), nomes, valores);
    return true;
}
