/*
 * Builds the printed copy of a cheque as HTML and offers it as two report pages, with and without
 * a logo. PedidoCopiaCheque packs the report file name and the parameters of a run. The functions
 * set up by RegistrarCopiaCheque read those parameters back by name in DocumentoCopiaCheque, which
 * wraps the body from HtmlCopiaCheque in a text document. The parameter names are the contract
 * between the two ends, so a name changed on one side must change on the other.
 */
#include "finance/cash/CopiaCheque.h"

#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <QUrl>

namespace {

QString EscCopiaCheque(const QString &t) { return t.toHtmlEscaped(); }

// An invalid date becomes empty text, which leaves its table cell blank.
QString DataBRCopiaCheque(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Returns null when the body comes back empty, after the user has already been told that there is
// nothing to print.
std::unique_ptr<QTextDocument> DocumentoCopiaCheque(const TParametrosRAV &p, bool comLogo)
{
    // Parameters arrive as text, and a CHEQUE that is not a number turns into 0. Without the logo
    // an empty path is passed, which makes HtmlCopiaCheque skip the picture.
    const QString corpo = HtmlCopiaCheque(p.Valor(QStringLiteral("CHEQUE")).toInt(), p.Valor(QStringLiteral("Data")),
                                          p.Valor(QStringLiteral("BanDes")), comLogo ? p.Valor(QStringLiteral("imagem")) : QString());
    if (corpo.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    auto doc = std::make_unique<QTextDocument>();
    // The body is appended after arg() has run, so a "%1" inside a cheque's text is not taken for
    // a placeholder.
    doc->setHtml(QStringLiteral("<h3>%1</h3>").arg(EscCopiaCheque(p.Valor(QStringLiteral("EMPRESA")))) + corpo);
    return doc;
}

} // namespace

QString DataCopiaCheque(const QString &municipio, const QDate &data)
{
    // The locale is fixed so that the month name is Portuguese whatever the workstation's settings
    // are.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The first arg() fills %1 to %3 and leaves %4 for the year. "dd" keeps the leading zero, so
    // day 5 prints as 05.
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(municipio.trimmed(), data.toString(QStringLiteral("dd")), br.monthName(data.month(), QLocale::LongFormat))
        .arg(data.year());
}

QString HtmlCopiaCheque(int cheque, const QString &data, const QString &banDes, const QString &imagem)
{
    TDataSet ch(QStringLiteral("select cheq_numero, cheq_valor, cheq_juros, cheq_ban_id, cheq_agencia, cheq_ccorr, cheq_emitente,"
                               " cheq_nominal, cheq_dlanc from cheque where cheq_id = :0"));
    ch.definirParametros({cheque});
    ch.abrir();
    // Leaves before any HTML is added, because the empty string is how DocumentoCopiaCheque learns
    // that there is no cheque.
    if (ch.vazio()) return QString();
    QString html;
    // A logo file that is missing is skipped without a message, and the rest of the page is still
    // drawn.
    if (!imagem.isEmpty() && QFileInfo::exists(imagem))
        html += QStringLiteral("<p><img src=\"%1\" height=\"60\"></p>").arg(EscCopiaCheque(QUrl::fromLocalFile(imagem).toString()));
    html += QStringLiteral("<h4>CÓPIA DE CHEQUE</h4><table cellspacing=\"2\">");
    // Escapes both label and value, so a "<" or "&" typed in a name shows as text and does not
    // break the table.
    const auto linha = [&html](const QString &rotulo, const QString &valor) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(EscCopiaCheque(rotulo), EscCopiaCheque(valor));
    };
    linha(QStringLiteral("Caixa/Banco:"), banDes);
    linha(QStringLiteral("Banco:"), ch.campo(QStringLiteral("cheq_ban_id")).texto());
    linha(QStringLiteral("Agência:"), ch.campo(QStringLiteral("cheq_agencia")).texto());
    linha(QStringLiteral("C.Corr:"), ch.campo(QStringLiteral("cheq_ccorr")).texto());
    linha(QStringLiteral("N.Cheque:"), ch.campo(QStringLiteral("cheq_numero")).texto());
    linha(QStringLiteral("Valor:"), ch.campo(QStringLiteral("cheq_valor")).decimal().paraTextoBR(2));
    linha(QStringLiteral("Juros:"), ch.campo(QStringLiteral("cheq_juros")).decimal().paraTextoBR(2));
    linha(QStringLiteral("Emitente:"), ch.campo(QStringLiteral("cheq_emitente")).texto());
    linha(QStringLiteral("Nominal a:"), ch.campo(QStringLiteral("cheq_nominal")).texto());
    html += QStringLiteral("</table>");

    // the documents it paid, through the link
    TDataSet docs(QStringLiteral("select pardes, doccod, docdvenc, docdbai, coalesce(docdescb, 0) as docdescb,"
                                 " coalesce(docjurosb, 0) as docjurosb, docnum, doc_notafiscal, docv, docobs"
                                 " from cheque_doc join doc on docempparcod = chdoc_docempparcod and doccod = chdoc_doccod"
                                 " left join par on docdevparcod = parcod"
                                 " where chdoc_cheq_id = :0 and doctipo in ('CPF','CPO') and docsta not in ('RN','EX')"
                                 " order by docdvenc, doccod"));
    // par is joined with a left join, so a document without a matching partner is still listed,
    // with an empty creditor.
    docs.definirParametros({cheque});
    docs.abrir();
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"2\"><tr>");
    // These ten titles must keep the order of the ten entries in celulas below.
    for (const char *t : {"Credor", "Documento", "Vencimento", "Pagamento", "Desconto", "Juros", "Número", "Nota Fiscal", "Valor", "Observação"})
        html += QStringLiteral("<td><b>%1</b></td>").arg(EscCopiaCheque(QString::fromUtf8(t)));
    html += QStringLiteral("</tr>");
    // Sums docv alone: documents of 100 and 250 give 350, whatever their discount and interest
    // columns show.
    Decimal total;
    for (docs.primeiro(); !docs.eof(); docs.proximo()) {
        const Decimal v = docs.campo(QStringLiteral("docv")).decimal();
        total += v;
        const QStringList celulas{docs.campo(QStringLiteral("pardes")).texto(),
                                  QString::number(docs.campo(QStringLiteral("doccod")).inteiro()),
                                  DataBRCopiaCheque(docs.campo(QStringLiteral("docdvenc")).data()),
                                  DataBRCopiaCheque(docs.campo(QStringLiteral("docdbai")).data()),
                                  docs.campo(QStringLiteral("docdescb")).decimal().paraTextoBR(2),
                                  docs.campo(QStringLiteral("docjurosb")).decimal().paraTextoBR(2),
                                  docs.campo(QStringLiteral("docnum")).texto(),
                                  docs.campo(QStringLiteral("doc_notafiscal")).texto(),
                                  v.paraTextoBR(2),
                                  docs.campo(QStringLiteral("docobs")).texto()};
        html += QStringLiteral("<tr>");
        for (const QString &c : celulas) html += QStringLiteral("<td>%1</td>").arg(EscCopiaCheque(c));
        html += QStringLiteral("</tr>");
    }
    // The label spans the first eight columns so that the sum falls under "Valor", the ninth; the
    // last empty cell stands under "Observação".
    html += QStringLiteral("<tr><td colspan=\"8\"><b>Total</b></td><td><b>%1</b></td><td></td></tr></table>").arg(total.paraTextoBR(2));
    html += QStringLiteral("<p>%1</p><p><br><br>______________________________________<br>Assinatura</p>").arg(EscCopiaCheque(data));
    return html;
}

// nomes and valores run in parallel: the value at an index belongs to the name at the same index.
TPedidoCopiaCheque PedidoCopiaCheque(int cheque, bool comLogo, const QString &banDes)
{
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const QString municipio =
        SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual).toString();
    TPedidoCopiaCheque p;
    // The names before ".RAV" are those registered in RegistrarCopiaCheque.
    p.arquivo = comLogo ? QStringLiteral("CopiaChequeLogon.RAV") : QStringLiteral("CopiaCheque.RAV");
    p.nomes = QStringList{QStringLiteral("CHEQUE"), QStringLiteral("Data"), QStringLiteral("BanDes")};
    p.valores = QStringList{QString::number(cheque), DataCopiaCheque(municipio, hoje), banDes};
    if (comLogo) {
        // the company's logo from its settings, not a fixed path on the workstation
        p.nomes << QStringLiteral("imagem");
        p.valores << SelecionarValor(QStringLiteral("select conf_arq_logo from conf where confempparcod = :0"), EmpresaAtual).toString();
    }
    return p;
}

void RegistrarCopiaCheque()
{
    // Both registrations differ only in name and in the flag passed on. The lambdas capture
    // nothing, so they can be called long after this function has returned.
    RegistrarRelatorioRAV(QStringLiteral("CopiaCheque"), {QStringLiteral("Cópia de Cheque"), QPageLayout::Portrait,
                                                          [](const TParametrosRAV &p) { return DocumentoCopiaCheque(p, false); }});
    RegistrarRelatorioRAV(QStringLiteral("CopiaChequeLogon"), {QStringLiteral("Cópia de Cheque"), QPageLayout::Portrait,
                                                               [](const TParametrosRAV &p) { return DocumentoCopiaCheque(p, true); }});
}
