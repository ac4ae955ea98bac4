/*
 * Turns a confgetiq record into a layout struct and draws a sheet of labels from it.
 * LayoutGeralEtiqueta takes a column accessor, so a row read by id and a record still being edited
 * go through the same mapping. The test print builds the sample lines once and repeats them in
 * each label position, leaving the placement to DesenharEtiquetaFolha.
 */
#include "registers/products/labels/FrmConfGEtiqFolha.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Decimal.h"
#include "framework/db/Consulta.h"

TLayoutGeralEtiqueta LayoutGeralEtiqueta(const std::function<QVariant(const QString &coluna)> &valor)
{
    // lengths on the page only: a double is enough
    auto medida = [&](const char *coluna) { return ValorDecimal(valor(QString::fromLatin1(coluna))).paraDouble(); };
    // A null column converts to 0 here and to an empty string in texto, so an unfilled count
    // simply leads to nothing being drawn.
    auto inteiro = [&](const char *coluna) { return valor(QString::fromLatin1(coluna)).toInt(); };
    auto texto = [&](const char *coluna) { return valor(QString::fromLatin1(coluna)).toString(); };
    TLayoutGeralEtiqueta l;
    l.id = inteiro("confgetiqid");
    l.descricao = texto("confgetiqdes");
    l.impressora = texto("confgetiqimpr");
    l.pagina = texto("confgetiqpag");
    l.fonte = texto("confgetiqfonte");
    l.margemSuperior = medida("confgetiqms");
    l.margemEsquerda = medida("confgetiqme");
    l.largura = medida("confgetiqew");
    l.altura = medida("confgetiqeh");
    l.margemSuperiorEtiqueta = medida("confgetiqems");
    l.margemEsquerdaEtiqueta = medida("confgetiqeme");
    l.linhas = inteiro("confgetiqeql");
    l.caracteres = inteiro("confgetiqecar");
    l.linhasEtiqueta = inteiro("confgetiqle");
    l.colunasEtiqueta = inteiro("confgetiqce");
    return l;
}

TLayoutGeralEtiqueta LerLayoutGeralEtiqueta(int id)
{
    auto q = AbrirConsulta(QStringLiteral("select * from confgetiq where confgetiqid = :0"), id);
    if (q->vazia()) throw Excecao(QStringLiteral("Layout de etiqueta %1 não encontrado.").arg(id));
    return LayoutGeralEtiqueta([&](const QString &coluna) { return q->valor(coluna); });
}

QString LinhaTesteEtiqueta(int n, int caracteres)
{
    return QString(std::max(caracteres, 0), QString::number(n).at(0));
}

void DesenharEtiquetaFolha(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &l, int linha, int coluna, const QStringList &textos)
{
    // The sheet margin is added once, while the label width is the step between columns. With
    // width 10, sheet margin 0.5 and inner margin 0.2, column 2 starts at 2 * 10 + 0.5 + 0.2 =
    // 20.7.
    const double x = coluna * l.largura + l.margemEsquerda + l.margemEsquerdaEtiqueta;
    // the first line's baseline one line below the label's top margin
    pagina.linha = linha * l.altura + l.margemSuperior + l.margemSuperiorEtiqueta + pagina.alturaLinha();
    // The vertical position is set only before the loop; moving down from text to text is left to
    // imprimir.
    for (const QString &t : textos) pagina.imprimir(t, x);
}

void DesenharTesteEtiquetas(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &l)
{
    QStringList linhas;
    for (int n = 1; n <= l.linhas; ++n) linhas << LinhaTesteEtiqueta(n, l.caracteres);
    for (int r = 0; r < l.linhasEtiqueta; ++r)
        for (int c = 0; c < l.colunasEtiqueta; ++c) DesenharEtiquetaFolha(pagina, l, r, c, linhas);
}

void ImprimirTesteEtiquetas(const TLayoutGeralEtiqueta &layout)
{
    // The layout is captured by value, so the drawing callback holds its own copy and does not
    // depend on the caller's object.
    ExecutarRvSystemA4(QStringLiteral("Etiquetas"), QPageLayout::Portrait,
                       [layout](TPaginaDesenhada &pagina) { DesenharTesteEtiquetas(pagina, layout); });
}
