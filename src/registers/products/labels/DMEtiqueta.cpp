/*
 * Prints labels for selected products from a stored layout and the database view that the layout
 * names. The layout's texts, bars and boxes are read once, then replayed for each label with
 * values from the current view row. A printer object turns them into commands and a device object
 * sends these to the port. Layout, view and columns are all checked before the device is
 * activated, so a bad layout stops the job before anything is sent.
 */
#include "registers/products/labels/DMEtiqueta.h"
#include "framework/db/FiltroSQL.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "registers/products/labels/DispositivoEtiqueta.h"
#include "registers/products/labels/ImpressoraEtiqueta.h"

#include <QHash>
#include <QSet>
#include <QThread>

namespace {

// An identifier cannot be bound as a parameter, so it is quoted and its inner quotes are doubled:
// a"b becomes "a""b". Quoting also makes the name case-sensitive.
QString IdentificadorSQL(const QString &nome)
{
    QString n = nome;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// Holds positions and styles without content. The column name beside each text and bar code says
// which view column supplies its value at print time; boxes need none.
struct ElementosLayout {
    QList<std::pair<QString, TextoEtiqueta>> textos;     // column, element
    QList<std::pair<QString, BarrasEtiqueta>> barras;
    QList<CaixaEtiqueta> caixas;
};

// Each query is ordered, so the elements are sent to the printer in the same sequence on every
// run.
ElementosLayout LerElementos(int empresa, int layout)
{
    ElementosLayout e;
    auto it = AbrirConsulta(QStringLiteral("select * from layetiq_it where itempparcod = :0 and itlecod = :1 order by itcampo"), {empresa, layout});
    for (it->primeiro(); !it->eof(); it->proximo()) {
        TextoEtiqueta t;
        t.orientacao = it->inteiro(QStringLiteral("itorientacao"));
        t.fonte = it->inteiro(QStringLiteral("itfonte"));
        t.multiplicadorH = it->inteiro(QStringLiteral("itmultiplicadorh"));
        t.multiplicadorV = it->inteiro(QStringLiteral("itmultiplicadorv"));
        t.vertical = it->inteiro(QStringLiteral("itvertical"));
        t.horizontal = it->inteiro(QStringLiteral("ithorizontal"));
        t.subfonte = it->inteiro(QStringLiteral("itsubfonte"));
        // only the lower-case letter reverses
        t.reverso = it->texto(QStringLiteral("itimprimirreverso")) == QStringLiteral("s");
        e.textos.append({it->texto(QStringLiteral("itcampo")), t});
    }
    auto icb = AbrirConsulta(QStringLiteral("select * from layetiq_icb where icbempparcod = :0 and icblecod = :1 order by icbcampo"), {empresa, layout});
    for (icb->primeiro(); !icb->eof(); icb->proximo()) {
        BarrasEtiqueta b;
        b.orientacao = icb->inteiro(QStringLiteral("icborientacao"));
        b.tipo = icb->texto(QStringLiteral("icbtipobarras")).trimmed();
        b.larga = icb->inteiro(QStringLiteral("icblargurabarralarga"));
        b.fina = icb->inteiro(QStringLiteral("icblargurabarrafina"));
        b.vertical = icb->inteiro(QStringLiteral("icbvertical"));
        b.horizontal = icb->inteiro(QStringLiteral("icbhorizontal"));
        b.altura = icb->inteiro(QStringLiteral("icbalturacodbarras"));
        // Here only the capital letter counts, unlike the reverse flag of the texts.
        b.exibeCodigo = icb->texto(QStringLiteral("icbexibecodigo")) == QStringLiteral("S");
        e.barras.append({icb->texto(QStringLiteral("icbcampo")), b});
    }
    auto icx = AbrirConsulta(QStringLiteral("select * from layetiq_icx where icxempparcod = :0 and icxlecod = :1 order by icxnum"), {empresa, layout});
    for (icx->primeiro(); !icx->eof(); icx->proximo()) {
        CaixaEtiqueta c;
        c.vertical = icx->inteiro(QStringLiteral("icxvertical"));
        c.horizontal = icx->inteiro(QStringLiteral("icxhorizontal"));
        c.largura = icx->inteiro(QStringLiteral("icxlargura"));
        c.altura = icx->inteiro(QStringLiteral("icxaltura"));
        c.espessuraVertical = icx->inteiro(QStringLiteral("icxespessuravertical"));
        c.espessuraHorizontal = icx->inteiro(QStringLiteral("icxespessurahorizontal"));
        e.caixas.append(c);
    }
    return e;
}

} // namespace

// Returns the name trimmed and quoted, ready to be joined into a query. Only views found in the
// schemas of the current search path pass; a plain table of that name is refused.
QString ViewEtiquetaValida(const QString &view)
{
    const QString nome = view.trimmed();
    if (nome.isEmpty() ||
        !ExisteRegistro(QStringLiteral("select 1 from pg_views where viewname = :0 and schemaname = any(current_schemas(false))"), nome))
        throw Excecao(QStringLiteral("View %1 não existe.").arg(nome));
    // The column is required because printing selects the rows by procod and looks up the number
    // of copies with it.
    if (!ExisteRegistro(QStringLiteral("select 1 from information_schema.columns where table_name = :0 and column_name = 'procod' "
                                       "and table_schema = any(current_schemas(false))"),
                        nome))
        throw Excecao(QStringLiteral("A view %1 não tem a coluna procod.").arg(nome));
    return IdentificadorSQL(nome);
}

// The closing 0 takes the place after the last comma and keeps the list valid when there are no
// items: codes 5 and 8 give "(5,8,0)", no items give "(0)".
QString TDMEtiqueta::MontarListaCodigos(const QList<TZebraItem> &itens)
{
    QString r = QStringLiteral("(");
    for (const TZebraItem &i : itens) r += i.Codigo + u',';
    return r + QStringLiteral("0)");
}

void TDMEtiqueta::ImprimirEtiquetas(int layout, const QList<TZebraItem> &itens, int intervaloMs, const Log &log)
{
    // Counts the label lines sent by this call, so it starts again from zero for each job.
    m_linhas = 0;
    auto registrar = [&](const QString &linha) {
        if (log) log(linha);
    };
    if (layout <= 0) throw Excecao(QStringLiteral("Selecione um Layout de Etiqueta."));
    if (itens.isEmpty()) throw Excecao(QStringLiteral("Informe os registros que serão impressos."));

    // the copies of a key: a key asked twice (two packagings of one product) adds up
    QHash<QString, int> copias;
    QStringList chaves;
    for (const TZebraItem &i : itens) {
        const QString chave = i.Codigo.trimmed();
        if (!copias.contains(chave)) chaves << chave;
        // A negative number counts as 0 and cannot reduce what another item of the same key asked
        // for: 3 and -1 give 3.
        copias[chave] += std::max(i.Copias, 0);
    }

    auto le = AbrirConsulta(QStringLiteral("select * from layetiq where lecod = :0"), layout);
    if (le->vazia()) throw Excecao(QStringLiteral("Layout de etiqueta %1 não encontrado.").arg(layout));
    const QString nomeView = le->texto(QStringLiteral("leview")).trimmed();
    const QString view = ViewEtiquetaValida(nomeView);
    // the elements belong to the layout's own company
    const ElementosLayout elementos = LerElementos(le->inteiro(QStringLiteral("leempparcod")), layout);
    // At least one column is needed: with 0 the inner loop below would never run, the data would
    // never advance and the outer loop would not end.
    const int colunas = std::max(1, le->inteiro(QStringLiteral("lecolunas")));
    const int espacoColunas = le->inteiro(QStringLiteral("le_dif_colunas"));
    std::unique_ptr<ImpressoraEtiqueta> impressora = CriarImpressoraEtiqueta(le->inteiro(QStringLiteral("lemodelo")));
    const QString porta = le->texto(QStringLiteral("leporta"));
    // A factory set in criarDispositivo takes precedence over the standard device for the port.
    std::unique_ptr<DispositivoEtiqueta> dispositivo = criarDispositivo ? criarDispositivo(porta) : CriarDispositivoEtiqueta(porta);

    // The product code is compared as text because the keys are texts, and all of them travel in
    // one array parameter. The query sets no order, so labels follow the order in which the rows
    // arrive, not that of the items.
    auto dados = AbrirConsulta(QStringLiteral("select * from ") + view + QStringLiteral(" where procod::text = any(cast(:0 as text[]))"),
                               ArrayTextosSQL(chaves));
    if (dados->vazia()) throw Excecao(QStringLiteral("A view: %1 não trouxe nenhum dos produtos selecionados.").arg(nomeView));
    // every column the elements name must be in the view before anything is sent
    QSet<QString> faltando;
    // Names are collected instead of stopping at the first, so one message lists all the missing
    // columns. The set keeps a column used by several elements from appearing twice, and the sort
    // makes the message stable.
    auto exigir = [&](const QString &coluna) {
        if (dados->indiceColuna(coluna) < 0) faltando << coluna;
    };
    for (const auto &t : elementos.textos) exigir(t.first);
    for (const auto &b : elementos.barras) exigir(b.first);
    if (!faltando.isEmpty()) {
        QStringList lista = faltando.values();
        lista.sort();
        throw Excecao(QStringLiteral("A view %1 não tem o(s) campo(s): %2.").arg(nomeView, lista.join(QStringLiteral(", "))));
    }

    // Reads the current row, so it may be called only while the data is on one. A product asked
    // with 0 copies still prints once.
    auto copiasDaLinha = [&]() {
        const QString chave = dados->texto(QStringLiteral("procod")).trimmed();
        const int n = std::max(1, copias.value(chave, 1));
        registrar(QStringLiteral("Item: ") + chave);
        registrar(QStringLiteral("Num. Cópias: ") + QString::number(n));
        return n;
    };

    dados->primeiro();
    int n = copiasDaLinha();
    // Number of the copy being printed for the current row, from 1 to n.
    int k = 1;
    dispositivo->Ativar();
    try {
        // Each pass builds and sends one line of up to colunas labels. Copies run on across
        // columns and lines: with 3 columns and 2 copies each of A and B, the first line is A, A,
        // B and the second holds only B. Running out of data ends a line early, and it is still
        // sent.
        while (!dados->eof()) {
            impressora->IniciarEtiqueta();
            for (int coluna = 0; coluna < colunas && !dados->eof(); ++coluna) {
                const int deslocamento = espacoColunas * coluna;
                // The element is copied on purpose: the shift and the text belong to this label
                // alone, and changing the stored one would add the shift again on each label. With
                // a spacing of 300, column 2 is shifted by 600.
                for (auto [campo, t] : elementos.textos) {
                    t.horizontal += deslocamento;
                    t.texto = dados->texto(campo);
                    impressora->ImprimirTexto(t);
                }
                for (auto [campo, b] : elementos.barras) {
                    b.horizontal += deslocamento;
                    b.texto = dados->texto(campo);
                    impressora->ImprimirBarras(b);
                }
                for (CaixaEtiqueta c : elementos.caixas) {
                    c.horizontal += deslocamento;
                    impressora->ImprimirCaixa(c);
                }
                registrar(QString(43, u'='));
                // The row advances only after its last copy. With n = 2 the first label raises k
                // to 2, and the second resets it to 1 and moves on. The copies of the next row are
                // read only if there is one.
                if (k < n) {
                    ++k;
                } else {
                    k = 1;
                    dados->proximo();
                    if (!dados->eof()) n = copiasDaLinha();
                }
            }
            registrar(QStringLiteral("enviando comando para impressora"));
            // Waits between lines, not before the first; an interval of 0 or less means no pause.
            if (m_linhas > 0 && intervaloMs > 0) QThread::msleep(ulong(intervaloMs));
            dispositivo->Enviar(impressora->FinalizarEtiqueta(1));
            // Counted after the send returns, so a line whose send failed is not included.
            ++m_linhas;
        }
    } catch (...) {
        // The device is deactivated on failure as well, and the same exception then goes on to the
        // caller. Lines already sent stay printed.
        dispositivo->Desativar();
        throw;
    }
    dispositivo->Desativar();
}
