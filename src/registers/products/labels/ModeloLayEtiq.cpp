/*
 * Describes the layout table to the register base, checks a layout before it is stored and keeps
 * its texts, bar codes and boxes. TElementosLayEtiq works in memory between two database steps:
 * Carregar fills the lists, the include and exclude methods change them, and Gravar writes them
 * back whole. Company and layout code together select the rows in each of the element tables, so
 * both travel through loading, saving and deleting.
 */
#include "registers/products/labels/ModeloLayEtiq.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"
#include "registers/products/labels/DMEtiqueta.h"
#include "registers/products/labels/DispositivoEtiqueta.h"

void ModeloLayEtiq::Inicializar()
{
    NomesChaves = {QStringLiteral("lecod"), QStringLiteral("leempparcod")};
    NomeTabela = QStringLiteral("layetiq");
    NomeSequencia = QStringLiteral("seq_layetiq");
    CampoChave = QStringLiteral("lecod");
    CampoDescricao = QStringLiteral("ledes");
    TextoEntidade = QStringLiteral("o Layout de Etiqueta");
    SQLListagem = QStringLiteral("select lecod,ledes from layetiq order by lecod desc");
    SQLBusca = QStringLiteral("select lecod,leempparcod,ledes from layetiq where ledes like :0 order by lecod desc ");
}

// A new layout belongs to the company in session, which is half of its key.
void ModeloLayEtiq::AoNovoRegistro(TDataSet &ds)
{
    ds.campo(QStringLiteral("leempparcod")).definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("letipo")).definirValor(0);
}

// The view and port calls are made for the exception they raise; what they return is not used. An
// exception here stops the method before the column count is adjusted.
void ModeloLayEtiq::AntesGravar(TDataSet &ds)
{
    // what the label engine would refuse is refused here, before anything is stored
    ViewEtiquetaValida(ds.campo(QStringLiteral("leview")).texto());
    CriarDispositivoEtiqueta(ds.campo(QStringLiteral("leporta")).texto());
    const int modelo = ds.campo(QStringLiteral("lemodelo")).inteiro();
    // The upper bound follows the list, so a model added to ModelosLayEtiq is accepted here as
    // well. With five entries 0 to 4 pass and 5 is refused; 0, "Nenhum", can be stored although it
    // stands for no printer language.
    if (modelo < 0 || modelo >= ModelosLayEtiq().size()) throw Excecao(QStringLiteral("Informe o Modelo da impressora."));
    // A missing or negative column count is corrected to 1 rather than refused.
    if (ds.campo(QStringLiteral("lecolunas")).inteiro() < 1) ds.campo(QStringLiteral("lecolunas")).definirValor(1);
}

const QStringList &OrientacoesLayEtiq()
{
    // The position is the stored value, so 1 means 270º and 3 means 90º. Sorting the entries by
    // angle would turn the texts of layouts already stored.
    static const QStringList o = {QStringLiteral("Normal"), QStringLiteral("270º"), QStringLiteral("180º"), QStringLiteral("90º")};
    return o;
}

const QStringList &ModelosLayEtiq()
{
    // Positions match the values of ModeloEtiqueta; a new entry belongs at the end, or stored
    // layouts would change language.
    static const QStringList m = {QStringLiteral("Nenhum"), QStringLiteral("Ppla"), QStringLiteral("Pplb"), QStringLiteral("ZPLII"),
                                  QStringLiteral("Epl2")};
    return m;
}

// Replaces whatever the lists hold, including changes not yet written. A layout without elements
// ends with three empty lists.
void TElementosLayEtiq::Carregar(int empresa, int layout)
{
    textos.clear();
    barras.clear();
    caixas.clear();
    auto it = AbrirConsulta(QStringLiteral("select * from layetiq_it where itempparcod =:0 and itlecod =:1 order by itcampo"), {empresa, layout});
    // The values are placed by position, so their order has to follow the fields of TextoLayEtiq;
    // two integers swapped here would still compile. The same holds for the bar codes and boxes
    // below.
    for (it->primeiro(); !it->eof(); it->proximo())
        textos.append({it->texto(QStringLiteral("itcampo")), it->inteiro(QStringLiteral("itorientacao")), it->inteiro(QStringLiteral("itfonte")),
                       it->inteiro(QStringLiteral("itmultiplicadorh")), it->inteiro(QStringLiteral("itmultiplicadorv")),
                       it->inteiro(QStringLiteral("itvertical")), it->inteiro(QStringLiteral("ithorizontal")),
                       it->inteiro(QStringLiteral("itsubfonte")), it->texto(QStringLiteral("itimprimirreverso"))});
    auto icb = AbrirConsulta(QStringLiteral("select * from layetiq_icb where icbempparcod =:0 and icblecod =:1 order by icbcampo"), {empresa, layout});
    for (icb->primeiro(); !icb->eof(); icb->proximo())
        barras.append({icb->texto(QStringLiteral("icbcampo")), icb->inteiro(QStringLiteral("icborientacao")),
                       icb->texto(QStringLiteral("icbtipobarras")), icb->inteiro(QStringLiteral("icblargurabarralarga")),
                       icb->inteiro(QStringLiteral("icblargurabarrafina")), icb->inteiro(QStringLiteral("icbvertical")),
                       icb->inteiro(QStringLiteral("icbhorizontal")), icb->inteiro(QStringLiteral("icbalturacodbarras")),
                       icb->texto(QStringLiteral("icbexibecodigo"))});
    auto icx = AbrirConsulta(QStringLiteral("select * from layetiq_icx where icxempparcod =:0 and icxlecod =:1 order by icxnum"), {empresa, layout});
    for (icx->primeiro(); !icx->eof(); icx->proximo())
        caixas.append({icx->inteiro(QStringLiteral("icxnum")), icx->inteiro(QStringLiteral("icxvertical")), icx->inteiro(QStringLiteral("icxhorizontal")),
                       icx->inteiro(QStringLiteral("icxlargura")), icx->inteiro(QStringLiteral("icxaltura")),
                       icx->inteiro(QStringLiteral("icxespessuravertical")), icx->inteiro(QStringLiteral("icxespessurahorizontal"))});
}

namespace {

// Overwrites the first element that igual matches and keeps its place, or appends when none
// matches. Including field B again in the list A, B, C changes B and leaves the order as it was.
template <class L, class T, class Igual>
void substituirElementoLayEtiq(L &lista, const T &novo, Igual igual)
{
    for (T &e : lista)
        if (igual(e, novo)) {
            e = novo;
            return;
        }
    lista.append(novo);
}

} // namespace

void TElementosLayEtiq::Incluir(const TextoLayEtiq &t)
{
    // The field name is the identity, so a field appears once among the texts. It may also be
    // listed as a bar code, because the lists are separate.
    substituirElementoLayEtiq(textos, t, [](const TextoLayEtiq &a, const TextoLayEtiq &b) { return a.campo == b.campo; });
}
void TElementosLayEtiq::Incluir(const BarrasLayEtiq &b)
{
    substituirElementoLayEtiq(barras, b, [](const BarrasLayEtiq &x, const BarrasLayEtiq &y) { return x.campo == y.campo; });
}
void TElementosLayEtiq::Incluir(const CaixaLayEtiq &c)
{
    // Boxes have no field and are told apart by number; two boxes with equal positions and
    // different numbers both stay.
    substituirElementoLayEtiq(caixas, c, [](const CaixaLayEtiq &x, const CaixaLayEtiq &y) { return x.numero == y.numero; });
}
void TElementosLayEtiq::ExcluirTexto(const QString &campo)
{
    // A field that is not listed leaves the list unchanged.
    textos.removeIf([&](const TextoLayEtiq &t) { return t.campo == campo; });
}
void TElementosLayEtiq::ExcluirBarras(const QString &campo)
{
    barras.removeIf([&](const BarrasLayEtiq &b) { return b.campo == campo; });
}
void TElementosLayEtiq::ExcluirCaixa(int numero)
{
    caixas.removeIf([&](const CaixaLayEtiq &c) { return c.numero == numero; });
}

// Deleting everything and inserting the lists again also drops the elements removed in memory,
// with no need to track them. It relies on the caller's transaction: without one, an insert that
// fails would leave the layout with its old elements gone and the new ones incomplete.
void TElementosLayEtiq::Gravar(int empresa, int layout) const
{
    ExecutarComando(QStringLiteral("delete from layetiq_it where itempparcod =:0 and itlecod =:1 "), {empresa, layout});
    ExecutarComando(QStringLiteral("delete from layetiq_icb where icbempparcod =:0 and icblecod =:1 "), {empresa, layout});
    ExecutarComando(QStringLiteral("delete from layetiq_icx where icxempparcod =:0 and icxlecod =:1 "), {empresa, layout});
    // The flag is cut to its first character, so "Sim" would be stored as "S"; the bar code flag
    // is treated alike.
    for (const TextoLayEtiq &t : textos)
        ExecutarComando(QStringLiteral("insert into layetiq_it (itempparcod, itlecod, itcampo, itorientacao, itfonte, itmultiplicadorh, "
                                       "itmultiplicadorv, itvertical, ithorizontal, itsubfonte, itimprimirreverso) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"),
                        {empresa, layout, t.campo, t.orientacao, t.fonte, t.multiplicadorH, t.multiplicadorV, t.vertical, t.horizontal,
                         t.subfonte, t.reverso.left(1)});
    for (const BarrasLayEtiq &b : barras)
        ExecutarComando(QStringLiteral("insert into layetiq_icb (icbempparcod, icblecod, icbcampo, icborientacao, icbtipobarras, "
                                       "icblargurabarralarga, icblargurabarrafina, icbvertical, icbhorizontal, icbalturacodbarras, icbexibecodigo) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"),
                        {empresa, layout, b.campo, b.orientacao, b.tipo, b.larga, b.fina, b.vertical, b.horizontal, b.altura, b.exibeCodigo.left(1)});
    // The number is stored as the user gave it, not recounted, so after box 2 is removed boxes 1
    // and 3 keep theirs.
    for (const CaixaLayEtiq &c : caixas)
        ExecutarComando(QStringLiteral("insert into layetiq_icx (icxempparcod, icxlecod, icxnum, icxvertical, icxhorizontal, icxlargura, "
                                       "icxaltura, icxespessuravertical, icxespessurahorizontal) values (:0, :1, :2, :3, :4, :5, :6, :7, :8)"),
                        {empresa, layout, c.numero, c.vertical, c.horizontal, c.largura, c.altura, c.espessuraVertical, c.espessuraHorizontal});
}

QStringList ColunasViewEtiqueta(const QString &view)
{
    ViewEtiquetaValida(view);
    QStringList r;
    // The view name is bound as a value here, since it is compared with a catalogue column.
    // Limiting the schemas to the current search path keeps out the columns of a view with the
    // same name elsewhere, and ordinal_position gives them in the view's own order.
    auto q = AbrirConsulta(QStringLiteral("select column_name::text from information_schema.columns where table_name = :0 "
                                          "and table_schema = any(current_schemas(false)) order by ordinal_position"),
                           view.trimmed());
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->valor(0).toString();
    return r;
}

void ExcluirLayEtiq(int empresa, int layout)
{
    TTransacaoAtomica t;
    // The row count of this delete is the ownership test: zero means that the company has no such
    // layout, and the exception leaves before an element is touched. Testing and deleting in one
    // statement leaves no gap between the two.
    if (ExecutarComando(QStringLiteral("delete from layetiq where leempparcod =:0 and lecod =:1 "), {empresa, layout}) == 0)
        throw Excecao(QStringLiteral("Exclusão Rejeitada. O Layout de Etiqueta %1 não pertence a esta empresa.").arg(layout));
    ExecutarComando(QStringLiteral("delete from layetiq_it where itempparcod =:0 and itlecod =:1 "), {empresa, layout});
    ExecutarComando(QStringLiteral("delete from layetiq_icb where icbempparcod =:0 and icblecod =:1 "), {empresa, layout});
    ExecutarComando(QStringLiteral("delete from layetiq_icx where icxempparcod =:0 and icxlecod =:1 "), {empresa, layout});
    // Reached after all four deletes have run, so the layout and its elements go together.
    t.confirmar();
}
