/*
 * Builds a three-tab window that lists customers by a typed filter and writes chosen settings to
 * the checked ones. Filtro() gathers the first tab, SQLSelecaoCarteira turns it into a statement
 * and QueryCli holds the rows; opening or scrolling QueryCli reopens QueryRCA for the current
 * customer. Marcados() reads the check column and feeds both the printed report and the apply
 * step, whose values come from Alteracoes(). The state field of the filter tab is shared: the
 * price book lookup and the changes read it too, so typing in it closes the list and a new
 * selection must come before applying.
 */
#include "commercial/portfolio/FormAdmCarteira.h"

#include "commercial/portfolio/PeriodoCarteira.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FrameValorMinMax.h"
#include "framework/session/Sessao.h"
#include "registers/parties/representatives/ControlesRCA.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two statements of a code lookup, each with the single parameter :0. In descricao it is the
// exact code and the result is its text; in lista it is compared with like against the
// description.
struct TLookupCarteira {
    const char *descricao;
    const char *lista;
};

// The statements add no wildcards of their own, so a partial search works only if the value bound
// to :0 brings them.
const TLookupCarteira kLookupLoc{"select locdes from loc where loccod = :0",
                                 "select loccod as Codigo, locdes as Descricao from loc where locdes like :0 order by locdes"};
const TLookupCarteira kLookupRota{"select rotades from rota where rotacod = :0",
                                  "select rotacod as Codigo, rotades as Descricao from rota where rotades like :0 order by rotades"};
const TLookupCarteira kLookupAV{"select av_descricao from area_venda where av_codigo = :0",
                                "select av_codigo as Codigo, av_descricao as Descricao from area_venda where av_descricao like :0 order by av_descricao"};
// Both statements demand parsit = 'A', so a party in another situation is neither listed nor given
// a description when its code is typed. Keep the condition the same in the two, or a code could
// resolve that the list never offers.
const TLookupCarteira kLookupSup{"select pardes from supervisor join par on supparcod = parcod and parsit = 'A' where parcod = :0",
                                 "select parcod as Codigo, pardes as Descricao from supervisor join par on supparcod = parcod and parsit = 'A' "
                                 "where pardes like :0 order by pardes"};
const TLookupCarteira kLookupRCA{"select pardes from rca join par on rcaparcod = parcod and parsit = 'A' where parcod = :0",
                                 "select parcod as Codigo, pardes as Descricao from rca join par on rcaparcod = parcod and parsit = 'A' "
                                 "where pardes like :0 order by pardes"};
const TLookupCarteira kLookupRA{"select rades from ra where racod = :0",
                                "select racod as Codigo, rades as Descricao from ra where rades like :0 order by rades"};
const TLookupCarteira kLookupCG{"select cg_descricao from cliente_grupo where cg_codigo = :0",
                                "select cg_codigo as Codigo, cg_descricao as Descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"};
// The left joins keep customers that have no locality, seller or municipality; inner joins would
// drop them from the list. The join on par stays inner because its parsit condition must hold.
const TLookupCarteira kLookupCli{"select pardes from cli join par on cliparcod = parcod and parsit = 'A' where parcod = :0",
                                 "select parcod as Código, pardes as Razão, parfan as Fantasia, cliruaent as Endereço_Entrega, "
                                 "clibaient as Bairro_de_Entrega, mundes as Municipio, munufsigla as UF, locdes as Localidade, rcafili as Rca, "
                                 "parcnpjcpf as CNPJ_CPF from cli join par on cliparcod = parcod and parsit = 'A' left join loc on loccod = cliloccod "
                                 "left join rca on rcaparcod = clircaparcod left join mun on muncod = climuncodent where pardes like :0 order by pardes"};
const TLookupCarteira kLookupProm{"select pardes from prom join par on promparcod = parcod and parsit = 'A' where parcod = :0",
                                  "select parcod as Codigo, pardes as Descricao from prom join par on promparcod = parcod and parsit = 'A' "
                                  "where pardes like :0 order by pardes"};
const TLookupCarteira kLookupLP{"select lpdes from lp where lpcod = :0",
                                "select lpcod as Codigo, lpdes as Descricao from lp where lpdes like :0 order by lpdes"};
const TLookupCarteira kLookupTC{"select tcdes from tc where tccod = :0",
                                "select tccod as Codigo, tcdes as Descricao from tc where tcdes like :0 order by tcdes"};
const TLookupCarteira kLookupCart{"select clicartdes as Descricao from clicart where clicartcod = :0",
                                  "select clicartcod as Codigo, clicartdes as Descricao from clicart where clicartdes like :0 order by clicartdes"};

// A form row with a code edit, its list button and its description.
TCriadorLookup *linhaCarteira(QFormLayout *f, QWidget *p, const char *rotulo, const char *nome, const TLookupCarteira &l, QLineEdit *&codigo,
                              QLineEdit *&descricao, QWidget *extra = nullptr)
{
    // Labels and statements contain accents ("Área de Venda", "as Razão") and so are read as
    // UTF-8; the object names are plain ASCII, for which fromLatin1 is enough.
    const TCodigoLookupRCA c = LinhaCodigoAdm(f, p, QString::fromUtf8(rotulo), QString::fromLatin1(nome), QString::fromUtf8(l.descricao),
                                              QString::fromUtf8(l.lista), extra);
    codigo = c.codigo;
    descricao = c.descricao;
    // The lookup object is searched for among the children of the code edit. The result is null if
    // there is none, so a caller must test it before use.
    return codigo->findChild<TCriadorLookup *>();
}

// A box that asks for a setting to be erased. Its state reaches the changes as a flag of its own,
// next to the code's text, so erasing is told apart from a code left blank.
QCheckBox *apagarCarteira(QWidget *p, const char *nome)
{
    auto *c = new QCheckBox(QStringLiteral("Apagar"), p);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Puts a scroll area in the tab and returns the widget inside it. Callers must lay their controls
// out on the returned widget, not on the tab, whose layout is already taken by the scroll area.
QWidget *paginaRolavelCarteira(QWidget *aba)
{
    auto *l = new QVBoxLayout(aba);
    auto *rolagem = new QScrollArea(aba);
    // The content is still empty here and gets its layout from the caller later; a resizable
    // widget lets the scroll area follow that layout and the width of the window.
    rolagem->setWidgetResizable(true);
    auto *conteudo = new QWidget(rolagem);
    rolagem->setWidget(conteudo);
    l->addWidget(rolagem);
    return conteudo;
}

} // namespace

// Prepares the queries, then the window and its bar, then the tabs. montarFiltro must run before
// montarAplicar, which takes the pointer in EditFUF for the price book lookup.
TFormAdmCarteira::TFormAdmCarteira(QWidget *pai) : TFormAdmLista(pai), DSCli(&QueryCli), DSRCA(&QueryRCA)
{
    QueryCli.nome = QStringLiteral("QueryCli");
    QueryRCA.nome = QStringLiteral("QueryRCA");
    DSCli.definirAutoEdicao(false);
    DSRCA.definirAutoEdicao(false);
    // the export's header: the field names, but for these labels
    QueryCli.definirCampo(QStringLiteral("chk")).definirRotulo(QStringLiteral(" "));
    QueryCli.definirCampo(QStringLiteral("cli_cabecas_gado")).definirRotulo(QStringLiteral("Qtde de Animais"));
    // In the export, "Localidade" heads the code column cliloccod and the description column gets
    // just a dot. The grid is not affected, since montarLista gives its columns their own titles.
    QueryCli.definirCampo(QStringLiteral("locdes")).definirRotulo(QStringLiteral("."));
    QueryCli.definirCampo(QStringLiteral("cliloccod")).definirRotulo(QStringLiteral("Localidade"));
    QueryCli.definirCampo(QStringLiteral("vendedor")).definirRotulo(QStringLiteral("Nome"));
    for (const char *c : {"acumulado", "med_venda", "uc_venda", "clilim"})
        QueryCli.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // The handlers reach toolbar buttons that montarJanela creates further down. That works
    // because QueryCli is opened only by tbSelecionarClick, long after the constructor has ended.
    QueryCli.aposAbrir = [this](TDataSet &) { QueryCliAfterOpen(); };
    QueryCli.aposRolar = [this](TDataSet &) { QueryCliAfterScroll(); };
    // The statement is set once; QueryCliAfterScroll changes only its parameters.
    QueryRCA.definirSQL(SQLVendedoresCarteira());

    montarJanela(QStringLiteral("FormAdmCarteira"), QStringLiteral("Administração de Clientes"),
                 {{"tbSelecionar", "Selecionar", "Seleciona os clientes do filtro"},
                  {"tbExportar", "Exportar", "Exporta a lista de clientes"},
                  {"tbImprimir", "&Imprimir", "Imprime os clientes marcados"},
                  SeparadorBarra,
                  BotaoAjuda,
                  SeparadorBarra,
                  BotaoSair},
                 QStringLiteral("ADMINISTRAÇÃO DE CLIENTES [v26.07.27.02]"), &DSCli, &QueryCli);
    // There is nothing to export before the first selection. QueryCliAfterOpen enables the button
    // when rows arrive, and EditFUFKeyUp disables it again.
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(false);
    LigarBotoesBarra<TFormAdmCarteira>(this, {{"tbSelecionar", &TFormAdmCarteira::tbSelecionarClick},
                                              {"tbExportar", &TFormAdmCarteira::tbExportarClick},
                                              {"tbImprimir", &TFormAdmCarteira::tbImprimirClick}});
    TabFiltro = novaAba(QStringLiteral("Filtro"));
    TabClientes = novaAba(QStringLiteral("Clientes"));
    TabAplicar = novaAba(QStringLiteral("Aplicar"));
    montarFiltro(paginaRolavelCarteira(TabFiltro));
    montarLista(TabClientes);
    montarAplicar(paginaRolavelCarteira(TabAplicar));
    CriarBarraStatus(this);
}

TFormAdmCarteira::~TFormAdmCarteira() = default;

// Creates the filter controls in the order they show on the form. Filtro() casts the index of
// several combos straight to an enum, so their items must stay in the order of the enum's values;
// adding or moving an item means changing both.
void TFormAdmCarteira::montarFiltro(QWidget *p)
{
    auto *f = new QFormLayout(p);
    ComboSituacao = CriarComboAdm(p, QStringLiteral("ComboSituacao"), {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Bloqueado"), QStringLiteral("Todos")}, 0);
    f->addRow(QStringLiteral("Situação"), ComboSituacao);
    linhaCarteira(f, p, "Localidade", "EditFLocCod", kLookupLoc, EditFLocCod, EditFLocCodDes);
    linhaCarteira(f, p, "Rota", "EditFRotaCod", kLookupRota, EditFRotaCod, EditFRotaCodDes);
    linhaCarteira(f, p, "Área de Venda", "EditFAVCod", kLookupAV, EditFAVCod, EditFAVCodDes);
    linhaCarteira(f, p, "Livro de Preços", "EditFLPCod", kLookupLP, EditFLPCod, EditFLPCodDes);
    linhaCarteira(f, p, "Supervisor", "EditFSupCod", kLookupSup, EditFSupCod, EditFSupCodDes);
    LookupVendedores = linhaCarteira(f, p, "Vendedor", "EditFRCACod", kLookupRCA, EditFRCACod, EditFRCACodDes);
    // With several sellers picked, the code edit reads "VÁRIOS" and the description holds their
    // codes separated by commas; Filtro() takes that form apart. The other lookups of this tab
    // keep a single code.
    if (LookupVendedores) LookupVendedores->MultiplaSelecao = true;
    linhaCarteira(f, p, "Vendedor (Alternativo)", "EditFRCAExtCod", kLookupRCA, EditFRCAExtCod, EditFRCAExtCodDes);

    EditFUF = CriarEditRCA(p, QStringLiteral("EditFUF"), 2, 40);
    TCompCtrl::Create(EditFUF)->SomenteLetras();
    f->addRow(QStringLiteral("UF"), EditFUF);
    // textEdited fires for the user's typing and not for setText, so code that changes the state
    // itself would have to call EditFUFKeyUp to close the list.
    connect(EditFUF, &QLineEdit::textEdited, this, [this] { EditFUFKeyUp(); });

    // the municipalities of the typed state only
    const TCodigoLookupRCA mun = CriarMunicipioUFAdm(p, QStringLiteral("EditFMunCod"), QStringLiteral("bbFMunCod"), EditFUF,
                                                     QStringLiteral("select muncod as Codigo, mundes as Descricao, munufsigla as UF from mun where mundes like :0"));
    EditFMunCod = mun.codigo;
    EditFMunCodDes = mun.descricao;
    // The two address buttons exclude each other through their common parent p. Another radio
    // button created directly on p would join the same group and break the choice. Filtro() reads
    // only RadioEndEntrega, as one of the two is checked from the start.
    RadioEndCadastro = new QRadioButton(QStringLiteral("Endereço de Cadastro"), p);
    RadioEndCadastro->setObjectName(QStringLiteral("RadioEndCadastro"));
    RadioEndCadastro->setChecked(true);
    RadioEndEntrega = new QRadioButton(QStringLiteral("Endereço de Entrega"), p);
    RadioEndEntrega->setObjectName(QStringLiteral("RadioEndEntrega"));
    auto *linhaMun = mun.linha();
    linhaMun->addWidget(RadioEndCadastro);
    linhaMun->addWidget(RadioEndEntrega);
    f->addRow(QStringLiteral("Município"), linhaMun);

    linhaCarteira(f, p, "Ramo de Atividade", "EditFRACod", kLookupRA, EditFRACod, EditFRACodDes);
    linhaCarteira(f, p, "Grupo", "EditFCGCod", kLookupCG, EditFCGCod, EditFCGCodDes);
    linhaCarteira(f, p, "Promotor", "EditFPromCod", kLookupProm, EditFPromCod, EditFPromCodDes);
    linhaCarteira(f, p, "Cliente", "EditFCliCod", kLookupCli, EditFCliCod, EditFCliCodDes);
    linhaCarteira(f, p, "Carteira", "EditFClassifFinanc", kLookupCart, EditFClassifFinanc, EditFClassifFinancDes);

    // The helper adds the row itself and hands back its controls; they are kept in members because
    // Filtro() reads them at every selection.
    const TPeriodoCarteira periodo = CriarPeriodoCarteira(p, f, QStringLiteral("Data da Última Compra"), QStringLiteral("GroupPeriodo"));
    Dti = periodo.inicio;
    Dtf = periodo.fim;
    CheckQualquerData = periodo.qualquerData;

    FrameAnimais = new TFrameValorMinMax(p);
    FrameAnimais->setObjectName(QStringLiteral("FrameAnimais"));
    // The typing limit has to agree with the kind Filtro() passes to GerarCondicao: digits here go
    // with ValorInteiro, and the decimals of FrameAcumulado below go with ValorDecimal.
    TCompCtrl::Create(FrameAnimais->EditVlIni)->SomenteNumeros();
    TCompCtrl::Create(FrameAnimais->EditVlFim)->SomenteNumeros();
    f->addRow(QStringLiteral("Qtde de Animais"), FrameAnimais);
    FrameAcumulado = new TFrameValorMinMax(p);
    FrameAcumulado->setObjectName(QStringLiteral("FrameAcumulado"));
    TCompCtrl::Create(FrameAcumulado->EditVlIni)->SomenteValorDecimal();
    TCompCtrl::Create(FrameAcumulado->EditVlFim)->SomenteValorDecimal();
    f->addRow(QStringLiteral("Acumulado de Compras no Período"), FrameAcumulado);

    EditFBusca = CriarEditRCA(p, QStringLiteral("EditFBusca"));
    TCompCtrl::Create(EditFBusca);
    // The index is cast to TCampoBuscaCarteira, so "Razão" must stay at 0, "Fantasia" at 1 and
    // "CNPJ/CPF" at 2 unless the enum changes too.
    ComboCampo = CriarComboAdm(p, QStringLiteral("ComboCampo"), {QStringLiteral("Razão"), QStringLiteral("Fantasia"), QStringLiteral("CNPJ/CPF")}, 0);
    f->addRow(QStringLiteral("Busca Avançada"), LinhaControlesRCA({EditFBusca, new QLabel(QStringLiteral("Campo"), p), ComboCampo}));
    ComboTipoPessoa = CriarComboAdm(p, QStringLiteral("ComboTipoPessoa"),
                                    {QStringLiteral("Todos"), QStringLiteral("CPF (Pessoa Física)"), QStringLiteral("CNPJ (Pessoa Jurídica)")}, 0);
    f->addRow(QStringLiteral("Tipo Pessoa"), ComboTipoPessoa);
    ComboSemVenda = CriarComboAdm(p, QStringLiteral("ComboSemVenda"), {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Todos")}, 2);
    f->addRow(QStringLiteral("Cliente sem venda"), ComboSemVenda);
    // The items come from OrdensCarteira() and the chosen index is cast back to TOrdemCarteira, so
    // the list and the enum must run in the same order. The starting index is taken from the enum
    // for the same reason.
    ComboOrdem = CriarComboAdm(p, QStringLiteral("ComboOrdem"), OrdensCarteira(), int(TOrdemCarteira::Razao));
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), p);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    CheckCrescente->setChecked(true);
    f->addRow(QStringLiteral("Ordenar por"), LinhaControlesRCA({ComboOrdem, CheckCrescente}));
    EditNumRegistros = criarLimiteRegistros(f, p, QStringLiteral("EditNumRegistros"));
}

// Lays out the customer grid and, below it, the sellers of the current customer. The two grids
// have separate sources, DSCli and DSRCA, linked only by QueryCliAfterScroll.
void TFormAdmCarteira::montarLista(QWidget *p)
{
    // The check column must stay first: tbSelecionarClick names it by position, as column 0, while
    // Marcados() finds it by the field name "chk".
    QVBoxLayout *l = montarGrade(p, &DSCli,
                  {{QStringLiteral("chk"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("cliparcod"), QStringLiteral("Cod.Cliente"), 70, {}, true},
                   {QStringLiteral("pardes"), QStringLiteral("Cliente"), 240, {}, true},
                   {QStringLiteral("parfan"), QStringLiteral("Nome Fantasia"), 160, {}, true},
                   {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ/CPF"), 120, {}, true},
                   {QStringLiteral("clilim"), QStringLiteral("Limite Credito"), 90, {}, true},
                   {QStringLiteral("cli_cabecas_gado"), QStringLiteral("Qt.Animais"), 70, {}, true},
                   {QStringLiteral("vc_qt_ped"), QStringLiteral("Qt.Ped"), 60, {}, true},
                   {QStringLiteral("acumulado"), QStringLiteral("Acumulado"), 90, {}, true},
                   {QStringLiteral("med_venda"), QStringLiteral("Med.Comp.Ped"), 90, {}, true},
                   {QStringLiteral("uc_venda"), QStringLiteral("Valor.Ult.Compra"), 100, {}, true},
                   {QStringLiteral("cliducomp"), QStringLiteral("Dt.Ult.Compra"), 90, {}, true},
                   {QStringLiteral("diasatraso"), QStringLiteral("Maior Atraso"), 80, {}, true},
                   {QStringLiteral("ramo"), QStringLiteral("Ramo de Atividade"), 150, {}, true},
                   {QStringLiteral("parfone"), QStringLiteral("Fone"), 100, {}, true},
                   {QStringLiteral("paremail"), QStringLiteral("e-mail"), 150, {}, true},
                   {QStringLiteral("endcad"), QStringLiteral("Endereço de Cadastro"), 220, {}, true},
                   {QStringLiteral("cep"), QStringLiteral("Cep"), 80, {}, true},
                   {QStringLiteral("mundes"), QStringLiteral("Município"), 150, {}, true},
                   {QStringLiteral("munufsigla"), QStringLiteral("UF"), 30, {}, true},
                   {QStringLiteral("locdes"), QStringLiteral("Localidade"), 150, {}, true},
                   {QStringLiteral("vendedor"), QStringLiteral("Vendedor"), 180, {}, true},
                   {QStringLiteral("av_descricao"), QStringLiteral("Área de Venda"), 120, {}, true},
                   {QStringLiteral("cg_descricao"), QStringLiteral("Grupo do Cliente"), 120, {}, true},
                   {QStringLiteral("clidnasc"), QStringLiteral("Dt. Nasc."), 80, {}, true},
                   {QStringLiteral("clicartdes"), QStringLiteral("Carteira"), 120, {}, true}},
                  3);

    auto *vendedores = new QGroupBox(QStringLiteral("Vendedores"), p);
    vendedores->setObjectName(QStringLiteral("GroupVendedores"));
    auto *lv = new QVBoxLayout(vendedores);
    DBGrid2 = new QTableView(vendedores);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // This grid only shows what QueryRCA returned for the current customer; a different seller is
    // set through the apply tab.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VincularGrade(DBGrid2, &DSRCA,
                  {{QStringLiteral("classificacao"), QStringLiteral("Classificação"), 100, {}, true},
                   {QStringLiteral("parcod"), QStringLiteral("Cod.Vendedor"), 80, {}, true},
                   {QStringLiteral("pardes"), QStringLiteral("Vendedor"), 240, {}, true}});
    new TGridCustomizado(DBGrid2);
    lv->addWidget(DBGrid2);
    l->addWidget(vendedores, 1);
}

// Creates the controls of the settings to write. Nothing typed here has an effect until
// bbAplicarClick, which reads them all through Alteracoes(). A new setting therefore needs its
// control here and its line there.
void TFormAdmCarteira::montarAplicar(QWidget *p)
{
    auto *f = new QFormLayout(p);
    linhaCarteira(f, p, "Localidade", "EditALocCod", kLookupLoc, EditALocCod, EditALocCodDes);
    linhaCarteira(f, p, "Rota", "EditARotaCod", kLookupRota, EditARotaCod, EditARotaCodDes);
    // a customer has no route of its own: it follows its locality's
    for (QWidget *w : {static_cast<QWidget *>(EditARotaCod), static_cast<QWidget *>(EditARotaCodDes)}) {
        // The route row is shown but cannot be filled in, and Alteracoes() has no route to pass
        // on.
        w->setEnabled(false);
        w->setToolTip(QStringLiteral("Rotina não disponível nesta versão."));
    }
    // The list button was made by the row helper and is kept in no member, so it is looked up by
    // its object name. A change to that name would leave the button enabled beside two disabled
    // edits.
    if (auto *b = p->findChild<QToolButton *>(QStringLiteral("bbARotaCod"))) {
        b->setEnabled(false);
        b->setToolTip(QStringLiteral("Rotina não disponível nesta versão."));
    }
    linhaCarteira(f, p, "Área de Venda", "EditAAVCod", kLookupAV, EditAAVCod, EditAAVCodDes);
    linhaCarteira(f, p, "Vendedor", "EditARCACod", kLookupRCA, EditARCACod, EditARCACodDes);
    linhaCarteira(f, p, "Grupo", "EditACGCod", kLookupCG, EditACGCod, EditACGCodDes);
    linhaCarteira(f, p, "Ramo de Atividade", "EditARACod", kLookupRA, EditARACod, EditARACodDes);
    // Made before the row, because linhaCarteira takes it as the extra widget to place at the end
    // of that row.
    cbAPromCod = apagarCarteira(p, "cbAPromCod");
    linhaCarteira(f, p, "Promotor", "EditAPromCod", kLookupProm, EditAPromCod, EditAPromCodDes, cbAPromCod);
    // Each call adds its row at once, so the order of the calls is the order on the form. The
    // typing is limited to decimals, but the text stays as typed until ValidarAlteracoesCarteira
    // sees it.
    auto decimal = [&](const char *nome, const char *rotulo) {
        QLineEdit *e = CriarEditRCA(p, QString::fromLatin1(nome), 0, 120);
        TCompCtrl::Create(e)->SomenteValorDecimal();
        f->addRow(QString::fromUtf8(rotulo), e);
        return e;
    };
    EditMinBol = decimal("EditMinBol", "Valor Mínimo p/ Boleto");
    EditMinPed = decimal("EditMinPed", "Valor Mínimo p/ Pedido");
    Editclilim = decimal("Editclilim", "Limite de Crédito");
    Editcli_perc_bon_troca_pv = decimal("Editcli_perc_bon_troca_pv", "% Bonif/Troca por Pedido");
    linhaCarteira(f, p, "Carteira", "EditAClassifFinanc", kLookupCart, EditAClassifFinanc, EditAClassifFinancDes);
    Editcli_perc_fin = decimal("Editcli_perc_fin", "% Desc.Financeiro");
    auto *desc = new QGroupBox(QStringLiteral("Desc.Financeiro sobre"), p);
    desc->setObjectName(QStringLiteral("rgDescFin"));
    auto *ld = new QHBoxLayout(desc);
    // The ids are given by hand: 0 for "Nota", 1 for "Produtos", the values Alteracoes() tests.
    // Neither button starts checked, which stands for no choice; since the group is exclusive, a
    // click can change a choice once made but not take it back.
    rgDescFin = new QButtonGroup(desc);
    int id = 0;
    for (const char *t : {"Nota", "Produtos"}) {
        auto *r = new QRadioButton(QString::fromLatin1(t), desc);
        r->setObjectName(QStringLiteral("rgDescFin") + QString::number(id));
        rgDescFin->addButton(r, id++);
        ld->addWidget(r);
    }
    f->addRow(desc);
    // The name says active but the caption says "Inativar": a checked box means the customers are
    // to be made inactive, and Alteracoes() passes it as inativar.
    cbAtivo = new QCheckBox(QStringLiteral("Inativar"), p);
    cbAtivo->setObjectName(QStringLiteral("cbAtivo"));
    f->addRow(cbAtivo);
    cbARCAExtCod = apagarCarteira(p, "cbARCAExtCod");
    linhaCarteira(f, p, "Vendedor (Alternativo)", "EditARCAExtCod", kLookupRCA, EditARCAExtCod, EditARCAExtCodDes, cbARCAExtCod);

    // the price book: one of the filter's state, its list refused until the state is typed
    EditALPCod = CriarEditRCA(p, QStringLiteral("EditALPCod"), 0, 90);
    EditALPCodDes = CriarDescricaoRCA(p, QStringLiteral("EditALPCodDes"));
    bbALP = CriarBotaoListaRCA(p, QStringLiteral("bbALP"));
    TCompCtrl::Create(EditALPCod)->SomenteNumeros();
    connect(bbALP, &QToolButton::clicked, this, [this] { bbALPClick(); });
    // The callback is kept by the lookup and may outlive the edit of the other tab. A QPointer
    // turns null when the edit is destroyed, where a plain pointer would dangle.
    QPointer<QLineEdit> uf(EditFUF);
    m_lookupLivro = TCriadorLookup::Create(EditALPCod, {EditALPCodDes}, bbALP, [uf](QWidget *, int tipo, QString &sql) {
        // Read at each call, not once when the lookup is created, so the search follows the state
        // now typed in the filter.
        const QString sigla = UFDigitadaAdm(uf);
        const QString condicao = QStringLiteral(" and lpuf='") + sigla + u'\'';
        // The state condition goes into both statements: with PR typed they end in lpuf='PR', so
        // the code of another state's book finds no description even when typed by hand. For any
        // other tipo, sql is left as it came.
        if (tipo == slDescricao) sql = QStringLiteral("select lpdes from lp where lpcod = :0") + condicao;
        else if (tipo == slLista) sql = QStringLiteral("select lpcod as Codigo, lpdes as Descricao from lp where lpdes like :0") + condicao + QStringLiteral(" order by lpdes");
    });
    cbALPCod = apagarCarteira(p, "cbALPCod");
    auto *linhaLivro = LinhaControlesRCA({EditALPCod, bbALP, EditALPCodDes});
    linhaLivro->addWidget(cbALPCod);
    f->addRow(QStringLiteral("Livro"), linhaLivro);
    cbATCCod = apagarCarteira(p, "cbATCCod");
    linhaCarteira(f, p, "Tipo de Cobrança", "EditATCCod", kLookupTC, EditATCCod, EditATCCodDes, cbATCCod);

    // writes the typed settings to every checked customer
    Prgss = montarAplicacao(f, p, QStringLiteral("Prgss"), [this] { bbAplicarClick(); });
}

// Takes a snapshot of the filter tab. Codes, state, search text and limit go on as typed text,
// unchecked here, so a wrong one is dealt with by whoever builds the statement; the call belongs
// inside code that handles exceptions.
TFiltroCarteira TFormAdmCarteira::Filtro() const
{
    TFiltroCarteira f;
    f.situacao = TSituacaoCarteira(ComboSituacao->currentIndex());
    f.localidade = EditFLocCod->text();
    f.rota = EditFRotaCod->text();
    f.areaVenda = EditFAVCod->text();
    f.livro = EditFLPCod->text();
    f.supervisor = EditFSupCod->text();
    // One of the two is filled, never both: the list vendedores for a multiple choice, vendedor
    // otherwise. With "VÁRIOS" as the code and "12, 34," as the description, the split gives "12"
    // and " 34", the empty part after the last comma is skipped, and the trim leaves 12 and 34.
    if (EditFRCACod->text().trimmed() == QStringLiteral("VÁRIOS")) {
        for (const QString &c : EditFRCACodDes->text().split(u',', Qt::SkipEmptyParts)) f.vendedores << c.trimmed();
    } else {
        f.vendedor = EditFRCACod->text();
    }
    f.vendedorAlternativo = EditFRCAExtCod->text();
    f.uf = EditFUF->text();
    f.municipio = EditFMunCod->text();
    f.enderecoEntrega = RadioEndEntrega->isChecked();
    f.ramo = EditFRACod->text();
    f.grupo = EditFCGCod->text();
    f.promotor = EditFPromCod->text();
    f.cliente = EditFCliCod->text();
    f.carteira = EditFClassifFinanc->text();
    // The dates are passed even when the box for any date is checked; the flag that goes with them
    // tells the two cases apart.
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.qualquerData = CheckQualquerData->isChecked();
    // The two range frames do more than hand over text: each builds its condition on the
    // expression given to it. The expressions come from the same module as the list statement, so
    // both speak of the same columns.
    f.faixaAnimais = FrameAnimais->GerarCondicao(ExpressaoAnimaisCarteira(), ExpressoesFaixaCarteira(), TFrameValorMinMax::ValorInteiro);
    f.faixaAcumulado = FrameAcumulado->GerarCondicao(ExpressaoAcumuladoCarteira(), ExpressoesFaixaCarteira(), TFrameValorMinMax::ValorDecimal);
    f.busca = EditFBusca->text();
    f.campoBusca = TCampoBuscaCarteira(ComboCampo->currentIndex());
    f.tipoPessoa = TTipoPessoaCarteira(ComboTipoPessoa->currentIndex());
    f.semVenda = TSemVendaCarteira(ComboSemVenda->currentIndex());
    f.ordem = TOrdemCarteira(ComboOrdem->currentIndex());
    f.crescente = CheckCrescente->isChecked();
    f.limite = EditNumRegistros->text();
    return f;
}

// Takes a snapshot of the apply tab without judging it; bbAplicarClick has it checked by
// ValidarAlteracoesCarteira before anything is written. An erase flag and the text of its code can
// both be set, and both are passed on as they stand.
TAlteracoesCarteira TFormAdmCarteira::Alteracoes() const
{
    TAlteracoesCarteira a;
    a.localidade = EditALocCod->text();
    a.areaVenda = EditAAVCod->text();
    a.vendedor = EditARCACod->text();
    a.grupo = EditACGCod->text();
    a.ramo = EditARACod->text();
    a.promotor = EditAPromCod->text();
    a.carteira = EditAClassifFinanc->text();
    a.minBoleto = EditMinBol->text();
    a.minPedido = EditMinPed->text();
    a.limite = Editclilim->text();
    a.percBonifTroca = Editcli_perc_bon_troca_pv->text();
    a.percFin = Editcli_perc_fin->text();
    // checkedId() is -1 while no button is checked, which falls through both tests to Nenhum; 0
    // gives Nota and 1 gives Produtos.
    a.descFin = rgDescFin->checkedId() == 0 ? TDescFinCarteira::Nota : rgDescFin->checkedId() == 1 ? TDescFinCarteira::Produtos : TDescFinCarteira::Nenhum;
    a.inativar = cbAtivo->isChecked();
    a.apagarPromotor = cbAPromCod->isChecked();
    a.vendedorAlternativo = EditARCAExtCod->text();
    a.apagarVendedorAlternativo = cbARCAExtCod->isChecked();
    a.livro = EditALPCod->text();
    a.apagarLivro = cbALPCod->isChecked();
    // The state comes from the filter tab, because the price book above was chosen among the books
    // of that state.
    a.ufFiltro = EditFUF->text();
    a.tipoCobranca = EditATCCod->text();
    a.apagarTipoCobranca = cbATCCod->isChecked();
    return a;
}

// Collects code and name of the checked rows, in list order. Rows are read by position, so the
// current row does not move and the sellers grid is not reloaded for each of them.
QList<TClienteCarteira> TFormAdmCarteira::Marcados() const
{
    QList<TClienteCarteira> r;
    const TCampo *cod = QueryCli.localizarCampo(QStringLiteral("cliparcod"));
    const TCampo *nome = QueryCli.localizarCampo(QStringLiteral("pardes"));
    // Without these fields in the query there is nothing to identify a customer by, so the result
    // is an empty list, which the callers treat as nothing checked.
    if (!cod || !nome) return r;
    for (int i : LinhasMarcadas(QueryCli, QStringLiteral("chk")))
        r.append({QueryCli.valorNaPosicao(i, *cod).toInt(), QueryCli.valorNaPosicao(i, *nome).toString()});
    return r;
}

TRelatorioVisualizador TFormAdmCarteira::RelatorioMarcados() const
{
    // The leading 0 lets each code be added with a comma before it and keeps the list from being
    // empty: customers 12 and 34 give "0,12,34", none gives "0".
    QString clientes = QStringLiteral("0");
    for (const TClienteCarteira &c : Marcados()) clientes += u',' + QString::number(c.codigo);
    TRelatorioVisualizador r(QStringLiteral("zb_lista_cliente_analitico"));
    r.AdicionarParametro(QStringLiteral("P_CLI"), clientes);
    return r;
}

// Runs the filter and shows the result. Everything is inside ExecutarTratandoExcecao, so a refused
// filter value ends the selection before the totals are set and the tab is changed.
void TFormAdmCarteira::tbSelecionarClick()
{
    ExecutarTratandoExcecao([this] {
        ReabrirLista(QueryCli, SQLSelecaoCarteira(Filtro(), EmpresaAtual));
        GridCustomizado->DefinirColunaMarcacao(0);
        Decimal acumulado;
        const TCampo &campo = QueryCli.campo(QStringLiteral("acumulado"));
        // The total covers all listed rows, checked or not, and therefore depends on the record
        // limit of the filter. It is summed as Decimal, so cents do not drift as they would with a
        // double.
        for (int i = 0; i < QueryCli.quantidadeRegistros(); ++i) acumulado += ValorDecimal(QueryCli.valorNaPosicao(i, campo));
        DefinirTextoPainel(this, 0, QStringLiteral("Qtde de Clientes : ") + QString::number(QueryCli.quantidadeRegistros()));
        DefinirTextoPainel(this, 2, QStringLiteral("Acumulado: ") + acumulado.paraTextoBR(2));
        QueryCli.primeiro();
        PageControl1->setCurrentWidget(TabClientes);
    });
}

void TFormAdmCarteira::QueryCliAfterOpen()
{
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(!QueryCli.vazio());
    // Called directly so that the sellers are brought up to date on every opening, including one
    // that returns no rows, without relying on a scroll event.
    QueryCliAfterScroll();
}

void TFormAdmCarteira::QueryCliAfterScroll()
{
    // With the list closed or empty there is no current row to read, so code 0 stands in for the
    // customer.
    const int cliente = QueryCli.ativo() && !QueryCli.vazio() ? QueryCli.campo(QStringLiteral("cliparcod")).valor().toInt() : 0;
    QueryRCA.fechar();
    // The statement takes the customer's code in two places, hence the same value twice. Both must
    // be set before the query opens again; the whole cycle runs on each change of row.
    QueryRCA.definirParametros(QVariantList{cliente, cliente});
    QueryRCA.abrir();
}

// Exports from QueryCli itself, not from Marcados(): the check marks play no part here, unlike in
// printing.
void TFormAdmCarteira::tbExportarClick()
{
    ExecutarTratandoExcecao([this] {
        TFonteDataSet fonte(QueryCli);
        ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Carteira ")));
    });
}

void TFormAdmCarteira::tbImprimirClick()
{
    // Tested first because RelatorioMarcados() would otherwise still open a report, for the lone
    // code 0.
    if (Marcados().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um cliente."), tmAdvertencia);
        return;
    }
    ExecutarTratandoExcecao([this] { RelatorioMarcados().Visualizar(frVisualizar); });
}

void TFormAdmCarteira::bbALPClick()
{
    // The book statements compare lpuf with the typed state, so a search without one would have
    // nothing to match. The user is sent to the field that has to be filled in.
    if (EditFUF->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Para aplicar livro de preços informe a UF no Filtro de Clientes"), tmAdvertencia);
        PageControl1->setCurrentWidget(TabFiltro);
        EditFUF->setFocus();
        return;
    }
    if (m_lookupLivro) m_lookupLivro->Pesquisar(bbALP);
}

// Runs at each keystroke in the state field. After it, bbAplicarClick finds the list closed and
// refuses to go on, so customers listed under the former state cannot receive a book of the new
// one. Typing the same state again does not bring the list back; it has to be selected anew.
void TFormAdmCarteira::EditFUFKeyUp()
{
    // a price book is always one of the state of the listed customers
    QueryCli.fechar();
    QueryRCA.fechar();
    // Has to be done here, since QueryCliAfterOpen sets this button only when the list opens, not
    // when it closes.
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(false);
    EditALPCod->clear();
    EditALPCodDes->clear();
}

// Goes from the cheapest check to the writing: the user's right, an open list, a state for the
// price book, at least one checked customer, valid values and confirmation. Each failed step
// returns with nothing written, and most take the user to the tab concerned.
void TFormAdmCarteira::bbAplicarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!QueryCli.ativo()) {
        PageControl1->setCurrentWidget(TabClientes);
        MostrarMensagem(QStringLiteral("Selecione os Clientes para alteração."), tmAdvertencia);
        return;
    }
    // bbALPClick already asks for the state, but a book code can also be typed straight into the
    // edit without its button, so the rule is checked again.
    if (!EditALPCod->text().trimmed().isEmpty() && EditFUF->text().trimmed().isEmpty()) {
        PageControl1->setCurrentWidget(TabFiltro);
        EditFUF->setFocus();
        MostrarMensagem(QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo Estado."), tmAdvertencia);
        return;
    }
    // Customers and settings are copied before the confirmation, so what is written is what was on
    // the form when the user was asked.
    const QList<TClienteCarteira> marcados = Marcados();
    if (marcados.isEmpty()) {
        PageControl1->setCurrentWidget(TabClientes);
        MostrarMensagem(QStringLiteral("Informe os Clientes para alteração."), tmAdvertencia);
        return;
    }
    const TAlteracoesCarteira alteracoes = Alteracoes();
    // The validation is handed over as a callback for confirmarAplicacao to run; a false result,
    // whatever its cause, ends the method before the first write.
    if (!confirmarAplicacao([&] { ValidarAlteracoesCarteira(alteracoes); })) return;

    int alterados = 0;
    QString erro;
    // The error text is kept and shown further down, once aplicarComProgresso has been left,
    // instead of opening a message from inside the handlers.
    try {
        // The bar's range is the number of checked customers. The progresso callback goes through
        // to AplicarAlteracoesCarteira, which reports from inside its own work.
        alterados = aplicarComProgresso(Prgss, int(marcados.size()), {bbAplicar}, [&](const std::function<void(int)> &progresso) {
            return AplicarAlteracoesCarteira(this, marcados, alteracoes, EmpresaAtual, ParceiroUsuarioLogado, progresso);
        });
    } catch (const Excecao &e) {
        // Excecao is caught before std::exception so that its own message is used as it is; the
        // text of other exceptions arrives as bytes and is read as UTF-8.
        erro = e.mensagem();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    // Repaints after success and failure alike, but does not run the query again: to read the
    // customers afresh, the user has to select once more.
    DBGrid1->viewport()->update();
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return;
    }
    // The number is the one AplicarAlteracoesCarteira returned, not the count of checked rows.
    MostrarMensagem(QStringLiteral("Número de Clientes alterados: ") + QString::number(alterados), tmInformacao);
}
