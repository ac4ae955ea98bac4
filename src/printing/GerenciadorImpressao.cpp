/*
 * Reads the print layouts configured for an operation and prints one of them. Both public readers
 * go through lerLayouts, LayoutPadrao picks the starting row, and ImprimirLayoutImpressao sends
 * the chosen row to a text layout, a drawn page, a registered routine or the report viewer. Drawn
 * pages and the viewer both get their parameters through paresParametros, but only the viewer's
 * list has the user's party added and empty values replaced. The output format travels as an item
 * position shared by three parallel lists.
 */
#include "printing/GerenciadorImpressao.h"
#include "framework/output/PaginaDesenhada.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The caller's pairs in order: "NAME=value&" pairs with their values decoded as ParametroURL
// encodes them, or, in a text without "&", blank-separated "NAME=value" pairs taken as they
// stand (the windows that compose the viewer's text themselves).
QList<QPair<QString, QString>> paresParametros(const QString &parametros)
{
    // A single "&" anywhere decides how the whole text is read. "A=1%2C2&B=3" gives A as "1,2" and
    // B as "3", whereas "A=1%2C2" alone keeps the value "1%2C2" undecoded.
    const bool comEComercial = parametros.contains(u'&');
    QList<QPair<QString, QString>> pares;
    for (const QString &par : comEComercial ? parametros.split(u'&', Qt::SkipEmptyParts) : SepararParametrosTexto(parametros)) {
        // Only the first "=" separates, so "X=a=b" gives X the value "a=b". A piece without "="
        // becomes a name with an empty value, and one without a name, such as "=5", is dropped.
        const int igual = par.indexOf(u'=');
        const QString nome = (igual < 0 ? par : par.left(igual)).trimmed();
        if (nome.isEmpty()) continue;
        const QString bruto = igual < 0 ? QString() : par.mid(igual + 1);
        pares.append({nome, comEComercial ? QUrl::fromPercentEncoding(bruto.toUtf8()) : bruto});
    }
    return pares;
}

int parceiroUsuario()
{
    // The code is read back from par and not used directly, so that a user without a row there
    // does not get a P_USU; the caller accepts only a result above 0.
    return ValorInteiro(SelecionarValor(QStringLiteral("select parcod from par where parcod = :0"), ParceiroUsuarioLogado));
}

bool imprimirPaginaDesenhada(const TLayoutImpressao &layout, const QString &parametros, int itemFormato)
{
    QStringList nomes, valores;
    for (const auto &[nome, valor] : paresParametros(parametros)) {
        nomes << nome;
        valores << valor;
    }
    // PDF is the one format made here; any other item, Xls or CSV included, takes the same
    // confirmed print route.
    if (itemFormato != SaidaPDF) return ImprimirRAVConfirmado(layout.arquivo, nomes, valores);
    std::unique_ptr<QTextDocument> documento = GerarRelatorioRAV(layout.arquivo, nomes, valores);
    if (!documento) return false;
    const QString arquivo = QDir(PastaAreaTrabalho()).filePath(NomeRelatorioRAV(layout.arquivo) + QStringLiteral(".pdf"));
    // through the generated-file writer: complete or not at all, never through a link
    GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        // Set before print, because print starts painting on the writer and the first page takes
        // the size in force at that moment.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(layout.relatorio);
        documento->print(&pdf);
        return documento->pageCount();
    });
    MostrarMensagem(MensagemArquivoGerado, tmInformacao);
    return true;
}

bool imprimirRelatorioServidor(const TLayoutImpressao &layout, const QString &parametros, int itemFormato)
{
    // the viewer announces the desktop file itself once it has written it
    ExecutarJasperViewer(layout.arquivo, ParesRelatorioServidor(parametros), FormatoTextoSaida(itemFormato), QStringLiteral("N"));
    // Reaching this line counts as printed; a failure can only be reported by an exception from
    // the call above.
    return true;
}

} // namespace

namespace {

// The layouts whose operation meets the condition (program text over operacaogerimpr, one
// parameter), in code order.
QList<TLayoutImpressao> lerLayouts(const QString &condicao, const QVariant &valor)
{
    QList<TLayoutImpressao> layouts;
    auto q = AbrirConsulta(QStringLiteral("select gerimprcodigo, gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo,"
                                          " gerimprpadrao, opgerimprsigla from gerimpr"
                                          " join operacaogerimpr on gerimpropgerimprcodigo = opgerimprcodigo"
                                          " where ") + condicao + QStringLiteral(" order by gerimprcodigo"),
                           valor);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLayoutImpressao l;
        l.codigo = q->inteiro(QStringLiteral("gerimprcodigo"));
        l.operacao = q->inteiro(QStringLiteral("gerimpropgerimprcodigo"));
        l.relatorio = q->texto(QStringLiteral("gerimprrelatorio")).trimmed();
        l.arquivo = q->texto(QStringLiteral("gerimprarquivo")).trimmed();
        // Type and default flag are later compared exactly with "J" and "S", so padding blanks
        // have to go. The key below is kept just as stored.
        l.tipo = q->texto(QStringLiteral("gerimprtipo")).trimmed();
        l.padrao = q->texto(QStringLiteral("gerimprpadrao")).trimmed();
        l.sigla = q->texto(QStringLiteral("opgerimprsigla"));
        layouts << l;
    }
    return layouts;
}

} // namespace

QList<TLayoutImpressao> LayoutsImpressao(const QString &operacao)
{
    return lerLayouts(QStringLiteral("opgerimprsigla = :0"), operacao);
}

QList<TLayoutImpressao> LayoutsDaOperacao(int operacao)
{
    return lerLayouts(QStringLiteral("opgerimprcodigo = :0"), operacao);
}

// Flags "", "S", "S" give 1 and three rows without "S" give 2. An empty list gives 0 - 1 = -1, so
// check the result before using it as an index.
int LayoutPadrao(const QList<TLayoutImpressao> &layouts)
{
    for (int i = 0; i < layouts.size(); ++i)
        if (layouts.at(i).padrao == QLatin1String("S")) return i;
    return int(layouts.size()) - 1;
}

// The position of a caption is the format item: FormatoRelatorioSaida, FormatoTextoSaida and
// SaidaPDF (2) rely on this order, so change all four together.
QStringList FormatosSaida()
{
    return {QStringLiteral("Visualização"), QStringLiteral("Xls(Excel)"), QStringLiteral("PDF"),          QStringLiteral("Texto"),
            QStringLiteral("CSV"),          QStringLiteral("Html (Página Web)"), QStringLiteral("Docx (Word)"), QStringLiteral("Impressora")};
}

int FormatoRelatorioSaida(int item)
{
    static const int formatos[] = {frVisualizar, frXLS, frPDF, frTXT, frCSV, frHTML, frDOCX, frImpressora};
    // Clamping keeps the index inside the eight entries: -1, as from an empty selection, becomes 0
    // (view), and 9 becomes 7 (printer).
    return formatos[qBound(0, item, 7)];
}

QString FormatoTextoSaida(int item)
{
    static const char *const formatos[] = {"VIS", "XLS", "PDF", "TXT", "CSV", "HTML", "DOCX", "IMPR"};
    return QString::fromLatin1(formatos[qBound(0, item, 7)]);
}

QStringList ParesRelatorioServidor(const QString &parametros)
{
    QStringList pares;
    // With user party 7, "P_PVCOD=5&P_OBS=&p_usu=3" gives P_PVCOD=5, P_OBS=0 and P_USU=7. The
    // caller's P_USU is dropped in any letter case, even when the user has no party to put in its
    // place.
    for (const auto &[nome, valor] : paresParametros(parametros))
        if (nome.toUpper() != QLatin1String("P_USU")) pares << nome + u'=' + (valor.isEmpty() ? QStringLiteral("0") : valor);
    if (const int usuario = parceiroUsuario(); usuario > 0) pares << QStringLiteral("P_USU=") + QString::number(usuario);
    return pares;
}

QString ParametrosRelatorio(const QString &parametros)
{
    // the very pairs the viewer receives, each followed by a blank
    QString texto;
    for (const QString &par : ParesRelatorioServidor(parametros)) texto += par + u' ';
    return texto;
}

// The first match wins, so a drawn page registered under the file name goes before the key's own
// routine, and the viewer takes what is left. itemFormato reaches only the drawn page and the
// viewer; the text layout and the key's routine ignore it.
bool ImprimirLayoutImpressao(const TLayoutImpressao &layout, const QString &parametros, int itemFormato)
{
    if (!layout.relatorioServidor()) return ExecutarLayoutTexto(layout.sigla, layout.arquivo, LerParametrosImpressao(parametros));
    if (RelatorioRAVRegistrado(layout.arquivo)) return imprimirPaginaDesenhada(layout, parametros, itemFormato);
    // the key's own drawn routine, named by the row
    if (layout.arquivo.compare(layout.sigla, Qt::CaseInsensitive) == 0 && ImpressaoRegistrada(layout.sigla))
        return ExecutarImpressao(layout.sigla, parametros);
    return imprimirRelatorioServidor(layout, parametros, itemFormato);
}
