/*
 * Drives the sales order window: it builds the toolbar, tabs and footer and moves one order
 * between consultation and editing. The order lives in m_cab, with m_carregado as the copy first
 * loaded and m_statusInicio as the status at that moment; AbrirPedido renews all three and
 * redraws. While editing, the controls are newer than m_cab, so LerCampos has to run before m_cab
 * is used. m_novo separates a new order from an altered one, which decides the right demanded and
 * what giving up does. Business rules and writes are in functions called from here, and most
 * handlers turn their Excecao into a message.
 */
#include "sales/orders/FormPV.h"

#include "sales/orders/AbasClientePedido.h"
#include "sales/orders/AcoesPedido.h"
#include "sales/orders/ExclusaoPedido.h"
#include "shell/Login.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVBusca.h"
#include "sales/orders/GravacaoPedido.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/orders/PainelPlanoNegociado.h"
#include "sales/orders/PainelRodapePedido.h"
#include "sales/orders/PlanoNegociado.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelasBalcao.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/Acentos.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/DescontoCabecalhoPedido.h"
#include "sales/orders/ImportacaoProposta.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/LookupsPedido.h"
#include "sales/orders/LegendaBuscaProdutoPedido.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/GradeItensPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RodapePedido.h"
#include "sales/orders/ServicoPedido.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The first string is the name by which the constructor finds the button again through BotaoBarra.
// For the loading and invoicing buttons AoMudarEstado uses it once more to show or hide them, so a
// rename has to reach all those places.
constexpr TBotaoBarra kBotaoCarregRota{"tbMontarCarregamentoRota", "Carreg. p/ Rota", "Montagem de Carregamento"};
constexpr TBotaoBarra kBotaoCarregPedido{"tbMontarCarregamentoPedido", "Carreg. p/ Ped", "Carregamento por Pedido"};
constexpr TBotaoBarra kBotaoFaturarPedido{"tbFaturarPedido", "Faturar Ped.", "Faturar Pedido"};
constexpr TBotaoBarra kBotaoMapear{"tbMapear", "Mapear", "Imprime o mapa de separação do pedido"};
constexpr TBotaoBarra kBotaoImprPed{"tbImprPed", "Impr.&Ped", "Imprime o pedido"};
constexpr TBotaoBarra kBotaoAutorizacao{"tbAutorizacao", "Autorização [F12]", "Autorização do supervisor"};
constexpr TBotaoBarra kBotaoImportProp{"tbImportProp", "Importar Proposta", "Importa os itens de uma proposta do cliente"};

} // namespace

// The window has no dataset of its own: its state is the order shown and whether it is edited.
class TControlePV : public TControleCRUD {
public:
    // The window is held by a plain pointer and not owned; every operation is passed on to it, and
    // the base gets a null dataset.
    explicit TControlePV(TFormPV *janela) : TControleCRUD(nullptr), m_janela(janela) {}
    void Incluir() override { m_janela->tbNovoClick(); }
    void Alterar() override { m_janela->tbAlterarClick(); }
    void Gravar() override
    {
        // Gravar returns nothing, so the exception is how a refused or declined save reaches the
        // caller. tbGravarClick has already shown any message by then.
        if (!m_janela->tbGravarClick()) throw Abortar();
    }
    // Cancelar and Fechar give the edit up without a question; the path that asks is Desistir.
    void Cancelar() override { m_janela->DesistirEdicao(false); }
    void Fechar() override { m_janela->DesistirEdicao(false); }
    void Abrir() override {}
    bool PossuiRegistro() const override { return m_janela->ExisteRegistro(); }

private:
    TFormPV *m_janela;
};

TFormPV::TFormPV(QWidget *pai) : TFormBaseCRUD(QString(), pai)
{
    setObjectName(QStringLiteral("FormPV"));
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    ToolBar1 = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, SeparadorBarra, BotaoBuscar, SeparadorBarra, kBotaoMapear,
                                         kBotaoImprPed, kBotaoAutorizacao, kBotaoImportProp, SeparadorBarra, kBotaoCarregRota,
                                         kBotaoCarregPedido, kBotaoFaturarPedido, SeparadorBarra, BotaoSair});
    layout->addWidget(ToolBar1);
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbMapear = BotaoBarra(this, QStringLiteral("tbMapear"));
    tbImprPed = BotaoBarra(this, QStringLiteral("tbImprPed"));
    tbAutorizacao = BotaoBarra(this, QStringLiteral("tbAutorizacao"));
    tbImportProp = BotaoBarra(this, QStringLiteral("tbImportProp"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    tbMontarCarregamentoRota = BotaoBarra(this, QStringLiteral("tbMontarCarregamentoRota"));
    tbMontarCarregamentoPedido = BotaoBarra(this, QStringLiteral("tbMontarCarregamentoPedido"));
    tbFaturarPedido = BotaoBarra(this, QStringLiteral("tbFaturarPedido"));
    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbMapear, &QToolButton::clicked, this, [this] { tbMapearClick(); });
    connect(tbImprPed, &QToolButton::clicked, this, [this] { tbImprPedClick(); });
    connect(tbAutorizacao, &QToolButton::clicked, this, [this] { tbAutorizacaoClick(); });
    connect(tbImportProp, &QToolButton::clicked, this, [this] { tbImportPropClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { tbSairClick(); });
    connect(tbMontarCarregamentoRota, &QToolButton::clicked, this, [this] { tbMontarCarregamentoRotaClick(); });
    connect(tbMontarCarregamentoPedido, &QToolButton::clicked, this, [this] { tbMontarCarregamentoPedidoClick(); });
    connect(tbFaturarPedido, &QToolButton::clicked, this, [this] { tbFaturarPedidoClick(); });
    // mapping moves a stored order to 'MP'; the supervisor's grant belongs to the order being
    // typed; printing and the loading and invoicing windows (under their own rights) write
    // nothing here
    protegerAcao(tbMapear, TDireito::Alterar);
    protegerAcao(tbAutorizacao, TDireito::Gravar);
    protegerAcao(tbImportProp, TDireito::Incluir);
    for (QObject *leitura : {tbImprPed, tbMontarCarregamentoRota, tbMontarCarregamentoPedido, tbFaturarPedido}) declararSemGravacao(leitura);

    auto *titulo = new QHBoxLayout;
    auto *banner = new QLabel(QStringLiteral("PEDIDO DE VENDA [v24.06.11.01]"), corpo());
    banner->setObjectName(QStringLiteral("PanelTitulo"));
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    titulo->addWidget(banner, 1);
    titulo->addWidget(PanelCodigo);
    layout->addLayout(titulo);

    auto *faixa = new QHBoxLayout;
    LabelClienteTopo = new QLabel(corpo());
    LabelFantasiaTopo = new QLabel(corpo());
    LabelTabelaPreco = new QLabel(corpo());
    LabelDataPedido = new QLabel(corpo());
    LabelProposta = new QLabel(corpo());
    faixa->addWidget(LabelClienteTopo, 2);
    faixa->addWidget(new QLabel(QStringLiteral("Fantasia"), corpo()));
    faixa->addWidget(LabelFantasiaTopo, 1);
    faixa->addWidget(new QLabel(QStringLiteral("Tabela de Preço"), corpo()));
    faixa->addWidget(LabelTabelaPreco, 1);
    faixa->addWidget(new QLabel(QStringLiteral("Data do Pedido"), corpo()));
    faixa->addWidget(LabelDataPedido);
    faixa->addWidget(new QLabel(QStringLiteral("Proposta"), corpo()));
    faixa->addWidget(LabelProposta);
    layout->addLayout(faixa);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    CriarAbas();
    // The footer gets functions instead of values, so it reads the order open at the moment of the
    // call and not the one open when the window was built. The last two let it ask for a full
    // redraw or for the totals alone.
    Rodape = new TPainelRodapePedido([this] { return std::pair{m_cab.pedido, m_cab.empresa}; }, [this] { return ContextoItens(); },
                                     [this] { MostrarPedido(); }, [this] { MostrarRodape(); }, corpo());
    layout->addWidget(Rodape);
    // These members are shortcuts to widgets that belong to the footer panel. They are valid only
    // from here on and must not be deleted through the window.
    EditTotalPercDesc = Rodape->EditTotalPercDesc;
    DBEdit17 = Rodape->DBEdit17;
    LabelVlTabela = Rodape->LabelVlTabela;
    LabelSeguro = Rodape->LabelSeguro;
    LabelSubTotal = Rodape->LabelSubTotal;
    LabelIndice = Rodape->LabelIndice;
    LabelItens = Rodape->LabelItens;
    LabelST = Rodape->LabelST;
    LabelIPI = Rodape->LabelIPI;
    LabelVlTotal = Rodape->LabelVlTotal;
    LabelFrete = Rodape->LabelFrete;
    // The statement and the history are read when their tab is chosen, so opening an order does
    // not wait for them. The connection is made after CriarAbas because QTabWidget already emits
    // currentChanged when its first page is added.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == IndicePagina(PageControl1, TabExtrato)) CarregarExtrato();
        else if (aba == IndicePagina(PageControl1, TabHistorico)) CarregarHistorico();
    });

    // When the company has no conf row both settings keep their initial values. They are read
    // before the first change of state because AoMudarEstado uses m_confAlteraPP.
    auto conf = AbrirConsulta(QStringLiteral("select conf_altera_pp, confbloqgrupocliente from conf where confempparcod = :0"), EmpresaAtual);
    if (!conf->vazia()) {
        m_confAlteraPP = conf->texto(QStringLiteral("conf_altera_pp"));
        m_confBloqGrupo = conf->texto(QStringLiteral("confbloqgrupocliente"));
    }
    // Left to the end because AoMudarEstado uses the footer, the item panel, the basket button and
    // the header controls without testing them for null.
    MudarEstado(tetConsulta);
    resize(1280, 690);
}

// Builds the pages in the order they appear. They are created without a parent and belong to the
// tab widget once added. Some pages are kept under two pointers, a plain one for finding the tab
// and a typed one for calling the panel, and both name the same object.
void TFormPV::CriarAbas()
{
    TabPedido = new QWidget;
    CriarCabecalho(TabPedido);
    AdicionarPaginaRolavel(PageControl1, TabPedido, QStringLiteral("Pedido"));

    TabItens = new QWidget;
    auto *li = new QVBoxLayout(TabItens);
    // The item panel sits inside this container so that disabling the container disables every
    // control in it at once. The double click on the grid also reads its state to know whether the
    // order is being edited.
    PanelItens = new QWidget(TabItens);
    PanelItens->setObjectName(QStringLiteral("PanelItens"));
    auto *lp = new QHBoxLayout(PanelItens);
    lp->setContentsMargins(0, 0, 0, 0);
    // the basket button sits beside the item panel and follows the editing state as it does
    sbCesta = new QPushButton(QStringLiteral("Incluir Cesta"), TabItens);
    sbCesta->setObjectName(QStringLiteral("sbCesta"));
    PainelItem = new TPainelItemPedido([this] { return ContextoItens(); }, [this] { MostrarPedido(); }, PanelItens);
    // Lets the item panel have the header checked before it goes on. The controls are read first
    // so that the check sees what was just typed. Only a header error becomes a false here, with
    // its field passed to MostrarErroCampo; any other exception goes on to the panel.
    PainelItem->DefinirValidacaoCabecalho([this] {
        LerCampos();
        try {
            ValidarCabecalhoPedido(m_cab, m_statusInicio);
            return true;
        } catch (const ErroCabecalhoPedido &e) {
            MostrarErroCampo(e.mensagem(), e.campo());
            return false;
        }
    });
    // the search kind the user left last time
    if (const QString legenda = LerLegendaBuscaProdutoPedido(); !legenda.isEmpty()) PainelItem->bbPro->setText(legenda);
    lp->addWidget(PainelItem, 1);
    auto *linhaItem = new QHBoxLayout;
    linhaItem->addWidget(PanelItens, 1);
    linhaItem->addWidget(sbCesta, 0, Qt::AlignTop);
    protegerAcao(sbCesta, TDireito::Gravar);
    connect(sbCesta, &QPushButton::clicked, this, [this] {
        // The right depends on the order: to insert for a new one, to alter for a stored one. The
        // button's own protection above names only Gravar, so the exact right is asked for at the
        // click.
        if (!exigirDireito(direitoEdicao())) return;
        try {
            if (IncluirCestaPedido(m_cab.empresa, m_cab.pedido, this)) MostrarPedido();
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    });
    li->addLayout(linhaItem);
    DBGrid2 = CriarGradeConsulta(TabItens, QStringLiteral("DBGrid2"));
    // a line chosen while editing goes to the panel to be altered or removed
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // PanelItens is enabled only while editing, so in consultation a double click does
        // nothing. A row without an item in its first column is ignored too.
        if (!PanelItens->isEnabled() || !DBGrid2->item(linha, 0)) return;
        PainelItem->EscolherLinhaGrade(SequenciaLinhaGradeItens(DBGrid2, linha));
    });
    li->addWidget(DBGrid2, 1);
    auto *legendas = new QHBoxLayout;
    auto *l1 = new QLabel(QStringLiteral("Produtos NÃO atendidos total e/ou parcialmente."), TabItens);
    l1->setStyleSheet(QStringLiteral("color: red"));
    auto *l2 = new QLabel(QStringLiteral("Autorização de Desconto Negada"), TabItens);
    l2->setStyleSheet(QStringLiteral("color: maroon"));
    legendas->addWidget(l1);
    legendas->addWidget(l2);
    legendas->addStretch();
    li->addLayout(legendas);
    PageControl1->addTab(TabItens, QStringLiteral("Itens do Pedido"));

    TabPlano = PainelPlano = new TPainelPlanoNegociado;
    PageControl1->addTab(TabPlano, QStringLiteral("Plano Negociado"));

    TabDebCred = PainelDebCred = new TPainelDebCredPV;
    LabelDCPedido = PainelDebCred->LabelDCPedido;
    LabelDCAcumulado = PainelDebCred->LabelDCAcumulado;
    LabelDCPrevisto = PainelDebCred->LabelDCPrevisto;
    LabelFlexSaldo = PainelDebCred->LabelFlexSaldo;
    LabelFlexDisponivel = PainelDebCred->LabelFlexDisponivel;
    PageControl1->addTab(TabDebCred, QStringLiteral("Débito/Crédito do Vendedor"));

    TabExtrato = PainelExtrato = new TPainelExtratoClientePV;
    DBGridRota = PainelExtrato->DBGridRota;
    PageControl1->addTab(TabExtrato, QStringLiteral("Extrato Financeiro do Cliente"));

    // The panel asks for the customer through the function each time it needs it, which is why
    // CarregarHistorico passes none.
    TabHistorico = PainelHistorico = new TPainelHistoricoClientePV([this] { return m_cab.cliente; });
    EditHCNFnum = PainelHistorico->EditHCNFnum;
    EditHCPVCod = PainelHistorico->EditHCPVCod;
    EditHCPedCli = PainelHistorico->EditHCPedCli;
    EditHCProCod = PainelHistorico->EditHCProCod;
    GradeHistorico = PainelHistorico->GradeHistorico;
    GradeHistoricoItens = PainelHistorico->GradeHistoricoItens;
    declararSemGravacao(PainelHistorico->bbSelecionarHistorico);
    PageControl1->addTab(TabHistorico, QStringLiteral("Histórico de Compras do Cliente"));

    TabMensagem = new QWidget;
    auto *lm = new QVBoxLayout(TabMensagem);
    MemoMensagem = new QPlainTextEdit(TabMensagem);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    MemoMensagem->setReadOnly(true);
    lm->addWidget(MemoMensagem);
    PageControl1->addTab(TabMensagem, QStringLiteral("Mensagem de Gravação"));
}

std::unique_ptr<TControleCRUD> TFormPV::CriarControle() { return std::make_unique<TControlePV>(this); }

// Only records the mode. The canal is used when tbNovoClick creates an order and the administrator
// flag at the next AoMudarEstado, so a call made later does not change controls already set.
void TFormPV::DefinirModo(const QString &canal, bool administrador)
{
    m_canal = canal;
    m_administrador = administrador;
}

// Works out what is enabled from the state together with m_cab, m_novo, m_codigosAbertos, the
// company's settings and the user's menu. Whoever changes one of those has to do it before
// entering the state, or enter the state again, as tbMapearClick does.
void TFormPV::AoMudarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    // m_codigosAbertos is set when an order is started or altered and cleared when it is saved or
    // given up. An administrator has these codes open in any editing state, even without it.
    const bool codigos = editando && (m_administrador || m_codigosAbertos);
    if (PainelPlano) PainelPlano->DefinirEditavel(editando);
    HabilitarControles({DBEditCliCod, bbCli, DBEditRcaCod, bbRCA, DBEditEmpCod, bbEmp}, codigos);
    // The plan depends on the company setting alone: with anything but "S" it stays locked while
    // editing, for an administrator as well.
    HabilitarControles({DBEditPPCod, bbPP}, editando && m_confAlteraPP == QLatin1String("S"));
    HabilitarControles({DBEditOpnfCod, bbOPNF, DBEditNfRefCod, bbNfRef, DBEditTCCod, bbTC, DBEditCliEndCod, bbCliEnd, sbCli, DBEditPedCli,
                        DBEditDtProg, DBRadioGroupFrete},
                       editando);
    // The notes are made read-only instead of disabled, so long text can still be scrolled,
    // selected and copied in consultation.
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMapa}) m->setReadOnly(!editando);
    PanelItens->setEnabled(editando);
    sbCesta->setEnabled(editando);
    Rodape->DefinirEditavel(editando);
    bbDetalheBloqueio->setEnabled(m_cab.pedido > 0);
    static const QStringList alteraveis{QStringLiteral("AP"), QStringLiteral("AB"), QStringLiteral("AA"), QStringLiteral("EX")};
    // The status can be changed by hand only from one of the four listed. An order in 'FT', for
    // example, keeps the group locked even while it is being edited.
    DBRadioGroupSta->setEnabled(editando && alteraveis.contains(m_cab.status));
    const struct {
        const char *botao;
        const char *chave;
    } janelas[] = {{"tbMontarCarregamentoRota", "formcar"}, {"tbMontarCarregamentoPedido", "formcarpv"}, {"tbFaturarPedido", "formfatped"}};
    // These buttons are hidden, not just disabled, while editing or when the user's menu lacks the
    // window. The keys are the ones the click handlers pass to abrirJanelaPedido, so the two
    // places must agree.
    for (const auto &j : janelas)
        MostrarBotaoBarra(this, QString::fromLatin1(j.botao), !editando && PossuiAcessoMenu(QString::fromLatin1(j.chave)));
    static const QStringList naoMapeaveis{QStringLiteral("MT"), QStringLiteral("FT"), QStringLiteral("EX")};
    // An 'EX' order cannot be mapped although its status may still be changed by hand while
    // editing; the two lists serve different rules and are kept apart.
    tbMapear->setEnabled(!editando && m_cab.pedido > 0 && !naoMapeaveis.contains(m_cab.status));
    tbImprPed->setEnabled(!editando && m_cab.pedido > 0);
    tbAutorizacao->setEnabled(editando);
    tbImportProp->setEnabled(editando && m_novo);
}

bool TFormPV::tbImportPropClick()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (estadoAtual == tetConsulta || !m_novo || m_cab.pedido <= 0) return false;
    // The representative and the customer may have been typed since m_cab was last filled, so the
    // controls are read before both are checked.
    LerCampos();
    if (m_cab.rca <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Vendedor (RCA)."), tmAdvertencia);
        return false;
    }
    if (m_cab.cliente <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Cliente."), tmAdvertencia);
        return false;
    }
    // This edit is never shown; it only receives the code picked in the search, which is limited
    // to the order's customer and company. Left empty it converts to 0 and is turned away below.
    QLineEdit escolhida;
    if (!PesquisarCodigoSemFonte({&escolhida}, {}, SQLPesquisaPropostas(), false, true, true, {m_cab.cliente, m_cab.empresa})) return false;
    const int proposta = escolhida.text().toInt();
    if (proposta <= 0) return false;
    try {
        const ObservacoesProposta o =
            ImportarProposta(ContextoItens(), proposta, [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
        // The notes go to m_cab and to their memos alike, because MostrarPedido, while editing,
        // reads the controls back into m_cab before redrawing. Values put only in m_cab could be
        // replaced by the old text of the memos.
        m_cab.proposta = proposta;
        m_cab.obsNF = o.notaFiscal;
        m_cab.obsPedido = o.pedido;
        MemoObsNF->setPlainText(o.notaFiscal);
        MemoObsPed->setPlainText(o.pedido);
        PageControl1->setCurrentIndex(IndicePagina(PageControl1, TabItens));
        MostrarPedido();
        return true;
    } catch (const Excecao &e) {
        // any failure gives the whole new order up
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
        // m_novo is still true, so this takes the path of a new order: no question, and an empty
        // window in consultation when it succeeds.
        DesistirEdicao(false);
        return false;
    }
}

void TFormPV::FormCreate(QObject *sender)
{
    TFormBaseCRUD::FormCreate(sender);
    // the rights are known now: the toolbar follows them
    MudarEstado(estadoAtual);
}

void TFormPV::FormShow(QObject *sender)
{
    TFormBaseCRUD::FormShow(sender);
    // The question about an order left in typing is asked at the first show only.
    // VerificarPedidoEmDigitacao just notes the number, and the order is opened below, after the
    // base has finished its own show.
    if (!m_verificado) VerificarPedidoEmDigitacao();
    if (m_pedidoRecuperar > 0) {
        const int pedido = m_pedidoRecuperar;
        // The number is cleared before the order is opened, so showing the window again does not
        // reopen it, even if the opening fails.
        m_pedidoRecuperar = 0;
        AbrirPedido(pedido);
        IniciarEdicaoPedido();
        // The order was opened by the same path as an alteration but is still a new one. The flag
        // makes saving ask for the right to insert and giving up treat it as a new order.
        m_novo = true;
    }
}

TFormPV::~TFormPV()
{
    // The panel is still alive here: Qt deletes child widgets in the base destructor, which runs
    // after this body.
    if (PainelItem) GravarLegendaBuscaProdutoPedido(PainelItem->bbPro->text());
}

// Hides the seller's debit/credit and the statement when the order is for the company's counter
// customer. With 100 configured, customer 100 hides both tabs and customer 250 shows them. A
// setting of 0 means none is configured, and the test for it keeps the tabs visible while an order
// has no customer yet.
void TFormPV::AtualizarAbasCliente()
{
    const int consumidor =
        ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(conf_cli_pvvarejo, 0) from conf where confempparcod = :0"),
                                     m_cab.empresa > 0 ? m_cab.empresa : EmpresaAtual));
    const bool mostrar = !(consumidor > 0 && m_cab.cliente == consumidor);
    for (QWidget *aba : {TabDebCred, TabExtrato}) PageControl1->setTabVisible(IndicePagina(PageControl1, aba), mostrar);
}

void TFormPV::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormBaseCRUD::FormClose(sender, acao);
    // The base can refuse the closing by setting caNone. The window then stays open with its
    // order, so the mark that this user has it in edition must not be removed.
    if (acao == TAcaoFechar::caNone) return;
    if (m_cab.pedido > 0) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_cab.pedido, ParceiroUsuarioLogado);
}

// A branch that takes a key sets it to 0 and returns, so the base handler does not act on the same
// key again. Every other key goes to the base.
void TFormPV::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // the Down arrow on the product code cycles the search kind
    if (tecla == Qt::Key_Down && PainelItem && PainelItem->EditProCod->hasFocus()) {
        tecla = 0;
        PainelItem->bbsetaClick();
        return;
    }
    if (tecla == Qt::Key_F12) {
        tecla = 0;
        // as the button: only while it is enabled (editing, and the right to edit)
        if (tbAutorizacao->isEnabled()) tbAutorizacaoClick();
        return;
    }
    if (tecla == Qt::Key_F11) {
        tecla = 0;
        // the product typed in the item panel, else the grid's line
        const int linha = DBGrid2->currentRow();
        // The typed text counts as a product code only under the "Pro." search kind, because in
        // the others it may be something else. "123 " gives 123; "abc" converts to 0 and falls
        // through to the grid's current line. With no usable line, 0 is passed on.
        int digitado = 0;
        if (PainelItem && PainelItem->ProdutoAtual().encontrado) digitado = PainelItem->ProdutoAtual().produto;
        else if (PainelItem && PainelItem->bbPro->text() == QLatin1String("Pro.")) digitado = PainelItem->EditProCod->text().trimmed().toInt();
        ExibirImagemProdutoEscolhido(digitado > 0                                               ? digitado
                                     : linha >= 0 && DBGrid2->item(linha, cgiCodigo) ? DBGrid2->item(linha, cgiCodigo)->text().toInt()
                                                                                     : 0,
                                     this);
        return;
    }
    TFormBaseCRUD::FormKeyDown(sender, tecla, shift);
}

void TFormPV::VerificarPedidoEmDigitacao()
{
    // Set before any test, so the check is not repeated at the next show, even when the user lacks
    // the right or no order is found.
    m_verificado = true;
    // an order left in typing is a new order: taken up, or given up, only by who may insert
    if (!permiteAcao(TDireito::Incluir)) return;
    const PedidoEmDigitacao p = BuscarPedidoEmDigitacao(EmpresaAtual, ParceiroUsuarioLogado);
    if (p.pedido <= 0) return;
    if (MostrarMensagem(PerguntaRecuperarPedido(p), tmConfirmacao) == mrYes) {
        // Nothing is opened yet; FormShow picks the number up after this returns.
        m_pedidoRecuperar = p.pedido;
        return;
    }
    DeclinarPedidoEmDigitacao(EmpresaAtual, p.pedido);
}

// The order gets its number from NovoPedido before anything is typed, so items can be added to it
// at once and giving up has something to undo. It is marked as in edition, loaded and only then
// put into the editing state, after which the company's defaults are filled in as a starting point
// the user can change.
void TFormPV::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (estadoAtual != tetConsulta) return;
    try {
        PageControl1->setCurrentIndex(0);
        const int pedido = NovoPedido(EmpresaAtual, m_canal, ParceiroUsuarioLogado);
        MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, ParceiroUsuarioLogado);
        AbrirPedido(pedido);
        // Both flags have to be set before EntrarAlteracao, since the code edits and the proposal
        // button are enabled according to them.
        m_novo = true;
        m_codigosAbertos = true;
        m_statusInicio = m_cab.status;
        m_documentoCliente.clear();
        EntrarAlteracao();
        // the company's defaults of the counter customer, rep, operation, charge type and plan
        auto conf = AbrirConsulta(QStringLiteral("select coalesce(conf_cli_pvvarejo, 0) as cli, coalesce(conf_rca_pvvarejo, 0) as rca, "
                                                 "coalesce(conf_opnf_pvvarejo, 0) as opnf, coalesce(conf_tc_pvvarejo, 0) as tc, "
                                                 "coalesce(conf_pp_pvvarejo, 0) as pp from conf where confempparcod = :0"),
                                  EmpresaAtual);
        if (!conf->vazia()) {
            if (conf->inteiro(QStringLiteral("rca")) > 0) {
                // A default representative that EscolherRCA does not accept is wiped from the
                // edit, so no refused code is left on screen.
                DBEditRcaCod->setText(QString::number(conf->inteiro(QStringLiteral("rca"))));
                if (!EscolherRCA(conf->inteiro(QStringLiteral("rca")))) DBEditRcaCod->clear();
            }
            // the company's default operation is taken before any customer is chosen
            if (conf->inteiro(QStringLiteral("opnf")) > 0) m_cab.operacao = conf->inteiro(QStringLiteral("opnf"));
            // Plan and charge type are filled in only after the default customer was accepted.
            // With no counter customer configured, or one that is refused, both defaults are
            // skipped even if the company has them.
            if (conf->inteiro(QStringLiteral("cli")) > 0 && EscolherCliente(conf->inteiro(QStringLiteral("cli")))) {
                if (conf->inteiro(QStringLiteral("pp")) > 0) EscolherPlano(conf->inteiro(QStringLiteral("pp")));
                if (conf->inteiro(QStringLiteral("tc")) > 0) EscolherCobranca(conf->inteiro(QStringLiteral("tc")));
            }
        }
        MostrarCodigos();
        DBEditRcaCod->setFocus(Qt::OtherFocusReason);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// The right is checked here and not in IniciarEdicaoPedido, because FormShow also calls that one
// for a recovered order, which depends on the right to insert.
void TFormPV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    IniciarEdicaoPedido();
}

void TFormPV::IniciarEdicaoPedido()
{
    if (m_cab.pedido <= 0 || estadoAtual != tetConsulta) return;
    try {
        // This may refuse the alteration; the window then stays in consultation with nothing
        // changed on screen.
        IniciarAlteracaoPedido(m_cab.pedido, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // The order is read again because the one on screen may have been loaded long before, and
    // editing must start from what is stored now. It is done before EntrarAlteracao, which enables
    // the status group from the status just read.
    AbrirPedido(m_cab.pedido);
    m_statusInicio = m_cab.status;
    m_codigosAbertos = true;
    EntrarAlteracao();
}

bool TFormPV::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_cab.pedido <= 0 || estadoAtual != tetConsulta) return false;
    try {
        // Checked before the question, so the user is not asked to confirm an exclusion that would
        // be refused anyway.
        VerificarExclusaoPedido(m_cab.pedido);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return false;
    // the dialog excludes through the order's handler, reservation included, in one transaction
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {m_cab.empresa, m_cab.pedido})) return false;
    AbrirPedido(m_cab.pedido);
    // Has to follow AbrirPedido, whose redraw updates the buttons and could enable this one again.
    tbExcluir->setEnabled(false);
    return true;
}

// A recovered order counts as new, so it is saved under the right to insert although it was
// already stored.
TDireito TFormPV::direitoEdicao() const { return m_novo ? TDireito::Incluir : TDireito::Alterar; }

bool TFormPV::tbGravarClick()
{
    if (!exigirDireito(direitoEdicao())) return false;
    if (estadoAtual == tetConsulta || m_cab.pedido <= 0) return false;
    // the code typed in the focused code edit must exist in its lookup
    const struct {
        QLineEdit *edit;
        TCampoLookupPedido campo;
        const char *rotulo;
    } codigos[] = {{DBEditRcaCod, TCampoLookupPedido::Rca, "R.C.A."},           {DBEditCliCod, TCampoLookupPedido::Cliente, "Cliente"},
                   {DBEditTCCod, TCampoLookupPedido::Cobranca, "Cobrança"},       {DBEditPPCod, TCampoLookupPedido::Plano, "Plano"},
                   {DBEditOpnfCod, TCampoLookupPedido::Operacao, "Operação"},     {DBEditCliEndCod, TCampoLookupPedido::Endereco, "Endereço de Entrega"},
                   {DBEditNfRefCod, TCampoLookupPedido::NotaReferencia, "Nota fiscal de referência"}};
    for (const auto &c : codigos) {
        // Clicking a tool button does not take the focus away, so the edit last typed in can still
        // hold it here without having been left. Empty edits pass this check and are left to the
        // rules of the save.
        if (!c.edit->hasFocus() || c.edit->text().trimmed().isEmpty()) continue;
        const TContextoLookupPedido contexto = ContextoLookup();
        const QString sql = SQLLookupPedido(c.campo, slDescricao, contexto);
        // the code, then the lookup's own values from ":1" on
        const QVariantList valores = QVariantList{c.edit->text().trimmed().toInt()} + ParametrosLookupPedido(c.campo, contexto);
        // With 12 typed and a lookup that needs the value 7, ":0" is 12 and ":1" is 7. An empty
        // statement means there is nothing to check against. The leading "::" is needed because
        // the window has a member of the same name that would hide the function.
        if (!sql.isEmpty() && !::ExisteRegistro(sql, QVariant(valores))) {
            MostrarMensagem(QStringLiteral("Código \"") + QString::fromUtf8(c.rotulo) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            return false;
        }
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este pedido?"), tmConfirmacao) != mrYes) return false;
    // From here on the save works on m_cab, so everything typed is brought into it first.
    LerCampos();
    ResultadoGravacaoPedido resultado;
    try {
        // a status chosen by hand is checked again: the customer may have been blocked meanwhile
        if (m_cab.cliente > 0 && m_cab.status != m_statusInicio) VerificarClienteBloqueado(m_cab.cliente);
        // The loaded copy and the initial status go along with the edited header so that the two
        // can be compared. The instalments are taken from the plan panel, because m_cab does not
        // supply them. Questions raised during the save are answered through the function given
        // last.
        resultado = GravarPedido(m_cab, m_carregado, m_statusInicio, PainelPlano->Parcelas(), ParceiroUsuarioLogado,
                                 [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
    } catch (const ErroCabecalhoPedido &e) {
        MostrarErroCampo(e.mensagem(), e.campo());
        return false;
    } catch (const ErroGravacaoPedido &e) {
        MostrarErroCampo(e.mensagem(), e.campo());
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reached only when the save succeeded. After any failure above the flags and the editing
    // state are untouched, so the user can correct the order and try again.
    m_novo = false;
    m_codigosAbertos = false;
    PageControl1->setCurrentIndex(0);
    // Copied because AbrirPedido replaces both headers, and the comparison below needs the values
    // from before. If the note changed to "Não entregar", m_carregado keeps "Nao entregar" while
    // m_cab keeps the text as reloaded; notes that did not change are left as loaded.
    const TCabecalhoPedido gravado = m_cab, antes = m_carregado;
    AbrirPedido(m_cab.pedido);
    // an observation written is remembered without accents
    for (auto campo : {&TCabecalhoPedido::obsNF, &TCabecalhoPedido::obsPedido, &TCabecalhoPedido::obsMapa})
        if (gravado.*campo != antes.*campo) m_carregado.*campo = RemoverAcentos(gravado.*campo);
    EntrarConsulta();
    for (const QString &m : resultado.mensagens) MostrarMensagem(m, tmInformacao);
    return true;
}

void TFormPV::Desistir()
{
    // With nothing being edited, giving up means closing the window.
    if (estadoAtual == tetConsulta) {
        close();
        return;
    }
    DesistirEdicao(true);
}

// Returns true when the window ends up in consultation, including when it already was. False means
// the user chose to go on or the database step failed; the typed values and the flags are then
// still in place.
bool TFormPV::DesistirEdicao(bool perguntar)
{
    if (estadoAtual == tetConsulta) return true;
    if (perguntar && MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return false;
    try {
        DesistirPedido(m_cab.empresa, m_cab.pedido, m_novo, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_codigosAbertos = false;
    // The kind of order is remembered because m_novo is cleared before the redraw, which updates
    // the buttons, while the choice below still depends on it.
    const bool novo = m_novo;
    m_novo = false;
    if (novo) {
        m_cab = TCabecalhoPedido();
        m_carregado = m_cab;
        // ExibirPedido is used and not MostrarPedido because the state is still an editing one:
        // MostrarPedido would read the abandoned controls back into the header just emptied.
        ExibirPedido();
    } else {
        // Reading the stored order again is what throws away the values typed over it.
        AbrirPedido(m_cab.pedido);
    }
    EntrarConsulta();
    return true;
}

void TFormPV::tbBuscarClick()
{
    // Opening another order replaces m_cab, so the search is refused while one is being edited.
    if (estadoAtual != tetConsulta) return;
    TFormPVBusca busca(this);
    busca.Selecionar();
    if (busca.exec() != QDialog::Accepted || busca.PedidoEscolhido() <= 0) return;
    try {
        m_novo = false;
        AbrirPedido(busca.PedidoEscolhido());
        EntrarConsulta();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Replaces the order in memory by the stored one and drops whatever was typed. It does not change
// the state, which is left to the caller. If the load throws, m_cab and its copy keep their former
// values and the exception goes to the caller.
void TFormPV::AbrirPedido(int pedido)
{
    m_cab = CarregarCabecalhoPedido(pedido, EmpresaAtual);
    m_carregado = m_cab;
    m_statusInicio = m_cab.status;
    ExibirPedido();
}

// The panels call this for each operation, so an item is handled with the customer, plan and other
// header values as typed now, not as last saved.
TContextoItemPedido TFormPV::ContextoItens()
{
    if (estadoAtual != tetConsulta) LerCampos();
    return ContextoItemCabecalho(m_cab);
}

void TFormPV::MostrarPedido()
{
    // while editing, what was typed in the header is kept: it is read before the redraw
    if (estadoAtual != tetConsulta) LerCampos();
    ExibirPedido();
}

// Draws everything from m_cab without reading the controls first; MostrarPedido is the one that
// does so. With the empty header left by giving up a new order, the number, date and proposal come
// out blank.
void TFormPV::ExibirPedido()
{
    const TCabecalhoPedido &c = m_cab;
    const TDescricoesPedido d = DescreverPedido(c.pedido, c.empresa);
    PanelCodigo->setText(c.pedido > 0 ? QStringLiteral(" Código => ") + QString::number(c.pedido) : QString());
    ExibirCabecalho();
    MemoMensagem->setPlainText(d.mensagemGravacao);
    LabelDataPedido->setText(c.cadastro.isValid() ? c.cadastro.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    LabelProposta->setText(c.proposta > 0 ? QString::number(c.proposta) : QString());
    CarregarGradeItensPedido(DBGrid2, c.pedido, c.empresa > 0 ? c.empresa : EmpresaAtual);
    // lines served below the ordered quantity in red, lines with a refused discount request in maroon
    auto marcadas = AbrirConsulta(QStringLiteral("select pviseq, pviqtdeate < pviqtde as parcial from pvi where pvipvcod = :0 and (pviqtdeate < pviqtde "
                                                 "or exists (select 1 from descpv where descpvpvcod = pvipvcod and descpvtipo = 'I' "
                                                 "and descpvpviprocod = pviprocod and descpvpviseq = pviseq and descpvparecer = 'N'))"),
                                  c.pedido);
    // Has to run after the grid is filled, as the colour belongs to the cell items, and every cell
    // must have one. A line ordered 10 and served 4 turns red even if its discount was also
    // refused; one served in full with a refused discount turns maroon. Lines are matched by
    // sequence, since one product may appear more than once.
    for (marcadas->primeiro(); !marcadas->eof(); marcadas->proximo())
        for (int i = 0; i < DBGrid2->rowCount(); ++i)
            if (SequenciaLinhaGradeItens(DBGrid2, i) == marcadas->inteiro(QStringLiteral("pviseq")))
                for (int col = 0; col < DBGrid2->columnCount(); ++col)
                    DBGrid2->item(i, col)->setForeground(marcadas->logico(QStringLiteral("parcial")) ? QColor(Qt::red) : QColor(128, 0, 0));
    PainelPlano->Carregar(CarregarParcelasNegociadas(c.pedido));
    // The order matters: MostrarRodape puts the current discount in m_cab, which CarregarDadosRCA
    // then passes on, and gives the total to the plan panel, whose instalments were loaded just
    // above.
    MostrarRodape();
    CarregarDadosRCA();
    bbDetalheBloqueio->setEnabled(c.pedido > 0);
    DBRadioGroupSta->setEnabled(false);
    AtualizarAbasCliente();
    AtualizarBotoes(estadoAtual);
}

// More than a display: the footer's figures are carried back into m_cab and to the plan panel, so
// both agree with the totals on screen after an item or discount changes.
void TFormPV::MostrarRodape()
{
    const TRodapePedido r = Rodape->Mostrar(m_cab.pedido, m_cab.empresa);
    m_cab.desconto = r.desconto;
    PainelPlano->DefinirTotal(r.total);
}

void TFormPV::CarregarDadosRCA() { PainelDebCred->Mostrar(m_cab.rca, m_cab.desconto); }

void TFormPV::CarregarExtrato() { PainelExtrato->Carregar(m_cab.cliente); }

void TFormPV::CarregarHistorico() { PainelHistorico->Carregar(); }

void TFormPV::bbDetalheBloqueioClick()
{
    if (m_cab.pedido <= 0) return;
    try {
        // every request approved: the order is unblocked by who may alter it
        const QString mensagem = DetalhesBloqueioPedido(m_cab.pedido, permiteAcao(TDireito::Alterar));
        // An empty text means there is nothing to tell, and the order is not reloaded.
        if (mensagem.isEmpty()) return;
        MostrarMensagem(mensagem, tmInformacao);
        // The call above may have unblocked the order, so it is read again. While editing this is
        // skipped, because a reload would discard what was typed.
        if (estadoAtual == tetConsulta) AbrirPedido(m_cab.pedido);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPV::sbCliClick() { AbrirCadastroClientesPedido(); }

namespace {
// Shared by the three buttons that open another window. A false from AbrirRotinaPorChave is
// answered with the reason the routine is unavailable, and an exception with its own message, so
// neither leaves the click handler.
void abrirJanelaPedido(const QString &chave)
{
    try {
        if (!AbrirRotinaPorChave(chave)) MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
} // namespace

void TFormPV::tbMontarCarregamentoRotaClick() { abrirJanelaPedido(QStringLiteral("formcar")); }
void TFormPV::tbMontarCarregamentoPedidoClick() { abrirJanelaPedido(QStringLiteral("formcarpv")); }
void TFormPV::tbFaturarPedidoClick() { abrirJanelaPedido(QStringLiteral("formfatped")); }

bool TFormPV::tbMapearClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (estadoAtual != tetConsulta) return false;
    try {
        MapearPedido(m_cab.empresa > 0 ? m_cab.empresa : EmpresaAtual, m_cab.pedido);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    AbrirPedido(m_cab.pedido);
    // The state is the same as before, but the status just read may not be. Entering the state
    // again makes AoMudarEstado decide anew which buttons the order allows.
    MudarEstado(estadoAtual);
    return true;
}

void TFormPV::tbImprPedClick()
{
    // Printing starts from the order's number alone, so values still being typed would not be on
    // paper.
    if (estadoAtual != tetConsulta) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir."), tmAdvertencia);
        return;
    }
    try {
        ImprimirPedidoVenda(m_cab.pedido, ParceiroUsuarioLogado, EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Returns true only when a grant was recorded. An exception while granting shows its message and
// goes round the loop to ask for a login again; a login that yields no user ends it with false.
// The grant is made for the order's own company, or the current one when the order has none.
bool TFormPV::tbAutorizacaoClick()
{
    if (!exigirDireito(direitoEdicao())) return false;
    if (estadoAtual == tetConsulta || m_cab.pedido <= 0) return false;
    // the login window again after each refusal; leaving it ends without a grant
    for (;;) {
        const UsuarioAutenticado supervisor = SolicitarAutorizacaoSupervisor();
        if (supervisor.usufunparcod <= 0) return false;   // left, or refused (the login window said why)
        try {
            ConcederAutorizacaoSupervisor(m_cab.empresa > 0 ? m_cab.empresa : EmpresaAtual, m_cab.pedido, supervisor);
            return true;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    }
}
