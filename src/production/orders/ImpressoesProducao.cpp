#include "production/orders/ImpressoesProducao.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "printing/RegistroImpressao.h"

#include <QTextDocument>

namespace {

QString EscImpr(const QString &s) { return s.toHtmlEscaped(); }
QString Qt3Impr(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.000"), d); }
QString VlImpr(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

int CodigoImpr(const TParametrosRAV &p, const QString &nome)
{
    bool ok = false;
    const int c = p.Valor(nome).trimmed().toInt(&ok);
    if (!ok || c <= 0) throw Excecao(QStringLiteral("Parâmetros inválidos para a impressão da Ordem de Produção."));
    return c;
}

QString TabelaImpr(const QStringList &titulos)
{
    QString h = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><tr>");
    for (const QString &t : titulos) h += QStringLiteral("<th>") + EscImpr(t) + QStringLiteral("</th>");
    return h + QStringLiteral("</tr>");
}

QString LinhaImpr(const QStringList &celulas, int colunasTexto)
{
    QString h = QStringLiteral("<tr>");
    for (int k = 0; k < celulas.size(); ++k)
        h += (k < colunasTexto ? QStringLiteral("<td>") : QStringLiteral("<td align=\"right\">")) + EscImpr(celulas[k]) + QStringLiteral("</td>");
    return h + QStringLiteral("</tr>");
}

QString CabecalhoImpr(const TParametrosRAV &p, const QString &titulo, int opcod, int empresa)
{
    auto o = AbrirConsulta(QStringLiteral("select opsta, opcadhorario, opobs, opobsentrada, pardes from op left join par on parcod = opcadusuparcod "
                                          "where opcod = :0 and opempparcod = :1"),
                           {opcod, empresa});
    if (o->eof()) throw Excecao(QStringLiteral("Ordem de Produção não encontrada."));
    return QStringLiteral("<h3>%1</h3><p><b>%2</b> - Ordem: %3 - Status: %4<br>Lançada em %5 por %6<br>Observação: %7</p>")
        .arg(EscImpr(p.Valor(QStringLiteral("EMPRESA"))), EscImpr(titulo), QString::number(opcod), EscImpr(o->texto(QStringLiteral("opsta"))),
             o->dataHora(QStringLiteral("opcadhorario")).toString(QStringLiteral("dd/MM/yyyy hh:mm")), EscImpr(o->texto(QStringLiteral("pardes"))),
             EscImpr(o->texto(titulo.startsWith(QStringLiteral("ENTRADA")) ? QStringLiteral("opobsentrada") : QStringLiteral("opobs"))));
}

int EmpresaDaOrdemImpr(int opcod)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select opempparcod from op where opcod = :0"), opcod));
}

} // namespace

std::unique_ptr<QTextDocument> DocumentoOrdemProducao(const TParametrosRAV &p)
{
    const int opcod = CodigoImpr(p, QStringLiteral("P_OPCOD"));
    const int empresa = p.Contem(QStringLiteral("P_EMP")) ? CodigoImpr(p, QStringLiteral("P_EMP")) : EmpresaDaOrdemImpr(opcod);
    QString html = CabecalhoImpr(p, QStringLiteral("ORDEM DE PRODUÇÃO"), opcod, empresa);
    html += QStringLiteral("<p><b>Itens</b></p>") + TabelaImpr({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                                                           QStringLiteral("Qtde"), QStringLiteral("Qtde. Produto Acabado"), QStringLiteral("Custo Compra"),
                                                           QStringLiteral("Custo Real")});
    auto i = AbrirConsulta(QStringLiteral("select opiprocod, prodes, uvedes, opiqtde, opiproacabqtde, opicustocompra, opicustoreal from opi "
                                          "join pro on procod = opiprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                          "where opiopcod = :0 order by prodes"),
                           opcod);
    for (; !i->eof(); i->proximo())
        html += LinhaImpr({QString::number(i->inteiro(QStringLiteral("opiprocod"))), i->texto(QStringLiteral("prodes")), i->texto(QStringLiteral("uvedes")),
                       Qt3Impr(i->decimal(QStringLiteral("opiqtde"))), Qt3Impr(i->decimal(QStringLiteral("opiproacabqtde"))),
                       VlImpr(i->decimal(QStringLiteral("opicustocompra"))), VlImpr(i->decimal(QStringLiteral("opicustoreal")))},
                      3);
    html += QStringLiteral("</table><p><b>Matérias-Primas</b></p>")
            + TabelaImpr({QStringLiteral("Produto"), QStringLiteral("Matéria-Prima"), QStringLiteral("Embalagem"), QStringLiteral("Qtde.Mat.Prima"),
                      QStringLiteral("Qtde.Final"), QStringLiteral("Reprocesso")});
    auto m = AbrirConsulta(QStringLiteral("select opimpopiprocod, prodes, uvedes, opimpqtde, opimpqtde * opiqtde as final, opimpreprocesso from opimp "
                                          "join opi on opiopcod = opimpopiopcod and opiprocod = opimpopiprocod "
                                          "join pro on procod = opimpprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                          "where opimpopiopcod = :0 order by opimpopiprocod, prodes"),
                           opcod);
    for (; !m->eof(); m->proximo())
        html += LinhaImpr({QString::number(m->inteiro(QStringLiteral("opimpopiprocod"))), m->texto(QStringLiteral("prodes")), m->texto(QStringLiteral("uvedes")),
                       Qt3Impr(m->decimal(QStringLiteral("opimpqtde"))), Qt3Impr(m->decimal(QStringLiteral("final"))),
                       m->texto(QStringLiteral("opimpreprocesso")).trimmed() == QLatin1String("N") ? QStringLiteral("S") : QStringLiteral("N")},
                      3);
    html += QStringLiteral("</table><p><b>Ítens de Custo</b></p>")
            + TabelaImpr({QStringLiteral("Produto"), QStringLiteral("Ítem"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    auto c = AbrirConsulta(QStringLiteral("select opiicpopiprocod, opiicpicpcod, icpdes, opiicpicpv from opiicp left join icp on icpcod = opiicpicpcod "
                                          "where opiicpopiopcod = :0 order by opiicpopiprocod, icpdes"),
                           opcod);
    for (; !c->eof(); c->proximo())
        html += LinhaImpr({QString::number(c->inteiro(QStringLiteral("opiicpopiprocod"))), QString::number(c->inteiro(QStringLiteral("opiicpicpcod"))),
                       c->texto(QStringLiteral("icpdes")), VlImpr(c->decimal(QStringLiteral("opiicpicpv")))},
                      3);
    html += QStringLiteral("</table><p>%1</p>").arg(EscImpr(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

std::unique_ptr<QTextDocument> DocumentoEntradaProducao(const TParametrosRAV &p)
{
    const int opcod = CodigoImpr(p, QStringLiteral("P_OPCOD"));
    QString html = CabecalhoImpr(p, QStringLiteral("ENTRADA DE PRODUÇÃO"), opcod, EmpresaDaOrdemImpr(opcod));
    html += QStringLiteral("<p><b>Movimentos</b></p>")
            + TabelaImpr({QStringLiteral("Data"), QStringLiteral("Funcionário"), QStringLiteral("Código"), QStringLiteral("Produto"),
                      QStringLiteral("Qtde"), QStringLiteral("Qtde. Perda")});
    auto m = AbrirConsulta(QStringLiteral("select opmvcadhorario, par.pardes, opmvprocod, pro.prodes, opmvqtde, opmvqtdeperda from opmv "
                                          "left join par on parcod = opmvcadusuparcod join pro on procod = opmvprocod "
                                          "where opmvopcod = :0 order by opmvcadhorario, opmvcod"),
                           opcod);
    for (; !m->eof(); m->proximo())
        html += LinhaImpr({m->dataHora(QStringLiteral("opmvcadhorario")).toString(QStringLiteral("dd/MM/yyyy hh:mm")), m->texto(QStringLiteral("pardes")),
                       QString::number(m->inteiro(QStringLiteral("opmvprocod"))), m->texto(QStringLiteral("prodes")),
                       Qt3Impr(m->decimal(QStringLiteral("opmvqtde"))), Qt3Impr(m->decimal(QStringLiteral("opmvqtdeperda")))},
                      4);
    html += QStringLiteral("</table><p><b>Lotes</b></p>")
            + TabelaImpr({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Lote"), QStringLiteral("Partida"), QStringLiteral("Qtde. já Prod.")});
    auto l = AbrirConsulta(QStringLiteral("select opiloteprocod, prodes, lotedes, lotepartida, opiloteqtde from opilote join pro on procod = opiloteprocod "
                                          "left join lote on lotecod = opilotelotecod where opiloteopcod = :0 order by prodes, lotedes"),
                           opcod);
    for (; !l->eof(); l->proximo())
        html += LinhaImpr({QString::number(l->inteiro(QStringLiteral("opiloteprocod"))), l->texto(QStringLiteral("prodes")), l->texto(QStringLiteral("lotedes")),
                       l->texto(QStringLiteral("lotepartida")), Qt3Impr(l->decimal(QStringLiteral("opiloteqtde")))},
                      4);
    html += QStringLiteral("</table><p>%1</p>").arg(EscImpr(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

void RegistrarImpressoesProducao()
{
    RegistrarRelatorioRAV(kPaginaOrdemProducao, {QStringLiteral("Ordem de Produção"), QPageLayout::Portrait, &DocumentoOrdemProducao});
    RegistrarRelatorioRAV(kPaginaEntradaProducao, {QStringLiteral("Entrada de Produção"), QPageLayout::Portrait, &DocumentoEntradaProducao});
    // without a layout row the keys print the drawn pages directly
    RegistrarImpressao(kChaveOrdemProducao, [](const ParametrosImpressao &p) { ImprimirRAV(kPaginaOrdemProducao, p.keys(), p.values()); });
    RegistrarImpressao(kChaveEntradaProducao, [](const ParametrosImpressao &p) { ImprimirRAV(kPaginaEntradaProducao, p.keys(), p.values()); });
}
