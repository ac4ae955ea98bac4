#include "production/orders/ImpressoesProducao.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "printing/RegistroImpressao.h"

#include <QTextDocument>

namespace {

QString Esc(const QString &s) { return s.toHtmlEscaped(); }
QString Qt3(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.000"), d); }
QString Vl(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

int Codigo(const TParametrosRAV &p, const QString &nome)
{
    bool ok = false;
    const int c = p.Valor(nome).trimmed().toInt(&ok);
    if (!ok || c <= 0) throw Excecao(QStringLiteral("Parâmetros inválidos para a impressão da Ordem de Produção."));
    return c;
}

QString Tabela(const QStringList &titulos)
{
    QString h = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><tr>");
    for (const QString &t : titulos) h += QStringLiteral("<th>") + Esc(t) + QStringLiteral("</th>");
    return h + QStringLiteral("</tr>");
}

QString Linha(const QStringList &celulas, int colunasTexto)
{
    QString h = QStringLiteral("<tr>");
    for (int k = 0; k < celulas.size(); ++k)
        h += (k < colunasTexto ? QStringLiteral("<td>") : QStringLiteral("<td align=\"right\">")) + Esc(celulas[k]) + QStringLiteral("</td>");
    return h + QStringLiteral("</tr>");
}

QString Cabecalho(const TParametrosRAV &p, const QString &titulo, int opcod, int empresa)
{
    auto o = AbrirConsulta(QStringLiteral("select opsta, opcadhorario, opobs, opobsentrada, pardes from op left join par on parcod = opcadusuparcod "
                                          "where opcod = :0 and opempparcod = :1"),
                           {opcod, empresa});
    if (o->eof()) throw Excecao(QStringLiteral("Ordem de Produção não encontrada."));
    return QStringLiteral("<h3>%1</h3><p><b>%2</b> - Ordem: %3 - Status: %4<br>Lançada em %5 por %6<br>Observação: %7</p>")
        .arg(Esc(p.Valor(QStringLiteral("EMPRESA"))), Esc(titulo), QString::number(opcod), Esc(o->texto(QStringLiteral("opsta"))),
             o->dataHora(QStringLiteral("opcadhorario")).toString(QStringLiteral("dd/MM/yyyy hh:mm")), Esc(o->texto(QStringLiteral("pardes"))),
             Esc(o->texto(titulo.startsWith(QStringLiteral("ENTRADA")) ? QStringLiteral("opobsentrada") : QStringLiteral("opobs"))));
}

int EmpresaDaOrdem(int opcod)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select opempparcod from op where opcod = :0"), opcod));
}

} // namespace

std::unique_ptr<QTextDocument> DocumentoOrdemProducao(const TParametrosRAV &p)
{
    const int opcod = Codigo(p, QStringLiteral("P_OPCOD"));
    const int empresa = p.Contem(QStringLiteral("P_EMP")) ? Codigo(p, QStringLiteral("P_EMP")) : EmpresaDaOrdem(opcod);
    QString html = Cabecalho(p, QStringLiteral("ORDEM DE PRODUÇÃO"), opcod, empresa);
    html += QStringLiteral("<p><b>Itens</b></p>") + Tabela({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                                                           QStringLiteral("Qtde"), QStringLiteral("Qtde. Produto Acabado"), QStringLiteral("Custo Compra"),
                                                           QStringLiteral("Custo Real")});
    auto i = AbrirConsulta(QStringLiteral("select opiprocod, prodes, uvedes, opiqtde, opiproacabqtde, opicustocompra, opicustoreal from opi "
                                          "join pro on procod = opiprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                          "where opiopcod = :0 order by prodes"),
                           opcod);
    for (; !i->eof(); i->proximo())
        html += Linha({QString::number(i->inteiro(QStringLiteral("opiprocod"))), i->texto(QStringLiteral("prodes")), i->texto(QStringLiteral("uvedes")),
                       Qt3(i->decimal(QStringLiteral("opiqtde"))), Qt3(i->decimal(QStringLiteral("opiproacabqtde"))),
                       Vl(i->decimal(QStringLiteral("opicustocompra"))), Vl(i->decimal(QStringLiteral("opicustoreal")))},
                      3);
    html += QStringLiteral("</table><p><b>Matérias-Primas</b></p>")
            + Tabela({QStringLiteral("Produto"), QStringLiteral("Matéria-Prima"), QStringLiteral("Embalagem"), QStringLiteral("Qtde.Mat.Prima"),
                      QStringLiteral("Qtde.Final"), QStringLiteral("Reprocesso")});
    auto m = AbrirConsulta(QStringLiteral("select opimpopiprocod, prodes, uvedes, opimpqtde, opimpqtde * opiqtde as final, opimpreprocesso from opimp "
                                          "join opi on opiopcod = opimpopiopcod and opiprocod = opimpopiprocod "
                                          "join pro on procod = opimpprocod left join uve on uveprocod = procod and uvetipo = 'P' "
                                          "where opimpopiopcod = :0 order by opimpopiprocod, prodes"),
                           opcod);
    for (; !m->eof(); m->proximo())
        html += Linha({QString::number(m->inteiro(QStringLiteral("opimpopiprocod"))), m->texto(QStringLiteral("prodes")), m->texto(QStringLiteral("uvedes")),
                       Qt3(m->decimal(QStringLiteral("opimpqtde"))), Qt3(m->decimal(QStringLiteral("final"))),
                       m->texto(QStringLiteral("opimpreprocesso")).trimmed() == QLatin1String("N") ? QStringLiteral("S") : QStringLiteral("N")},
                      3);
    html += QStringLiteral("</table><p><b>Ítens de Custo</b></p>")
            + Tabela({QStringLiteral("Produto"), QStringLiteral("Ítem"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    auto c = AbrirConsulta(QStringLiteral("select opiicpopiprocod, opiicpicpcod, icpdes, opiicpicpv from opiicp left join icp on icpcod = opiicpicpcod "
                                          "where opiicpopiopcod = :0 order by opiicpopiprocod, icpdes"),
                           opcod);
    for (; !c->eof(); c->proximo())
        html += Linha({QString::number(c->inteiro(QStringLiteral("opiicpopiprocod"))), QString::number(c->inteiro(QStringLiteral("opiicpicpcod"))),
                       c->texto(QStringLiteral("icpdes")), Vl(c->decimal(QStringLiteral("opiicpicpv")))},
                      3);
    html += QStringLiteral("</table><p>%1</p>").arg(Esc(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

std::unique_ptr<QTextDocument> DocumentoEntradaProducao(const TParametrosRAV &p)
{
    const int opcod = Codigo(p, QStringLiteral("P_OPCOD"));
    QString html = Cabecalho(p, QStringLiteral("ENTRADA DE PRODUÇÃO"), opcod, EmpresaDaOrdem(opcod));
    html += QStringLiteral("<p><b>Movimentos</b></p>")
            + Tabela({QStringLiteral("Data"), QStringLiteral("Funcionário"), QStringLiteral("Código"), QStringLiteral("Produto"),
                      QStringLiteral("Qtde"), QStringLiteral("Qtde. Perda")});
    auto m = AbrirConsulta(QStringLiteral("select opmvcadhorario, par.pardes, opmvprocod, pro.prodes, opmvqtde, opmvqtdeperda from opmv "
                                          "left join par on parcod = opmvcadusuparcod join pro on procod = opmvprocod "
                                          "where opmvopcod = :0 order by opmvcadhorario, opmvcod"),
                           opcod);
    for (; !m->eof(); m->proximo())
        html += Linha({m->dataHora(QStringLiteral("opmvcadhorario")).toString(QStringLiteral("dd/MM/yyyy hh:mm")), m->texto(QStringLiteral("pardes")),
                       QString::number(m->inteiro(QStringLiteral("opmvprocod"))), m->texto(QStringLiteral("prodes")),
                       Qt3(m->decimal(QStringLiteral("opmvqtde"))), Qt3(m->decimal(QStringLiteral("opmvqtdeperda")))},
                      4);
    html += QStringLiteral("</table><p><b>Lotes</b></p>")
            + Tabela({QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Lote"), QStringLiteral("Partida"), QStringLiteral("Qtde. já Prod.")});
    auto l = AbrirConsulta(QStringLiteral("select opiloteprocod, prodes, lotedes, lotepartida, opiloteqtde from opilote join pro on procod = opiloteprocod "
                                          "left join lote on lotecod = opilotelotecod where opiloteopcod = :0 order by prodes, lotedes"),
                           opcod);
    for (; !l->eof(); l->proximo())
        html += Linha({QString::number(l->inteiro(QStringLiteral("opiloteprocod"))), l->texto(QStringLiteral("prodes")), l->texto(QStringLiteral("lotedes")),
                       l->texto(QStringLiteral("lotepartida")), Qt3(l->decimal(QStringLiteral("opiloteqtde")))},
                      4);
    html += QStringLiteral("</table><p>%1</p>").arg(Esc(p.Valor(QStringLiteral("Data"))));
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
