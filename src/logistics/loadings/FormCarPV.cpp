/*
 * Drives a loading from the candidate list to the saved record, with QCar of the data module
 * holding the loading and QueryPV and QueryPvBloq holding its orders. The insertion state of QCar
 * decides what is allowed: ticks, the list buttons and saving need it, while the map button needs
 * a loading already shown. Each tick takes two steps, first the order's values moved into the
 * totals, then the mark changed by GridCustomizado, and the first step depends on the old mark.
 * Saving collects the marked orders, hands them to TGravacaoCarregamento and then leaves
 * insertion, so that the saved loading can be read back by its code.
 */
#include "logistics/loadings/FormCarPV.h"

#include "logistics/loadings/ExclusaoCarregamento.h"

#include "framework/data/ErroDataSet.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Aplicacao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/ConsultaCarregamentoPedido.h"
#include "logistics/loadings/DMCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ModeloMotorista.h"
#include "logistics/maps/MapaSeparacao.h"
#include "sales/orders/FormExc.h"
#include "shell/ModeloConfig.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The mark is compared both with the "check" field of a row and with the title of the tick column,
// so GridCustomizado has to write this same text in both places.
const QString kMarcaCarPV = QStringLiteral("X");

// The lookups of vehicle, driver and checker (describe: ":0" the code; list: "like :0").
void SQLPesquisaCarPV(const TFormCarPV *janela, QWidget *sender, int tipo, QString &sql)
{
    // Any type other than slLista gets the describe SELECT. A sender that is none of the three
    // boxes leaves sql as it came, which matters when saving, where the focused widget can be any
    // control.
    const bool lista = tipo == slLista;
    // Vehicles are listed without a status condition, while drivers and checkers must have parsit
    // = 'A' in both SELECTs. An inactive driver is therefore missing from the list and also gets
    // no description when his code is typed.
    if (sender == janela->EditVeiculo)
        sql = lista ? QStringLiteral("select veicod, veides as Descricao, veiplaca as Placa, vei_capacidade as Capacidade from vei "
                                     "where veides like :0 order by veides")
                    : QStringLiteral("select veides from vei where veicod = :0");
    else if (sender == janela->EditMotorista)
        sql = lista ? QStringLiteral("select parcod, parfan from mot join par on motparcod = parcod "
                                     "where parsit = 'A' and parfan like :0 order by parfan")
                    : QStringLiteral("select parfan from mot join par on motparcod = parcod where parsit = 'A' and parcod = :0");
    else if (sender == janela->EditConferente)
        // the assembly window's checker: active parties of the checkers' register
        sql = lista ? QStringLiteral("select parcod, parfan as \"Fantasia\" from conferente join par on conferenteparcod = parcod "
                                     "where parfan like :0 and parsit = 'A' order by parfan")
                    : QStringLiteral("select parfan from conferente join par on conferenteparcod = parcod where parcod = :0 and parsit = 'A'");
}

// A read-only grid of whole rows over the data source, with its columns.
QTableView *GradeCarPV(QWidget *pai, const QString &nome, TFonteDados *fonte, const QList<TColunaGrade> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The columns are bound in the order of the list, so the position in that list is the column
    // number the click handlers receive.
    VincularGrade(g, fonte, colunas);
    return g;
}

// Both grids run the same SELECT, and only the bloqueados parameter separates free orders from
// blocked ones. A carcod of 0 asks for orders that have no loading yet. The data set is closed
// first because its SQL and parameters are replaced.
void AbrirListaCarPV(TDataSet &ds, int carcod, bool bloqueados)
{
    ds.fechar();
    ds.definirSQL(SQLPedidosCarregamentoPV(carcod));
    ds.definirParametros(ParametrosPedidosCarregamentoPV(EmpresaAtual, carcod, bloqueados));
    ds.abrir();
}
} // namespace

TFormCarPV::TFormCarPV(QWidget *pai) : TFormCRUDDataSet(QStringLiteral("formcarpv"), pai)
{
    setObjectName(QStringLiteral("FormCarPV"));
    setWindowTitle(QStringLiteral("Carregamento por Pedido"));
    // Created before the fields are built, because CriarDataSource returns the address of a member
    // of DM and the lookups below take &DM->QCar.
    DM = new TDMCarregamento(this);
    QueryPV.nome = QStringLiteral("QueryPV");
    QueryPvBloq.nome = QStringLiteral("QueryPvBloq");
    DsPV.definirAutoEdicao(false);
    DsPvBloq.definirAutoEdicao(false);
    // The two fields exist in both lists, so they are formatted once for each data set before it
    // is first opened. In this format "nn" stands for minutes, since "mm" is already the month.
    for (TDataSet *ds : {&QueryPV, &QueryPvBloq}) {
        ds->definirCampo(QStringLiteral("pvvltotal")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
        ds->definirCampo(QStringLiteral("pvcadhorario")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy hh:nn"));
    }
    Painel->PanelTitulo->setText(QStringLiteral("CARREGAMENTO POR PEDIDO [v18.09.26.1]"));
    layoutCorpo()->insertWidget(0, CriarBarraCadastro(this, {BotaoNovo, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                                             {"ToolButton7", "Impr.Mapa", "Imprime o mapa de separação"}, SeparadorBarra,
                                                             BotaoSair}));
    LigarBotoesBarra<TFormCarPV>(this, {{"tbNovo", &TFormCarPV::tbNovoClick},
                                        {"tbExcluir", &TFormCarPV::tbExcluirClick},
                                        {"tbBuscar", &TFormCarPV::tbBuscarClick},
                                        {"ToolButton7", &TFormCarPV::ToolButton7Click},
                                        {"tbSair", &TFormCarPV::tbSairClick}});
    // Connected apart from the others because tbGravarClick returns bool, while the handlers in
    // the table above all return void. The lambda drops the result.
    connect(BotaoBarra(this, QStringLiteral("tbGravar")), &QToolButton::clicked, this, [this] { tbGravarClick(); });
    // saving here always makes a new loading
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Incluir);

    // the loading: totals read-only, vehicle, driver, checker and note typed
    const auto somenteLeitura = [this](const char *nome, const QString &rotulo, const char *campo) {
        // Read-only and out of the focus chain: Tab goes straight to the boxes that can be typed
        // in, and the totals change only through the data module.
        QLineEdit *e = Painel->adicionarCampo(QString::fromLatin1(nome), rotulo, QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    somenteLeitura("DBEditNumero", QStringLiteral("Número"), "carnum");
    somenteLeitura("DBEditData", QStringLiteral("Data"), "carcadhorario");
    somenteLeitura("DBEditQtde", QStringLiteral("Qt.Pedidos"), "Qtde");
    somenteLeitura("DBEditEntregas", QStringLiteral("Qt.Entregas"), "Entregas");
    somenteLeitura("DBEditValor", QStringLiteral("Valor"), "Valor");
    somenteLeitura("DBEditPeso", QStringLiteral("Peso"), "Peso");
    somenteLeitura("DBEditVolume", QStringLiteral("Volume"), "Volume");
    somenteLeitura("DBEditSta", QStringLiteral("Sta"), "carsta");
    // The button goes out through the reference, so one call sets both the edit and its bb member.
    // The lookup's lambda compares the sender with EditVeiculo and the other members, which are
    // assigned only after this helper returns; it must not run before that, or no box would match
    // and sql would stay empty.
    const auto comLista = [this](const char *nome, const QString &rotulo, const char *campo, QToolButton *&botao) {
        botao = Painel->criarBotaoLista(QStringLiteral("bb") + QString::fromLatin1(nome), QStringLiteral("Lista"));
        QLineEdit *descricao = Painel->criarDescricao(QStringLiteral("EditDes") + QString::fromLatin1(nome));
        QLineEdit *e = Painel->adicionarCampo(QStringLiteral("Edit") + QString::fromLatin1(nome), rotulo, QString::fromLatin1(campo), 0,
                                              {botao, descricao});
        TCriadorLookup::CreateComDataSet(e, {descricao}, botao, &DM->QCar,
                                         [this](QWidget *sender, int tipo, QString &sql) { SQLPesquisaCarPV(this, sender, tipo, sql); });
        return e;
    };
    EditVeiculo = comLista("Veiculo", QStringLiteral("Veículo"), "carveicod", bbVeiculo);
    EditMotorista = comLista("Motorista", QStringLiteral("Motorista"), "carmotparcod", bbMotorista);
    EditConferente = comLista("Conferente", QStringLiteral("Conferente"), "carconferenteparcod", bbConferente);
    EditObs = Painel->adicionarCampo(QStringLiteral("EditObs"), QStringLiteral("Obs"), QStringLiteral("carobs"), 254);

    // The "check" column has to stay first: the title click, MarcarTodos and DefinirColunaMarcacao
    // all address it as column 0.
    DBGridNF = GradeCarPV(corpo(), QStringLiteral("DBGridNF"), &DsPV,
                  {{QStringLiteral("check"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("pvempparcod"), QStringLiteral("Empresa"), 60, {}, true},
                   {QStringLiteral("opnf"), QStringLiteral("Opnf"), 60, {}, true},
                   {QStringLiteral("pvcod"), QStringLiteral("Pedido"), 70, {}, true},
                   {QStringLiteral("pvcadhorario"), QStringLiteral("Dt.Lan"), 110, {}, true},
                   {QStringLiteral("pvaltusuparcod"), QStringLiteral("Usu.Alt"), 60, {}, true},
                   {QStringLiteral("pvalthorario"), QStringLiteral("Dt.Alt"), 110, {}, true},
                   {QStringLiteral("pvsta"), QStringLiteral("Sta"), 30, {}, true},
                   {QStringLiteral("clicod"), QStringLiteral("Cód.Cli"), 60, {}, true},
                   {QStringLiteral("clides"), QStringLiteral("Cliente"), 220, {}, true},
                   {QStringLiteral("vencod"), QStringLiteral("Cód.Ven"), 60, {}, true},
                   {QStringLiteral("vendes"), QStringLiteral("Vendedor"), 160, {}, true},
                   {QStringLiteral("pvvltotal"), QStringLiteral("Vl.Total"), 90, {}, true}});
    // the window's own handlers move the totals first, then the selection grid ticks
    connect(DBGridNF, &QAbstractItemView::doubleClicked, this, [this] { AlternarMarca(); });
    // Column 0 cannot go straight to GridCustomizado as the other titles do, because the totals
    // must be moved before the ticks change. MarcarTodos does that and then calls the same
    // TratarCliqueTitulo.
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodos();
        else GridCustomizado->TratarCliqueTitulo(coluna);
    });
    // Clearing the key marks the space as consumed. Left in place, it could be handled a second
    // time and undo the tick without moving the totals back.
    InstalarRotinaTecla(DBGridNF, [this](QChar &tecla) {
        if (tecla != u' ') return;
        tecla = QChar();
        AlternarMarca();
    });
    // The handlers above already mention this member, but they read it through this when an event
    // arrives, so creating it after the connections is enough.
    GridCustomizado = new TGridCustomizado(DBGridNF);
    layoutCorpo()->addWidget(DBGridNF, 3);

    auto *bloqueados = new QGroupBox(QStringLiteral("Pedidos Bloqueados"), corpo());
    auto *vb = new QVBoxLayout(bloqueados);
    // No click or key handler is attached to this grid, so a blocked order can be seen but never
    // enters the totals or PedidosMarcados.
    DBGridPedidosBloq = GradeCarPV(bloqueados, QStringLiteral("DBGridPedidosBloq"), &DsPvBloq,
                  {{QStringLiteral("pvcod"), QStringLiteral("Código"), 70, {}, true},
                   {QStringLiteral("pvcadhorario"), QStringLiteral("Dt.Lan"), 110, {}, true},
                   {QStringLiteral("clicod"), QStringLiteral("Cód.Cli"), 60, {}, true},
                   {QStringLiteral("clides"), QStringLiteral("Cliente"), 220, {}, true},
                   {QStringLiteral("pvvltotal"), QStringLiteral("Vl.Total"), 90, {}, true},
                   {QStringLiteral("plpgdes"), QStringLiteral("Pl.Pg"), 120, {}, true},
                   {QStringLiteral("pvcbopcod"), QStringLiteral("OP"), 60, {}, true},
                   {QStringLiteral("cbpropdes"), QStringLiteral("Proposta"), 140, {}, true},
                   {QStringLiteral("vencod"), QStringLiteral("Cód.Ven"), 60, {}, true},
                   {QStringLiteral("vendes"), QStringLiteral("Vendedor"), 160, {}, true}});
    vb->addWidget(DBGridPedidosBloq);
    layoutCorpo()->addWidget(bloqueados, 1);
    resize(1100, 690);

    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { mudouRegistro(); };
    // The list buttons work only while a loading is being made. The map button needs the opposite:
    // no insertion going on and a loading with a code.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) {
        const bool novo = inserindo();
        for (QToolButton *b : {bbVeiculo, bbMotorista, bbConferente}) b->setEnabled(novo);
        BotaoBarra(this, QStringLiteral("ToolButton7"))->setEnabled(!novo && Carregamento() > 0);
    };
    // a driver with pending settlements and blocked is refused as soon as he is chosen
    connect(EditMotorista, &QLineEdit::editingFinished, this, [this] {
        // An empty or non-numeric box converts to 0 and is let through here; a missing driver is
        // dealt with when saving.
        if (!inserindo() || EditMotorista->text().trimmed().toInt() <= 0) return;
        const QString motivo = ValidarMotoristaCarregamento(EditMotorista->text().trimmed().toInt(), ModeloConfig::BloqueioMotoristaEfetivacaoPendente(), false);
        if (motivo.isEmpty()) return;
        // The field is cleared as well as the box, because tbGravarClick reads the driver from
        // QCar and would otherwise still save the refused code. The message comes last, when both
        // are already empty.
        DM->QCar.campo(QStringLiteral("carmotparcod")).limpar();
        EditMotorista->clear();
        MostrarMensagem(motivo, tmAdvertencia);
    });
}

TFormCarPV::~TFormCarPV() = default;

TFonteDados *TFormCarPV::CriarDataSource() { return &DM->DsCar; }

bool TFormCarPV::inserindo() const { return DM->QCar.estado() == EstadoDataSet::Insercao; }

// Returns 0 when the data set is closed or empty, and the callers take 0 as "no loading shown".
int TFormCarPV::Carregamento() const
{
    return DM->QCar.ativo() && !DM->QCar.vazio() ? DM->QCar.campo(QStringLiteral("carcod")).inteiro() : 0;
}

void TFormCarPV::mudouRegistro()
{
    // During an insertion the grid holds the candidates with their ticks. Reopening the lists here
    // would throw away the ticks while the totals stayed in the record.
    if (inserindo()) return;
    if (Carregamento() > 0) {
        AbrirPedidos(1);
    } else {
        // With no loading the lists are closed, so the orders of the previous one do not stay on
        // screen.
        QueryPV.fechar();
        QueryPvBloq.fechar();
    }
    BotaoBarra(this, QStringLiteral("ToolButton7"))->setEnabled(Carregamento() > 0);
}

void TFormCarPV::AbrirPedidos(int modo)
{
    // Mode 0 passes 0 whatever the record on screen is, which selects the candidates; mode 1
    // passes the code of the loading shown.
    const int carcod = modo == 0 ? 0 : Carregamento();
    MostrarAguarde(agProcessando);
    try {
        AbrirListaCarPV(QueryPV, carcod, false);
        AbrirListaCarPV(QueryPvBloq, carcod, true);
    } catch (...) {
        // The wait window is closed on the error path too, before the exception goes on to the
        // caller. Otherwise it would stay open over the error message.
        FecharAguarde();
        throw;
    }
    FecharAguarde();
    GridCustomizado->DefinirColunaMarcacao(0);
    // only a new loading takes ticks
    QueryPV.campo(QStringLiteral("check")).definirSomenteLeitura(modo != 0);
    // The reopened rows start a new count, so what the grid had added up for the previous list
    // must not carry over.
    GridCustomizado->ZerarTotais();
}

void TFormCarPV::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarTratandoExcecao([this] {
        // Incluir comes first: it puts QCar in insertion, which AbrirPedidos relies on to keep
        // mudouRegistro from replacing the candidates, and which lets the default note be written
        // afterwards. The note is only a start value that the user can change in EditObs.
        DM->Incluir();
        AbrirPedidos(0);
        DM->QCar.campo(QStringLiteral("carobs")).definirValor(QStringLiteral("Carregamento por Pedido"));
    });
}

// Works on the current row of QueryPV and does not look at its tick, so the caller positions the
// row and decides the direction. Both directions pass the same values: an order weighing 120 adds
// 120 when ticked and takes 120 off when unticked.
void TFormCarPV::moverTotais(bool incluir)
{
    const int entrega = QueryPV.campo(QStringLiteral("entrega")).inteiro();
    const Decimal volume = QueryPV.campo(QStringLiteral("volume")).decimal();
    const Decimal peso = QueryPV.campo(QStringLiteral("peso")).decimal();
    const Decimal valor = QueryPV.campo(QStringLiteral("pvvltotal")).decimal();
    if (incluir) DM->IncluirPedidoTotais(entrega, volume, peso, valor);
    else DM->RetirarPedidoTotais(entrega, volume, peso, valor);
}

void TFormCarPV::AlternarMarca()
{
    if (!inserindo() || !QueryPV.ativo() || QueryPV.vazio()) return;
    // The old tick gives the direction: an unmarked order is about to enter, a marked one to
    // leave. If MarcarDesmarcar ran first, the test would see the new mark and a newly ticked
    // order would be subtracted.
    moverTotais(QueryPV.campo(QStringLiteral("check")).texto() != kMarcaCarPV);
    GridCustomizado->MarcarDesmarcar();
}

void TFormCarPV::MarcarTodos()
{
    if (!inserindo() || !QueryPV.ativo()) return;
    TModeloDataSet *modelo = ModeloDaGrade(DBGridNF);
    // The title carries the state of the whole column: without the mark the click ticks all, with
    // it the click unticks all.
    const bool marcar = modelo->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString() != kMarcaCarPV;
    // the rows whose tick changes move their values; then the grid ticks them all
    const qint64 marcador = QueryPV.marcador();
    {
        // The scan moves the cursor over every row, so the bound controls are held still until the
        // end of this block. Rows already in the wanted state are skipped: with three orders, the
        // second ticked, and a blank title, only the first and third are added, and the second is
        // not counted twice.
        TControlesDesabilitados desabilitados(QueryPV);
        for (QueryPV.primeiro(); !QueryPV.eof(); QueryPV.proximo())
            if ((QueryPV.campo(QStringLiteral("check")).texto() == kMarcaCarPV) != marcar) moverTotais(marcar);
        QueryPV.irParaMarcador(marcador);
    }
    // Only this call changes the marks and the title. It has to follow the scan, which finds the
    // rows to move by comparing their old marks.
    GridCustomizado->TratarCliqueTitulo(0);
}

// Reads the rows by position, so the current row of the grid does not move. A closed list gives an
// empty result.
QList<int> TFormCarPV::PedidosMarcados() const
{
    QList<int> r;
    if (!QueryPV.ativo()) return r;
    const TCampo &marca = QueryPV.campo(QStringLiteral("check"));
    const TCampo &pedido = QueryPV.campo(QStringLiteral("pvcod"));
    for (int i = 0; i < QueryPV.quantidadeRegistros(); ++i)
        if (QueryPV.valorNaPosicao(i, marca).toString() == kMarcaCarPV) r << QueryPV.valorNaPosicao(i, pedido).toInt();
    return r;
}

bool TFormCarPV::tbGravarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!inserindo()) return false;
    // the code being typed must exist before anything is asked
    try {
        // Saving can be started while the cursor is still in a code box, before its own check has
        // run, so the focused widget is validated here with the same SELECTs as the lookups.
        ValidarCodigoExistente(focusWidget(), [this](QWidget *sender, int tipo, QString &sql) { SQLPesquisaCarPV(this, sender, tipo, sql); });
    } catch (const ErroDataSet &e) {
        MostrarExcecaoDataSet(e);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja montar o(s) pedido(s)?"), tmConfirmacao) != mrYes) return false;
    // The values below are read from the fields of QCar and not from the boxes, so whatever is
    // still in an edit must reach the record first.
    DM->QCar.atualizarRegistro();
    // only the ticked rows are shown while saving
    QueryPV.definirFiltro([](TDataSet &ds) { return ds.campo(QStringLiteral("check")).texto() == kMarcaCarPV; });
    QueryPV.definirFiltrado(true);
    // Taken while the filter is on and kept in a separate list, so removing the filter later does
    // not affect what is saved.
    const QList<int> pedidos = PedidosMarcados();
    TDadosCarregamento d;
    d.origem = TOrigemCarregamento::PorPedido;
    d.empresa = EmpresaAtual;
    d.usuario = ParceiroUsuarioLogado;
    d.veiculo = DM->QCar.campo(QStringLiteral("carveicod")).inteiro();
    d.motorista = DM->QCar.campo(QStringLiteral("carmotparcod")).inteiro();
    d.conferente = DM->QCar.campo(QStringLiteral("carconferenteparcod")).inteiro();
    d.obs = DM->QCar.campo(QStringLiteral("carobs")).texto();
    d.pedidos = pedidos;
    try {
        const TResultadoCarregamento r = TGravacaoCarregamento().gravar(d);
        QueryPV.definirFiltrado(false);
        // The record in QCar was only a draft, as the saved loading comes from gravar. The
        // insertion must be cancelled before AbrirCarregamento, because mudouRegistro does nothing
        // while inserting and the saved orders would not be shown.
        DM->QCar.cancelar();
        AbrirCarregamento(r.carcod);
        MostrarMensagem(QStringLiteral("Número de pedidos montados: ") + QString::number(r.pedidos), tmInformacao);
        return true;
    } catch (const Excecao &e) {
        // After a refusal the insertion, the ticks and the totals stay as they were, and all the
        // candidates are shown again, so the user can correct the loading and save once more.
        QueryPV.definirFiltrado(false);
        // The cursor goes to the first required code that is missing, vehicle before driver. With
        // both filled in, the focus stays where it is.
        if (d.veiculo <= 0) EditVeiculo->setFocus();
        else if (d.motorista <= 0) EditMotorista->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormCarPV::AbrirCarregamento(int carcod)
{
    DM->AbrirCarregamento(carcod, EmpresaAtual);
    // Called directly so that the orders are read again even when the same loading is reopened, as
    // happens after an exclusion.
    mudouRegistro();
}

// Lists up to 200 loadings whose code matches the text searched. The customer column shows a name
// only when the loading has exactly one order; with none or with three it shows DIVERSOS. Loadings
// in status EX are left out, and those in MP appear only when the company's conf row has
// confexccarmap = 'S'. The company number replaces both places of %1, while :0 stays a bound
// parameter.
void TFormCarPV::tbBuscarClick()
{
    // the company is the session's own integer, never typed
    const QString sql =
        QStringLiteral("select c.carcod, c.carempparcod, c.carnum, c.carsta, "
                       "case when (select count(*) from pv where pv.pvcarcod = c.carcod and pv.pvempparcod = c.carempparcod) = 1 "
                       "then (select max(p.pardes) from pv join par p on p.parcod = pv.pvcliparcod "
                       "where pv.pvcarcod = c.carcod and pv.pvempparcod = c.carempparcod) else 'DIVERSOS' end as cliente, "
                       "c.carobs as Observacao, m.pardes as motorista, v.veides as veiculo from car c "
                       "left join par m on m.parcod = c.carmotparcod left join vei v on v.veicod = c.carveicod "
                       "where c.carempparcod = %1 and c.carsta <> 'EX' "
                       "and (c.carsta <> 'MP' or exists (select 1 from conf where confempparcod = %1 and confexccarmap = 'S')) "
                       "and cast(c.carcod as varchar(20)) like :0 order by c.carcod limit 200")
            .arg(EmpresaAtual);
    // A box without a parent that is never shown: it only receives the chosen code, so the search
    // does not touch the fields of the window.
    QLineEdit escolhido;
    ExecutarTratandoExcecao([&] {
        if (PesquisarCodigoSemFonte({&escolhido}, {}, sql, false)) AbrirCarregamento(escolhido.text().toInt());
    });
}

void TFormCarPV::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    const int carcod = Carregamento();
    if (carcod <= 0) return;
    // Tested before the exclusion window is opened, since only one exclusion with a reason may be
    // in progress in the program.
    if (ExclusaoComMotivoAberta()) {
        MostrarMensagem(QStringLiteral("Apenas uma exclusão com motivo pode ser efetuada por vez!"), tmAdvertencia);
        return;
    }
    // After a confirmed exclusion the same code is read again, so the window shows the loading as
    // the database now has it.
    if (ConfirmarExclusao(this, QStringLiteral("formcarpv"), DocumentoExclusao{EmpresaAtual, carcod})) AbrirCarregamento(carcod);
}

void TFormCarPV::ToolButton7Click()
{
    const int carcod = Carregamento();
    if (carcod <= 0) return;
    ImprimirMapaCarregamentoGerenciador(carcod);
}
