#include "sales/orders/FormPV.h"

#include "sales/orders/AcoesPedido.h"
#include "sales/orders/ExclusaoPedido.h"
#include "shell/Login.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVBusca.h"
#include "sales/orders/GravacaoPedido.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/orders/PainelPlanoNegociado.h"
#include "sales/orders/PlanoNegociado.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/AberturaJanelasBalcao.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/Acentos.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/ClientePedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"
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

// The statuses of the radio "Situação", in order.
const char *const kStatusRadioPV[] = {"AP", "AB", "AA", "MP", "MT", "FT"};
const char *const kLegendasStatusPV[] = {"Orçamento", "Bloqueado", "Aprovado", "Separando", "Montado", "Faturado"};
const char *const kFretesPV[] = {"0", "1", "2", "9"};
const char *const kLegendasFretePV[] = {"Emitente", "Destinatário", "Terceiros", "Sem Frete"};
// the length of the stored observations
constexpr int kMaximoObservacao = 254;

constexpr TBotaoBarra kBotaoCarregRota{"tbMontarCarregamentoRota", "Carreg. p/ Rota", "Montagem de Carregamento"};
constexpr TBotaoBarra kBotaoCarregPedido{"tbMontarCarregamentoPedido", "Carreg. p/ Ped", "Carregamento por Pedido"};
constexpr TBotaoBarra kBotaoFaturarPedido{"tbFaturarPedido", "Faturar Ped.", "Faturar Pedido"};
constexpr TBotaoBarra kBotaoMapear{"tbMapear", "Mapear", "Imprime o mapa de separação do pedido"};
constexpr TBotaoBarra kBotaoImprPed{"tbImprPed", "Impr.&Ped", "Imprime o pedido"};
constexpr TBotaoBarra kBotaoAutorizacao{"tbAutorizacao", "Autorização [F12]", "Autorização do supervisor"};
constexpr TBotaoBarra kBotaoImportProp{"tbImportProp", "Importar Proposta", "Importa os itens de uma proposta do cliente"};

QString dinheiroPV(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

// The window has no dataset of its own: its state is the order shown and whether it is edited.
class TControlePV : public TControleCRUD {
public:
    explicit TControlePV(TFormPV *janela) : TControleCRUD(nullptr), m_janela(janela) {}
    void Incluir() override { m_janela->tbNovoClick(); }
    void Alterar() override { m_janela->tbAlterarClick(); }
    void Gravar() override
    {
        if (!m_janela->tbGravarClick()) throw Abortar();
    }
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
    CriarRodape(corpo());
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == IndicePagina(PageControl1, TabExtrato)) CarregarExtrato();
        else if (aba == IndicePagina(PageControl1, TabHistorico)) CarregarHistorico();
    });

    auto conf = AbrirConsulta(QStringLiteral("select conf_altera_pp, confbloqgrupocliente from conf where confempparcod = :0"), EmpresaAtual);
    if (!conf->vazia()) {
        m_confAlteraPP = conf->texto(QStringLiteral("conf_altera_pp"));
        m_confBloqGrupo = conf->texto(QStringLiteral("confbloqgrupocliente"));
    }
    MudarEstado(tetConsulta);
    resize(1280, 700);
}

void TFormPV::CriarAbas()
{
    TabPedido = new QWidget;
    CriarCabecalho(TabPedido);
    AdicionarPaginaRolavel(PageControl1, TabPedido, QStringLiteral("Pedido"));

    TabItens = new QWidget;
    auto *li = new QVBoxLayout(TabItens);
    PanelItens = new QWidget(TabItens);
    PanelItens->setObjectName(QStringLiteral("PanelItens"));
    auto *lp = new QHBoxLayout(PanelItens);
    lp->setContentsMargins(0, 0, 0, 0);
    // the basket button sits beside the item panel and follows the editing state as it does
    sbCesta = new QPushButton(QStringLiteral("Incluir Cesta"), TabItens);
    sbCesta->setObjectName(QStringLiteral("sbCesta"));
    PainelItem = new TPainelItemPedido([this] { return ContextoItens(); }, [this] { MostrarPedido(); }, PanelItens);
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

    TabDebCred = new QWidget;
    auto *ld = new QGridLayout(TabDebCred);
    LabelDCPedido = new QLabel(TabDebCred);
    LabelDCAcumulado = new QLabel(TabDebCred);
    LabelDCPrevisto = new QLabel(TabDebCred);
    ld->addWidget(new QLabel(QStringLiteral("Pedido"), TabDebCred), 0, 0);
    ld->addWidget(LabelDCPedido, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("Acumulado"), TabDebCred), 1, 0);
    ld->addWidget(LabelDCAcumulado, 1, 1);
    ld->addWidget(new QLabel(QStringLiteral("Previsto"), TabDebCred), 2, 0);
    ld->addWidget(LabelDCPrevisto, 2, 1);
    auto *flex = new QGroupBox(QStringLiteral("Flexível"), TabDebCred);
    auto *lf = new QGridLayout(flex);
    LabelFlexSaldo = new QLabel(flex);
    LabelFlexDisponivel = new QLabel(flex);
    lf->addWidget(new QLabel(QStringLiteral("Saldo"), flex), 0, 0);
    lf->addWidget(LabelFlexSaldo, 0, 1);
    lf->addWidget(new QLabel(QStringLiteral("Disponível"), flex), 1, 0);
    lf->addWidget(LabelFlexDisponivel, 1, 1);
    ld->addWidget(flex, 0, 2, 3, 1);
    ld->setRowStretch(3, 1);
    ld->setColumnStretch(3, 1);
    PageControl1->addTab(TabDebCred, QStringLiteral("Débito/Crédito do Vendedor"));

    TabExtrato = new QWidget;
    auto *le = new QVBoxLayout(TabExtrato);
    le->addWidget(new QLabel(QStringLiteral("Títulos Abertos"), TabExtrato));
    DBGridRota = CriarGradeConsulta(TabExtrato, QStringLiteral("DBGridRota"));
    le->addWidget(DBGridRota, 1);
    auto *leg = new QLabel(QStringLiteral("Docs em atraso (em vermelho)"), TabExtrato);
    leg->setStyleSheet(QStringLiteral("color: red"));
    le->addWidget(leg);
    PageControl1->addTab(TabExtrato, QStringLiteral("Extrato Financeiro do Cliente"));

    TabHistorico = new QWidget;
    auto *lh = new QVBoxLayout(TabHistorico);
    // the filters of the history: invoice, order, customer's order, product
    auto *filtros = new QHBoxLayout;
    const auto filtro = [this, filtros](const QString &rotulo, const char *nome) {
        auto *e = new QLineEdit(TabHistorico);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(110);
        filtros->addWidget(new QLabel(rotulo, TabHistorico));
        filtros->addWidget(e);
        connect(e, &QLineEdit::returnPressed, this, [this] { CarregarHistorico(); });
        return e;
    };
    EditHCNFnum = filtro(QStringLiteral("NF"), "EditHCNFnum");
    EditHCPVCod = filtro(QStringLiteral("Pedido"), "EditHCPVCod");
    EditHCPedCli = filtro(QStringLiteral("Ped.Cliente"), "EditHCPedCli");
    EditHCProCod = filtro(QStringLiteral("Produto"), "EditHCProCod");
    for (QLineEdit *e : {EditHCNFnum, EditHCPVCod, EditHCProCod}) TCompCtrl::Create(e)->SomenteNumeros();
    auto *selecionarHistorico = new QPushButton(QStringLiteral("&Selecionar"), TabHistorico);
    selecionarHistorico->setObjectName(QStringLiteral("bbSelecionarHistorico"));
    declararSemGravacao(selecionarHistorico);
    connect(selecionarHistorico, &QPushButton::clicked, this, [this] { CarregarHistorico(); });
    filtros->addWidget(selecionarHistorico);
    filtros->addStretch();
    lh->addLayout(filtros);
    GradeHistorico = CriarGradeConsulta(TabHistorico, QStringLiteral("DBGridNF"));
    lh->addWidget(GradeHistorico, 1);
    // the items of the invoice the history is on
    GradeHistoricoItens = CriarGradeConsulta(TabHistorico, QStringLiteral("DBGridNFI"));
    lh->addWidget(GradeHistoricoItens, 1);
    connect(GradeHistorico, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const int nota = linha >= 0 && GradeHistorico->item(linha, 0) ? GradeHistorico->item(linha, 0)->text().toInt() : 0;
        CarregarGradeConsulta(GradeHistoricoItens,
                              QStringLiteral("select nfiprocod, prodes, coalesce(nfiuvedes, nfiuveun), nfiqtde, nfivltab, nfivlunit, "
                                             "round((nfivltab - nfivlunit) * nfiqtde, 2), round((nfivltab - nfivlunit) * 100 / nullif(nfivltab, 0), 2) "
                                             "from nfi left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiprocod"),
                              nota,
                              {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                               QStringLiteral("Vl.Tabela"), QStringLiteral("Valor"), QStringLiteral("Vl.Desconto"), QStringLiteral("% Desc.")});
    });
    PageControl1->addTab(TabHistorico, QStringLiteral("Histórico de Compras do Cliente"));

    TabMensagem = new QWidget;
    auto *lm = new QVBoxLayout(TabMensagem);
    MemoMensagem = new QPlainTextEdit(TabMensagem);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    MemoMensagem->setReadOnly(true);
    lm->addWidget(MemoMensagem);
    PageControl1->addTab(TabMensagem, QStringLiteral("Mensagem de Gravação"));
}

void TFormPV::CriarCabecalho(QWidget *pagina)
{
    auto *g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);
    auto rotulo = [pagina](const char *texto) { return new QLabel(QString::fromUtf8(texto), pagina); };

    DBEditRcaCod = editCodigoPV(pagina, "DBEditRcaCod");
    bbRCA = botaoListaPV(pagina, "bbRCA");
    EditRcaDes = editDescricaoPV(pagina, "EditRcaDes");
    DBEditCliCod = editCodigoPV(pagina, "DBEditCliCod");
    bbCli = botaoListaPV(pagina, "bbCli");
    EditCliDes = editDescricaoPV(pagina, "EditCliDes");
    sbCli = botaoListaPV(pagina, "sbCli", QStringLiteral("+"));
    EditFantasia = editDescricaoPV(pagina, "EditFantasia");
    EditCNPJCPF = editDescricaoPV(pagina, "EditCNPJCPF");
    EditLimite = editDescricaoPV(pagina, "EditLimite");
    EditLimiteDisp = editDescricaoPV(pagina, "EditLimiteDisp");
    EditBairro = editDescricaoPV(pagina, "EditBairro");
    EditLocalidade = editDescricaoPV(pagina, "EditLocalidade");
    DBEditEmpCod = editCodigoPV(pagina, "DBEditEmpCod");
    bbEmp = botaoListaPV(pagina, "bbEmp");
    EditEmpDes = editDescricaoPV(pagina, "EditEmpDes");
    int r = 0;
    g->addWidget(rotulo("Vendedor"), r, 0);
    g->addWidget(linhaPV({DBEditRcaCod, bbRCA, EditRcaDes}), r++, 1, 1, 3);
    g->addWidget(rotulo("Cliente"), r, 0);
    g->addWidget(linhaPV({DBEditCliCod, bbCli, EditCliDes, sbCli}), r++, 1, 1, 3);
    g->addWidget(rotulo("Nome Fantasia"), r, 0);
    g->addWidget(EditFantasia, r, 1);
    g->addWidget(rotulo("CNPJ/CPF"), r, 2);
    g->addWidget(EditCNPJCPF, r++, 3);
    g->addWidget(rotulo("Limite"), r, 0);
    g->addWidget(EditLimite, r, 1);
    g->addWidget(rotulo("Limite Disponível"), r, 2);
    g->addWidget(EditLimiteDisp, r++, 3);
    g->addWidget(rotulo("Bairro"), r, 0);
    g->addWidget(EditBairro, r, 1);
    g->addWidget(rotulo("Localidade"), r, 2);
    g->addWidget(EditLocalidade, r++, 3);
    g->addWidget(rotulo("Empresa"), r, 0);
    g->addWidget(linhaPV({DBEditEmpCod, bbEmp, EditEmpDes}), r++, 1, 1, 3);

    DBRadioGroupSta = new QGroupBox(QStringLiteral("Situação"), pagina);
    DBRadioGroupSta->setObjectName(QStringLiteral("DBRadioGroupSta"));
    GrupoStatus = new QButtonGroup(DBRadioGroupSta);
    auto *ls = new QHBoxLayout(DBRadioGroupSta);
    for (int i = 0; i < 6; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(kLegendasStatusPV[i]), DBRadioGroupSta);
        b->setObjectName(QStringLiteral("RadioSta") + QString::fromLatin1(kStatusRadioPV[i]));
        GrupoStatus->addButton(b, i);
        ls->addWidget(b);
    }
    connect(GrupoStatus, &QButtonGroup::idClicked, this, [this](int id) { EscolherStatus(QString::fromLatin1(kStatusRadioPV[id])); });
    DBCheckBoxBloq = new QCheckBox(QStringLiteral("Bloqueado Auto."), pagina);
    DBCheckBoxBloq->setObjectName(QStringLiteral("DBCheckBoxBloq"));
    DBCheckBoxBloq->setToolTip(QStringLiteral("Pedido bloqueado com desconto para ser aprovado"));
    DBCheckBoxBloq->setAttribute(Qt::WA_TransparentForMouseEvents);
    DBCheckBoxBloq->setFocusPolicy(Qt::NoFocus);
    bbDetalheBloqueio = new QPushButton(QStringLiteral("Detalhes Bloq."), pagina);
    bbDetalheBloqueio->setObjectName(QStringLiteral("bbDetalheBloqueio"));
    connect(bbDetalheBloqueio, &QPushButton::clicked, this, [this] { bbDetalheBloqueioClick(); });
    g->addWidget(DBRadioGroupSta, r, 0, 1, 3);
    g->addWidget(linhaPV({DBCheckBoxBloq, bbDetalheBloqueio}), r++, 3);

    DBEditTCCod = editCodigoPV(pagina, "DBEditTCCod");
    bbTC = botaoListaPV(pagina, "bbTC");
    EditTCDes = editDescricaoPV(pagina, "EditTCDes");
    DBEditPPCod = editCodigoPV(pagina, "DBEditPPCod");
    bbPP = botaoListaPV(pagina, "bbPP");
    EditPPDes = editDescricaoPV(pagina, "EditPPDes");
    EditPrazoMedio = editDescricaoPV(pagina, "EditPrazoMedio");
    EditPrazoMedio->setMaximumWidth(60);
    DBEditOpnfCod = editCodigoPV(pagina, "DBEditOpnfCod");
    bbOPNF = botaoListaPV(pagina, "bbOPNF");
    EditOpnfDes = editDescricaoPV(pagina, "EditOpnfDes");
    DBEditDtProg = new QDateEdit(pagina);
    DBEditDtProg->setObjectName(QStringLiteral("DBEditDtProg"));
    DBEditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DBEditDtProg->setCalendarPopup(true);
    DBEditPedCli = new QLineEdit(pagina);
    DBEditPedCli->setObjectName(QStringLiteral("DBEditPedCli"));
    DBEditPedCli->setMaxLength(15);
    DBEditNfRefCod = editCodigoPV(pagina, "DBEditNfRefCod");
    bbNfRef = botaoListaPV(pagina, "bbNfRef");
    EditNfRefDes = editDescricaoPV(pagina, "EditNfRefDes");
    g->addWidget(rotulo("Cobrança"), r, 0);
    g->addWidget(linhaPV({DBEditTCCod, bbTC, EditTCDes}), r, 1);
    g->addWidget(rotulo("Plano"), r, 2);
    g->addWidget(linhaPV({DBEditPPCod, bbPP, EditPPDes, EditPrazoMedio}), r++, 3);
    g->addWidget(rotulo("Operação da Nota Fiscal"), r, 0);
    g->addWidget(linhaPV({DBEditOpnfCod, bbOPNF, EditOpnfDes}), r, 1);
    g->addWidget(rotulo("Programado P/"), r, 2);
    g->addWidget(linhaPV({DBEditDtProg, rotulo("Ped.Cliente"), DBEditPedCli}), r++, 3);
    g->addWidget(rotulo("Nota fiscal de referência"), r, 0);
    g->addWidget(linhaPV({DBEditNfRefCod, bbNfRef, EditNfRefDes}), r, 1);

    DBRadioGroupFrete = new QGroupBox(QStringLiteral("Tipo de Frete"), pagina);
    DBRadioGroupFrete->setObjectName(QStringLiteral("DBRadioGroupFrete"));
    GrupoFrete = new QButtonGroup(DBRadioGroupFrete);
    auto *lfr = new QHBoxLayout(DBRadioGroupFrete);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(kLegendasFretePV[i]), DBRadioGroupFrete);
        GrupoFrete->addButton(b, i);
        lfr->addWidget(b);
    }
    g->addWidget(DBRadioGroupFrete, r++, 2, 1, 2);

    GroupBoxEntrega = new QGroupBox(QStringLiteral("Endereço de Entrega"), pagina);
    GroupBoxEntrega->setObjectName(QStringLiteral("GroupBoxEntrega"));
    auto *lent = new QHBoxLayout(GroupBoxEntrega);
    DBEditCliEndCod = editCodigoPV(GroupBoxEntrega, "DBEditCliEndCod");
    bbCliEnd = botaoListaPV(GroupBoxEntrega, "bbCliEnd");
    EditCliEndDes = editDescricaoPV(GroupBoxEntrega, "EditCliEndDes");
    lent->addWidget(DBEditCliEndCod);
    lent->addWidget(bbCliEnd);
    lent->addWidget(EditCliEndDes, 1);
    g->addWidget(GroupBoxEntrega, r++, 0, 1, 4);

    PageControlObs = new QTabWidget(pagina);
    PageControlObs->setObjectName(QStringLiteral("PageControlObs"));
    auto memo = [this](const char *nome) {
        auto *m = new QPlainTextEdit;
        m->setObjectName(QString::fromLatin1(nome));
        m->setMinimumHeight(60);
        m->setMaximumHeight(90);
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            // the stored observation holds 254 characters: no more are typed or pasted
            if (m->toPlainText().size() > kMaximoObservacao) {
                QTextCursor cursor = m->textCursor();
                const int posicao = std::min<int>(cursor.position(), kMaximoObservacao);
                m->setPlainText(m->toPlainText().left(kMaximoObservacao));
                cursor = m->textCursor();
                cursor.setPosition(posicao);
                m->setTextCursor(cursor);
                return;
            }
            const QPlainTextEdit *memos[] = {MemoObsNF, MemoObsPed, MemoObsMapa};
            const char *titulos[] = {"Observação da Nota Fiscal", "Observação do Pedido", "Obeservação do Mapeamento"};
            for (int i = 0; i < 3; ++i)
                if (memos[i])
                    PageControlObs->setTabText(i, QString::fromUtf8(titulos[i])
                                                      + (memos[i]->toPlainText().isEmpty() ? QString() : QStringLiteral(" - NOVA OBSERVAÇÃO")));
        });
        return m;
    };
    MemoObsNF = memo("MemoObsNF");
    MemoObsPed = memo("MemoObsPed");
    MemoObsMapa = memo("MemoObsMapa");
    PageControlObs->addTab(MemoObsNF, QStringLiteral("Observação da Nota Fiscal"));
    PageControlObs->addTab(MemoObsPed, QStringLiteral("Observação do Pedido"));
    PageControlObs->addTab(MemoObsMapa, QStringLiteral("Obeservação do Mapeamento"));
    g->addWidget(PageControlObs, r++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);

    for (QLineEdit *e : {DBEditRcaCod, DBEditCliCod, DBEditEmpCod, DBEditTCCod, DBEditPPCod, DBEditOpnfCod, DBEditNfRefCod, DBEditCliEndCod})
        TCompCtrl::Create(e)->SomenteNumeros();
    VincularLookupPedido(TCampoLookupPedido::Rca, DBEditRcaCod, bbRCA, {EditRcaDes}, [this](int c) { return EscolherRCA(c); },
                         [this] { return m_cab.rca; });
    auto *cli = VincularLookupPedido(TCampoLookupPedido::Cliente, DBEditCliCod, bbCli, {EditCliDes, EditFantasia},
                                     [this](int c) { return EscolherCliente(c); }, [this] { return m_cab.cliente; });
    cli->DefinirDestaque(QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red);
    VincularLookupPedido(TCampoLookupPedido::Empresa, DBEditEmpCod, bbEmp, {EditEmpDes},
                         [this](int c) {
                             m_cab.empresa = c;
                             return true;
                         },
                         [this] { return m_cab.empresa; });
    VincularLookupPedido(TCampoLookupPedido::Cobranca, DBEditTCCod, bbTC, {EditTCDes}, [this](int c) { return EscolherCobranca(c); },
                         [this] { return m_cab.cobranca; });
    VincularLookupPedido(TCampoLookupPedido::Plano, DBEditPPCod, bbPP, {EditPPDes, EditPrazoMedio}, [this](int c) { return EscolherPlano(c); },
                         [this] { return m_cab.plano; });
    VincularLookupPedido(TCampoLookupPedido::Operacao, DBEditOpnfCod, bbOPNF, {EditOpnfDes}, [this](int c) { return EscolherOperacao(c); },
                         [this] { return m_cab.operacao; });
    VincularLookupPedido(TCampoLookupPedido::NotaReferencia, DBEditNfRefCod, bbNfRef, {EditNfRefDes},
                         [this](int c) {
                             m_cab.notaReferencia = c;
                             return true;
                         },
                         [this] { return m_cab.notaReferencia; });
    VincularLookupPedido(TCampoLookupPedido::Endereco, DBEditCliEndCod, bbCliEnd, {EditCliEndDes},
                         [this](int c) {
                             if (m_cab.cliente <= 0) {
                                 MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmInformacao);
                                 return false;
                             }
                             m_cab.endereco = c;
                             return true;
                         },
                         [this] { return m_cab.endereco; });
    connect(sbCli, &QToolButton::clicked, this, [this] { sbCliClick(); });
}

void TFormPV::CriarRodape(QWidget *pai)
{
    auto *rodape = new QGridLayout;
    const struct {
        const char *titulo;
        QLabel **rotulo;
    } campos[] = {{"Vl Tabela", &LabelVlTabela}, {"(+)Seguro", &LabelSeguro},   {"Sub-Total.", &LabelSubTotal},
                  {"Índice", &LabelIndice},     {"Itens", &LabelItens},        {"(+)ST", &LabelST},
                  {"(+)IPI", &LabelIPI},        {"Vl. Total ", &LabelVlTotal}, {"(+)Frete", &LabelFrete}};
    int c = 0;
    const struct {
        const char *titulo, *nome;
        QLineEdit **edit;
    } descontos[] = {{"%Desc", "EditTotalPercDesc", &EditTotalPercDesc}, {"(R$)Desc", "DBEdit17", &DBEdit17}};
    for (const auto &d : descontos) {
        rodape->addWidget(new QLabel(QString::fromUtf8(d.titulo), pai), 0, c);
        *d.edit = new QLineEdit(pai);
        (*d.edit)->setObjectName(QString::fromLatin1(d.nome));
        (*d.edit)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*d.edit)->setReadOnly(true);
        (*d.edit)->setMaximumWidth(90);
        rodape->addWidget(*d.edit, 1, c++);
    }
    DBEdit17->setToolTip(QStringLiteral("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"));
    connect(EditTotalPercDesc, &QLineEdit::editingFinished, this, [this] { EditTotalPercDescExit(); });
    connect(DBEdit17, &QLineEdit::editingFinished, this, [this] { DBEdit17Exit(); });
    for (const auto &f : campos) {
        rodape->addWidget(new QLabel(QString::fromUtf8(f.titulo), pai), 0, c);
        *f.rotulo = new QLabel(pai);
        (*f.rotulo)->setFrameShape(QFrame::StyledPanel);
        (*f.rotulo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(*f.rotulo, 1, c++);
    }
    LabelVlTotal->setObjectName(QStringLiteral("LabelVlTotal"));
    static_cast<QVBoxLayout *>(pai->layout())->addLayout(rodape);
}

TCriadorLookup *TFormPV::VincularLookupPedido(TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                              std::function<bool(int)> escolher, std::function<int()> atual)
{
    auto *lookup = ::VincularLookupPedido(this, campo, edit, botao, descricoes, [this] { return ContextoLookup(); }, std::move(escolher), std::move(atual));
    m_lookups.append({edit, lookup});
    return lookup;
}

TCriadorLookup *TFormPV::LookupDe(QLineEdit *edit) const
{
    for (const auto &[e, l] : m_lookups)
        if (e == edit) return l;
    return nullptr;
}

TContextoLookupPedido TFormPV::ContextoLookup() const
{
    TContextoLookupPedido c;
    c.empresa = m_cab.empresa > 0 ? m_cab.empresa : EmpresaAtual;
    c.cliente = m_cab.cliente;
    c.rca = m_cab.rca;
    c.prazoMedio = EditPrazoMedio->text().toInt();
    c.clienteCPF = m_cab.cliente <= 0 || m_documentoCliente.size() < 12;
    c.statusOperacao = StatusOperacao();
    c.temItens = DBGrid2->rowCount() > 0;
    return c;
}

QString TFormPV::StatusOperacao() const
{
    if (m_cab.operacao <= 0) return {};
    return ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), m_cab.operacao));
}

std::unique_ptr<TControleCRUD> TFormPV::CriarControle() { return std::make_unique<TControlePV>(this); }

void TFormPV::DefinirModo(const QString &canal, bool administrador)
{
    m_canal = canal;
    m_administrador = administrador;
}

void TFormPV::AoMudarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    const bool codigos = editando && (m_administrador || m_codigosAbertos);
    if (PainelPlano) PainelPlano->DefinirEditavel(editando);
    HabilitarControles({DBEditCliCod, bbCli, DBEditRcaCod, bbRCA, DBEditEmpCod, bbEmp}, codigos);
    HabilitarControles({DBEditPPCod, bbPP}, editando && m_confAlteraPP == QLatin1String("S"));
    HabilitarControles({DBEditOpnfCod, bbOPNF, DBEditNfRefCod, bbNfRef, DBEditTCCod, bbTC, DBEditCliEndCod, bbCliEnd, sbCli, DBEditPedCli,
                        DBEditDtProg, DBRadioGroupFrete},
                       editando);
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMapa}) m->setReadOnly(!editando);
    PanelItens->setEnabled(editando);
    sbCesta->setEnabled(editando);
    EditTotalPercDesc->setReadOnly(!editando);
    DBEdit17->setReadOnly(!editando);
    bbDetalheBloqueio->setEnabled(m_cab.pedido > 0);
    static const QStringList alteraveis{QStringLiteral("AP"), QStringLiteral("AB"), QStringLiteral("AA"), QStringLiteral("EX")};
    DBRadioGroupSta->setEnabled(editando && alteraveis.contains(m_cab.status));
    const struct {
        const char *botao;
        const char *chave;
    } janelas[] = {{"tbMontarCarregamentoRota", "formcar"}, {"tbMontarCarregamentoPedido", "formcarpv"}, {"tbFaturarPedido", "formfatped"}};
    for (const auto &j : janelas)
        MostrarBotaoBarra(this, QString::fromLatin1(j.botao), !editando && PossuiAcessoMenu(QString::fromLatin1(j.chave)));
    static const QStringList naoMapeaveis{QStringLiteral("MT"), QStringLiteral("FT"), QStringLiteral("EX")};
    tbMapear->setEnabled(!editando && m_cab.pedido > 0 && !naoMapeaveis.contains(m_cab.status));
    tbImprPed->setEnabled(!editando && m_cab.pedido > 0);
    tbAutorizacao->setEnabled(editando);
    tbImportProp->setEnabled(editando && m_novo);
}

bool TFormPV::tbImportPropClick()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (estadoAtual == tetConsulta || !m_novo || m_cab.pedido <= 0) return false;
    LerCampos();
    if (m_cab.rca <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Vendedor (RCA)."), tmAdvertencia);
        return false;
    }
    if (m_cab.cliente <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Cliente."), tmAdvertencia);
        return false;
    }
    QLineEdit escolhida;
    if (!PesquisarCodigoSemFonte({&escolhida}, {}, SQLPesquisaPropostas(), false, true, true, {m_cab.cliente, m_cab.empresa})) return false;
    const int proposta = escolhida.text().toInt();
    if (proposta <= 0) return false;
    try {
        const ObservacoesProposta o =
            ImportarProposta(ContextoItens(), proposta, [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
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
    if (!m_verificado) VerificarPedidoEmDigitacao();
    if (m_pedidoRecuperar > 0) {
        const int pedido = m_pedidoRecuperar;
        m_pedidoRecuperar = 0;
        AbrirPedido(pedido);
        IniciarEdicaoPedido();
        m_novo = true;
    }
}

TFormPV::~TFormPV()
{
    if (PainelItem) GravarLegendaBuscaProdutoPedido(PainelItem->bbPro->text());
}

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
    if (acao == TAcaoFechar::caNone) return;
    if (m_cab.pedido > 0) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_cab.pedido, ParceiroUsuarioLogado);
}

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
    m_verificado = true;
    // an order left in typing is a new order: taken up, or given up, only by who may insert
    if (!permiteAcao(TDireito::Incluir)) return;
    const PedidoEmDigitacao p = BuscarPedidoEmDigitacao(EmpresaAtual, ParceiroUsuarioLogado);
    if (p.pedido <= 0) return;
    if (MostrarMensagem(PerguntaRecuperarPedido(p), tmConfirmacao) == mrYes) {
        m_pedidoRecuperar = p.pedido;
        return;
    }
    DeclinarPedidoEmDigitacao(EmpresaAtual, p.pedido);
}

void TFormPV::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (estadoAtual != tetConsulta) return;
    try {
        PageControl1->setCurrentIndex(0);
        const int pedido = NovoPedido(EmpresaAtual, m_canal, ParceiroUsuarioLogado);
        MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, ParceiroUsuarioLogado);
        AbrirPedido(pedido);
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
                DBEditRcaCod->setText(QString::number(conf->inteiro(QStringLiteral("rca"))));
                if (!EscolherRCA(conf->inteiro(QStringLiteral("rca")))) DBEditRcaCod->clear();
            }
            // the company's default operation is taken before any customer is chosen
            if (conf->inteiro(QStringLiteral("opnf")) > 0) m_cab.operacao = conf->inteiro(QStringLiteral("opnf"));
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

void TFormPV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    IniciarEdicaoPedido();
}

void TFormPV::IniciarEdicaoPedido()
{
    if (m_cab.pedido <= 0 || estadoAtual != tetConsulta) return;
    try {
        IniciarAlteracaoPedido(m_cab.pedido, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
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
        VerificarExclusaoPedido(m_cab.pedido);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return false;
    // the dialog excludes through the order's handler, reservation included, in one transaction
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {m_cab.empresa, m_cab.pedido})) return false;
    AbrirPedido(m_cab.pedido);
    tbExcluir->setEnabled(false);
    return true;
}

void TFormPV::LerCampos()
{
    m_cab.pedidoCliente = DBEditPedCli->text().trimmed();
    m_cab.programado = DBEditDtProg->date();
    const int frete = GrupoFrete->checkedId();
    m_cab.tipoFrete = QString::fromLatin1(kFretesPV[frete >= 0 ? frete : 0]);
    m_cab.obsNF = MemoObsNF->toPlainText();
    m_cab.obsPedido = MemoObsPed->toPlainText();
    m_cab.obsMapa = MemoObsMapa->toPlainText();
}

void TFormPV::MostrarErroCampo(const QString &mensagem, const QString &campo)
{
    const QList<QPair<QString, QWidget *>> campos = {{QStringLiteral("rca"), DBEditRcaCod},      {QStringLiteral("cliente"), DBEditCliCod},
                                                     {QStringLiteral("operacao"), DBEditOpnfCod}, {QStringLiteral("plano"), DBEditPPCod},
                                                     {QStringLiteral("cobranca"), DBEditTCCod}};
    for (const auto &[nome, controle] : campos)
        if (nome == campo) {
            PageControl1->setCurrentIndex(0);
            controle->setFocus(Qt::OtherFocusReason);
        }
    MostrarMensagem(mensagem, tmAdvertencia);
}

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
        if (!c.edit->hasFocus() || c.edit->text().trimmed().isEmpty()) continue;
        const TContextoLookupPedido contexto = ContextoLookup();
        const QString sql = SQLLookupPedido(c.campo, slDescricao, contexto);
        // the code, then the lookup's own values from ":1" on
        const QVariantList valores = QVariantList{c.edit->text().trimmed().toInt()} + ParametrosLookupPedido(c.campo, contexto);
        if (!sql.isEmpty() && !::ExisteRegistro(sql, QVariant(valores))) {
            MostrarMensagem(QStringLiteral("Código \"") + QString::fromUtf8(c.rotulo) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            return false;
        }
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este pedido?"), tmConfirmacao) != mrYes) return false;
    LerCampos();
    ResultadoGravacaoPedido resultado;
    try {
        // a status chosen by hand is checked again: the customer may have been blocked meanwhile
        if (m_cab.cliente > 0 && m_cab.status != m_statusInicio) VerificarClienteBloqueado(m_cab.cliente);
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
    m_novo = false;
    m_codigosAbertos = false;
    PageControl1->setCurrentIndex(0);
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
    if (estadoAtual == tetConsulta) {
        close();
        return;
    }
    DesistirEdicao(true);
}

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
    const bool novo = m_novo;
    m_novo = false;
    if (novo) {
        m_cab = TCabecalhoPedido();
        m_carregado = m_cab;
        ExibirPedido();
    } else {
        AbrirPedido(m_cab.pedido);
    }
    EntrarConsulta();
    return true;
}

void TFormPV::tbBuscarClick()
{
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

void TFormPV::AbrirPedido(int pedido)
{
    m_cab = CarregarCabecalhoPedido(pedido, EmpresaAtual);
    m_carregado = m_cab;
    m_statusInicio = m_cab.status;
    ExibirPedido();
}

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

void TFormPV::ExibirPedido()
{
    const TCabecalhoPedido &c = m_cab;
    const TDescricoesPedido d = DescreverPedido(c.pedido, c.empresa);
    PanelCodigo->setText(c.pedido > 0 ? QStringLiteral(" Código => ") + QString::number(c.pedido) : QString());
    MostrarCodigos();
    DBEditPedCli->setText(c.pedidoCliente);
    DBEditDtProg->setDate(c.programado.isValid() ? c.programado : QDate::currentDate());
    for (int i = 0; i < 4; ++i)
        if (c.tipoFrete == QLatin1String(kFretesPV[i])) GrupoFrete->button(i)->setChecked(true);
    GrupoStatus->setExclusive(false);
    for (int i = 0; i < 6; ++i) GrupoStatus->button(i)->setChecked(c.status == QLatin1String(kStatusRadioPV[i]));
    GrupoStatus->setExclusive(true);
    DBCheckBoxBloq->setChecked(c.bloqueado);
    MemoObsNF->setPlainText(c.obsNF);
    MemoObsPed->setPlainText(c.obsPedido);
    MemoObsMapa->setPlainText(c.obsMapa);
    MemoMensagem->setPlainText(d.mensagemGravacao);
    LabelDataPedido->setText(c.cadastro.isValid() ? c.cadastro.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    LabelProposta->setText(c.proposta > 0 ? QString::number(c.proposta) : QString());
    CarregarGradeItensPedido(DBGrid2, c.pedido, c.empresa > 0 ? c.empresa : EmpresaAtual);
    // lines served below the ordered quantity in red, lines with a refused discount request in maroon
    auto marcadas = AbrirConsulta(QStringLiteral("select pviseq, pviqtdeate < pviqtde as parcial from pvi where pvipvcod = :0 and (pviqtdeate < pviqtde "
                                                 "or exists (select 1 from descpv where descpvpvcod = pvipvcod and descpvtipo = 'I' "
                                                 "and descpvpviprocod = pviprocod and descpvpviseq = pviseq and descpvparecer = 'N'))"),
                                  c.pedido);
    for (marcadas->primeiro(); !marcadas->eof(); marcadas->proximo())
        for (int i = 0; i < DBGrid2->rowCount(); ++i)
            if (SequenciaLinhaGradeItens(DBGrid2, i) == marcadas->inteiro(QStringLiteral("pviseq")))
                for (int col = 0; col < DBGrid2->columnCount(); ++col)
                    DBGrid2->item(i, col)->setForeground(marcadas->logico(QStringLiteral("parcial")) ? QColor(Qt::red) : QColor(128, 0, 0));
    PainelPlano->Carregar(CarregarParcelasNegociadas(c.pedido));
    MostrarRodape();
    CarregarDadosRCA();
    bbDetalheBloqueio->setEnabled(c.pedido > 0);
    DBRadioGroupSta->setEnabled(false);
    AtualizarAbasCliente();
    AtualizarBotoes(estadoAtual);
}

void TFormPV::MostrarRodape()
{
    const TRodapePedido r = CalcularRodapePedido(m_cab.pedido, m_cab.empresa);
    LabelVlTabela->setText(dinheiroPV(r.tabela));
    LabelST->setText(dinheiroPV(r.st));
    LabelIPI->setText(dinheiroPV(r.ipi));
    LabelItens->setText(QString::number(r.itens));
    DBEdit17->setText(dinheiroPV(r.desconto));
    LabelSubTotal->setText(dinheiroPV(r.subTotal));
    LabelVlTotal->setText(dinheiroPV(r.total));
    EditTotalPercDesc->setText(r.tabela > Decimal() ? dinheiroPV(r.percDesconto) : QString());
    m_cab.desconto = r.desconto;
    LabelFrete->setText(dinheiroPV(r.frete));
    LabelSeguro->setText(dinheiroPV(r.seguro));
    LabelIndice->setText(FormatarNumero(QStringLiteral("#0.00"), r.indice));
    PainelPlano->DefinirTotal(r.total);
}

void TFormPV::EditTotalPercDescExit()
{
    if (EditTotalPercDesc->isReadOnly() || m_cab.pedido <= 0) return;
    const Decimal percentual = LerNumeroDigitado(EditTotalPercDesc->text());
    if (percentual == CalcularRodapePedido(m_cab.pedido, m_cab.empresa).percDesconto) return;
    AplicarDescontoRodape(EditTotalPercDesc, [&](const TContextoItemPedido &ctx, const std::function<bool(const QString &)> &confirmar) {
        return AplicarPercentualDescontoPedido(ctx, percentual, confirmar);
    });
}

void TFormPV::DBEdit17Exit()
{
    if (DBEdit17->isReadOnly() || m_cab.pedido <= 0) return;
    const Decimal valor = LerNumeroDigitado(DBEdit17->text());
    if (valor == CalcularRodapePedido(m_cab.pedido, m_cab.empresa).desconto) return;
    AplicarDescontoRodape(DBEdit17, [&](const TContextoItemPedido &ctx, const std::function<bool(const QString &)> &confirmar) {
        return AplicarValorDescontoPedido(ctx, valor, confirmar);
    });
}

void TFormPV::AplicarDescontoRodape(QLineEdit *edit,
                                    const std::function<bool(const TContextoItemPedido &, const std::function<bool(const QString &)> &)> &aplicar)
{
    try {
        if (aplicar(ContextoItens(), [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; })) {
            MostrarPedido();
            return;
        }
        // No to the question: the number found on entering comes back
        MostrarRodape();
        edit->setFocus();
    } catch (const Excecao &e) {
        MostrarRodape();
        edit->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPV::CarregarDadosRCA()
{
    Decimal saldo;
    if (m_cab.rca > 0)
        saldo = ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"),
                                             {m_cab.rca, m_cab.rca}));
    LabelDCPedido->setText(dinheiroPV(m_cab.desconto));
    LabelDCAcumulado->setText(dinheiroPV(saldo));
    LabelDCPrevisto->setText(dinheiroPV(saldo - m_cab.desconto));
    LabelFlexSaldo->setText(dinheiroPV(saldo));
    LabelFlexDisponivel->setText(dinheiroPV(saldo - m_cab.desconto));
}

void TFormPV::CarregarExtrato()
{
    DBGridRota->clear();
    DBGridRota->setRowCount(0);
    if (m_cab.cliente <= 0) return;
    // the customer's open titles with the columns of the customer analysis; overdue in red
    constexpr int kColunaAtraso = 6;
    CarregarGradeConsulta(DBGridRota, SQLExtratoAnaliseCliente(), m_cab.cliente,
                          {QStringLiteral("D.Venc"), QStringLiteral("D.Lan"), QStringLiteral("Carteira"), QStringLiteral("Sta"), QStringLiteral("COB"),
                           QStringLiteral("Valor"), QStringLiteral("Atraso"), QStringLiteral("Juros"), QStringLiteral("Vl+Juros"), QStringLiteral("Banco"),
                           QStringLiteral("Ag"), QStringLiteral("C.Corr")});
    for (int linha = 0; linha < DBGridRota->rowCount(); ++linha) {
        const QTableWidgetItem *atraso = DBGridRota->item(linha, kColunaAtraso);
        if (!atraso || atraso->text().remove(QLatin1Char('.')).toInt() <= 0) continue;
        for (int c = 0; c < DBGridRota->columnCount(); ++c)
            if (QTableWidgetItem *item = DBGridRota->item(linha, c)) item->setForeground(Qt::red);
    }
}

void TFormPV::CarregarHistorico()
{
    FiltroHistoricoCliente f;
    f.nota = EditHCNFnum->text().trimmed().toInt();
    f.pedido = EditHCPVCod->text().trimmed().toInt();
    f.pedidoCliente = EditHCPedCli->text();
    f.produto = EditHCProCod->text().trimmed().toInt();
    const TFiltroSQL c = ConsultaHistoricoCliente(m_cab.cliente, f);
    CarregarGradeConsulta(GradeHistorico, c.sql, c.valores,
                          {QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Status"),
                           QStringLiteral("Operação"), QStringLiteral("Vendedor"), QStringLiteral("Emissão"), QStringLiteral("Cobrança"),
                           QStringLiteral("Plano")});
    if (GradeHistorico->rowCount() == 0) GradeHistoricoItens->setRowCount(0);
}

void TFormPV::MostrarCodigos()
{
    const TCabecalhoPedido &c = m_cab;
    const TDescricoesPedido d = DescreverCodigosPedido(c);
    auto codigo = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    DBEditEmpCod->setText(codigo(c.empresa));
    EditEmpDes->setText(d.empresa);
    DBEditRcaCod->setText(codigo(c.rca));
    EditRcaDes->setText(d.rca);
    DBEditCliCod->setText(codigo(c.cliente));
    EditCliDes->setText(d.cliente);
    EditFantasia->setText(d.fantasia);
    EditCNPJCPF->setText(d.documento);
    m_documentoCliente = d.documento;
    m_documentoCliente.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EditLimite->setText(c.cliente > 0 ? dinheiroPV(d.limite) : QString());
    EditLimiteDisp->setText(c.cliente > 0 ? dinheiroPV(CreditoDisponivel(c.cliente, 0)) : QString());
    EditBairro->setText(d.bairro);
    EditLocalidade->setText(d.localidade);
    DBEditTCCod->setText(codigo(c.cobranca));
    EditTCDes->setText(d.cobranca);
    DBEditPPCod->setText(codigo(c.plano));
    EditPPDes->setText(d.plano);
    EditPrazoMedio->setText(c.plano > 0 ? QString::number(d.prazoMedio) : QString());
    DBEditOpnfCod->setText(codigo(c.operacao));
    EditOpnfDes->setText(d.operacao);
    DBEditNfRefCod->setText(codigo(c.notaReferencia));
    EditNfRefDes->setText(d.notaReferencia);
    DBEditCliEndCod->setText(codigo(c.endereco));
    EditCliEndDes->setText(d.endereco);
    LabelClienteTopo->setText(d.cliente);
    LabelFantasiaTopo->setText(d.fantasia);
    LabelTabelaPreco->setText(c.cliente > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = f_retorna_livro(:0, :1, :2)"),
                                                                         {c.rca, c.cliente, c.empresa}))
                                            : QString());
    GroupBoxEntrega->setVisible(c.endereco > 0 || (c.cliente > 0 && ::ExisteRegistro(QStringLiteral("select 1 from cliend where cliendcliparcod = :0 "
                                                                                                    "and cliendtipo = 'E'"),
                                                                                     c.cliente)));
}

void TFormPV::LimparCliente()
{
    m_cab.cliente = 0;
    m_cab.cobranca = 0;
    m_cab.plano = 0;
    m_cab.endereco = 0;
    m_documentoCliente.clear();
    for (QLineEdit *e : {DBEditCliCod, DBEditTCCod, EditTCDes, DBEditPPCod, EditPPDes, EditPrazoMedio, DBEditCliEndCod, EditCliEndDes}) e->clear();
    MostrarCodigos();
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
}

bool TFormPV::EscolherCliente(int cliente)
{
    if (m_cab.pedido <= 0) return false;
    try {
        VerificarClienteBloqueado(cliente);
        const PendenciaCliente p = VerificarPendenciasCliente(cliente, m_cab.status, m_cab.empresa);
        if (p.sinalizado) {
            const bool segue = p.aceitaNegociacao
                               && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos "
                                                                 "nessa situação. Deseja continuar?"),
                                                  tmConfirmacao) == mrYes;
            if (!segue) {
                MostrarMensagem(p.motivo, tmInformacao);
                TFormExt(cliente, m_cab.empresa, this).exec();
                LimparCliente();
                return false;
            }
        }
        if (m_confBloqGrupo == QLatin1String("S")) {
            const TAnaliseGrupoCliente g = AnalisarGrupoCliente(cliente, this);
            if (g.bloqueado
                || (g.pendencias && MostrarMensagem(QStringLiteral("Deseja continuar com a venda para esse cliente?"), tmConfirmacao) != mrYes)) {
                LimparCliente();
                return false;
            }
        }
        auto q = AbrirConsulta(QStringLiteral("select coalesce(cli_plano_pagamento, 0) as plano, coalesce(cliopnfcod, 0) as opnf, cliobsnf, "
                                              "coalesce((select rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' "
                                              "where rcaparcod = clircaparcod), 0) as rca, parcnpjcpf "
                                              "from cli join par on parcod = cliparcod where cliparcod = :0"),
                               cliente);
        if (q->vazia()) throw ErroClientePedido(QStringLiteral("Cliente não encontrado."));
        const int cobranca = CobrancaDoCliente(cliente);
        m_cab.cliente = cliente;
        m_cab.cobranca = cobranca;
        m_cab.endereco = 0;
        if (q->inteiro(QStringLiteral("plano")) > 0) m_cab.plano = q->inteiro(QStringLiteral("plano"));
        if (q->inteiro(QStringLiteral("opnf")) > 0) m_cab.operacao = q->inteiro(QStringLiteral("opnf"));
        if (m_canal == QLatin1String("TL")) {
            const int rca = q->inteiro(QStringLiteral("rca"));
            if (rca > 0) {
                if (m_cab.rca <= 0) m_cab.rca = rca;
                if (m_cab.rca <= 0) throw ErroClientePedido(QStringLiteral("Não existe RCA associado a este cliente."));
            } else {
                m_cab.rca = 0;
            }
        }
        m_documentoCliente = q->texto(QStringLiteral("parcnpjcpf"));
        m_documentoCliente.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // the customer needs a price book of its own state in the company
        LivroClientePedido(cliente, m_cab.empresa);
        LerCampos();
        m_cab.obsNF = q->texto(QStringLiteral("cliobsnf"));
        MemoObsNF->setPlainText(m_cab.obsNF);
        if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
        MostrarCodigos();
        CarregarDadosRCA();
        AtualizarAbasCliente();
        if (m_cab.plano > 0) PlanoEscolhido();
        return true;
    } catch (const ErroClientePedido &e) {
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmInformacao);
        LimparCliente();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        LimparCliente();
        return false;
    }
}

bool TFormPV::ExigirCliente()
{
    if (m_cab.cliente > 0) return true;
    MostrarMensagem(QStringLiteral("Informe o Cliente"), tmInformacao);
    return false;
}

bool TFormPV::EscolherRCA(int rca)
{
    m_cab.rca = rca;
    EditRcaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), rca)));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    CarregarDadosRCA();
    return true;
}

bool TFormPV::EscolherPlano(int plano)
{
    if (!ExigirCliente()) return false;
    m_cab.plano = plano;
    auto q = AbrirConsulta(QStringLiteral("select plpgdes, plpgpzmedio from plpg where plpgcod = :0"), plano);
    EditPPDes->setText(q->texto(QStringLiteral("plpgdes")));
    EditPrazoMedio->setText(QString::number(q->inteiro(QStringLiteral("plpgpzmedio"))));
    // the charge type stays only while it still fits the plan's term for the customer
    if (m_cab.cobranca > 0
        && !::ExisteRegistro(QStringLiteral("select 1 from clitc join tc on tccod = clitctccod where clitccliparcod = :0 and clitctccod = :1 "
                                          "and tccom = 'S' and :2 between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 0)"),
                           {m_cab.cliente, m_cab.cobranca, q->inteiro(QStringLiteral("plpgpzmedio"))})) {
        m_cab.cobranca = 0;
        DBEditTCCod->clear();
        EditTCDes->clear();
    }
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    PlanoEscolhido();
    AtualizarPromocoesDescontoEspecial(m_cab.pedido, m_cab.empresa, m_cab.plano, m_cab.cobranca);
    return true;
}

void TFormPV::PlanoEscolhido()
{
    if (m_cab.pedido <= 0 || m_cab.plano <= 0) return;
    if (!::ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {m_cab.pedido, m_cab.empresa})) return;
    // only users who may keep the prices are asked
    if (ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano()
        && MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao)
               != mrYes)
        return;
    try {
        RecalcularPrecosItens(ContextoItens());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    MostrarPedido();
}

bool TFormPV::EscolherCobranca(int cobranca)
{
    if (!ExigirCliente()) return false;
    if (m_cab.plano <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Plano de Pagamento"), tmInformacao);
        return false;
    }
    auto q = AbrirConsulta(QStringLiteral("select tcdes, tctdoc, coalesce(clidespbol, 0) * coalesce(plpgnumparc, 0) as minimo "
                                          "from tc, cli, plpg where tccod = :0 and cliparcod = :1 and plpgcod = :2"),
                           {cobranca, m_cab.cliente, m_cab.plano});
    if (q->vazia()) return false;
    if (q->texto(QStringLiteral("tctdoc")) == QLatin1String("BO") && q->decimal(QStringLiteral("minimo")) > Decimal())
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), q->decimal(QStringLiteral("minimo"))),
                        tmInformacao);
    if (!ComissaoCobrancaConfigurada(m_cab.rca, cobranca)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste "
                                       "R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        m_cab.cobranca = 0;
        DBEditTCCod->clear();
        EditTCDes->clear();
        DBEditTCCod->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_cab.cobranca = cobranca;
    EditTCDes->setText(q->texto(QStringLiteral("tcdes")));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    AtualizarPromocoesDescontoEspecial(m_cab.pedido, m_cab.empresa, m_cab.plano, m_cab.cobranca);
    return true;
}

bool TFormPV::EscolherOperacao(int operacao)
{
    if (!ExigirCliente()) return false;
    m_cab.operacao = operacao;
    EditOpnfDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                                                    operacao)));
    DBEditOpnfCod->setText(QString::number(operacao));
    if (m_novo) GuardarCodigosPedidoDigitando(m_cab);
    return true;
}

bool TFormPV::EscolherStatus(const QString &status)
{
    static const QStringList escolhiveis{QStringLiteral("AP"), QStringLiteral("AB"), QStringLiteral("AA")};
    if (!escolhiveis.contains(status)) {
        MostrarMensagem(QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"), tmAdvertencia);
        for (int i = 0; i < 6; ++i)
            if (m_statusInicio == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
        m_cab.status = m_statusInicio;
        return false;
    }
    const auto recusar = [this] {
        for (int i = 0; i < 6; ++i)
            if (m_cab.status == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
        PageControl1->setCurrentIndex(0);
        DBEditCliCod->setFocus(Qt::OtherFocusReason);
    };
    // a blocked customer keeps the order where it was
    try {
        if (m_cab.cliente > 0 && status != m_cab.status) VerificarClienteBloqueado(m_cab.cliente);
    } catch (const Excecao &e) {
        recusar();
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    // approving: an overdue title (guarantor's too) or a returned cheque of a customer under
    // automatic block, unless he negotiates and the user goes on
    if (m_cab.cliente > 0 && status == QLatin1String("AA") && status != m_cab.status) {
        const PendenciaCliente p = VerificarPendenciasAprovacao(m_cab.cliente, m_cab.empresa);
        if (p.sinalizado
            && !(p.aceitaNegociacao
                 && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa situação. "
                                                   "Deseja continuar?"),
                                    tmConfirmacao) == mrYes)) {
            recusar();
            MostrarMensagem(p.motivo, tmInformacao);
            TFormExt(m_cab.cliente, m_cab.empresa, this).exec();
            return false;
        }
    }
    m_cab.status = status;
    for (int i = 0; i < 6; ++i)
        if (status == QLatin1String(kStatusRadioPV[i])) GrupoStatus->button(i)->setChecked(true);
    AtualizarAbasCliente();
    return true;
}

void TFormPV::bbDetalheBloqueioClick()
{
    if (m_cab.pedido <= 0) return;
    try {
        // every request approved: the order is unblocked by who may alter it
        const QString mensagem = DetalhesBloqueioPedido(m_cab.pedido, permiteAcao(TDireito::Alterar));
        if (mensagem.isEmpty()) return;
        MostrarMensagem(mensagem, tmInformacao);
        if (estadoAtual == tetConsulta) AbrirPedido(m_cab.pedido);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPV::sbCliClick() { AbrirCadastroClientesPedido(); }

namespace {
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
    MudarEstado(estadoAtual);
    return true;
}

void TFormPV::tbImprPedClick()
{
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
