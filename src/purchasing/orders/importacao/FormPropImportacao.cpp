/*
 * Edits one import proposal in memory and hands it to the service to be stored when the user
 * saves. The header fields, the item panel and the expense inputs are views of m_proposta: showing
 * methods copy it to the screen, lerCabecalho copies the header back, and confirmed items and
 * expenses go into its lists. Focus drives the arithmetic: eventFilter calls aoEntrar to propose a
 * value and aoSair to derive the fields that depend on it. Weight, zone, exchange and customs
 * value pass between those rules through one static struct, so fields must be visited in order,
 * with freight before taxes and ICMS last. The state Consulta blocks editing, and Carregar brings
 * the window back to it.
 */
#include "purchasing/orders/importacao/FormPropImportacao.h"

#include "purchasing/orders/importacao/CustoImportacao.h"
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/suppliers/FormForn.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QCloseEvent>

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The supplier or customer register over the proposal, modal, under its own key and rights;
// freed when it closes.
void AbrirCadastroModal(const QString &chave)
{
    // The right is checked before the form is created, so a refusal throws with no window left to
    // free. The callers run this inside ExecutarTratandoExcecao.
    if (!PossuiAcessoRotina(chave)) throw ErroPermissaoRotina(chave);
    // Both branches need a common pointer type for the conditional operator, hence the cast. A key
    // other than "formforn" opens the customer register, so a third register would need its own
    // branch here.
    TFormBase *cadastro = chave == QLatin1String("formforn") ? static_cast<TFormBase *>(new TFormForn) : new TFormCli;
    cadastro->definirChaveMenu(chave);
    cadastro->setAttribute(Qt::WA_DeleteOnClose);
    cadastro->setWindowModality(Qt::ApplicationModal);
    // show returns at once, unlike exec: the modality blocks input to the proposal, but the code
    // after the call runs while the register is still open. Nothing about the new record comes
    // back from here; the user types or looks up its code afterwards.
    cadastro->show();
}


// User setting that holds the product search mode as its caption. The constructor reads it and
// FormClose writes it, so renaming the key loses the mode a user had saved.
const QString kRegistroModoProposta = QStringLiteral("nf_bbpro_Caption");

// Values kept between the rules for the whole run of the program.
struct TValoresRegrasProposta {
    // Each value lasts until its writer runs again. Entering the freight field sets the zone, the
    // weights, the cubage, the band, the zone freight and the adjusted exchange; leaving it sets
    // valorAduaneiroItem. The SISCOMEX, storage and ICMS rules read them later. pesoBruto and
    // cubagem are for one unit, while pesoTaxado is worked out with the quantity.
    int zona = 0;
    Decimal pesoBruto, cubagem, pesoTaxado, valorFaixa, freteZona, cambioFreteAjustado, valorAduaneiroItem;
};
// The customs declaration data offered by the item dialog. Novo resets it and an accepted dialog
// replaces it, so the next item starts from what was last confirmed.
TDeclaracao &declaracaoProposta()
{
    // Built on the first call and returned by reference, which lets callers replace the whole
    // declaration by plain assignment.
    static TDeclaracao d;
    return d;
}

// Same pattern as declaracaoProposta: one instance shared by the rules through a reference, so a
// value written by one rule is at once visible to another that holds the reference.
TValoresRegrasProposta &regrasProposta()
{
    static TValoresRegrasProposta v;
    return v;
}

const QString kSqlFornecedorProposta = QStringLiteral("select pardes from forn join par on forparcod= :0 and forparcod=parcod");
// The filter sits in the join's on clause; since the join is inner, it restricts the rows just as
// a where would. Parameter :0 is the pattern matched against the description.
const QString kListaFornecedorProposta = QStringLiteral(
    "select forparcod as \"Código\", pardes as \"Descrição\",parcnpjcpf as CNPJ,parfan as Fantasia from forn join par on "
    "cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes");
const QString kSqlClienteProposta = QStringLiteral("select pardes from cli join par on cliparcod= :0 and cliparcod=parcod");
// The inner join with mun brings the town and state, so a customer without a matching town row is
// not in this list. The lookup by code above does not join mun and does not depend on it.
const QString kListaClienteProposta = QStringLiteral(
    "select cliparcod as \"Código\", pardes as \"Descrição\",parcnpjcpf as CPF_CNPJ,parfan as Fantasia, mundes as Municipio, "
    "cast(munufsigla as character(2)) as UF from cli join par on cast(pardes as varchar(254)) like :0 and cliparcod = parcod "
    "join mun on parmuncod = muncod order by pardes ");
// Used for the lookup on the expense type and also by mostrarDespesas and DespesaDaLista, which
// have just the type code and need its description.
const QString kSqlTipoDespesaProposta = QStringLiteral("select pitopdes from pitop where pitopcod = :0");
const QString kListaTipoDespesaProposta = QStringLiteral(
    "select pitopcod, pitopdes as \"Descrição\" from pitop where cast(pitopdes as varchar(254)) like :0 order by pitopdes");

// Links a column of the item to its caption. The column name is the key in Item, the tail of the
// edit's object name and the key under which IncluirItem stores the value, so renaming one changes
// all three.
struct TCampoItemProposta {
    const char *coluna, *rotulo;
};
// the typed values of the item panel, in tab order after "Vl. Total"
const TCampoItemProposta kCamposItemProposta[] = {
    {"piitaxaforn", "Taxa Fornecedor"}, {"piialiqfrete", "Alíq M.C."}, {"piivlmarinhamerc", "Marinha Merc."},
    {"piiimpaliqii", "Alíq II"}, {"piiimpbcii", "Base de Cálc. II"}, {"piiimpvlii", "Valor II"},
    {"piialiqipi", "Alíq IPI"}, {"piibcipi", "Base de Cálc. IPI"}, {"piivlipi", "Valor IPI"},
    {"piiimpvlsiscomex", "Valor SISCOMEX"}, {"piialiqpis", "Alíq PIS"}, {"piibcpis", "BC. PIS"},
    {"piivlpis", "Vl. PIS"}, {"piialiqcofins", "Alíq COFINS"}, {"piibccofins", "BC. COFINS"},
    {"piivlcofins", "Vl. COFINS"}, {"piivlisento", "Vl. Isento"}, {"piivloutros", "Vl. Outros"},
    {"piivldespnrat", "Desp. Não Rateadas"}, {"piivloutrasdesp", "Outras Despesas"}, {"piialiqicms", "Alíq. ICMS"},
    {"piibcicms", "Base de Cálc. ICMS"}, {"piivlicms", "Valor ICMS"}, {"piitaxadestbrl", "Taxa Dest. BRL"},
    {"piiasstecnica", "Ass. Tecnica"}, {"piivlfreteporto", "Frete porto"}, {"piivlfretecliente", "Frete cliente"},
    {"piitaxabancaria", "Taxa Bancaria"}, {"pii_periodo_armazenagem", "Periodo"}, {"piivlarmazenagem", "Vl. Armazenagem"},
};

// Links a grid heading to the key that mostrarItens uses to pick the cell's text. Headings hold
// accented letters and are read as UTF-8; the keys are plain ASCII.
struct TColunaGradeProposta {
    const char *titulo, *coluna;
};
// Not every key is a value kept in the item's map: proref, prodes and piiuvedes come from the
// product data, vlCusto is calculated on display, and quantity, total and freight are members of
// the item. A key that mostrarItens does not single out is looked up in valores and gives an empty
// cell when absent.
const TColunaGradeProposta kColunasItensProposta[] = {
    {"Código", "piiprocod"}, {"Embalagem", "piiuvecod"}, {"Ref.", "proref"}, {"Descrição", "prodes"},
    {"Emb.", "piiuvedes"}, {"Qtde", "piiqtde"}, {"Mult", "piiuvemult"}, {"Total", "piivl"},
    {"Frete", "piivlfrete"}, {"Alíq", "piialiqfrete"}, {"Marinha Merc.", "piivlmarinhamerc"}, {"Desc.", "piivldesc"},
    {"vlCusto", "vlCusto"}, {"Aliq ICMS", "piialiqicms"}, {"BC. ICMS", "piibcicms"}, {"Vl. ICMS", "piivlicms"},
    {"Alíq ICMS ST", "piialiqicmsst"}, {"BC ICMS ST", "piibcicmsst"}, {"Vl ICMS ST", "piivlicmsst"},
    {"Alíq IPI", "piialiqipi"}, {"BC. IPI", "piibcipi"}, {"Vl IPI", "piivlipi"}, {"Alíq Pis", "piialiqpis"},
    {"VL Pis", "piivlpis"}, {"Alíq Cofins", "piialiqcofins"}, {"Vl Cofins", "piivlcofins"}, {"Vl Isento", "piivlisento"},
    {"Vl Outros", "piivloutros"}, {"Vl Outras Desp.", "piivloutrasdesp"}, {"Desp. Rat.", "piivldesprat"},
    {"Vl Desp Não Rat.", "piivldespnrat"}, {"Vl Frete", "piivlfrete"}, {"Vl Seguro", "piivlseguro"},
    {"Vl Siscomex", "piiimpvlsiscomex"}, {"Vl Taxa Forn.", "piitaxaforn"}, {"Vl Taxa Orig.", "piitaxaorigem"},
};

// Links a header column to its caption; the column becomes the key in Cabecalho, through which
// num, the error focus and the read-only switch reach the edit.
struct TCampoCabecalhoProposta {
    const char *coluna, *rotulo;
};
// The order here is the order on screen, four to a row. Supplier and customer are not listed
// because they need lookup buttons and are built by hand. Discount, exempt, IPI, ICMS base, ICMS
// and note value are filled from the items by mostrarItens, and lerCabecalho does not read them.
const TCampoCabecalhoProposta kCamposCabecalhoProposta[] = {
    {"pinum", "Num. Cotação"}, {"pinumproc", "Num. Processo"}, {"pivldolar", "Cambio FOB"},
    {"pivldolarfrete", "Cambio Frete"}, {"piptax", "PTAX"}, {"pitaxafuel", "Taxa Fuel"}, {"piadicao", "Adições"},
    {"pitaxaorigem", "Taxa Origem"}, {"pipesobruto", "Peso Bruto"}, {"pipesoliq", "Peso Liq."},
    {"pivlpro", "Valor Produtos"}, {"pivlfrete", "Vl. Frete"}, {"pivldesc", "Desconto"}, {"pivlisento", "Isento"},
    {"pivloutrasdesp", "Outras Desp."}, {"pivlipi", "IPI"}, {"pibcicms", "BC. ICMS"}, {"pivlicms", "Vl. ICMS"},
    {"pivl", "Valor da Nota"},
};

// The first text is the key in Totais and must match the keys written by mostrarItens. A key used
// there and missing here would insert a null label through operator[] and then be dereferenced.
const char *const kRotulosTotaisProposta[][2] = {
    {"valorProdutos", "Valor Produtos:"}, {"taxaFornecedor", "Taxa Fornecedor:"}, {"frete", "Frete:"},
    {"taxaOrigem", "Taxa Origem:"}, {"valorAduaneiro", "Valor Aduaneiro:"}, {"desconto", "Desconto:"},
    {"isento", "Isento:"}, {"outrasDespesas", "Outras Despesas:"}, {"despesasNaoRateadas", "Despesas Não Rateadas:"},
    {"seguro", "Seguro:"}, {"ipi", "IPI:"}, {"ii", "II:"}, {"pis", "Pis:"}, {"cofins", "Cofins:"},
    {"siscomex", "Siscomex:"}, {"bcIcms", "BC ICMS:"}, {"valorIcms", "Valor ICMS:"},
};

// This text and the next differ in the last argument of paraTextoBR. aoEntrar writes both kinds
// into edits that num reads back, so TextoParaValor has to accept either form.
QString texto2Proposta(const Decimal &v) { return v.paraTextoBR(2, false); }
QString textoExibicaoProposta(const Decimal &v) { return v.paraTextoBR(2, true); }

// Formats a stored value by its type: absent or null gives a blank cell, a Decimal gets two
// decimals, and other types such as integers use their plain text.
QString textoGradeProposta(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return QString();
    // Decimal is a custom metatype, for which QVariant has no built-in text form, so it must be
    // recognised before falling through to toString.
    if (v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>().paraTextoBR(2);
    return v.toString();
}

// Throws with the header column at fault. focoMudou and eventFilter catch the error to move the
// focus to that column and then rethrow it for the message; an empty column means no field to
// focus.
void falharCampoProposta(const QString &m, const QString &campo = {}) { throw ErroCampoProposta(m, campo); }

} // namespace

// Builds the three tabs, then binds lookups, then connects signals, and loads the empty proposal
// last. The order matters: the connections and lookups take pointers to finished widgets, the
// event filter is installed on the edits that exist at that moment, and Carregar writes to nearly
// everything built before it.
TFormPropImportacao::TFormPropImportacao(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPropImportacao"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Proposta de Importação"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("PROPOSTA DE IMPORTAÇÃO [v23.01.30.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImprProp", "Imprimir", "Imprime a proposta"}, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    // The name must be the one given to the button in the toolbar list above, since the button is
    // fetched by it.
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprProp"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    v->addWidget(PanelCodigo);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto novoEdit = [](QWidget *pai, const QString &nome, bool somenteLeitura = false) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(nome);
        e->setReadOnly(somenteLeitura);
        return e;
    };
    auto novoBotao = [](QWidget *pai, const QString &nome, const QString &texto, const QString &dica = {}) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(nome);
        b->setToolTip(dica);
        return b;
    };

    // ---- "Notas Fiscais": header
    auto *pagina = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Notas Fiscais"));
    auto *vp = new QVBoxLayout(pagina);
    auto *cab = new QGridLayout;
    vp->addLayout(cab);
    int linha = 0;
    auto *forn = new QHBoxLayout;
    // The code edit goes into Cabecalho, but the name edits beside it do not: definirEstado lifts
    // read-only from everything in that map, and those names must stay display fields even while
    // editing.
    Cabecalho[QStringLiteral("piparcod")] = novoEdit(pagina, QStringLiteral("EditForCod"));
    BtnFor = novoBotao(pagina, QStringLiteral("BtnFor"), QStringLiteral("..."), QStringLiteral("Listagem de Fornecedores"));
    EditForDes = novoEdit(pagina, QStringLiteral("EditForDes"), true);
    EditForFan = novoEdit(pagina, QStringLiteral("EditForFan"), true);
    BtnForNovo = novoBotao(pagina, QStringLiteral("BtnForNovo"), QStringLiteral("+"));
    for (QWidget *w : std::initializer_list<QWidget *>{Cabecalho[QStringLiteral("piparcod")], BtnFor, EditForDes, EditForFan, BtnForNovo})
        forn->addWidget(w);
    cab->addWidget(new QLabel(QStringLiteral("Fornecedor"), pagina), linha, 0);
    cab->addLayout(forn, linha++, 1, 1, 7);
    auto *cli = new QHBoxLayout;
    Cabecalho[QStringLiteral("picliparcod")] = novoEdit(pagina, QStringLiteral("EditCliCod"));
    BtnCli = novoBotao(pagina, QStringLiteral("BtnCli"), QStringLiteral("..."), QStringLiteral("Listagem de Clientes"));
    EditCliDes = novoEdit(pagina, QStringLiteral("EditCliDes"), true);
    EditCliFan = novoEdit(pagina, QStringLiteral("EditCliFan"), true);
    BtnCliNovo = novoBotao(pagina, QStringLiteral("BtnCliNovo"), QStringLiteral("+"));
    for (QWidget *w : std::initializer_list<QWidget *>{Cabecalho[QStringLiteral("picliparcod")], BtnCli, EditCliDes, EditCliFan, BtnCliNovo})
        cli->addWidget(w);
    cab->addWidget(new QLabel(QStringLiteral("Cliente"), pagina), linha, 0);
    cab->addLayout(cli, linha++, 1, 1, 7);
    int col = 0;
    for (const TCampoCabecalhoProposta &c : kCamposCabecalhoProposta) {
        const QString coluna = QString::fromLatin1(c.coluna);
        auto *e = novoEdit(pagina, QStringLiteral("Edit_") + coluna);
        Cabecalho[coluna] = e;
        cab->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), linha, col);
        cab->addWidget(e, linha, col + 1);
        // Each field takes two columns, caption and edit, so a row ends at column 8. The first
        // four fields start at columns 0, 2, 4 and 6; after the fourth, col reaches 8, goes back
        // to 0, and PTAX opens the next row.
        col += 2;
        if (col >= 8) {
            col = 0;
            ++linha;
        }
    }

    // ---- item panel
    PanelProduto = new QGroupBox(QStringLiteral("Item"), pagina);
    PanelProduto->setObjectName(QStringLiteral("PanelProduto"));
    vp->addWidget(PanelProduto);
    auto *ip = new QGridLayout(PanelProduto);
    auto *pro = new QHBoxLayout;
    bbPro = novoBotao(PanelProduto, QStringLiteral("bbPro"), QStringLiteral("Pro."));
    bbseta = novoBotao(PanelProduto, QStringLiteral("bbseta"), QStringLiteral(">"));
    EditProCod = novoEdit(PanelProduto, QStringLiteral("Edit10"));
    EditProDes = novoEdit(PanelProduto, QStringLiteral("EditProDes"), true);
    EditUveDes = novoEdit(PanelProduto, QStringLiteral("EditUveDes"), true);
    EditUveUn = novoEdit(PanelProduto, QStringLiteral("EditUveUn"), true);
    BtnProNovo = novoBotao(PanelProduto, QStringLiteral("BtnProNovo"), QStringLiteral("+"));
    EditUveCod = novoEdit(PanelProduto, QStringLiteral("EditUveCod"));
    EditProRef = novoEdit(PanelProduto, QStringLiteral("EditProRef"));
    EditSeq = novoEdit(PanelProduto, QStringLiteral("EditSeq"));
    // Hidden but in use: EditUveCod receives the package from the product lists and is required by
    // IncluirItem. Being children of PanelProduto, they are cleared together with the visible
    // fields by limparPainelItem.
    for (QLineEdit *h : {EditUveCod, EditProRef, EditSeq}) h->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{bbPro, bbseta, EditProCod, EditProDes, EditUveDes, EditUveUn, BtnProNovo})
        pro->addWidget(w);
    ip->addWidget(new QLabel(QStringLiteral("Produto"), PanelProduto), 0, 0);
    ip->addLayout(pro, 0, 1, 1, 9);
    EditQtde = novoEdit(PanelProduto, QStringLiteral("EditQtde"));
    EditMult = novoEdit(PanelProduto, QStringLiteral("EditMult"));
    EditVlUnit = novoEdit(PanelProduto, QStringLiteral("EditValorUnit"));
    EditVlTotal = novoEdit(PanelProduto, QStringLiteral("EditVlTotal"));
    EditFrete = novoEdit(PanelProduto, QStringLiteral("EditVlFrete"));
    bbOrigemFrete = novoBotao(PanelProduto, QStringLiteral("bbOrigemFrete"), QStringLiteral("?"));
    bbSiscomex = novoBotao(PanelProduto, QStringLiteral("bbSiscomex"), QStringLiteral("?"));
    QList<QPair<QString, QWidget *>> campos{{QStringLiteral("Qtde."), EditQtde}, {QStringLiteral("Mult."), EditMult},
                                            {QStringLiteral("Vl. Unit"), EditVlUnit}, {QStringLiteral("Vl. Total"), EditVlTotal}};
    for (const TCampoItemProposta &c : kCamposItemProposta) {
        const QString coluna = QString::fromLatin1(c.coluna);
        auto *e = novoEdit(PanelProduto, QStringLiteral("Edit_") + coluna);
        Item[coluna] = e;
        campos << qMakePair(QString::fromUtf8(c.rotulo), static_cast<QWidget *>(e));
        // EditFrete is a member and has no entry in Item, so it is slotted in by hand, right after
        // the supplier rate. Code that loops over Item therefore has to treat freight separately,
        // as IncluirItem and CarregarItem do.
        if (coluna == QLatin1String("piitaxaforn")) campos << qMakePair(QStringLiteral("Frete"), static_cast<QWidget *>(EditFrete));
    }
    int k = 0;
    for (const auto &c : campos) {
        // Five caption and edit pairs per row, starting at row 1 because row 0 holds the product.
        // Freight is the sixth entry, k = 5, so it lands on row 1 + 5 / 5 = 2, column 0.
        const int l = 1 + k / 5, cc = (k % 5) * 2;
        ip->addWidget(new QLabel(c.first, PanelProduto), l, cc);
        ip->addWidget(c.second, l, cc + 1);
        ++k;
    }
    // k is now the number of fields placed, 35, so the two buttons go to row 1 + 7 + 1 = 9, below
    // the last field row, which is 7. The sum follows the table if fields are added.
    ip->addWidget(bbOrigemFrete, 1 + k / 5 + 1, 0);
    ip->addWidget(bbSiscomex, 1 + k / 5 + 1, 1);

    GridItens = new QTableWidget(0, int(std::size(kColunasItensProposta)), pagina);
    GridItens->setObjectName(QStringLiteral("DBGrid2"));
    QStringList titulos;
    for (const TColunaGradeProposta &c : kColunasItensProposta) titulos << QString::fromUtf8(c.titulo);
    GridItens->setHorizontalHeaderLabels(titulos);
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    vp->addWidget(GridItens, 1);
    auto *tot = new QGroupBox(QStringLiteral("Totais"), pagina);
    auto *gt = new QGridLayout(tot);
    int t = 0;
    for (const auto &r : kRotulosTotaisProposta) {
        auto *valor = new QLabel(QStringLiteral("0,00"), tot);
        valor->setObjectName(QStringLiteral("LabelTotal_") + QString::fromLatin1(r[0]));
        Totais[QString::fromLatin1(r[0])] = valor;
        // Six caption and value pairs per row: the seventh total, t = 6, starts the second row at
        // column 0.
        gt->addWidget(new QLabel(QString::fromUtf8(r[1]), tot), t / 6, (t % 6) * 2);
        gt->addWidget(valor, t / 6, (t % 6) * 2 + 1);
        ++t;
    }
    vp->addWidget(tot);

    // ---- "Despesas"
    auto *desp = new QWidget;
    PageControl->addTab(desp, QStringLiteral("Despesas"));
    auto *vd = new QVBoxLayout(desp);
    auto *pd = new QHBoxLayout;
    EditTopCod = novoEdit(desp, QStringLiteral("EditTopCod"));
    BtnTop = novoBotao(desp, QStringLiteral("BtnTop"), QStringLiteral("..."), QStringLiteral("Listagem de Tipos de Cobrança"));
    EditTopDes = novoEdit(desp, QStringLiteral("EditTopDes"), true);
    EditCambioDesp = novoEdit(desp, QStringLiteral("EditCambioDesp"));
    EditValorDesp = novoEdit(desp, QStringLiteral("Edit9"));
    pd->addWidget(new QLabel(QStringLiteral("Tipo de Operação"), desp));
    for (QWidget *w : std::initializer_list<QWidget *>{EditTopCod, BtnTop, EditTopDes}) pd->addWidget(w);
    pd->addWidget(new QLabel(QStringLiteral("Cambio"), desp));
    pd->addWidget(EditCambioDesp);
    pd->addWidget(new QLabel(QStringLiteral("Valor Total"), desp));
    pd->addWidget(EditValorDesp);
    vd->addLayout(pd);
    GridDespesas = new QTableWidget(0, 3, desp);
    GridDespesas->setObjectName(QStringLiteral("DBGrid1"));
    GridDespesas->setHorizontalHeaderLabels({QStringLiteral("Tipo de Operação"), QStringLiteral("Valor Cambio"), QStringLiteral("Valor Total")});
    GridDespesas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDespesas->setSelectionBehavior(QAbstractItemView::SelectRows);
    vd->addWidget(GridDespesas, 1);
    LabelTotalDespesas = new QLabel(QStringLiteral("Total Despesas: 0,00"), desp);
    LabelTotalDespesas->setObjectName(QStringLiteral("LabelTotalDespesas"));
    vd->addWidget(LabelTotalDespesas);

    // ---- "Observações"
    auto *obs = new QWidget;
    PageControl->addTab(obs, QStringLiteral("Observações"));
    auto *vo = new QVBoxLayout(obs);
    vo->addWidget(new QLabel(QStringLiteral("Observação"), obs));
    MemoObs = new QPlainTextEdit(obs);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    vo->addWidget(MemoObs);

    // ---- lookups
    m_lookupFor = VincularLookupCodigo(Cabecalho[QStringLiteral("piparcod")], BtnFor, kSqlFornecedorProposta, kListaFornecedorProposta, {EditForDes});
    m_lookupCli = VincularLookupCodigo(Cabecalho[QStringLiteral("picliparcod")], BtnCli, kSqlClienteProposta, kListaClienteProposta, {EditCliDes});
    m_lookupTop = VincularLookupCodigo(EditTopCod, BtnTop, kSqlTipoDespesaProposta, kListaTipoDespesaProposta, {EditTopDes});
    // The mode is saved as the caption of the button and turned back into a mode here. The texts
    // of LegendaModoBusca are therefore also the stored format, and changing one affects the modes
    // already saved.
    m_modo = ModoBuscaDaLegenda(LerRegistroUsuario(kRegistroModoProposta));
    bbPro->setText(LegendaModoBusca(m_modo));

    // ---- toolbar
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    // Gravar and Excluir catch Excecao around their own database work and report it, because
    // closeEvent needs a result from Gravar and not an exception. That is why these two are
    // connected without the wrapper used by the other actions.
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(bbseta, &QPushButton::clicked, this, [this] {
        m_modo = ProximoModoBusca(m_modo);
        bbPro->setText(LegendaModoBusca(m_modo));
    });
    connect(bbPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_estado == Consulta) return;
            // The product list is restricted to the supplier, so it cannot be built without one.
            // m_proposta.fornecedor is filled when the supplier field is left or when the header
            // is read.
            if (m_proposta.fornecedor <= 0) falharCampoProposta(QStringLiteral("Selecione o Fornecedor"), QStringLiteral("piparcod"));
            const TListaProdutos l = SqlListaProdutosFornecedor(m_proposta.fornecedor, EmpresaAtual);
            if (PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, l.sql, true, true, true, l.parametros)) {
                // Picking the same product again would leave the text equal to the one seen on
                // entry, and resolverProduto would return without doing anything. Clearing the
                // remembered code forces it to resolve the choice.
                m_codigoAoEntrar.clear();
                resolverProduto();
            }
        });
    });
    connect(BtnForNovo, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirCadastroModal(QStringLiteral("formforn")); }); });
    connect(BtnCliNovo, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirCadastroModal(QStringLiteral("formcli")); }); });
    // leaving the item panel or the expense panel clears it; entering the item panel checks the header
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antigo, QWidget *novo) { focoMudou(antigo, novo); });
    connect(BtnProNovo, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formpro")); }); });
    connect(bbOrigemFrete, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // weight and cubage of the item in the panel again, the band of the kept zone and weight
            lerPesoECubagem();
            freteDaZona();
            const TValoresRegrasProposta &r = regrasProposta();
            const Decimal qt = num(EditQtde);
            const Decimal fator = r.cambioFreteAjustado;
            const QString texto =
                QStringLiteral("Zona: %1\npeso Bruto: %2\nCubagem / fator: %3\npeso final: %4\nvalor da zona: %5\n"
                               "Valor + taxa fuel: %6\nvalor cambio ptax: %7\nvalor do frete: %8\n")
                    .arg(r.zona)
                    .arg(textoExibicaoProposta(qt * r.pesoBruto), textoExibicaoProposta(qt * r.cubagem / Decimal(5000)),
                         textoExibicaoProposta(r.pesoTaxado), r.valorFaixa.paraTexto().replace(QLatin1Char('.'), QLatin1Char(',')),
                         textoExibicaoProposta(r.freteZona), textoExibicaoProposta(fator),
                         textoExibicaoProposta(DividirPeloCambioFrete(r.freteZona, fator)));
            MostrarMensagem(texto, tmInformacao);
        });
    });
    connect(bbSiscomex, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([] {
            // The dollar column uses the adjusted freight exchange left by the last freight
            // calculation; this button does not recalculate it.
            const Decimal fator = regrasProposta().cambioFreteAjustado;
            auto c = AbrirConsulta(QStringLiteral("SELECT sisadicao,sisvalor FROM siscomex where sisadicao <= 10 "));
            QString texto;
            for (c->primeiro(); !c->eof(); c->proximo())
                texto += QStringLiteral(" Adição: %1  Valor R$: %2  Valor $: %3\n")
                             .arg(c->inteiro(QStringLiteral("sisadicao")))
                             .arg(textoExibicaoProposta(c->decimal(QStringLiteral("sisvalor"))),
                                  textoExibicaoProposta(DividirPeloCambioFrete(c->decimal(QStringLiteral("sisvalor")), fator)));
            MostrarMensagem(texto, tmInformacao);
        });
    });
    // Mouse events over a table reach its viewport, not the table itself. The filter is needed for
    // an empty grid, where no cell exists and cellDoubleClicked cannot fire; eventFilter then
    // opens the item dialog.
    GridItens->viewport()->installEventFilter(this);
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { ItemDaLista(l); }); });
    connect(GridDespesas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { DespesaDaLista(l); }); });
    for (const auto &c : {QStringLiteral("pivlpro"), QStringLiteral("pipesobruto"), QStringLiteral("pipesoliq")})
        connect(Cabecalho[c], &QLineEdit::editingFinished, this, [this] {
            // While editing, the note value mirrors the ICMS base, the same figure mostrarItens
            // writes to both fields.
            if (m_estado != Consulta) Cabecalho[QStringLiteral("pivl")]->setText(Cabecalho[QStringLiteral("pibcicms")]->text());
        });
    // the items and expenses live in the window until "&Gravar"
    declararSemGravacao(EditValorDesp);
    declararSemGravacao(Item[QStringLiteral("piivlarmazenagem")]);

    // Installs the filter on the edits found now, the read-only ones included, for which the rules
    // have no branch. An edit created after this line would get no entry rule, no exit rule and no
    // Enter handling.
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->installEventFilter(this);
    definirKeyPreview(true);
    // The global pointer names the window created last; the destructor clears it.
    FormPropImportacao = this;
    // Code 0 stands for no proposal: the window opens in Consulta with blank fields and waits for
    // Novo or Buscar.
    Carregar(0);
}

// The expense inputs share their page with the grid and have no container of their own, so
// membership is tested against a list. A new expense input must be added here and in
// limparPainelDespesa, or moving to it would count as leaving and clear the others.
bool TFormPropImportacao::noPainelDespesa(const QWidget *w) const
{
    for (const QWidget *p : std::initializer_list<const QWidget *>{EditTopCod, BtnTop, EditTopDes, EditCambioDesp, EditValorDesp})
        if (w == p) return true;
    return false;
}

// Reacts to focus crossing the border of a panel, not to moves between its fields. Leaving the
// item or expense inputs for another part of the window discards what was typed and not confirmed;
// entering the item panel demands a complete header.
void TFormPropImportacao::focoMudou(QWidget *antigo, QWidget *novo)
{
    // focus moving to another window (a message, a list) is no leaving
    if (!novo || novo->window() != this || m_estado == Consulta) return;
    const bool deItem = antigo && PanelProduto->isAncestorOf(antigo);
    const bool paraItem = PanelProduto->isAncestorOf(novo);
    if (deItem && !paraItem) limparPainelItem();
    if (antigo && noPainelDespesa(antigo) && !noPainelDespesa(novo)) limparPainelDespesa();
    // The check is skipped when the focus returns from another window. Otherwise closing the error
    // message or a product list would run the check again and could repeat the same message.
    if (paraItem && !deItem && (!antigo || antigo->window() == this)) {
        ExecutarTratandoExcecao([&] {
            try {
                conferirEntradaPainel();
            } catch (const ErroCampoProposta &erro) {
                if (QLineEdit *campo = Cabecalho.value(erro.campo())) {
                    // The header is on the first tab, and a field on a hidden page cannot take the
                    // focus, so the page is shown first. The error is rethrown afterwards so that
                    // the wrapper can show its message.
                    PageControl->setCurrentIndex(0);
                    campo->setFocus();
                }
                throw;
            }
        });
    }
}

void TFormPropImportacao::closeEvent(QCloseEvent *evento)
{
    if (m_estado != Consulta) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        // Cancel keeps the window open. Yes closes it only if the save succeeded and the state is
        // back to Consulta; since Gravar asks its own confirmation, answering no there also keeps
        // the window open. No goes on to close and drops the changes.
        if (r == mrCancel || (r == mrYes && !(Gravar() && m_estado == Consulta))) {
            evento->ignore();
            return;
        }
    }
    TFormBase::closeEvent(evento);
}

TFormPropImportacao::~TFormPropImportacao()
{
    // Cleared just when it still points here, because a window opened later may have taken the
    // pointer over and must not lose it.
    if (FormPropImportacao == this) FormPropImportacao = nullptr;
}

void TFormPropImportacao::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The search mode is stored on closing and not when bbseta changes it, so the last mode shown
    // is the one kept.
    GravarRegistroUsuario(kRegistroModoProposta, LegendaModoBusca(m_modo));
    TFormBase::FormClose(sender, acao);
}

// ---------------------------------------------------------------- helpers

Decimal TFormPropImportacao::num(QLineEdit *e) const { return TextoParaValor(e->text()); }
// Looks in the item fields first and then in the header; the two sets of names do not overlap. An
// unknown column gives zero without an error, so a misspelt name shows up as a missing amount in a
// calculation.
Decimal TFormPropImportacao::num(const QString &coluna) const
{
    if (QLineEdit *e = Item.value(coluna)) return num(e);
    if (QLineEdit *e = Cabecalho.value(coluna)) return num(e);
    return {};
}
// Results are kept as text with two decimals, and later rules read that text back through num. A
// chain of calculations thus works from the displayed figures and not from the full precision of
// the previous step.
void TFormPropImportacao::escrever(QLineEdit *e, const Decimal &v) const { e->setText(texto2Proposta(v)); }
// Writes to item columns only: a name that is not in Item gives a null edit, which the call would
// dereference. Header fields are set directly.
void TFormPropImportacao::escrever(const QString &coluna, const Decimal &v) const { escrever(Item.value(coluna), v); }

Decimal TFormPropImportacao::parcelaOrigem() const
{
    // Works from the edits and not from m_proposta, so it follows header amounts typed since the
    // header was last read. The customs value, the storage charge and the stored piitaxaorigem
    // share this method and so use the same portion.
    return ParcelaTaxaOrigem(num(EditVlTotal), num(QStringLiteral("pivlpro")), num(QStringLiteral("pitaxaorigem")));
}

// ---------------------------------------------------------------- states and display

void TFormPropImportacao::definirEstado(TEstado e)
{
    // Reads m_proposta.codigo to decide whether there is something to change, delete or print, so
    // it has to run after the proposal was loaded or created. The grids stay enabled in every
    // state; their handlers test m_estado themselves.
    m_estado = e;
    const bool editando = e != Consulta;
    const bool carregado = m_proposta.codigo > 0;
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && carregado);
    tbExcluir->setEnabled(!editando && carregado);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbImprimir->setEnabled(!editando && carregado);
    for (QLineEdit *c : Cabecalho) c->setReadOnly(!editando);
    for (QWidget *w : std::initializer_list<QWidget *>{PanelProduto, BtnFor, BtnCli, BtnTop, EditTopCod, EditCambioDesp, EditValorDesp})
        w->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
}

// Copies the proposal to the header fields. The totals derived from the items are left to
// mostrarItens, which the callers that load a proposal run next.
void TFormPropImportacao::mostrarCabecalho()
{
    const TPropostaImportacao &p = m_proposta;
    PanelCodigo->setText(p.codigo > 0 ? QString::number(p.codigo) : QString());
    auto cod = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    Cabecalho[QStringLiteral("piparcod")]->setText(cod(p.fornecedor));
    Cabecalho[QStringLiteral("picliparcod")]->setText(cod(p.cliente));
    Cabecalho[QStringLiteral("pinum")]->setText(p.numero);
    Cabecalho[QStringLiteral("pinumproc")]->setText(p.numeroProcesso);
    const QList<QPair<const char *, Decimal>> valores{
        {"pivldolar", p.cambioFOB}, {"pivldolarfrete", p.cambioFrete}, {"piptax", p.ptax}, {"pitaxafuel", p.taxaFuel},
        {"pitaxaorigem", p.taxaOrigem}, {"pipesobruto", p.pesoBruto}, {"pipesoliq", p.pesoLiquido},
        {"pivlpro", p.valorProdutos}, {"pivlfrete", p.frete}, {"pivloutrasdesp", p.outrasDespesas}};
    // A zero is left blank on a new proposal and shown as 0,00 on a stored one.
    // conferirEntradaPainel tests some fields for empty text, and this keeps a value not yet
    // informed apart from a zero that was.
    for (const auto &v : valores) Cabecalho[QString::fromLatin1(v.first)]->setText(p.codigo > 0 || !v.second.ehZero() ? texto2Proposta(v.second) : QString());
    Cabecalho[QStringLiteral("piadicao")]->setText(p.adicoes > 0 ? QString::number(p.adicoes) : QString());
    // Supplier and customer are both rows of par, so one query serves the two. With no code or no
    // row the list is empty, and value returns an invalid variant that clears both names.
    auto nomes = [](int parte, QLineEdit *des, QLineEdit *fan) {
        const QVariantList r = parte > 0 ? SelecionarValor(QStringLiteral("select pardes, parfan from par where parcod = :0"), parte).toList()
                                         : QVariantList();
        des->setText(r.value(0).toString());
        fan->setText(r.value(1).toString());
    };
    nomes(p.fornecedor, EditForDes, EditForFan);
    nomes(p.cliente, EditCliDes, EditCliFan);
    MemoObs->setPlainText(p.observacao);
}

// Moves the typed header into m_proposta, which the checks, the expense rule and the save use.
// Codes go through toInt, so blank or non-numeric text becomes 0, read elsewhere as not informed.
// Totals calculated from the items are not read back.
void TFormPropImportacao::lerCabecalho()
{
    TPropostaImportacao &p = m_proposta;
    p.fornecedor = Cabecalho[QStringLiteral("piparcod")]->text().toInt();
    p.cliente = Cabecalho[QStringLiteral("picliparcod")]->text().toInt();
    p.numero = Cabecalho[QStringLiteral("pinum")]->text().trimmed();
    p.numeroProcesso = Cabecalho[QStringLiteral("pinumproc")]->text().trimmed();
    p.cambioFOB = num(QStringLiteral("pivldolar"));
    p.cambioFrete = num(QStringLiteral("pivldolarfrete"));
    p.ptax = num(QStringLiteral("piptax"));
    p.taxaFuel = num(QStringLiteral("pitaxafuel"));
    p.adicoes = Cabecalho[QStringLiteral("piadicao")]->text().toInt();
    p.taxaOrigem = num(QStringLiteral("pitaxaorigem"));
    p.pesoBruto = num(QStringLiteral("pipesobruto"));
    p.pesoLiquido = num(QStringLiteral("pipesoliq"));
    p.valorProdutos = num(QStringLiteral("pivlpro"));
    p.frete = num(QStringLiteral("pivlfrete"));
    p.outrasDespesas = num(QStringLiteral("pivloutrasdesp"));
    p.observacao = MemoObs->toPlainText();
}

// Rebuilds the item grid, the totals box and the header totals from m_proposta.itens, and is
// called after a change to that list. The branch at the end depends on m_estado, so callers that
// change the state do so first.
void TFormPropImportacao::mostrarItens()
{
    // Grid row and list position are the same number, and ItemDaLista relies on it; sorting the
    // grid would break that link.
    GridItens->setRowCount(int(m_proposta.itens.size()));
    for (int l = 0; l < m_proposta.itens.size(); ++l) {
        const TItemPropostaImportacao &i = m_proposta.itens.at(l);
        // Descriptions are not kept in the item but read for each row with the supplier and the
        // company. When there is no such data the three text columns stay blank and the amounts
        // still appear.
        const std::optional<TInfoProduto> info = LerInfoProduto(i.produto, i.embalagem, m_proposta.fornecedor, EmpresaAtual);
        for (int c = 0; c < int(std::size(kColunasItensProposta)); ++c) {
            const QString coluna = QString::fromLatin1(kColunasItensProposta[c].coluna);
            QString t;
            if (coluna == QLatin1String("piiprocod")) t = QString::number(i.produto);
            else if (coluna == QLatin1String("piiuvecod")) t = QString::number(i.embalagem);
            else if (coluna == QLatin1String("proref")) t = info ? info->referencia : QString();
            else if (coluna == QLatin1String("prodes")) t = info ? info->descricao : QString();
            else if (coluna == QLatin1String("piiuvedes")) t = info ? info->descricaoEmbalagem : QString();
            else if (coluna == QLatin1String("piiqtde")) t = i.quantidade.paraTextoBR(4, false);
            else if (coluna == QLatin1String("piiuvemult")) t = textoGradeProposta(i.valores.value(coluna));
            else if (coluna == QLatin1String("piivl")) t = texto2Proposta(i.valor);
            else if (coluna == QLatin1String("piivlfrete")) t = texto2Proposta(i.frete);
            else if (coluna == QLatin1String("vlCusto")) {
                // The unit cost is calculated for display. It is optional, and an item for which
                // it cannot be worked out shows an empty cell instead of zero.
                const std::optional<Decimal> custo = CustoUnitarioItemProposta(i);
                t = custo ? textoGradeProposta(QVariant::fromValue(*custo)) : QString();
            }
            else t = textoGradeProposta(i.valores.value(coluna));
            // The table owns the cell and deletes the one it replaces, so refreshing over existing
            // rows does not leak.
            GridItens->setItem(l, c, new QTableWidgetItem(t));
        }
    }
    const TTotaisProposta t = SomarTotaisProposta(m_proposta.itens);
    const QList<QPair<const char *, Decimal>> v{
        {"valorProdutos", t.valorProdutos}, {"taxaFornecedor", t.taxaFornecedor}, {"frete", t.frete},
        {"taxaOrigem", t.taxaOrigem}, {"valorAduaneiro", t.valorAduaneiro}, {"desconto", t.desconto},
        {"isento", t.isento}, {"outrasDespesas", t.outrasDespesas}, {"despesasNaoRateadas", t.despesasNaoRateadas},
        {"seguro", t.seguro}, {"ipi", t.ipi}, {"ii", t.ii}, {"pis", t.pis}, {"cofins", t.cofins},
        {"siscomex", t.siscomex}, {"bcIcms", t.bcIcms}, {"valorIcms", t.valorIcms}};
    for (const auto &p : v) Totais[QString::fromLatin1(p.first)]->setText(textoExibicaoProposta(p.second));
    // the header's running totals follow the items
    if (m_estado != Consulta) {
        Cabecalho[QStringLiteral("pivldesc")]->setText(texto2Proposta(t.desconto));
        Cabecalho[QStringLiteral("pivlisento")]->setText(texto2Proposta(t.isento));
        Cabecalho[QStringLiteral("pivlipi")]->setText(texto2Proposta(t.ipi));
        Cabecalho[QStringLiteral("pibcicms")]->setText(texto2Proposta(t.bcIcms));
        Cabecalho[QStringLiteral("pivlicms")]->setText(texto2Proposta(t.valorIcms));
        Cabecalho[QStringLiteral("pivl")]->setText(texto2Proposta(t.bcIcms));
    } else {
        // First pass for the read-only state: the six totals are blanked without a proposal, or
        // set to the ICMS base with one. The block below then overwrites discount, exempt, IPI and
        // ICMS with their own totals, which leaves the ICMS base in pibcicms and in pivl.
        for (const char *c : {"pivldesc", "pivlisento", "pivlipi", "pibcicms", "pivlicms", "pivl"})
            Cabecalho[QString::fromLatin1(c)]->setText(m_proposta.codigo > 0 ? texto2Proposta(SomarTotaisProposta(m_proposta.itens).bcIcms) : QString());
        if (m_proposta.codigo > 0) {
            Cabecalho[QStringLiteral("pivldesc")]->setText(texto2Proposta(t.desconto));
            Cabecalho[QStringLiteral("pivlisento")]->setText(texto2Proposta(t.isento));
            Cabecalho[QStringLiteral("pivlipi")]->setText(texto2Proposta(t.ipi));
            Cabecalho[QStringLiteral("pivlicms")]->setText(texto2Proposta(t.valorIcms));
        }
    }
}

void TFormPropImportacao::mostrarDespesas()
{
    // As in the item grid, the row number is the position in the list, and DespesaDaLista uses it
    // to find the expense. The exchange has four decimals here and the value two.
    GridDespesas->setRowCount(int(m_proposta.despesas.size()));
    for (int l = 0; l < m_proposta.despesas.size(); ++l) {
        const TDespesaPropostaImportacao &d = m_proposta.despesas.at(l);
        GridDespesas->setItem(l, 0, new QTableWidgetItem(ValorTexto(SelecionarValor(kSqlTipoDespesaProposta, d.tipo))));
        GridDespesas->setItem(l, 1, new QTableWidgetItem(d.cambio.paraTextoBR(4)));
        GridDespesas->setItem(l, 2, new QTableWidgetItem(textoExibicaoProposta(d.valor)));
    }
    LabelTotalDespesas->setText(QStringLiteral("Total Despesas: ") + textoExibicaoProposta(TotalDespesas(m_proposta.despesas)));
}

void TFormPropImportacao::limparPainelItem()
{
    // The supplier rate survives the clearing, so the next item starts with the rate of the
    // previous one.
    const QString taxaForn = Item[QStringLiteral("piitaxaforn")]->text();
    // This includes the hidden edits. Clearing the package matters most: resolverProduto takes a
    // package greater than zero as already chosen and would pair it with the next product typed.
    for (QLineEdit *e : PanelProduto->findChildren<QLineEdit *>()) e->clear();
    Item[QStringLiteral("piitaxaforn")]->setText(taxaForn);
    // Without this, typing the same code for the next item would look unchanged, and
    // resolverProduto would skip it.
    m_codigoAoEntrar.clear();
}

void TFormPropImportacao::limparPainelDespesa()
{
    for (QLineEdit *e : {EditTopCod, EditTopDes, EditCambioDesp, EditValorDesp}) e->clear();
}

void TFormPropImportacao::Carregar(int codigo)
{
    // Loading comes first, then the state, then the display: definirEstado reads the loaded code,
    // and mostrarItens picks its header branch by the state. The same path serves opening, saving,
    // deleting and giving up changes.
    DM.Abrir(codigo);
    definirEstado(Consulta);
    mostrarCabecalho();
    mostrarItens();
    mostrarDespesas();
    limparPainelItem();
}

// ---------------------------------------------------------------- toolbar

void TFormPropImportacao::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    Servico.Incluir();
    // Stops the customs data confirmed for an earlier proposal from being offered for the items of
    // the new one.
    declaracaoProposta() = TDeclaracao();
    // Set before the display calls because mostrarItens fills the header totals differently while
    // editing: with no items they show 0,00 instead of blanks.
    definirEstado(Insercao);
    mostrarCabecalho();
    mostrarItens();
    mostrarDespesas();
    limparPainelItem();
    PageControl->setCurrentIndex(0);
    Cabecalho[QStringLiteral("pinum")]->setFocus();
}

void TFormPropImportacao::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // The state changes after the service call, so an exception there leaves the window in
    // Consulta. The fields need no refresh, as they already show the loaded proposal.
    Servico.Alterar();
    definirEstado(Edicao);
    PageControl->setCurrentIndex(0);
}

bool TFormPropImportacao::Gravar()
{
    // The right asked for depends on what is being saved: inclusion for a new proposal, alteration
    // for the rest. False also covers a refused confirmation and a failed save, and closeEvent
    // takes it as a reason to stay open.
    if (!exigirDireito(m_estado == Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (m_estado == Consulta) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esta proposta?"), tmConfirmacao) != mrYes) return false;
    try {
        // Comes before the checks, which read m_proposta and not the edits.
        lerCabecalho();
        // The supplier is checked only when informed; code 0 passes here. The item panel is
        // stricter and demands a supplier before it can be entered.
        if (m_proposta.fornecedor > 0 &&
            !ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), m_proposta.fornecedor))
            throw Excecao(QStringLiteral("Fornecedor não cadastrado."));
        if (m_proposta.cliente > 0 && !ExisteRegistro(QStringLiteral("select 1 from cli where cliparcod = :0"), m_proposta.cliente))
            throw Excecao(QStringLiteral("Cliente não cadastrado."));
        // A problem with the cost comes back as text, while a failed save arrives as an exception.
        // The text is shown as a warning after the reload, and the method still returns true
        // because the proposal was stored.
        const QString erroCusto = Servico.Gravar(this);
        Carregar(m_proposta.codigo);
        if (!erroCusto.isEmpty()) MostrarMensagem(erroCusto, tmAdvertencia);
        return true;
    } catch (const Excecao &e) {
        // The state stays as it was and the typed data remains, so the user can correct it and
        // save again. An exception with an empty message shows no box.
        PageControl->setCurrentIndex(0);
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

bool TFormPropImportacao::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_proposta.codigo <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta proposta?"), tmExclusao) != mrYes) return false;
    try {
        // If the service throws, the reload is skipped and the proposal stays on screen as it was.
        Servico.Excluir(this);
        Carregar(m_proposta.codigo);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormPropImportacao::Buscar()
{
    // the register search: the chosen row reopens the proposal by its code (the company bound)
    TDataSet escolhida(QStringLiteral("select picod from pi where picod = :0"));
    TFonteDados fonte(&escolhida);
    // The pattern starts as a bare %, which matches any supplier name, and the second parameter
    // limits the list to the current company.
    const TFiltroSQL busca{QStringLiteral("select picod ,pinum as Cotacao,pinumproc as Processo,piparcod,pardes as Razao,picadhorario,pivl,"
                                          "picadusuparcod from pi join par on parcod = piparcod where pardes like :0 and piempparcod = :1 "
                                          "order by picod"),
                           {QStringLiteral("%"), EmpresaAtual}};
    // Leaves the open proposal untouched unless a row was chosen and the reopened query found it.
    if (!PesquisarReabrir(busca, &fonte) || !escolhida.ativo() || escolhida.vazio()) return;
    Carregar(escolhida.campo(QStringLiteral("picod")).inteiro());
}

// Prepares the report without showing it, leaving the output to the caller. The report gets just
// the company, the user and the proposal code, so edits still in the window are not passed to it;
// definirEstado enables printing only outside editing.
TRelatorioVisualizador TFormPropImportacao::PedidoImpressao() const
{
    TRelatorioVisualizador r(QStringLiteral("zb_proposta_importacao"));
    r.DefinirParametro(QStringLiteral("P_EMP"), QString::number(EmpresaAtual));
    r.DefinirParametro(QStringLiteral("P_USU"), QString::number(ParceiroUsuarioLogado));
    r.DefinirParametro(QStringLiteral("P_PICOD"), QString::number(m_proposta.codigo));
    return r;
}

void TFormPropImportacao::Imprimir()
{
    if (m_proposta.codigo <= 0) return;
    PedidoImpressao().Visualizar(frVisualizar);
}

// ---------------------------------------------------------------- header rules

void TFormPropImportacao::SairFornecedor()
{
    QLineEdit *e = Cabecalho[QStringLiteral("piparcod")];
    // On a new proposal with items the supplier is fixed, since product, package and item data are
    // read per supplier. The comparison is with the text kept by aoEntrar, so leaving the field
    // unchanged passes. The old code goes back into both the edit and m_proposta before the header
    // is shown again from it.
    if (m_estado == Insercao && e->text() != m_fornecedorAoEntrar && !m_proposta.itens.isEmpty()) {
        e->setText(m_fornecedorAoEntrar);
        m_proposta.fornecedor = m_fornecedorAoEntrar.toInt();
        mostrarCabecalho();
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmAdvertencia);
        return;
    }
    m_proposta.fornecedor = e->text().toInt();
    if (m_proposta.fornecedor > 0 && FornecedorEstrangeiroProposta(m_proposta.fornecedor)) m_proposta.fornecedorEstrangeiro = true;
    EditForFan->setText(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), m_proposta.fornecedor)));
}

void TFormPropImportacao::SairCliente()
{
    QLineEdit *e = Cabecalho[QStringLiteral("picliparcod")];
    // Same rule as for the supplier. m_proposta.cliente needs no restoring because this method
    // assigns it only on the accepted path below.
    if (m_estado == Insercao && e->text() != m_clienteAoEntrar && !m_proposta.itens.isEmpty()) {
        e->setText(m_clienteAoEntrar);
        mostrarCabecalho();
        MostrarMensagem(QStringLiteral("O Cliente não pode ser alterado quando se tem item lançado!"), tmAdvertencia);
        return;
    }
    m_proposta.cliente = e->text().toInt();
    EditCliFan->setText(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), m_proposta.cliente)));
}

// ---------------------------------------------------------------- item panel

void TFormPropImportacao::conferirEntradaPainel()
{
    // Reads the header first so that the checks see what was just typed. They run in order and
    // stop at the first failure, whose column tells the caller where to put the focus.
    lerCabecalho();
    const TPropostaImportacao &p = m_proposta;
    if (p.fornecedor <= 0) falharCampoProposta(QStringLiteral("Selecione o Fornecedor"), QStringLiteral("piparcod"));
    if (p.cambioFOB <= Decimal()) falharCampoProposta(QStringLiteral("Informe o Cambio FOB."), QStringLiteral("pivldolar"));
    if (p.valorProdutos <= Decimal()) falharCampoProposta(QStringLiteral("Informe o valor dos produtos."), QStringLiteral("pivlpro"));
    // For a foreign supplier these four are tested for empty text and not for value, so a typed 0
    // is accepted. The freight and SISCOMEX rules use them. The exchange and products total above
    // must be greater than zero.
    if (p.fornecedorEstrangeiro) {
        if (Cabecalho[QStringLiteral("pivldolarfrete")]->text().trimmed().isEmpty())
            falharCampoProposta(QStringLiteral("Informe o Cambio Frete."), QStringLiteral("pivldolarfrete"));
        if (Cabecalho[QStringLiteral("pitaxafuel")]->text().trimmed().isEmpty())
            falharCampoProposta(QStringLiteral("Informe o valor da taxa Fuel."), QStringLiteral("pitaxafuel"));
        if (Cabecalho[QStringLiteral("piptax")]->text().trimmed().isEmpty())
            falharCampoProposta(QStringLiteral("Informe o PTAX."), QStringLiteral("piptax"));
        if (Cabecalho[QStringLiteral("piadicao")]->text().trimmed().isEmpty())
            falharCampoProposta(QStringLiteral("Informe a quantidade de adições da proposta."), QStringLiteral("piadicao"));
    }
}

// Turns the typed text into a product and a package, asking through lists where the text is not
// enough, then handles a product already in the proposal, and finally fills the descriptions.
// Cancelling a list ends the method early.
void TFormPropImportacao::resolverProduto()
{
    // Leaving the field with the code it had on entry must not search again or repeat the question
    // about an existing item. A blank remembered code disables this shortcut, which bbPro uses on
    // purpose.
    if (EditProCod->text() == m_codigoAoEntrar && !m_codigoAoEntrar.isEmpty()) return;
    const QString texto = EditProCod->text().trimmed();
    if (texto.isEmpty()) {
        for (QLineEdit *e : {EditUveCod, EditProDes, EditUveDes, EditUveUn, EditProRef}) e->clear();
        return;
    }
    int produto = 0, embalagem = EditUveCod->text().toInt();
    // A package already chosen in a list means the text is a product code, so no search is needed.
    // This holds in product mode only; in the other modes the text may be something else and has
    // to be resolved.
    if (embalagem > 0 && m_modo == ModoBuscaProduto::Produto) {
        produto = texto.toInt();
    } else {
        const auto r = ResolverProdutoDigitado(m_modo, texto, m_proposta.fornecedor, EmpresaAtual);
        if (!r) {
            // Nothing matched: the supplier's whole list is offered, and the choice writes product
            // and package into the two edits, from which they are read back. If the list is
            // cancelled, the code stays blank.
            const TListaProdutos l = SqlListaProdutosFornecedor(m_proposta.fornecedor, EmpresaAtual);
            EditProCod->clear();
            if (!PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, l.sql, true, true, true, l.parametros)) return;
            produto = EditProCod->text().toInt();
            embalagem = EditUveCod->text().toInt();
        } else {
            produto = r->produto;
            embalagem = r->embalagem;
            EditProCod->setText(QString::number(produto));
            // The product was found but not which package, so the user picks one from the packages
            // of that product.
            if (embalagem <= 0) {
                const TListaProdutos l = SqlListaEmbalagensProduto(produto, m_proposta.fornecedor, EmpresaAtual);
                if (!PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, l.sql, true, true, true, l.parametros)) return;
                embalagem = EditUveCod->text().toInt();
            }
        }
    }
    // The resolved code may differ from what was typed. Remembering it keeps a second exit from
    // the field from starting over.
    m_codigoAoEntrar = EditProCod->text();
    // The product alone identifies an item, whatever the package, so a second package of the same
    // product leads to the existing item.
    const int posicao = PosicaoItemDoProduto(m_proposta.itens, produto);
    if (posicao >= 0) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            // Does not return: CarregarItem leaves the read-only descriptions untouched, and the
            // code below fills them.
            CarregarItem(posicao);
        } else if (r == QLatin1String("mrExcluir")) {
            ExcluirItem(m_proposta.itens, posicao);
            mostrarItens();
            limparPainelItem();
            return;
        } else {
            limparPainelItem();
            return;
        }
    }
    const auto info = LerInfoProduto(produto, embalagem, m_proposta.fornecedor, EmpresaAtual);
    if (!info) return;
    EditUveCod->setText(QString::number(embalagem));
    EditProDes->setText(info->descricao);
    EditUveDes->setText(info->descricaoEmbalagem);
    EditUveUn->setText(info->unidade);
    EditProRef->setText(info->referencia);
    // A multiplier loaded from the item or typed by the user is kept; the product's own one is
    // just a default for an empty field.
    if (EditMult->text().isEmpty()) EditMult->setText(info->multiplicador.paraTextoBR(4, false));
}

// Fills the panel from the list without removing the item; IncluirItem later writes it back. The
// position must be within the list, since it is read with at.
void TFormPropImportacao::CarregarItem(int posicao)
{
    const TItemPropostaImportacao &i = m_proposta.itens.at(posicao);
    EditProCod->setText(QString::number(i.produto));
    EditUveCod->setText(QString::number(i.embalagem));
    EditSeq->setText(QString::number(posicao + 1));
    EditQtde->setText(i.quantidade.paraTexto());
    EditMult->setText(ValorDecimal(i.valores.value(QStringLiteral("piiuvemult"))).paraTexto());
    EditVlTotal->setText(texto2Proposta(i.valor));
    // The unit price is not kept in the item, so it is worked back from total and quantity. The
    // result is optional, and the field stays blank when there is none.
    const auto unit = ValorUnitarioGravado(i.valor, i.quantidade);
    EditVlUnit->setText(unit ? texto2Proposta(*unit) : QString());
    EditFrete->setText(texto2Proposta(i.frete));
    for (auto it = Item.cbegin(); it != Item.cend(); ++it) {
        const QVariant v = i.valores.value(it.key());
        // The period is read back with toInt, which gives 0 for a text such as "3,00". It is
        // therefore shown as a whole number, while the other columns use two decimals.
        if (it.key() == QLatin1String("pii_periodo_armazenagem")) it.value()->setText(v.isNull() ? QString() : QString::number(ValorInteiro(v)));
        else it.value()->setText(v.isNull() ? QString() : texto2Proposta(ValorDecimal(v)));
    }
    m_codigoAoEntrar = EditProCod->text();
}

// Checks the panel, builds the item from it and puts it into the list, all in memory. It runs on
// Enter in the storage field, the last one of the panel. A refusal focuses the field and leaves
// the typed data in place.
void TFormPropImportacao::IncluirItem()
{
    auto recusar = [](QLineEdit *e, const QString &m) {
        e->setFocus();
        MostrarMensagem(m, tmAdvertencia);
    };
    if (EditProCod->text().toInt() <= 0 || EditUveCod->text().toInt() <= 0)
        return recusar(EditProCod, QStringLiteral("Informe o produto deste item."));
    if (num(EditQtde) <= Decimal()) return recusar(EditQtde, QStringLiteral("A quantidade do item deve ser maior que zero!"));
    if (num(EditMult) <= Decimal()) return recusar(EditMult, QStringLiteral("O multiplicador do item deve ser maior que zero!"));
    // The total is rewritten with two decimals before it is tested, so an amount that shows as
    // 0,00 is refused instead of slipping through as greater than zero.
    escrever(EditVlTotal, num(EditVlTotal));
    if (num(EditVlTotal) <= Decimal()) return recusar(EditVlTotal, QStringLiteral("O valor total do item deve ser maior que zero!"));
    // Turns blanks in these seven columns into 0,00. The loop below skips empty fields, so without
    // this step they would be missing from the item instead of stored as zero.
    for (const char *c : {"piialiqicms", "piibcicms", "piivlisento", "piivloutros", "piivlipi", "piivldespnrat", "piivloutrasdesp"})
        escrever(QString::fromLatin1(c), num(QString::fromLatin1(c)));
    TItemPropostaImportacao i;
    i.produto = EditProCod->text().toInt();
    i.embalagem = EditUveCod->text().toInt();
    i.quantidade = num(EditQtde);
    i.valor = num(EditVlTotal);
    i.frete = num(EditFrete);
    for (auto it = Item.cbegin(); it != Item.cend(); ++it) {
        // A blank field puts no entry in the map, which keeps not informed apart from zero;
        // CarregarItem and the grid show it blank again.
        if (it.value()->text().trimmed().isEmpty()) continue;
        if (it.key() == QLatin1String("pii_periodo_armazenagem")) i.valores[it.key()] = it.value()->text().toInt();
        else i.valores[it.key()] = QVariant::fromValue(num(it.value()));
    }
    // The multiplier and the origin portion have no edit in Item, so the loop did not store them.
    i.valores[QStringLiteral("piiuvemult")] = QVariant::fromValue(num(EditMult));
    i.valores[QStringLiteral("piitaxaorigem")] = QVariant::fromValue(parcelaOrigem());
    // The taxes that enter the insurance calculation. With ICMS 18, II 10, IPI 5, PIS 2 and COFINS
    // 8, t is 43. The insurance also takes the item total plus supplier rate, the freight, and
    // whether the supplier is foreign.
    const Decimal t = num(QStringLiteral("piivlicms")) + num(QStringLiteral("piiimpvlii")) + num(QStringLiteral("piivlipi")) +
                      num(QStringLiteral("piivlpis")) + num(QStringLiteral("piivlcofins"));
    i.valores[QStringLiteral("piivlseguro")] =
        QVariant::fromValue(SeguroItem(m_proposta.fornecedorEstrangeiro, i.valor + num(QStringLiteral("piitaxaforn")), i.frete, t));
    IncluirOuAlterarItem(m_proposta.itens, i);
    mostrarItens();
    // Clearing comes after the list was updated and before the focus goes to the product, leaving
    // the panel ready for the next item.
    limparPainelItem();
    EditProCod->setFocus();
}

// Alternative to the panel, reached by double-clicking the empty grid. It records product,
// package, tax codes and customs clearance data, not amounts.
void TFormPropImportacao::AbrirDialogoItem()
{
    if (m_estado == Consulta) return;
    lerCabecalho();
    if (m_proposta.fornecedor <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
        return;
    }
    TFormPropImportacaoIncluiItem d(m_proposta.fornecedor, EmpresaAtual, declaracaoProposta(), this);
    // The dialog works on a copy of the list taken before it opens; the proposal changes only
    // after it is accepted.
    d.ItensProposta = m_proposta.itens;
    d.DefinirModo(m_modo);
    if (d.exec() != QDialog::Accepted || !d.Confirmado) return;
    // a product already in the proposal: that item takes the dialog's data, its values kept
    const int existente = PosicaoItemDoProduto(m_proposta.itens, d.EditProCod->text().toInt());
    // Starts from a copy of the existing item so that amounts entered in the panel survive; a new
    // product starts empty.
    TItemPropostaImportacao i = existente >= 0 ? m_proposta.itens.at(existente) : TItemPropostaImportacao{};
    i.produto = d.EditProCod->text().toInt();
    i.embalagem = d.EditUveCod->text().toInt();
    i.valores[QStringLiteral("piiuvemult")] = QVariant::fromValue(TextoParaValor(d.EditMult->text()));
    i.valores[QStringLiteral("piicstcod")] = d.EditCST->text();
    i.valores[QStringLiteral("piicfopcod")] = d.EditCFOP->text().toInt();
    i.valores[QStringLiteral("piicstipicod")] = d.EditCSTIPI->text();
    i.valores[QStringLiteral("piicstpiscofinscod")] = d.EditCSTPisCofins->text();
    i.valores[QStringLiteral("piiimpcodexportador")] = d.EditCodExport->text();
    i.valores[QStringLiteral("piiimpufdesembaraco")] = d.ComboUF->currentText();
    i.valores[QStringLiteral("piiimplocaldesembaraco")] = d.EditLocal->text();
    const QDate data = QDate::fromString(d.EditData->text(), QStringLiteral("dd/MM/yyyy"));
    // The date must match dd/MM/yyyy exactly. The exception leaves before the item reaches the
    // list, and as i is a local copy, nothing has changed in the proposal by then.
    if (!data.isValid()) throw Excecao(QStringLiteral("Data de desembaraço aduaneiro inválida."));
    i.valores[QStringLiteral("piiimpdtdesembaraco")] = data;
    IncluirOuAlterarItem(m_proposta.itens, i);
    // Kept after the item is accepted, so that the next dialog offers the same clearance data.
    declaracaoProposta() = d.declaracao();
    mostrarItens();
}

// Shared by the double click and F2. The item is loaded before the question so the user can see
// what the answer will affect.
void TFormPropImportacao::ItemDaLista(int linha)
{
    if (m_estado == Consulta) return;
    if (linha < 0 || linha >= m_proposta.itens.size()) return;
    CarregarItem(linha);
    m_codigoAoEntrar.clear();
    const int produto = m_proposta.itens.at(linha).produto;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        CarregarItem(linha);
    } else if (r == QLatin1String("mrExcluir")) {
        // The product was copied before the question, and its position is searched again by that
        // code before removing. An answer other than change or delete just clears the panel.
        ExcluirItem(m_proposta.itens, PosicaoItemDoProduto(m_proposta.itens, produto));
        mostrarItens();
        limparPainelItem();
    } else {
        limparPainelItem();
    }
}

// ---------------------------------------------------------------- expenses

void TFormPropImportacao::IncluirDespesa()
{
    // A blank amount becomes a visible 0 and then fails the test below, so blank and zero get the
    // same message.
    if (EditValorDesp->text().trimmed().isEmpty()) EditValorDesp->setText(QStringLiteral("0"));
    if (num(EditValorDesp) <= Decimal()) {
        MostrarMensagem(QStringLiteral("O valor desta despesa deve ser maior que zero!"), tmInformacao);
        EditValorDesp->setFocus();
        return;
    }
    const int tipo = EditTopCod->text().toInt();
    // The type is checked against the table because the code may have been typed without a
    // matching lookup result.
    if (tipo <= 0 || !ExisteRegistro(QStringLiteral("select 1 from pitop where pitopcod = :0"), tipo)) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Operação da despesa."), tmAdvertencia);
        EditTopCod->setFocus();
        return;
    }
    // Unlike the save, this touches just the list in memory. The focus then returns to the type so
    // that another expense can be typed.
    IncluirOuAlterarDespesa(m_proposta.despesas, {0, tipo, num(EditCambioDesp), num(EditValorDesp)});
    mostrarDespesas();
    limparPainelDespesa();
    EditTopCod->setFocus();
}

void TFormPropImportacao::DespesaDaLista(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= m_proposta.despesas.size()) return;
    // A copy and not a reference, because removeAt below would invalidate a reference into the
    // list.
    const TDespesaPropostaImportacao d = m_proposta.despesas.at(linha);
    EditTopCod->setText(QString::number(d.tipo));
    EditTopDes->setText(ValorTexto(SelecionarValor(kSqlTipoDespesaProposta, d.tipo)));
    EditValorDesp->setText(texto2Proposta(d.valor));
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // Four decimals, as in the grid, so changing an expense does not shorten its exchange. It
        // is filled only when the user chooses to change.
        EditCambioDesp->setText(d.cambio.paraTextoBR(4, false));
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        m_proposta.despesas.removeAt(linha);
        mostrarDespesas();
    }
    limparPainelDespesa();
}

// ---------------------------------------------------------------- field rules

void TFormPropImportacao::lerPesoECubagem()
{
    TValoresRegrasProposta &r = regrasProposta();
    // Each dimension is multiplied by 100 before the product is taken: 0.5 x 0.4 x 0.3 becomes 50
    // x 40 x 30 = 60000. Both results are for one unit of the product and package now in the
    // panel; quantity is applied by the callers.
    const QVariantList pc = SelecionarValor(
        QStringLiteral("select round(uvepesobruto,4), round(((uvelargura*100)*(uvealtura*100)*(uveprofundidade*100)),4) "
                       "from uve where uveprocod = :0 and uvecod = :1"),
        {EditProCod->text().toInt(), EditUveCod->text().toInt()}).toList();
    r.pesoBruto = ValorDecimal(pc.value(0));
    r.cubagem = ValorDecimal(pc.value(1));
}

// The band of the kept zone for the kept chargeable weight, the fuel surcharge and the adjusted
// freight exchange of the header as it stands.
void TFormPropImportacao::freteDaZona()
{
    TValoresRegrasProposta &r = regrasProposta();
    QList<FaixaFrete> faixas;
    auto c = AbrirConsulta(QStringLiteral("select zona_fretezonacod, zona_fretecod, zona_fretepesoini, zona_fretepesofim, "
                                          "zona_fretevalor from zona_frete where zona_fretezonacod = :0"),
                           r.zona);
    for (c->primeiro(); !c->eof(); c->proximo())
        faixas << FaixaFrete{c->inteiro(QStringLiteral("zona_fretezonacod")), c->inteiro(QStringLiteral("zona_fretecod")),
                             c->decimal(QStringLiteral("zona_fretepesoini")), c->decimal(QStringLiteral("zona_fretepesofim")),
                             c->decimal(QStringLiteral("zona_fretevalor"))};
    // Needs the zone and the chargeable weight to be set beforehand, as aoEntrar does. The query
    // brings the bands of the zone and the choice by weight is made here. The adjusted exchange
    // calculated at the end stays in the shared values for the SISCOMEX and storage rules.
    r.valorFaixa = ValorFaixaFrete(faixas, r.zona, r.pesoTaxado);
    r.freteZona = FreteZona(r.valorFaixa, num(QStringLiteral("pitaxafuel")));
    r.cambioFreteAjustado = CambioFreteAjustado(num(QStringLiteral("piptax")), num(QStringLiteral("pivldolarfrete")));
}

// Proposes a value for the field being entered. The proposal replaces what the field held, so a
// typed amount in a calculated field is calculated again when the user comes back to it.
void TFormPropImportacao::aoEntrar(QLineEdit *e)
{
    if (m_estado == Consulta) return;
    TValoresRegrasProposta &r = regrasProposta();
    // The first three branches only remember the text, so that the exit rules can tell whether it
    // changed and put it back if the change is refused.
    if (e == Cabecalho[QStringLiteral("piparcod")]) m_fornecedorAoEntrar = e->text();
    else if (e == Cabecalho[QStringLiteral("picliparcod")]) m_clienteAoEntrar = e->text();
    else if (e == EditProCod) {
        m_codigoAoEntrar = e->text();
    } else if (e == EditFrete) {
        r.zona = ValorInteiro(SelecionarValor(QStringLiteral("select fornzonacod from forn where forparcod = :0"), m_proposta.fornecedor));
        lerPesoECubagem();
        // Uses the quantity typed so far, which is why quantity and package must be filled before
        // the freight is entered.
        r.pesoTaxado = PesoTaxado(num(EditQtde), r.pesoBruto, r.cubagem);
        // A supplier without a zone has no freight table, so the amount is left for the user to
        // type.
        if (r.zona <= 0) return;
        freteDaZona();
        escrever(EditFrete, ArredondarProposta(r.freteZona));
    } else if (e == Item[QStringLiteral("piibcipi")]) {
        // II is part of the IPI base, so the II base has to be left first, which is what
        // calculates the II value.
        escrever(e, BaseIPI(num(QStringLiteral("piitaxaforn")), num(EditVlTotal), num(EditFrete), num(QStringLiteral("piiimpvlii"))));
    } else if (e == Item[QStringLiteral("piiimpvlsiscomex")]) {
        if (!m_proposta.fornecedorEstrangeiro) return;
        // The fee is looked up by the number of additions in the header and then converted with
        // the exchange left by the freight rule. For a supplier that is not foreign the field is
        // left alone.
        const Decimal tabela = ValorDecimal(SelecionarValor(QStringLiteral("select sisvalor from siscomex where sisadicao = :0"),
                                                            Cabecalho[QStringLiteral("piadicao")]->text().toInt()));
        escrever(e, SiscomexItem(tabela, r.cambioFreteAjustado));
    } else if (e == Item[QStringLiteral("piivlarmazenagem")]) {
        auto c = AbrirConsulta(QStringLiteral("select * from pitop where pitoptipo = :0 and pitop_periodo_armazenagem = :1"),
                               {QStringLiteral("ARMAZENAGEM"), Item[QStringLiteral("pii_periodo_armazenagem")]->text().toInt()});
        // The charge is chosen by the period typed just before. With no row for that period its
        // percentages and minimum are zero, instead of reading fields of an empty result.
        const TipoDespesaProposta arm{QStringLiteral("ARMAZENAGEM"), c->vazia() ? Decimal() : c->decimal(QStringLiteral("pitopperc")),
                                      c->vazia() ? Decimal() : c->decimal(QStringLiteral("pitoppercpeso")),
                                      c->vazia() ? Decimal() : c->decimal(QStringLiteral("pitopvlmin"))};
        const Decimal peso = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(uvepesobruto,0) from uve where uveprocod = :0 and uvecod = :1"),
                                                          {EditProCod->text().toInt(), EditUveCod->text().toInt()}));
        e->setText(textoExibicaoProposta(ArmazenagemItem(arm, {peso, num(EditQtde), num(EditVlTotal), num(EditFrete), num(QStringLiteral("piitaxaforn")),
                                                       parcelaOrigem(), num(QStringLiteral("pivldolar")), r.cambioFreteAjustado})));
    } else if (e == EditValorDesp) {
        // The automatic amount depends on the type, so the type must be typed first; without a
        // matching row the field stays free for typing.
        auto c = AbrirConsulta(QStringLiteral("select * from pitop where pitopcod = :0"), EditTopCod->text().toInt());
        if (c->vazia()) return;
        // The weight, exchanges and products total are taken from m_proposta, which must first
        // receive the typed header. The note value is read straight from its field below because
        // lerCabecalho does not carry it.
        lerCabecalho();
        const auto emp = AbrirConsulta(QStringLiteral("select empvlnimb, empvlfattrimestral, empvlnimbmax, empvlestproxtrimestre, "
                                                      "empvlcustofixomensal from emp where empparcod = :0"),
                                       EmpresaAtual);
        const QString tipo = c->texto(QStringLiteral("pitoptipo"));
        DadosEmpresaDespesa de;
        if (!emp->vazia()) {
            de.nimb = emp->decimal(QStringLiteral("empvlnimb"));
            de.nimbMaximo = emp->decimal(QStringLiteral("empvlnimbmax"));
            de.estimativaProximoTrimestre = emp->decimal(QStringLiteral("empvlestproxtrimestre"));
            de.custoFixoMensal = emp->decimal(QStringLiteral("empvlcustofixomensal"));
        }
        // Last month's sales matter for the fixed cost type only, so the sum is not queried for
        // other types.
        if (tipo == QLatin1String("CUSTO_FIXO"))
            de.vendasUltimoMes = ValorDecimal(SelecionarValor(
                QStringLiteral("select sum(fat_vl) from sd.vw_fat where fat_nf_dtemi between CURRENT_DATE - INTERVAL '1 months' "
                               "and CURRENT_DATE and fat_emp_cod = :0 "),
                EmpresaAtual));
        const TTotaisProposta t = SomarTotaisProposta(m_proposta.itens);
        const auto v = ValorAutomaticoDespesa(
            {tipo, c->decimal(QStringLiteral("pitopperc")), c->decimal(QStringLiteral("pitoppercpeso")), c->decimal(QStringLiteral("pitopvlmin"))},
            {m_proposta.pesoBruto, m_proposta.cambioFOB, t.valorAduaneiro, m_proposta.valorProdutos, m_proposta.ptax,
             m_proposta.cambioFrete, num(QStringLiteral("pivl"))},
            de);
        // No result means that this type has no automatic amount, and what the field holds is
        // kept.
        if (v) e->setText(textoExibicaoProposta(*v));
    }
}

// Derives other fields from the one being left. A field set here does not run its own exit rule,
// since that needs a focus change; a tax is therefore calculated when its own field is left.
// Walking the panel in order gives each rule the results of the earlier ones.
void TFormPropImportacao::aoSair(QLineEdit *e)
{
    if (m_estado == Consulta) return;
    TValoresRegrasProposta &r = regrasProposta();
    auto item = [this](const char *c) { return Item.value(QString::fromLatin1(c)); };
    if (e == Cabecalho[QStringLiteral("piparcod")]) SairFornecedor();
    else if (e == Cabecalho[QStringLiteral("picliparcod")]) SairCliente();
    else if (e == EditProCod) resolverProduto();
    else if (e == EditVlUnit) escrever(EditVlTotal, ValorTotalItem(num(EditQtde), num(EditVlUnit)));
    else if (e == EditFrete) {
        // The customs value is kept for the ICMS rule and also proposed as the base of II, PIS and
        // COFINS. It needs total, supplier rate and origin portion, so those come before leaving
        // the freight.
        r.valorAduaneiroItem = ValorAduaneiroItem(num(EditFrete), num(EditVlTotal), num(QStringLiteral("piitaxaforn")), parcelaOrigem());
        for (const char *c : {"piiimpbcii", "piibcpis", "piibccofins"}) escrever(QString::fromLatin1(c), r.valorAduaneiroItem);
    } else if (e == item("piialiqfrete")) {
        escrever(QStringLiteral("piivlmarinhamerc"), MarinhaMercante(num(e), num(EditFrete)));
    } else if (e == item("piiimpbcii")) {
        // Calculated on leaving the base, not the rate, so the rate must be in place by then. The
        // IPI rule works the same way, while PIS, COFINS and ICMS react to both rate and base.
        escrever(QStringLiteral("piiimpvlii"), ImpostoSobreBase(num(QStringLiteral("piiimpaliqii")), num(e)));
    } else if (e == item("piialiqpis") || e == item("piibcpis")) {
        escrever(QStringLiteral("piivlpis"), ImpostoSobreBase(num(QStringLiteral("piialiqpis")), num(QStringLiteral("piibcpis"))));
        escrever(QStringLiteral("piiimpbcii"), num(QStringLiteral("piibcpis")));
    } else if (e == item("piialiqcofins") || e == item("piibccofins")) {
        escrever(QStringLiteral("piivlcofins"), ImpostoSobreBase(num(QStringLiteral("piialiqcofins")), num(QStringLiteral("piibccofins"))));
    } else if (e == item("piibcipi")) {
        escrever(QStringLiteral("piivlipi"), ImpostoSobreBase(num(QStringLiteral("piialiqipi")), num(e)));
    } else if (e == item("piialiqicms") || e == item("piibcicms")) {
        // Runs last because it takes the results of the earlier rules: SISCOMEX, II, IPI, PIS,
        // COFINS and the freight surcharge. The customs value comes from the shared struct and not
        // from a field, so the freight must have been left for this item.
        const ResultadoICMS ic = CalcularICMS(
            num(QStringLiteral("piialiqicms")),
            {num(QStringLiteral("piiimpvlsiscomex")), r.valorAduaneiroItem, num(QStringLiteral("piiimpvlii")), num(QStringLiteral("piivlipi")),
             num(QStringLiteral("piivlpis")), num(QStringLiteral("piivlcofins")), num(QStringLiteral("piivlmarinhamerc"))},
            num(EditVlTotal));
        // The calculated base replaces whatever was typed, even when the base itself is the field
        // being left.
        escrever(QStringLiteral("piibcicms"), ic.base);
        escrever(QStringLiteral("piivlicms"), ic.icms);
        escrever(QStringLiteral("piivloutros"), ic.outros);
    }
}

bool TFormPropImportacao::eventFilter(QObject *objeto, QEvent *evento)
{
    // Covers the grid without rows; with rows, the double click goes on to the table and
    // ItemDaLista handles it. Returning true ends the event here.
    if (objeto == GridItens->viewport() && evento->type() == QEvent::MouseButtonDblClick && GridItens->rowCount() == 0) {
        ExecutarTratandoExcecao([this] { AbrirDialogoItem(); });
        return true;
    }
    auto *e = qobject_cast<QLineEdit *>(objeto);
    // Focus events are observed and then passed on, so the edit still handles its cursor and
    // selection. Qt also sends them when the window loses or regains activation, so a rule can run
    // again without the user moving to another field.
    if (e && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const bool entrada = evento->type() == QEvent::FocusIn;
        ExecutarTratandoExcecao([&] {
            try {
                entrada ? aoEntrar(e) : aoSair(e);
            } catch (const ErroCampoProposta &erro) {
                // The column in the error belongs to the header, so the first tab is shown before
                // the focus is set. An unknown or empty column gives null and only the message
                // remains.
                if (QLineEdit *campo = Cabecalho.value(erro.campo())) {
                    PageControl->setCurrentIndex(0);
                    campo->setFocus();
                }
                throw;
            }
        });
    } else if (e && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter on the last field of the panel confirms the item, and Enter on the expense
            // value below confirms the expense. Returning true keeps the key from also reaching
            // the form's own handling.
            if (e == Item[QStringLiteral("piivlarmazenagem")] && m_estado != Consulta) {
                ExecutarTratandoExcecao([this] { IncluirItem(); });
                return true;
            }
            if (e == EditValorDesp && m_estado != Consulta) {
                ExecutarTratandoExcecao([this] { IncluirDespesa(); });
                return true;
            }
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormPropImportacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_estado != Consulta) {
        // giving up the changes: the proposal as stored (none for a new one)
        tecla = 0;
        // A new proposal has nothing stored to return to and goes back to the empty window; an
        // existing one is loaded again, which discards the items and expenses changed in memory.
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            Carregar(m_estado == Insercao ? 0 : m_proposta.codigo);
        return;
    }
    if (tecla == Qt::Key_F2 && GridItens->rowCount() > 0) {
        // With no current row the table returns -1, so the first row is used. Outside editing
        // ItemDaLista returns at once, and the key is consumed all the same.
        const int l = qMax(0, GridItens->currentRow());
        ExecutarTratandoExcecao([this, l] { ItemDaLista(l); });
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
