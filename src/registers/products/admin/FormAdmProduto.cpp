/*
 * Window with three tabs: filters, the product list with a tick column, and the changes to apply.
 * Selecionar copies the filter widgets into a plain struct, builds two statements from it and
 * opens two datasets, one for the grid and one for the export with entry data. Applying collects
 * the ticked product codes and the change widgets into another struct, has it validated and
 * confirmed, and hands it over to be written in one transaction. The exports read the datasets
 * already open, so they show what the last Selecionar found. Combo boxes are read by index, which
 * ties the order of their items to the enums.
 */
#include "registers/products/admin/FormAdmProduto.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/session/Sessao.h"
#include "framework/db/AcessoServidor.h"
#include "registers/parties/representatives/ControlesRCA.h"
#include "registers/products/admin/FormAdmProdutoExporta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One lookup field: its label, the stem of its widget name and two statements. The strings are
// literals, so the pointers stay valid for the whole run.
struct TLookupAdmProduto {
    const char *rotulo, *nome;
    // The first statement gets the typed code as :0 and answers its description; the second gets a
    // search text as :0 for a "like" on the description and lists the matches, code first.
    const char *descricao, *lista;
};

// The code lookups of the window, shared by the filter and the apply tab.
const TLookupAdmProduto kDepartamento{"Departamento", "Departamento", "select deppdes from depp where deppcod = :0",
                                      "select deppcod,deppdes from depp where deppdes like :0 order by deppdes"};
// The list also shows the department each section belongs to. It is information for the user: the
// department typed in the window does not narrow the sections offered.
const TLookupAdmProduto kSecao{"Seção", "Secao", "select secpdes from secp where secpcod = :0",
                               "select secpcod, secpdes as descricao,secpdeppcod as Departamento from secp where (secpdes like :0) order by secpdes"};
// Shows the section of each category in the same way, again without filtering by the section
// typed.
const TLookupAdmProduto kCategoria{"Categoria", "Categoria", "select catdes from cat where catcod = :0",
                                   "select catcod, catdes ,catsecpcod as secao from cat where (catdes like :0) order by catdes"};
const TLookupAdmProduto kSubCategoria{"SubCategoria", "SubCategoria", "select scatdes from scat where scatcod=:0",
                                      "select scatcod,scatdes,scatcatcod as Categoria from scat where scatdes like :0 order by scatdes"};
const TLookupAdmProduto kFamilia{"Família", "Familia", "select famdes from fam where famcod = :0",
                                 "select famcod, famdes from fam where famdes like :0 order by famdes"};
const TLookupAdmProduto kCatComissao{"Cat. Comissão", "CatComissao", "select cedes from ce where cecod=:0;",
                                     "select cecod,cedes from ce where cedes like :0 order by cedes;"};
const TLookupAdmProduto kAplicacao{"Aplicação", "Aplicacao", "select appdes from app where appcod = :0",
                                   "select appcod, appdes from app where appdes like :0 order by appdes"};
// Both statements join fpe, so they find only parties that already supply some product.
// ValidarAlteracoesAdmProduto checks a typed supplier against the table forn instead. The
// "distinct" is needed because a supplier has one fpe row per product and company.
const TLookupAdmProduto kFornecedor{"Fornecedor", "Fornecedor",
                                    "select pardes as fornecedor,parfan from par join fpe on fpeforparcod = parcod and fpeforparcod =:0 ",
                                    "select distinct fpeforparcod,pardes as fornecedor,parfan as Fantasia,parcnpjcpf as CNPJ from par join fpe on "
                                    "fpeforparcod = parcod and pardes like :0 order by fornecedor "};
// Brand lookup of the filter tab, which looks at the brand's products and their estforalinha. The
// join repeats a brand for each product and company, hence the "distinct".
const TLookupAdmProduto kMarcaFiltro{"Marca", "Marca",
                                     "select marcasdes from marcas where marcascod = :0 and exists (select 1 from pro join est on estprocod = procod "
                                     "where promarcascod = marcascod and (estforalinha = 'N' or estforalinha is null))",
                                     "select DISTINCT marcascod as Cód,marcasdes as Descrição from marcas LEFT JOIN pro ON marcascod = promarcascod "
                                     "LEFT JOIN est ON estprocod = procod where marcasdes like :0 and (estforalinha = 'N' OR estforalinha IS NULL) "
                                     "order by marcasdes"};
// Brand lookup of the apply tab: any registered brand can be given to a product, including one
// that no product uses yet.
const TLookupAdmProduto kMarcaAplicar{"Marca", "Marca", "select marcasdes as Descrição from marcas where marcascod =:0 ",
                                      "select marcascod as Código, marcasdes as Descrição from marcas where cast(marcasdes as varchar(254)) like :0 "
                                      "order by marcasdes"};

// Used by the filter tab alone. The code typed there is compared with the group in force for the
// product, whether it comes from its own rule or from its NCM's.
const TLookupAdmProduto kGrupoTrib{"Grupo Trib.", "GrupoTrib", "select gtdes from gt where gtcod=:0;",
                                   "select gtcod as Codigo,gtdes as Descrição from gt where gtdes like :0 order by gtdes;"};
// The table holds a code once per tax regime, so the description takes the first row found and the
// list removes repeats. The apply tab does not use this pair; its statements are tied to the
// company's regime.
const TLookupAdmProduto kCSTPisCofinsFiltro{
    "CST Pis/Cofins", "CSTPisCofins",
    "select cast(cstpiscofins_descricao as varchar(254)) from cstpiscofins where cstpiscofins_cod = :0 limit 1",
    "select distinct cstpiscofins_cod as Codigo,cast(cstpiscofins_descricao as varchar(254)) as Descrição from cstpiscofins "
    "where cstpiscofins_descricao like :0 order by Descrição"};
// Used by the apply tab alone; the filters have no CST IPI.
const TLookupAdmProduto kCSTIPI{"CST IPI", "CSTIPI", "select cst_ipides from cst_ipi where cst_ipicod = :0",
                                "select cst_ipicod as Codigo,cst_ipides as Descrição from cst_ipi where cst_ipides like :0 order by cst_ipides;"};
// Apply tab: offers each registered NCM, the same table against which the typed one is validated.
const TLookupAdmProduto kNCMAplicar{"NCM", "NCM", "select ncmdes from ncm where ncmnum = :0;",
                                    "select ncmnum as Codigo,ncmdes as Descrição from ncm where ncmdes like :0 order by ncmdes;"};
// Filter tab: offers only NCMs that some product carries, since another one could not find
// anything.
const TLookupAdmProduto kNCMFiltro{"NCM", "NCM", "select ncmdes from ncm where ncmnum = :0 and exists (select 1 from pro where proncm = ncmnum)",
                                   "select distinct ncmnum as Codigo,ncmdes as Descrição from ncm join pro on proncm = ncmnum "
                                   "where ncmdes like :0 order by ncmdes;"};
const TLookupAdmProduto kCEST{"CEST", "CEST", "select cast(cestdes as varchar(250)) as Descricao from cest where cestnum = :0",
                              "select cestnum as CEST, cast(cestdes as varchar(250)) as Descricao from cest where cestdes like :0 order by cestdes"};

// Adds the lookup's row to the form and answers only the code field, which is what Filtro and
// Alteracoes read. The prefix goes into the object name: "Edit", "Apl" and "Secao" give
// "EditAplSecao", so the lookups shared by both tabs get different names there.
QLineEdit *linhaLookup(QFormLayout *f, QWidget *p, const QString &prefixo, const TLookupAdmProduto &l)
{
    // Labels and statements are decoded as UTF-8 because they hold accented letters, some of them
    // in column titles such as "Descrição". The name is plain ASCII, for which Latin-1 is enough.
    return LinhaCodigoAdm(f, p, QString::fromUtf8(l.rotulo), QStringLiteral("Edit") + prefixo + QString::fromLatin1(l.nome), QString::fromUtf8(l.descricao),
                          QString::fromUtf8(l.lista))
        .codigo;
}

// Adds a labelled text field. With numeros set, TCompCtrl limits the typing to digits; the text is
// still parsed and checked when the filter or the changes are used.
QLineEdit *linhaTexto(QFormLayout *f, QWidget *p, const char *rotulo, const char *nome, int maximo = 0, bool numeros = false)
{
    QLineEdit *e = CriarEditRCA(p, QString::fromLatin1(nome), maximo, 120);
    if (numeros) TCompCtrl::Create(e)->SomenteNumeros();
    f->addRow(QString::fromUtf8(rotulo), e);
    return e;
}

// Adds a labelled combo. Callers read the choice by its position, so the order of itens is part of
// the contract and a new item in the middle would shift the meaning of those after it.
QComboBox *combo(QFormLayout *f, QWidget *p, const char *rotulo, const char *nome, const QStringList &itens)
{
    QComboBox *c = CriarComboAdm(p, QString::fromLatin1(nome), itens);
    f->addRow(QString::fromUtf8(rotulo), c);
    return c;
}

// Index 0 is the neutral choice ("Indiferente", "Não se aplica"), 1 yes, 2 no.
TEscolhaAdmProduto escolhaAdmProduto(const QComboBox *c)
{
    // An empty selection, index -1, falls into the default and counts as neutral, so it neither
    // filters nor writes.
    switch (c->currentIndex()) {
    case 1: return TEscolhaAdmProduto::Sim;
    case 2: return TEscolhaAdmProduto::Nao;
    default: return TEscolhaAdmProduto::Indiferente;
    }
}

// In the order escolhaAdmProduto expects: index 1 "Vende" becomes 'S' and index 2 "Não Vende"
// becomes 'N'. Both tabs use it; in the filters the first item means that the flag is not looked
// at.
QStringList vendeNaoVende() { return {QStringLiteral("Não se aplica"), QStringLiteral("Vende"), QStringLiteral("Não Vende")}; }

} // namespace

// Builds the toolbar, then the three tabs, then the contents of each. DsPro holds QueryPro's
// address, so it shows whatever that query has open, and the grid needs no new link when
// Selecionar opens it again.
TFormAdmProduto::TFormAdmProduto(QWidget *pai) : TFormAdmLista(pai), DsPro(&QueryPro)
{
    QueryPro.nome = QStringLiteral("QueryPro");
    DsPro.definirAutoEdicao(false);

    // Runs before the lines below, which look up buttons by the names given here. The same names
    // tie the buttons to their handlers, so renaming one means changing each place that uses the
    // text.
    montarJanela(QStringLiteral("FormAdmProduto"), QStringLiteral("Administração de Produtos"),
                 {{"tbSelecionar", "Selecionar", nullptr},
                  {"tbExportar", "Exportar", "Exportar Produtos Geral"},
                  {"tbExportarEntrada", "Exportar C/ Entrada", "Somente produtos que contém entrada"},
                  {"tbImprimir", "&Imprimir", nullptr},
                  SeparadorBarra,
                  BotaoAjuda,
                  SeparadorBarra,
                  BotaoSair},
                 QStringLiteral("ADMINISTRAÇÃO DE PRODUTOS [v26.05.13.1]"), &DsPro, nullptr);
    // There is nothing to export or print before the first search; tbSelecionarClick turns these
    // buttons on or off by what it finds.
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(false);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(false);
    BotaoBarra(this, QStringLiteral("tbExportarEntrada"))->setEnabled(false);
    QProRell.nome = QStringLiteral("QProRell");
    LigarBotoesBarra<TFormAdmProduto>(this, {{"tbSelecionar", &TFormAdmProduto::tbSelecionarClick},
                                             {"tbExportar", &TFormAdmProduto::tbExportarClick},
                                             {"tbExportarEntrada", &TFormAdmProduto::tbExportarEntradaClick}});
    // Puts a tab's page inside a scroll area, because the long forms may not fit the window. The
    // page is handed back through the reference, so the montar methods fill the page and not the
    // scroll area, which takes ownership of it.
    auto rolavel = [this](QWidget *&aba, const QString &titulo) {
        auto *area = new QScrollArea(PageControl1);
        // Lets the page grow with the tab; without it the page would keep its own size and leave
        // the rest of the area empty.
        area->setWidgetResizable(true);
        aba = new QWidget(area);
        area->setWidget(aba);
        PageControl1->addTab(area, titulo);
    };
    // The order of these calls is the order of the tabs. The products page has no scroll area
    // because the grid scrolls by itself.
    rolavel(TabFiltro, QStringLiteral("Filtro"));
    TabProdutos = new QWidget(PageControl1);
    PageControl1->addTab(TabProdutos, QStringLiteral("Produtos"));
    rolavel(TabAplicar, QStringLiteral("Aplicar"));
    montarFiltro(TabFiltro);
    montarLista(TabProdutos);
    montarAplicar(TabAplicar);
}

TFormAdmProduto::~TFormAdmProduto() = default;

// Creates the filter fields in two columns. Nothing is searched here: the values are read by
// Filtro when the user selects, and a blank code or text adds no condition.
void TFormAdmProduto::montarFiltro(QWidget *p)
{
    auto *grade = new QGridLayout(p);
    auto *esquerda = new QFormLayout;
    auto *direita = new QFormLayout;
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    const QString f = QStringLiteral("");
    EditFornecedor = linhaLookup(esquerda, p, f, kFornecedor);
    EditDepartamento = linhaLookup(esquerda, p, f, kDepartamento);
    EditSecao = linhaLookup(esquerda, p, f, kSecao);
    EditCategoria = linhaLookup(esquerda, p, f, kCategoria);
    EditSubCategoria = linhaLookup(esquerda, p, f, kSubCategoria);
    EditMarca = linhaLookup(esquerda, p, f, kMarcaFiltro);
    EditFamilia = linhaLookup(esquerda, p, f, kFamilia);
    EditCatComissao = linhaLookup(esquerda, p, f, kCatComissao);
    EditAplicacao = linhaLookup(esquerda, p, f, kAplicacao);
    EditGrupoTrib = linhaLookup(esquerda, p, f, kGrupoTrib);
    EditEndResumido = linhaTexto(esquerda, p, "Endereço resumido", "EditEndResumido", 40);
    // The address numbers are limited to 9 digits, and the largest, 999999999, still fits a 32-bit
    // int.
    EditEndRua = linhaTexto(esquerda, p, "Rua", "EditEndRua", 9, true);
    EditEndDeposito = linhaTexto(esquerda, p, "Depósito", "EditEndDeposito", 9, true);
    EditEndNivel = linhaTexto(esquerda, p, "Nível", "EditEndNivel", 9, true);
    EditEndPredio = linhaTexto(esquerda, p, "Prédio", "EditEndPredio", 9, true);
    EditEndApto = linhaTexto(esquerda, p, "Apto", "EditEndApto", 9, true);
    // Separate from the NCM field below, and both apply when filled: this one asks whether the
    // product has an NCM at all, the other asks for a given one.
    ComboPossuiNCM = combo(direita, p, "Possui NCM", "ComboPossuiNCM", {QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    EditNCM = linhaLookup(direita, p, f, kNCMFiltro);
    ComboPossuiCEST = combo(direita, p, "Possui CEST", "ComboPossuiCEST", {QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    EditCEST = linhaLookup(direita, p, f, kCEST);
    EditCSTPisCofins = linhaLookup(direita, p, f, kCSTPisCofinsFiltro);
    ComboDispVenda = combo(direita, p, "Disponível Venda", "ComboDispVenda", vendeNaoVende());
    ComboDispFV = combo(direita, p, "Disponível Força de Venda", "ComboDispFV", vendeNaoVende());
    ComboB2B = combo(direita, p, "B2B", "ComboB2B", vendeNaoVende());
    EditTrecho = linhaTexto(direita, p, "Trecho", "EditTrecho");
    // The items follow TCampoBuscaAdmProduto, since Filtro casts the index to the enum and the
    // search then picks its column by that number. "Embalagem" is index 1 in both.
    ComboCampo = combo(direita, p, "Campo", "ComboCampo",
                       {QStringLiteral("Descrição Produto"), QStringLiteral("Embalagem"), QStringLiteral("NCM"), QStringLiteral("Nat. Receita"),
                        QStringLiteral("Referência")});
    ComboForaLinha = combo(direita, p, "Fora de Linha", "ComboForaLinha",
                           {QStringLiteral("Ativos"), QStringLiteral("Fora de Linha"), QStringLiteral("Todos")});
    // Follows TStatusVendaAdmProduto; statusVendaMudou compares the index with the enum's
    // UltimosDias, which is the third item, index 2.
    ComboStatusVenda = combo(direita, p, "Status de Venda", "ComboStatusVenda",
                             {QStringLiteral("Todos"), QStringLiteral("Nunca Vendido"), QStringLiteral("Ultimos X Dias")});
    EditDias = linhaTexto(direita, p, "Dias", "EditDias", 5, true);
    // Starts disabled and is enabled when "Ultimos X Dias" is chosen.
    EditDias->setEnabled(false);
    // Connected after both the combo and the days field exist, because the handler uses both. The
    // items were added earlier, so filling the combo does not call it.
    connect(ComboStatusVenda, &QComboBox::currentIndexChanged, this, [this] { statusVendaMudou(); });
    // Follows TOrdemAdmProduto, whose number picks the column of the "order by".
    ComboOrdem = combo(direita, p, "Ordenação", "ComboOrdem",
                       {QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("NCM")});
    // A blank or zero limit brings all the products that match, and the text goes to the filter
    // unchecked.
    EditLimite = criarLimiteRegistros(direita, p, QStringLiteral("EditLimite"), 6, 120);
    // The empty row below takes the spare height, which keeps both columns at the top of the tab.
    grade->setRowStretch(1, 1);
}

// Binds the grid to DsPro. The names are the lower-case column names answered by
// SQLSelecaoAdmProduto, so a column renamed in that statement must be renamed here. The tick
// column comes first, and its index 0 is also used by the title click below and by
// tbSelecionarClick.
void TFormAdmProduto::montarLista(QWidget *p)
{
    // the tick column's title ticks or unticks every row under the wait box; the others search
    montarGrade(p, &DsPro,
                  {{QStringLiteral("chk"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("procod"), QStringLiteral("Código"), 70, {}, true},
                   {QStringLiteral("proref"), QStringLiteral("Referência"), 90, {}, true},
                   {QStringLiteral("prodes"), QStringLiteral("Descrição"), 240, {}, true},
                   {QStringLiteral("uvedes"), QStringLiteral("Embalagem"), 120, {}, true},
                   {QStringLiteral("uvecodbar"), QStringLiteral("Cód. Barras"), 110, {}, true},
                   {QStringLiteral("situacao"), QStringLiteral("Situação"), 60, {}, true},
                   {QStringLiteral("proncm"), QStringLiteral("NCM"), 80, {}, true},
                   {QStringLiteral("procest"), QStringLiteral("CEST"), 80, {}, true},
                   {QStringLiteral("marcasdes"), QStringLiteral("Marca"), 120, {}, true},
                   {QStringLiteral("deppdes"), QStringLiteral("Departamento"), 120, {}, true},
                   {QStringLiteral("parfan"), QStringLiteral("Fornecedor"), 140, {}, true},
                   {QStringLiteral("uf"), QStringLiteral("UF"), 30, {}, true},
                   {QStringLiteral("gtcod"), QStringLiteral("Grupo Trib."), 60, {}, true},
                   {QStringLiteral("figtributaria"), QStringLiteral("Figura Tributária"), 160, {}, true},
                   {QStringLiteral("csticms"), QStringLiteral("CST ICMS"), 60, {}, true},
                   {QStringLiteral("aliqicms"), QStringLiteral("Aliq. ICMS"), 70, {}, true},
                   {QStringLiteral("reducaoicms"), QStringLiteral("Red. ICMS"), 70, {}, true},
                   {QStringLiteral("mva"), QStringLiteral("MVA"), 60, {}, true},
                   {QStringLiteral("gtfcpaliqicms"), QStringLiteral("FCP ICMS"), 60, {}, true},
                   {QStringLiteral("gtfcpaliqicmsst"), QStringLiteral("FCP ICMS ST"), 70, {}, true},
                   {QStringLiteral("estcstpiscofinscod"), QStringLiteral("CST Pis/Cofins"), 70, {}, true},
                   {QStringLiteral("pis"), QStringLiteral("PIS"), 60, {}, true},
                   {QStringLiteral("cofins"), QStringLiteral("COFINS"), 60, {}, true},
                   {QStringLiteral("natreceita"), QStringLiteral("Nat. Receita"), 70, {}, true},
                   {QStringLiteral("estcstipicod"), QStringLiteral("CST IPI"), 50, {}, true},
                   {QStringLiteral("estaliqipi"), QStringLiteral("Aliq. IPI"), 60, {}, true},
                   {QStringLiteral("estendresumido"), QStringLiteral("Endereço"), 90, {}, true}},
                  0, [this](int coluna) {
                      // Both branches end in the same call on the grid; the wait box is the only
                      // difference. It is kept for the tick column because that click goes through
                      // the whole list.
                      if (coluna != 0) {
                          GridCustomizado->TratarCliqueTitulo(coluna);
                          return;
                      }
                      MostrarAguarde(agProcessando);
                      GridCustomizado->TratarCliqueTitulo(coluna);
                      FecharAguarde();
                  });
}

// Creates the fields of the changes. A field left blank, or a combo left on "Não se aplica",
// writes nothing, so the form can stay mostly empty and change a single column.
void TFormAdmProduto::montarAplicar(QWidget *p)
{
    auto *grade = new QGridLayout(p);
    auto *esquerda = new QFormLayout;
    auto *direita = new QFormLayout;
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    // Keeps these object names apart from those of the filter tab, which uses many of the same
    // lookups.
    const QString a = QStringLiteral("Apl");
    EditAplDepartamento = linhaLookup(esquerda, p, a, kDepartamento);
    EditAplSecao = linhaLookup(esquerda, p, a, kSecao);
    EditAplCategoria = linhaLookup(esquerda, p, a, kCategoria);
    EditAplSubCategoria = linhaLookup(esquerda, p, a, kSubCategoria);
    EditAplFamilia = linhaLookup(esquerda, p, a, kFamilia);
    EditAplMarca = linhaLookup(esquerda, p, a, kMarcaAplicar);
    EditAplCatComissao = linhaLookup(esquerda, p, a, kCatComissao);
    EditAplAplicacao = linhaLookup(esquerda, p, a, kAplicacao);
    EditAplFornecedor = linhaLookup(esquerda, p, a, kFornecedor);
    // "Alternativo" is index 0 and "Principal" index 1, the one Alteracoes tests for. The type is
    // used only when a supplier code is filled.
    cbFornTipo = combo(esquerda, p, "Tipo", "cbFornTipo", {QStringLiteral("Alternativo"), QStringLiteral("Principal")});

    EditAplNCM = linhaLookup(direita, p, a, kNCMAplicar);
    EditAplCEST = linhaLookup(direita, p, a, kCEST);
    // Needed because a blank CEST field means "do not change" and so cannot ask for an empty one.
    // When checked, it wins over a code typed above.
    CheckApagarCEST = new QCheckBox(QStringLiteral("Apagar"), p);
    CheckApagarCEST->setObjectName(QStringLiteral("CheckApagarCEST"));
    direita->addRow(QString(), CheckApagarCEST);
    EditAplEndResumido = linhaTexto(direita, p, "Endereço resumido", "EditAplEndResumido", 40);
    EditAplEndDeposito = linhaTexto(direita, p, "Depósito", "EditAplEndDeposito", 9, true);
    EditAplEndRua = linhaTexto(direita, p, "Rua", "EditAplEndRua", 9, true);
    EditAplEndPredio = linhaTexto(direita, p, "Prédio", "EditAplEndPredio", 9, true);
    EditAplEndNivel = linhaTexto(direita, p, "Nível", "EditAplEndNivel", 9, true);
    EditAplEndApto = linhaTexto(direita, p, "Apto", "EditAplEndApto", 9, true);
    // the PIS/COFINS codes of the logged company's regime
    const QString empresa = QString::number(EmpresaAtual);
    // Built apart from the shared lookups because its text depends on the company. The number is
    // placed with arg, leaving :0 for the code or search text. Code and regime are matched
    // together, as in ValidarAlteracoesAdmProduto, so the codes offered here are those accepted
    // there.
    EditAplCSTPisCofins = LinhaCodigoAdm(
        direita, p, QStringLiteral("CST Pis/Cofins"), QStringLiteral("EditAplCSTPisCofins"),
        QStringLiteral("select cast(cstpiscofins_descricao as varchar(254)) from cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod "
                       "join emp on empregtribcod = regtribcod and empparcod = %1 where cstpiscofins_cod = :0")
            .arg(empresa),
        QStringLiteral("select cstpiscofins_cod as Codigo,cast(cstpiscofins_descricao as varchar(254)) as Descrição from cstpiscofins "
                       "join regtrib on regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod and empparcod = %1 "
                       "where cstpiscofins_descricao like :0 order by cstpiscofins_descricao;")
            .arg(empresa)).codigo;
    EditAplCSTIPI = linhaLookup(direita, p, a, kCSTIPI);
    EditAplAliqIPI = linhaTexto(direita, p, "Alíquota IPI", "EditAplAliqIPI", 12);
    // Restricts the typing only. The text is read when the changes are validated, with the comma
    // as decimal mark, so "12,5" is written as 12.5.
    TCompCtrl::Create(EditAplAliqIPI)->SomenteValorDecimal();
    ComboAplDispVenda = combo(direita, p, "Disponível Venda", "ComboAplDispVenda", vendeNaoVende());
    ComboAplDispFV = combo(direita, p, "Disponível Força de Venda", "ComboAplDispFV", vendeNaoVende());
    ComboAplB2B = combo(direita, p, "B2B", "ComboAplB2B", vendeNaoVende());
    // The question is whether the product is out of line, so "Fora de Linha" stands at index 1,
    // yes, and "Ativos" at index 2, no. The filter's combo of the same label has another order.
    ComboAplForaLinha = combo(direita, p, "Fora de Linha", "ComboAplForaLinha",
                              {QStringLiteral("Não se aplica"), QStringLiteral("Fora de Linha"), QStringLiteral("Ativos")});
    ComboAplCredIPI = combo(direita, p, "Aproveita créd.IPI", "ComboAplCredIPI",
                            {QStringLiteral("Não se aplica"), QStringLiteral("Sim"), QStringLiteral("Não")});
    ComboAplCredICMS = combo(direita, p, "Aproveita créd.ICMS", "ComboAplCredICMS",
                             {QStringLiteral("Não se aplica"), QStringLiteral("Sim"), QStringLiteral("Não")});
    EditAplOutrasDespForn = linhaTexto(direita, p, "Outras Desp. Fornecedor", "EditAplOutrasDespForn", 12);
    TCompCtrl::Create(EditAplOutrasDespForn)->SomenteValorDecimal();
    // Index 0 is sent as 'P' and index 1 as 'V'. The kind is written together with the amount and
    // ignored when the amount is blank or zero.
    ComboAplOutrasDespTipo = combo(direita, p, "Tipo", "ComboAplOutrasDespTipo", {QStringLiteral("Percentual"), QStringLiteral("Valor")});

    // Row 1 holds the button under the right-hand column, and row 2 takes the spare height, so the
    // button stays next to the form.
    grade->addWidget(criarBotaoAplicar(p, [this] { bbAplicarClick(); }), 1, 1, Qt::AlignRight);
    grade->setRowStretch(2, 1);
}

// Copies the widgets into the filter as they are. Codes stay as text, because building the
// statements is what parses them and names the field that cannot be read.
TFiltroAdmProduto TFormAdmProduto::Filtro() const
{
    TFiltroAdmProduto f;
    f.fornecedor = EditFornecedor->text();
    f.departamento = EditDepartamento->text();
    f.secao = EditSecao->text();
    f.categoria = EditCategoria->text();
    f.subcategoria = EditSubCategoria->text();
    f.marca = EditMarca->text();
    f.familia = EditFamilia->text();
    f.catComissao = EditCatComissao->text();
    f.aplicacao = EditAplicacao->text();
    f.ncm = EditNCM->text();
    f.cest = EditCEST->text();
    f.cstPisCofins = EditCSTPisCofins->text();
    // These combos have a neutral first item and go through escolhaAdmProduto, unlike the ones
    // cast directly to an enum further down.
    f.possuiNCM = escolhaAdmProduto(ComboPossuiNCM);
    f.possuiCEST = escolhaAdmProduto(ComboPossuiCEST);
    f.dispVenda = escolhaAdmProduto(ComboDispVenda);
    f.dispFV = escolhaAdmProduto(ComboDispFV);
    f.b2b = escolhaAdmProduto(ComboB2B);
    f.trecho = EditTrecho->text();
    // The cast trusts the index to be within the enum, and the number later indexes a fixed table
    // of columns. These combos must therefore always have an item selected.
    f.campoBusca = TCampoBuscaAdmProduto(ComboCampo->currentIndex());
    f.foraLinha = TForaLinhaAdmProduto(ComboForaLinha->currentIndex());
    f.ordem = TOrdemAdmProduto(ComboOrdem->currentIndex());
    // Replaces the struct's default of "1000", so an emptied field really means no limit.
    f.limite = EditLimite->text();
    f.grupoTrib = EditGrupoTrib->text();
    f.endResumido = EditEndResumido->text();
    f.endRua = EditEndRua->text();
    f.endDeposito = EditEndDeposito->text();
    f.endNivel = EditEndNivel->text();
    f.endPredio = EditEndPredio->text();
    f.endApto = EditEndApto->text();
    f.statusVenda = TStatusVendaAdmProduto(ComboStatusVenda->currentIndex());
    // Has effect only with "Ultimos X Dias"; under any other status the statement does not look at
    // it.
    f.dias = EditDias->text();
    return f;
}

// Copies the apply tab into the struct of changes without checking anything. The click handler
// calls it once and uses the same struct for validation and writing, so both see the same values.
TAlteracoesAdmProduto TFormAdmProduto::Alteracoes() const
{
    TAlteracoesAdmProduto a;
    a.departamento = EditAplDepartamento->text();
    a.secao = EditAplSecao->text();
    a.categoria = EditAplCategoria->text();
    a.subcategoria = EditAplSubCategoria->text();
    a.familia = EditAplFamilia->text();
    a.marca = EditAplMarca->text();
    a.catComissao = EditAplCatComissao->text();
    a.aplicacao = EditAplAplicacao->text();
    a.ncm = EditAplNCM->text();
    a.cest = EditAplCEST->text();
    a.apagarCest = CheckApagarCEST->isChecked();
    a.endResumido = EditAplEndResumido->text();
    a.endDeposito = EditAplEndDeposito->text();
    a.endRua = EditAplEndRua->text();
    a.endPredio = EditAplEndPredio->text();
    a.endNivel = EditAplEndNivel->text();
    a.endApto = EditAplEndApto->text();
    a.cstPisCofins = EditAplCSTPisCofins->text();
    a.cstIpi = EditAplCSTIPI->text();
    a.aliqIpi = EditAplAliqIPI->text();
    a.dispVenda = escolhaAdmProduto(ComboAplDispVenda);
    a.dispFV = escolhaAdmProduto(ComboAplDispFV);
    a.b2b = escolhaAdmProduto(ComboAplB2B);
    // "Fora de Linha" writes 'S', "Ativos" 'N'
    a.foraLinha = escolhaAdmProduto(ComboAplForaLinha);
    a.aproveitaCredIpi = escolhaAdmProduto(ComboAplCredIPI);
    a.aproveitaCredIcms = escolhaAdmProduto(ComboAplCredICMS);
    a.outrasDespForn = EditAplOutrasDespForn->text();
    // Anything other than index 1 is sent as 'P', so the kind is one of the two letters that
    // validation accepts.
    a.outrasDespFornTipo = ComboAplOutrasDespTipo->currentIndex() == 1 ? QStringLiteral("V") : QStringLiteral("P");
    a.fornecedor = EditAplFornecedor->text();
    a.fornecedorPrincipal = cbFornTipo->currentIndex() == 1;
    return a;
}

// Product codes of the ticked rows, taken from the dataset and not from the grid's cells. A code
// may come twice; AplicarAlteracoesAdmProduto removes repeats.
QList<int> TFormAdmProduto::Marcados() const
{
    QList<int> r;
    const TCampo *cod = QueryPro.localizarCampo(QStringLiteral("procod"));
    // Without the field, as when no list has been opened yet, the answer is empty and the caller
    // asks the user to tick products.
    if (!cod) return r;
    // LinhasMarcadas answers row positions, not codes, so each one is translated through the
    // procod field.
    for (int i : LinhasMarcadas(QueryPro, QStringLiteral("chk"))) r << QueryPro.valorNaPosicao(i, *cod).toInt();
    return r;
}

// Searches with the current filters and shows the result. Both statements come from one copy of
// the filter, so the entry list covers the same choice of products as the grid.
void TFormAdmProduto::tbSelecionarClick()
{
    ExecutarTratandoExcecao([this] {
        const TFiltroAdmProduto filtro = Filtro();
        // Both statements are built before any dataset is touched. A code that cannot be read
        // raises here, and the previous list with its ticks stays as it was.
        const TFiltroSQL sql = SQLSelecaoAdmProduto(filtro, EmpresaAtual);
        const TFiltroSQL entrada = SQLEntradaAdmProduto(filtro, EmpresaAtual);
        // Closed before the main list is reopened: if that fails, the rows of the earlier search
        // are no longer there to be exported, and tbExportarEntradaClick finds the dataset
        // inactive.
        QProRell.fechar();
        ReabrirLista(QueryPro, sql);
        ReabrirLista(QProRell, entrada);
        GridCustomizado->DefinirColunaMarcacao(0);
        // The grid's list alone decides the general export and printing. The entry export is
        // decided by its own dataset, because products without a last entry invoice are missing
        // from it and it can be empty while the grid has rows.
        const bool linhas = !QueryPro.vazio();
        BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(linhas);
        BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(linhas);
        BotaoBarra(this, QStringLiteral("tbExportarEntrada"))->setEnabled(!QProRell.vazio());
        // Reached only when both lists opened; after an exception the user stays on the current
        // tab, with the filters still filled.
        PageControl1->setCurrentWidget(TabProdutos);
    });
}

void TFormAdmProduto::tbExportarClick()
{
    // Tests that the dataset is open before asking whether it is empty, and does not rely on the
    // button being disabled.
    if (!QueryPro.ativo() || QueryPro.vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser exportado!"), tmAdvertencia);
        return;
    }
    // Wraps the open dataset, so the export covers the rows of the last search without running it
    // again. The dialog uses this local object, and exec returns only when the dialog is closed,
    // so it lives long enough.
    TFonteDataSet fonte(QueryPro);
    TFormAdmProdutoExporta dialogo(fonte, this);
    dialogo.exec();
}

void TFormAdmProduto::tbExportarEntradaClick()
{
    // After a search that failed halfway, the button may still be enabled from the one before
    // while this dataset is closed; this test stops the export then.
    if (!QProRell.ativo() || QProRell.vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser exportado!"), tmAdvertencia);
        return;
    }
    TFonteDataSet fonte(QProRell);
    // Uses the shared export directly, with a name in the desktop folder. The headings come from
    // the column names of SQLEntradaAdmProduto, which is why its aliases are quoted.
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Relação de Produtos com Entrada"));
}

// "Dias" serves only "Ultimos X Dias": enabled and focused then, emptied otherwise.
void TFormAdmProduto::statusVendaMudou()
{
    // Compares the position with the enum, so it depends on the order in which the combo's items
    // were added.
    const bool dias = ComboStatusVenda->currentIndex() == int(TStatusVendaAdmProduto::UltimosDias);
    EditDias->setEnabled(dias);
    // The focus is asked for after enabling, since a disabled field cannot receive it.
    if (dias) EditDias->setFocus();
    else EditDias->clear();
}

// Applies the changes to the ticked products. The order is right to alter, ticked rows, validation
// with confirmation, then writing, and each step that fails returns before anything is written.
void TFormAdmProduto::bbAplicarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<int> marcados = Marcados();
    // The writing function refuses an empty list with the same text; testing here avoids
    // validating for nothing and takes the user to the tab where the products are ticked.
    if (marcados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe os Produtos para alteração."), tmInformacao);
        PageControl1->setCurrentWidget(TabProdutos);
        return;
    }
    const TAlteracoesAdmProduto alteracoes = Alteracoes();
    // The validation is passed in as a lambda and its result is discarded, since only its
    // exceptions matter at this point. The values actually written come from the second validation
    // inside AplicarAlteracoesAdmProduto.
    if (!confirmarAplicacao([&] { ValidarAlteracoesAdmProduto(alteracoes, EmpresaAtual); })) return;
    int alterados = 0;
    // A failure while writing is shown and ends the click before the credit choices are reset, so
    // the form keeps what was typed and the user can correct it and try again.
    try {
        alterados = AplicarAlteracoesAdmProduto(this, EmpresaAtual, marcados, alteracoes);
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
        return;
    }
    // the credit choices go back to "Não se aplica" for the next apply
    ComboAplCredIPI->setCurrentIndex(0);
    ComboAplCredICMS->setCurrentIndex(0);
    // The number counts distinct products. The list is not read again, so the grid shows the
    // earlier values until the next Selecionar, and the other fields of the tab keep their
    // contents for another apply.
    MostrarMensagem(QStringLiteral("Número de Produtos alterados: ") + QString::number(alterados), tmInformacao);
}
