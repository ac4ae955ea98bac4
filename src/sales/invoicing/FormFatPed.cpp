/*
 * Lists the orders waiting to be invoiced, lets the user mark some and sends the marked ones to
 * TServicoFaturamento in one run. Selecionar builds the query from the filters and replaces the
 * contents of the single dataset behind the grid. The mark is the "check" field of each row,
 * holding "X" when chosen; the count and value in the status bar are kept in step by the marking
 * methods. Faturar gathers the marked codes, narrows the grid to them while the service works and
 * sends the log to the second tab. A selection must have been made first, because the dataset
 * starts closed and its initial SQL is a placeholder.
 */
#include "sales/invoicing/FormFatPed.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/grid/GridCustomizado.h"
#include "sales/invoicing/CamposFaturamento.h"
#include "sales/invoicing/CarregamentoAbertoVendas.h"
#include "sales/invoicing/SelecaoPedidosFaturar.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The caption of the first column doubles as the mark-all indicator, so the list is built again
// whenever that mark changes. "check" must stay at position 0: the header click and the grid's
// marking column both refer to it by that number. An empty mark becomes one space, so the caption
// is not an empty text.
QList<TColunaGrade> colunasFatPed(const QString &marca)
{
    return {{QStringLiteral("check"), marca.isEmpty() ? QStringLiteral(" ") : marca, 20},
            {QStringLiteral("pvcod"), QStringLiteral("Pedido"), 70},
            {QStringLiteral("parcod"), QStringLiteral("Cód.Cliente"), 70},
            {QStringLiteral("pardes"), QStringLiteral("Cliente"), 220},
            {QStringLiteral("pvvltotal"), QStringLiteral("Valor"), 80},
            {QStringLiteral("pvvltotalate"), QStringLiteral("Vl.Total.Ate"), 80},
            {QStringLiteral("pvcadhorario"), QStringLiteral("Dt. Lanc"), 75},
            {QStringLiteral("pvdtprog"), QStringLiteral("Dt. Prog"), 75},
            {QStringLiteral("tccod"), QStringLiteral("Cód.Cob"), 55},
            {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 110},
            {QStringLiteral("plpgcod"), QStringLiteral("Cód.Plpg"), 55},
            {QStringLiteral("plpgdes"), QStringLiteral("Plano de Pagamento"), 120},
            {QStringLiteral("parcod_1"), QStringLiteral("Cód.RCA"), 55},
            {QStringLiteral("pardes_1"), QStringLiteral("R.C.A."), 150}};
}

// One filter: the edit's object name, its label and two queries. "descrever" takes a code in :0
// and gives its description; "listar" takes description text in :0 and gives the codes to choose
// from.
struct TFiltroFatPed {
    const char *nome;
    const char *rotulo;
    const char *descrever;
    const char *listar;
};

// The filter edits with the lookups that describe and list their codes.
const TFiltroFatPed kFiltrosFatPed[] = {
    {"EditppCod", "Plano", "select plpgdes from plpg where plpgcod = :0 and plpgdisp = 'S'",
     "select plpgcod, plpgdes as Descrição from plpg where plpgdes like :0 and plpgdisp = 'S' order by plpgdes"},
    {"EditCliCod", "Cliente", "select pardes from par join cli on cliparcod=:0 and cliparcod=parcod",
     "select cliparcod,pardes as Descrição from par join cli on cliparcod=parcod where pardes like :0 order by pardes"},
    {"EditRcaCod", "R.C.A.", "select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod",
     "select rcaparcod,pardes as Descrição from par join rca on pardes like :0 and parsit='A' and rcaparcod=parcod order by pardes"},
    {"EditOpnfCod", "Operação", "select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 and opnfnat = 'S' and coalesce(opnfsit, '') <> 'I'",
     "select opnfcod, opnfdes || ' - ' || coalesce(opnfsta, '') as Descrição from opnf where opnfdes || ' - ' || coalesce(opnfsta, '') like :0 "
     "and opnfnat = 'S' and coalesce(opnfsit, '') <> 'I' order by 2"},
    {"EditTcCod", "Cobrança", "select tcdes from tc where tccod=:0 ", "select tccod,tcdes as Descrição from tc where tcdes like :0 and (tccom = 'S') order by tcdes "},
    {"EditGCCod", "Grupo", "select cg_descricao as Descrição from cliente_grupo where cg_codigo =:0 ",
     "select cg_codigo as Código, cg_descricao as Descrição from cliente_grupo where cast(cg_descricao as varchar(254)) like :0 order by cg_descricao "},
};

} // namespace

// "select 1" only gives the dataset a valid text to be created with. Selecionar replaces it before
// the first opening, and the marking methods check ativo() because the user can reach them before
// that.
TFormFatPed::TFormFatPed(QWidget *pai) : TFormBase(pai), m_pv(std::make_unique<TDataSet>(QStringLiteral("select 1")))
{
    setObjectName(QStringLiteral("FormFatPed"));
    setWindowTitle(QStringLiteral("Faturar Pedido"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pv->nome = QStringLiteral("QPv");
    m_fonte = new TFonteDados(m_pv.get(), this);
    m_fonte->definirAutoEdicao(false);

    auto *layout = new QVBoxLayout(corpo());
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    auto *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("TabFaturamento"));
    auto *lp = new QVBoxLayout(pagina);
    auto *topo = new QHBoxLayout;
    Campos = new TCamposFaturamento(pagina, false);
    topo->addWidget(Campos->Grupo, 1);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), pagina);
    filtros->setObjectName(QStringLiteral("GroupFiltros"));
    auto *gf = new QGridLayout(filtros);
    // This array runs parallel to kFiltrosFatPed: the entry at each position receives the edit
    // made for the filter at the same position. A filter added or moved in one must be added or
    // moved in the other, or Selecionar would send a code under the wrong filter.
    QLineEdit **edits[] = {&EditppCod, &EditCliCod, &EditRcaCod, &EditOpnfCod, &EditTcCod, &EditGCCod};
    int linha = 0;
    for (const TFiltroFatPed &f : kFiltrosFatPed) {
        auto *codigo = new QLineEdit(filtros);
        codigo->setObjectName(QString::fromLatin1(f.nome));
        codigo->setMaximumWidth(70);
        codigo->setValidator(nullptr);
        auto *descricao = new QLineEdit(filtros);
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        auto *botao = new QToolButton(filtros);
        botao->setText(QStringLiteral("..."));
        VincularLookupCodigo(codigo, botao, QString::fromUtf8(f.descrever), QString::fromUtf8(f.listar), {descricao});
        // Two filters to a row, four columns each. EditOpnfCod is at linha = 3, so it goes to row
        // 1 with its label in column 4, code in 5, button in 6 and description in 7.
        gf->addWidget(new QLabel(QString::fromUtf8(f.rotulo), filtros), linha / 2, (linha % 2) * 4);
        gf->addWidget(codigo, linha / 2, (linha % 2) * 4 + 1);
        gf->addWidget(botao, linha / 2, (linha % 2) * 4 + 2);
        gf->addWidget(descricao, linha / 2, (linha % 2) * 4 + 3);
        *edits[linha] = codigo;
        ++linha;
    }
    auto *periodo = new QGroupBox(QStringLiteral("Período"), filtros);
    auto *lper = new QHBoxLayout(periodo);
    ComboPVData = new QComboBox(periodo);
    ComboPVData->setObjectName(QStringLiteral("ComboPVData"));
    ComboPVData->addItems({QStringLiteral("Lançamento"), QStringLiteral("Programação")});
    PVDti = new QDateEdit(periodo);
    PVDti->setObjectName(QStringLiteral("PVDti"));
    PVDtf = new QDateEdit(periodo);
    PVDtf->setObjectName(QStringLiteral("PVDtf"));
    for (QDateEdit *d : {PVDti, PVDtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    BotaoSelecionar = new QPushButton(QStringLiteral("&Selecionar"), periodo);
    BotaoSelecionar->setObjectName(QStringLiteral("BotaoSelecionar"));
    lper->addWidget(ComboPVData);
    lper->addWidget(PVDti);
    lper->addWidget(new QLabel(QStringLiteral("a"), periodo));
    lper->addWidget(PVDtf);
    lper->addWidget(CheckQualquerData);
    lper->addWidget(BotaoSelecionar);
    // Six filters fill rows 0 to 2, so the period takes row 3 across all 8 columns. A seventh
    // filter would need this row moved down.
    gf->addWidget(periodo, 3, 0, 1, 8);
    topo->addWidget(filtros, 1);
    lp->addLayout(topo);

    DBGrid1 = new QTableView(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMinimumHeight(150);
    // The grid is bound while the dataset is still closed; the columns are given here by name and
    // not read from a query.
    VincularGrade(DBGrid1, m_fonte, colunasFatPed(QString()));
    lp->addWidget(DBGrid1, 1);
    PageControl1->addTab(pagina, QStringLiteral("Faturamento"));

    MemoLog = new QPlainTextEdit(PageControl1);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    PageControl1->addTab(MemoLog, QStringLiteral("Resultado"));

    auto *botoes = new QHBoxLayout;
    BotaoFaturar = new QPushButton(QStringLiteral("Faturar"), corpo());
    BotaoFaturar->setObjectName(QStringLiteral("BotaoFaturar"));
    // Stays disabled until Selecionar brings at least one order.
    BotaoFaturar->setEnabled(false);
    BotaoVolumes = new QPushButton(QStringLiteral("Manutenção de volumes - NF"), corpo());
    BotaoVolumes->setObjectName(QStringLiteral("BotaoVolumes"));
    BotaoSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    BotaoSair->setObjectName(QStringLiteral("BotaoSair"));
    botoes->addWidget(BotaoFaturar);
    botoes->addWidget(BotaoVolumes);
    botoes->addStretch();
    botoes->addWidget(BotaoSair);
    layout->addLayout(botoes);
    StatusBar1->definirTextoPainel(0, QStringLiteral("Qtde Total: 0"));
    StatusBar1->definirTextoPainel(1, QStringLiteral("Valor Total: 0,00"));
    StatusBar1->definirLarguraPainel(1, 200);
    resize(1200, 680);

    connect(BotaoSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(BotaoFaturar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Faturar(); }); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    // the volume window, one instance, through its menu key and its rights
    connect(BotaoVolumes, &QPushButton::clicked, this,
            [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formmanvol")); }); });
    // invoicing the marked orders issues new invoices
    protegerAcao(BotaoFaturar, TDireito::Incluir);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { ExecutarTratandoExcecao([this] { MarcarAtual(); }); });
    // The header of the mark column marks or unmarks the whole list; the header of another column
    // opens a search within that column.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int secao) {
        if (secao == 0) ExecutarTratandoExcecao([this] { MarcarTodos(); });
        else BuscarNaColuna(DBGrid1, secao, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    // Space flips the current order once as the double click does
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(0, [this](int) { ExecutarTratandoExcecao([this] { MarcarAtual(); }); },
                                                              [this] { ExecutarTratandoExcecao([this] { MarcarTodos(); }); });
}

// Placed here because the unique_ptr member has to see the whole TDataSet class in order to delete
// it.
TFormFatPed::~TFormFatPed() = default;

// The period starts as a single day, the departure date. PrepararDatas must therefore run before
// DSaida is read.
void TFormFatPed::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    Campos->PrepararDatas();
    Campos->PrepararTipoFrete(EmpresaAtual);
    PVDti->setDate(Campos->DSaida->date());
    PVDtf->setDate(Campos->DSaida->date());
}

void TFormFatPed::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // the shared loading holds one and the transport is typed: invoice before leaving?
    if (CarregamentoAbertoVendasMostrado() && !Campos->EditT->text().trimmed().isEmpty() && !Campos->EditV->text().trimmed().isEmpty()) {
        // Cancel keeps the window open and returns before the shared loading is closed. Yes runs
        // the same Faturar as the button, with the orders marked at that moment.
        const int resposta = MostrarMensagem(QStringLiteral("Deseja faturar antes de sair?"), tmGravacao);
        if (resposta == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (resposta == mrYes) ExecutarTratandoExcecao([this] { Faturar(); });
    }
    // The shared loading is closed on each path that lets the window go, whether or not the
    // question was asked.
    FecharCarregamentoAbertoVendas();
    TFormBase::FormClose(sender, acao);
}

// Shows the running totals held in m_quantidade and m_valor without walking the rows, so whoever
// changes a mark must update both before calling this.
void TFormFatPed::mostrarTotais()
{
    StatusBar1->definirTextoPainel(0, QStringLiteral("Qtde Total: ") + QString::number(m_quantidade));
    StatusBar1->definirTextoPainel(1, QStringLiteral("Valor Total: ") + FormatarNumero(QStringLiteral("#,#0.00"), m_valor));
}

// Replaces the list with the orders that match the filters. The codes go as typed text, empty ones
// included, and MontarSelecaoPedidosFaturar turns them into SQL with its values.
void TFormFatPed::Selecionar()
{
    TFiltrosPedidosFaturar f;
    f.plano = EditppCod->text();
    f.cliente = EditCliCod->text();
    f.representante = EditRcaCod->text();
    f.operacao = EditOpnfCod->text();
    f.tipoCobranca = EditTcCod->text();
    f.grupoCliente = EditGCCod->text();
    f.qualquerData = CheckQualquerData->isChecked();
    // Index 1 is "Programação" and index 0 "Lançamento", in the order the items were added to the
    // combo; changing that order would swap the date that is filtered.
    f.porProgramacao = ComboPVData->currentIndex() == 1;
    f.inicio = PVDti->date();
    f.fim = PVDtf->date();
    const bool cega = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_conf_cega from conf where confempparcod = :0"), EmpresaAtual)) == QLatin1String("S");
    const TFiltroSQL s = MontarSelecaoPedidosFaturar(EmpresaAtual, cega, f);
    // The dataset is closed before its SQL and values are replaced, and both are in place before
    // it opens again.
    m_pv->fechar();
    m_pv->definirSQL(s.sql);
    m_pv->definirParametros(QVariant(s.valores));
    m_pv->abrir();
    for (const char *c : {"pvvltotal", "pvvltotalate"}) m_pv->campo(QString::fromLatin1(c)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // A new list starts with nothing counted and no mark in the header, so the next click on the
    // header marks every order and does not unmark them. The columns are set again because the
    // caption is part of them.
    m_quantidade = 0;
    m_valor = Decimal();
    m_marcaTitulo.clear();
    if (auto *modelo = qobject_cast<TModeloDataSet *>(DBGrid1->model())) modelo->definirColunas(colunasFatPed(m_marcaTitulo));
    mostrarTotais();
    // An empty result disables the button again, even if the previous list had orders.
    BotaoFaturar->setEnabled(!m_pv->vazio());
}

// Writes the mark into the current row and posts it at once, so no row is left in edition when the
// caller moves on. It does not touch the totals; each caller counts for itself.
void TFormFatPed::definirMarca(const QString &marca)
{
    m_pv->editar();
    m_pv->campo(QStringLiteral("check")).definirValor(marca);
    m_pv->gravar();
}

// Flips the current order and adjusts the totals by that one row. With 2 orders worth 150,00
// marked, marking one of 40,00 gives 3 and 190,00; flipping it again returns to 2 and 150,00. The
// mark in the header is left as it is.
void TFormFatPed::MarcarAtual()
{
    if (!m_pv->ativo() || m_pv->vazio()) return;
    const Decimal valor = m_pv->campo(QStringLiteral("pvvltotal")).decimal();
    // Just "X" means marked. A space, an empty text or any other content counts as unmarked, and
    // the code that gathers the orders applies the same test.
    if (m_pv->campo(QStringLiteral("check")).texto() == QLatin1String("X")) {
        definirMarca(QStringLiteral(" "));
        --m_quantidade;
        m_valor -= valor;
    } else {
        definirMarca(QStringLiteral("X"));
        ++m_quantidade;
        m_valor += valor;
    }
    mostrarTotais();
}

// Follows the mark in the header and not the marks of the rows: if the header has no "X", every
// order becomes marked, including those already marked one by one.
void TFormFatPed::MarcarTodos()
{
    if (!m_pv->ativo()) return;
    m_marcaTitulo = m_marcaTitulo == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    // The totals are counted again from zero, so an order marked earlier is not added twice. With
    // orders of 100,00, 50,00 and 25,00 and the second already marked, the result is 3 and 175,00.
    m_quantidade = 0;
    m_valor = Decimal();
    // The walk moves the dataset's own cursor, so the controls are disabled to keep the grid from
    // following each step. They must be enabled again after the loop.
    m_pv->desabilitarControles();
    for (m_pv->primeiro(); !m_pv->eof(); m_pv->proximo()) {
        // Unmarked rows get an empty text while the header keeps a space; both count as unmarked.
        definirMarca(m_marcaTitulo == QLatin1String("X") ? m_marcaTitulo : QString());
        if (m_marcaTitulo == QLatin1String("X")) {
            ++m_quantidade;
            m_valor += m_pv->campo(QStringLiteral("pvvltotal")).decimal();
        }
    }
    // The current row is now the first order, not the one selected before the click.
    m_pv->primeiro();
    m_pv->habilitarControles();
    if (auto *modelo = qobject_cast<TModeloDataSet *>(DBGrid1->model())) modelo->definirColunas(colunasFatPed(m_marcaTitulo));
    mostrarTotais();
}

// Gathers the codes in the order of the list. It reads the marks from the rows and not from the
// totals, and gives an empty list if no selection was made. As a side effect the first row becomes
// the current one.
QList<int> TFormFatPed::pedidosMarcados()
{
    QList<int> pedidos;
    if (!m_pv->ativo()) return pedidos;
    m_pv->desabilitarControles();
    for (m_pv->primeiro(); !m_pv->eof(); m_pv->proximo())
        if (m_pv->campo(QStringLiteral("check")).texto() == QLatin1String("X")) pedidos << m_pv->campo(QStringLiteral("pvcod")).inteiro();
    m_pv->primeiro();
    m_pv->habilitarControles();
    return pedidos;
}

// Runs the service for the marked orders with the data typed in Campos. The right is asked here
// too, since FormClose also calls this without the button.
void TFormFatPed::Faturar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The codes are copied before the filter is switched on, so the run works from a fixed list
    // whatever happens to the grid.
    const QList<int> pedidos = pedidosMarcados();
    // the list shows the marked orders while the run lasts
    if (m_pv->ativo()) {
        m_pv->definirFiltro([](TDataSet &d) { return d.campo(QStringLiteral("check")).texto() == QLatin1String("X"); });
        m_pv->definirFiltrado(true);
    }
    MemoLog->clear();
    TServicoFaturamento servico;
    servico.perguntar = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    // The first line logged brings the result tab forward, so a run rejected before logging leaves
    // the user on the invoicing tab. The callback uses the window's controls; the service is local
    // to this method, so it does not outlive them.
    servico.aoRegistrar = [this](const QString &linha) {
        if (PageControl1->currentWidget() != MemoLog) PageControl1->setCurrentWidget(MemoLog);
        MemoLog->appendPlainText(linha);
    };
    const TResultadoFaturamento r = servico.FaturarPedidos(pedidos, Campos->Dados());
    // The filter is removed before the outcome is handled, so the full list is back on the error
    // paths as well as after a success.
    if (m_pv->ativo()) m_pv->definirFiltrado(false);
    // An error tied to a field returns to the first tab and puts the focus on that field. An error
    // without a field shows the log beside its message. When both are empty, no message is shown.
    if (!r.campoErro.isEmpty()) {
        PageControl1->setCurrentIndex(0);
        if (QWidget *controle = Campos->Controle(r.campoErro)) controle->setFocus();
        MostrarMensagem(r.erro, tmAdvertencia);
    } else if (!r.erro.isEmpty()) {
        PageControl1->setCurrentWidget(MemoLog);
        MostrarMensagem(r.erro, tmAdvertencia);
    }
}
