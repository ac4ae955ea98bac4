/*
 * Builds two statements over the same customers and turns them into a text file or a printed page.
 * JuncaoCarteira gives both the same joins and area condition. GravarCarteira runs the export
 * statement into a file. ImprimirCarteira counts the rows of the print statement and passes the
 * count and the area on as report parameters, from which DocumentoCarteira runs the statement
 * again and lays out the page.
 */
#include "commercial/mailing/CarteiraClientes.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RelatorioPV.h"

#include <QTextDocument>

namespace {

const QString kRelatorioCarteira = QStringLiteral("Carteira");

// "cli join par on [cli_av_codigo = :N and] cliparcod=parcod join mun on parmuncod=muncod "
QString JuncaoCarteira(TFiltroSQL &f, int area)
{
    // The area's value enters f.valores in the same step that writes its placeholder, so text and
    // values stay matched: area 7 adds one value, area 0 or below adds none and drops the
    // condition. Both joins are inner, so a customer without a matching par or mun row is neither
    // exported nor printed.
    QString sql = QStringLiteral("from cli join par on ");
    if (area > 0) sql += QStringLiteral("cli_av_codigo = ") + ParametroSQL(f.valores, area) + QStringLiteral(" and ");
    // The trailing space matters, since callers append "left join" or "order by" straight after
    // it.
    return sql + QStringLiteral("cliparcod = parcod join mun on parmuncod = muncod ");
}

std::unique_ptr<QTextDocument> DocumentoCarteira(const TParametrosRAV &p)
{
    // Text that is not a number becomes 0 here, which selects every area.
    const TFiltroSQL f = SQLImpressaoCarteira(p.Valor(QStringLiteral("AREA")).toInt());
    auto q = AbrirConsulta(f.sql, f.valores);
    // ImprimirCarteira has already counted, but this is a second run of the statement and the rows
    // may have gone in between.
    if (q->vazia()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    const auto e = [](const QString &t) { return t.toHtmlEscaped(); };
    QString html = QStringLiteral("<h3>%1</h3><p>CARTEIRA DE CLIENTES</p><p>%2</p>"
                                  "<table width=\"100%\" cellspacing=\"2\"><tr><th align=\"left\">Código</th><th align=\"left\">Nome</th>"
                                  "<th align=\"left\">Telefone</th><th align=\"left\">Celular</th><th align=\"left\">Cidade</th>"
                                  "<th align=\"left\">UF</th><th align=\"right\">Animais</th><th align=\"right\">Área</th>"
                                  "<th align=\"left\">Vendedor</th></tr>")
                       .arg(e(p.Valor(QStringLiteral("EMPRESA"))), e(p.Valor(QStringLiteral("Data"))));
    // All nine strings go into one arg call, which fills the placeholders in a single pass; a
    // customer name containing "%3" is therefore printed as it stands. Names are escaped so that
    // "<" or "&" cannot break the table.
    for (q->primeiro(); !q->eof(); q->proximo())
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td align=\"right\">%7</td>"
                               "<td align=\"right\">%8</td><td>%9</td></tr>")
                    .arg(QString::number(q->inteiro(QStringLiteral("codigo"))), e(q->texto(QStringLiteral("nome"))), e(q->texto(QStringLiteral("telefone"))),
                         e(q->texto(QStringLiteral("celular"))), e(q->texto(QStringLiteral("cidade"))), e(q->texto(QStringLiteral("uf"))),
                         QString::number(q->inteiro(QStringLiteral("cabecas_gado"))), QString::number(q->inteiro(QStringLiteral("area_venda"))),
                         e(q->texto(QStringLiteral("vendedor"))));
    // The footer shows the count taken before printing, not the rows looped over above.
    html += QStringLiteral("</table><hr/><p><b>Qtde de Clientes: %1</b></p>").arg(e(p.Valor(QStringLiteral("QtdeClientes"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

// The date and value subqueries must keep identical conditions and ordering, or they could
// describe different invoices. With two invoices issued at the same moment, codes 10 and 12, both
// pick 12. A customer who never bought keeps the row with both columns null.
TFiltroSQL SQLExportacaoCarteira(int area)
{
    TFiltroSQL f;
    // the latest sale invoice (operation type "VE", nature "S", not excluded) and the latest
    // performed visit of each customer
    f.sql = QStringLiteral(
        "select parcod as codigo, pardes as nome, parfone as telefone, parcel as celular, mundes as cidade, munufsigla as UF, "
        "cli_cabecas_gado as cabecas_gado, cli_av_codigo as area_venda, "
        "(select av_descricao from area_venda where av_codigo = cli_av_codigo) as Descricao, "
        "(select cast(nfdemi as date) from nf join opnf on opnfcod = nfopnfcod where nfparcod = cliparcod and opnftopnfcod = 'VE' "
        "and opnfnat = 'S' and nfsta <> 'EX' order by nfdemi desc, nfcod desc limit 1) as Dt_Ultima_Compra, "
        "(select nfvc from nf join opnf on opnfcod = nfopnfcod where nfparcod = cliparcod and opnftopnfcod = 'VE' "
        "and opnfnat = 'S' and nfsta <> 'EX' order by nfdemi desc, nfcod desc limit 1) as Valor_Ultima_Compra, "
        "cast(visitas_data_realizacao as date) as DTUltimaVisita ");
    f.sql += JuncaoCarteira(f, area);
    // The grouped subquery yields one row per customer, the highest visitas_cod among performed
    // visits, so visits do not multiply customers. The left joins keep customers without a visit,
    // their date null.
    f.sql += QStringLiteral("left join (select visitas_cliparcod, max(visitas_cod) as mvisit from visitas where visitas_data_realizacao is not null "
                            "group by visitas_cliparcod) as v on visitas_cliparcod = cliparcod "
                            "left join visitas on visitas_cod = mvisit order by nome, codigo");
    return f;
}

TFiltroSQL SQLImpressaoCarteira(int area)
{
    TFiltroSQL f;
    // The seller is a second par row, hence the alias v beside the customer's own; a customer
    // without a seller stays listed with a null name.
    f.sql = QStringLiteral("select parcod as codigo, pardes as nome, parfone as telefone, parcel as celular, mundes as cidade, munufsigla as UF, "
                           "cli_cabecas_gado as cabecas_gado, cli_av_codigo as area_venda, "
                           "cast((select v.pardes from par v where v.parcod = clircaparcod) as varchar(254)) as vendedor ");
    f.sql += JuncaoCarteira(f, area);
    f.sql += QStringLiteral("order by nome, codigo");
    return f;
}

void GravarCarteira(int area, const QString &arquivo)
{
    const TFiltroSQL f = SQLExportacaoCarteira(area);
    TConsulta q(f.sql);
    q.definirParametros(f.valores);
    TFonteConsulta fonte(q);
    GravarArquivoTexto(fonte, arquivo, TCodificacaoArquivoTexto::CP1252);
}

void RegistrarRelatorioCarteira()
{
    RegistrarRelatorioRAV(kRelatorioCarteira, {QStringLiteral("Carteira de Clientes"), QPageLayout::Landscape, &DocumentoCarteira});
}

bool ImprimirCarteira(int area)
{
    const TFiltroSQL f = SQLImpressaoCarteira(area);
    // Wrapping the whole print statement makes the count follow its joins and area condition, with
    // the same bound values.
    const int quantidade = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from (") + f.sql + QStringLiteral(") as c"), f.valores));
    if (quantidade == 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return false;
    }
    // Names and values are matched by position, so a parameter must be added to both lists at the
    // same place.
    ImprimirRAV(QStringLiteral("RAV\\Carteira.RAV"), {QStringLiteral("Data"), QStringLiteral("QtdeClientes"), QStringLiteral("AREA")},
                {DataPorExtensoPedido(EmpresaAtual), QString::number(quantidade), QString::number(area)});
    return true;
}
