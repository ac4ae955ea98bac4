/*
 * Prints the orders that match a filter, grouped by route and then by locality, with a subtotal
 * for each locality and a total for each route. The print request turns the filter into named text
 * parameters, and the registered drawing function turns them back into a filter before it runs the
 * queries and writes the HTML. The two conversions are mirror images and must change together. The
 * document can also be built directly from a filter, without the parameters.
 */
#include "sales/orders/RelatorioRotasPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"

#include <QFont>
#include <QTextDocument>

namespace {

// Used both to register the report and, with ".RAV" added, to print it, so the two names cannot
// drift apart.
const QString kRelatorioRotas = QStringLiteral("ConsRota");

QString htmlRotas(const QString &texto) { return texto.toHtmlEscaped(); }
QString valorRotas(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// Column widths of the order lines, in inches from 1.5 as the old listing placed them:
// Pedido, Data, Cod.Cli, Razão Social, Fantasia, Valor, Peso, Qtde.Itens, Tip.Cob.
const double kLargurasRotas[] = {0.5, 1.0, 0.5, 3.0, 1.7, 0.8, 0.6, 0.9, 1.0};

// Makes one table row, for the headings or for an order. Cells take their width and alignment by
// index, so there may be no more cells than the nine widths. Inches become pixels at 96 to the
// inch with the fraction dropped: 0.5 gives 48 and 1.7 gives 163.
QString linhaRotas(const QStringList &celulas, bool titulo)
{
    QString r = QStringLiteral("<tr>");
    for (int i = 0; i < celulas.size(); ++i) {
        // Indexes 5 to 7 are Valor, Peso and Qtde.Itens, the numeric columns set to the right;
        // moving a column means changing this range too.
        const bool direita = i >= 5 && i <= 7;
        r += QStringLiteral("<td width=\"%1\" align=\"%2\">%3%4%5</td>")
                 .arg(int(kLargurasRotas[i] * 96))
                 .arg(direita ? QStringLiteral("right") : QStringLiteral("left"))
                 .arg(titulo ? QStringLiteral("<b>") : QString(), htmlRotas(celulas[i]), titulo ? QStringLiteral("</b>") : QString());
    }
    return r + QStringLiteral("</tr>");
}

// The spans must add up to the nine columns of linhaRotas: 5 for the label, 1 for the value, 1 for
// the weight and 2 left blank. That keeps a subtotal under the Valor and Peso columns of its
// table.
QString totalRotas(const QString &rotulo, const Decimal &valor, const Decimal &peso)
{
    return QStringLiteral("<tr><td colspan=\"5\" align=\"right\" nowrap><b>%1</b></td><td align=\"right\"><b>%2</b></td>"
                          "<td align=\"right\"><b>%3</b></td><td colspan=\"2\"></td></tr>")
        .arg(htmlRotas(rotulo), valorRotas(valor), valorRotas(peso));
}

std::unique_ptr<QTextDocument> DocumentoRotasRAV(const TParametrosRAV &p) { return DocumentoRotasPedido(FiltroRotasPedido(p)); }

// An invalid date travels as an empty text, which FiltroRotasPedido reads back as an invalid date.
QString textoData(const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

} // namespace

// Appends to both lists without clearing them, so the caller passes empty ones. A field added to
// the filter needs a pair here and a matching read in FiltroRotasPedido, or it is lost on the way
// to the printed report.
void ParametrosRotasPedido(const FiltroConsultaPedido &f, QStringList &nomes, QStringList &valores)
{
    QStringList rcas;
    for (int r : f.rcas) rcas << QString::number(r);
    // An unset V1 or V2 is sent as an empty text, which keeps "no value" apart from a real zero.
    // Lists are joined with commas, so a status code must not contain one.
    const QList<QPair<QString, QString>> pares = {
        {QStringLiteral("P_EMP"), QString::number(f.empresa)},
        {QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("P_TIPODATA"), QString::number(f.tipoData)},
        {QStringLiteral("P_PRO"), QString::number(f.produto)},
        {QStringLiteral("P_EMB"), QString::number(f.embalagem)},
        {QStringLiteral("P_ORDEM"), QString::number(f.ordemCarregamento)},
        {QStringLiteral("P_CRESC"), f.crescente ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("P_DTDE"), textoData(f.de)},
        {QStringLiteral("P_DTATE"), textoData(f.ate)},
        {QStringLiteral("P_CLI"), QString::number(f.cliente)},
        {QStringLiteral("P_APELIDO"), f.apelido},
        {QStringLiteral("P_RCA"), rcas.join(QLatin1Char(','))},
        {QStringLiteral("P_RCAALT"), QString::number(f.rcaAlternativo)},
        {QStringLiteral("P_CARR"), QString::number(f.carregamento)},
        {QStringLiteral("P_ROTA"), QString::number(f.rota)},
        {QStringLiteral("P_OPNFCOD"), QString::number(f.operacao)},
        {QStringLiteral("P_OPERACOES"), QString::number(f.operacoes)},
        {QStringLiteral("P_STAEMB"), QString::number(f.staEmbalagem)},
        {QStringLiteral("P_PVSTA"), f.status.join(QLatin1Char(','))},
        {QStringLiteral("P_FLAGV"), QString::number(f.flagValor)},
        {QStringLiteral("P_V1"), f.valor1 ? f.valor1->paraTexto() : QString()},
        {QStringLiteral("P_V2"), f.valor2 ? f.valor2->paraTexto() : QString()},
    };
    for (const auto &par : pares) {
        nomes << par.first;
        valores << par.second;
    }
}

FiltroConsultaPedido FiltroRotasPedido(const TParametrosRAV &p)
{
    FiltroConsultaPedido f;
    f.empresa = p.Valor(QStringLiteral("P_EMP")).toInt();
    // The two flags read unknown text differently: this one is true for anything but "N", while
    // crescente is true only for "S".
    f.qualquerData = p.Valor(QStringLiteral("P_DTQD")) != QStringLiteral("N");
    f.tipoData = p.Valor(QStringLiteral("P_TIPODATA")).toInt();
    f.produto = p.Valor(QStringLiteral("P_PRO")).toInt();
    f.embalagem = p.Valor(QStringLiteral("P_EMB")).toInt();
    f.ordemCarregamento = p.Valor(QStringLiteral("P_ORDEM")).toInt();
    f.crescente = p.Valor(QStringLiteral("P_CRESC")) == QStringLiteral("S");
    f.de = QDate::fromString(p.Valor(QStringLiteral("P_DTDE")), Qt::ISODate);
    f.ate = QDate::fromString(p.Valor(QStringLiteral("P_DTATE")), Qt::ISODate);
    f.cliente = p.Valor(QStringLiteral("P_CLI")).toInt();
    f.apelido = p.Valor(QStringLiteral("P_APELIDO"));
    // Reps 3 and 7 travel as "3,7" and come back as two entries. Skipping empty parts matters for
    // an empty list, which would otherwise come back as a single rep 0.
    for (const QString &r : p.Valor(QStringLiteral("P_RCA")).split(QLatin1Char(','), Qt::SkipEmptyParts)) f.rcas << r.toInt();
    f.rcaAlternativo = p.Valor(QStringLiteral("P_RCAALT")).toInt();
    f.carregamento = p.Valor(QStringLiteral("P_CARR")).toInt();
    f.rota = p.Valor(QStringLiteral("P_ROTA")).toInt();
    f.operacao = p.Valor(QStringLiteral("P_OPNFCOD")).toInt();
    f.operacoes = p.Valor(QStringLiteral("P_OPERACOES")).toInt();
    f.staEmbalagem = p.Valor(QStringLiteral("P_STAEMB")).toInt();
    f.status = p.Valor(QStringLiteral("P_PVSTA")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Without the parameter the flag is -1, because converting an empty text would give 0, the
    // same as a flag really sent as 0.
    f.flagValor = p.Contem(QStringLiteral("P_FLAGV")) ? p.Valor(QStringLiteral("P_FLAGV")).toInt() : -1;
    if (!p.Valor(QStringLiteral("P_V1")).isEmpty()) f.valor1 = Decimal::deTexto(p.Valor(QStringLiteral("P_V1")));
    if (!p.Valor(QStringLiteral("P_V2")).isEmpty()) f.valor2 = Decimal::deTexto(p.Valor(QStringLiteral("P_V2")));
    return f;
}

// Walks three nested queries: the routes, the localities of each route and the orders of each
// locality. Two routes with three localities each open 1 + 2 + 6 = 9 queries. When no route
// matches, it shows a message and returns null.
std::unique_ptr<QTextDocument> DocumentoRotasPedido(const FiltroConsultaPedido &f)
{
    const TFiltroSQL sqlRotas = SQLConsultaRotas(f);
    auto rotas = AbrirConsulta(sqlRotas.sql, QVariant(sqlRotas.valores));
    if (rotas->vazia()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    const QStringList titulos{QStringLiteral("Pedido"),   QStringLiteral("Data"),  QStringLiteral("Cod.Cli"),
                              QStringLiteral("Razão Social"), QStringLiteral("Fantasia"), QStringLiteral("Valor"),
                              QStringLiteral("Peso"),     QStringLiteral("Qtde.Itens"), QStringLiteral("Tip.Cob")};
    QString html;
    for (rotas->primeiro(); !rotas->eof(); rotas->proximo()) {
        const int rota = rotas->inteiro(QStringLiteral("rotacod"));
        html += QStringLiteral("<p><b>ROTA: %1-%2</b></p>").arg(htmlRotas(rotas->texto(QStringLiteral("rotades"))), QString::number(rota));
        const TFiltroSQL sqlLocais = SQLConsultaLocalidades(f, rota);
        auto locais = AbrirConsulta(sqlLocais.sql, QVariant(sqlLocais.valores));
        for (locais->primeiro(); !locais->eof(); locais->proximo()) {
            const int localidade = locais->inteiro(QStringLiteral("loccod"));
            html += QStringLiteral("<p>&nbsp;</p><p style=\"margin-left:48px\"><b>LOCALIDADE: %1-%2</b></p>")
                        .arg(htmlRotas(locais->texto(QStringLiteral("locdes"))), QString::number(localidade));
            html += QStringLiteral("<table style=\"margin-left:96px\" cellspacing=\"0\" cellpadding=\"1\">") + linhaRotas(titulos, true);
            // The same filter is passed at every level, so the listed orders and the totals taken
            // from the outer queries depend on the same conditions.
            const TFiltroSQL sqlPedidos = SQLConsultaPedidosLocalidade(f, localidade);
            auto pedidos = AbrirConsulta(sqlPedidos.sql, QVariant(sqlPedidos.valores));
            for (pedidos->primeiro(); !pedidos->eof(); pedidos->proximo())
                html += linhaRotas({QString::number(pedidos->inteiro(QStringLiteral("pvcod"))),
                                    pedidos->data(QStringLiteral("pvdlanc")).toString(QStringLiteral("dd/MM/yyyy")),
                                    QString::number(pedidos->inteiro(QStringLiteral("pvcliparcod"))), pedidos->texto(QStringLiteral("pardes")),
                                    pedidos->texto(QStringLiteral("parfan")), valorRotas(pedidos->decimal(QStringLiteral("valor"))),
                                    valorRotas(pedidos->decimal(QStringLiteral("peso"))),
                                    QString::number(pedidos->inteiro(QStringLiteral("qtde_itens"))), pedidos->texto(QStringLiteral("tcdes"))},
                                   false);
            // the rule under the locality's orders, then its subtotal in the same columns
            html += QStringLiteral("<tr><td colspan=\"9\"><hr/></td></tr>")
                    + totalRotas(QStringLiteral("Subtotal Localidade:"), locais->decimal(QStringLiteral("valor")), locais->decimal(QStringLiteral("peso")))
                    + QStringLiteral("</table>");
        }
        // Route and locality totals come from the current rows of their own queries and are not
        // added up here; the inner loops use separate query objects, so the outer rows are still
        // in place. This total has a table of its own, since each locality closed the one it
        // opened.
        html += QStringLiteral("<table style=\"margin-left:96px\" cellspacing=\"0\" cellpadding=\"1\">")
                + totalRotas(QStringLiteral("Total Rota:  "), rotas->decimal(QStringLiteral("valor")), rotas->decimal(QStringLiteral("peso")))
                + QStringLiteral("</table>");
    }
    auto doc = std::make_unique<QTextDocument>();
    // The HTML names no font, so this default sets the text size the column widths have to hold.
    doc->setDefaultFont(QFont(QStringLiteral("Verdana"), 8));
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioRotasPedido()
{
    // The nine columns add up to 10 inches, beside a left margin of 96 pixels, hence the landscape
    // page.
    RegistrarRelatorioRAV(kRelatorioRotas, {QStringLiteral("Consulta Pedido de Venda Carregamento"), QPageLayout::Landscape, &DocumentoRotasRAV});
}

void ImprimirRotasPedido(const FiltroConsultaPedido &f)
{
    QStringList nomes, valores;
    ParametrosRotasPedido(f, nomes, valores);
    ImprimirRAV(kRelatorioRotas + QStringLiteral(".RAV"), nomes, valores);
}
