/*
 * Shows the discount requests still waiting for an opinion and records their approval or denial,
 * one order request at a time or several marked item requests together; a second tab prints a
 * report from dates and optional codes. tbSelecionarClick is the single reload point: it fills
 * both lists, clears the marks and refreshes details and tab captions. Moving through a list loads
 * the detail and lines of the current row. The decision buttons all end in Decidir, which checks
 * the right, registers the opinion and reloads. The marks live in m_marcados rather than in the
 * grid, so they outlast its refilling when another order is selected.
 */
#include "sales/orders/FormAutorizDescEspecial.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/data/FormatoCampo.h"
#include "sales/orders/DetalheRequisicao.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QToolButton>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Requests without an opinion of orders that are neither in typing, quotations nor excluded.
const QString kPendentes = QStringLiteral(
    "from descpv join pv on pvcod = descpvpvcod left join par c on c.parcod = pvcliparcod left join par r on r.parcod = pvrcaparcod "
    "where coalesce(pvsit, '') <> 'DIGITANDO' and pvsta not in ('AP', 'EX') "
    "and coalesce(descpvparecer, '') = '' and coalesce(descpvparecerusuparcod, 0) = 0 ");

// The detail of the current request: read-only fields in two columns.
const char *const kCamposDetalheRequisicao[] = {"Pedido", "Vendedor", "Cliente", "Operação", "Plano", "Cobrança", "Canal", " Vl total s/desc",
                                                 "Vl Desc/Permitido", "Vl desc/solicitado", "Vl total c/desc ", "%.Diferença",
                                                 "Vl.Min. p/ Pedido", "Vl solicitado"};

// Appends one field to campos for each title, in title order, and hands back the panel for the
// caller to place. The form calls it twice, each time with a separate list, so the order tab and
// the item tab show their details independently. The fields carry no names:
// MostrarDetalheRequisicao finds them by position alone.
QWidget *CriarPainelDetalheRequisicao(QWidget *pai, QList<QLineEdit *> &campos)
{
    auto *painel = new QWidget(pai);
    auto *g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const char *titulo : kCamposDetalheRequisicao) {
        auto *e = new QLineEdit(painel);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        campos << e;
        // Each field takes a label cell and an edit cell, two fields to a row. The sixth title,
        // with i = 5, lands in row 2, label in column 2 and edit in column 3; the 14 titles fill
        // rows 0 to 6.
        g->addWidget(new QLabel(QString::fromUtf8(titulo), painel), i / 2, (i % 2) * 2);
        g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    return painel;
}

// Fills a panel made by CriarPainelDetalheRequisicao. The texts must stay in the order of
// kCamposDetalheRequisicao: a title added or moved there needs the same change here, or values
// appear under the wrong label.
void MostrarDetalheRequisicao(const QList<QLineEdit *> &campos, const TDetalheRequisicao &d)
{
    auto dinheiro = [](const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); };
    const QStringList textos{d.pedido > 0 ? QString::number(d.pedido) : QString(), d.vendedor, d.cliente, d.operacao, d.plano, d.cobranca, d.canal,
                             dinheiro(d.totalSemDesconto), dinheiro(d.descontoPermitido), dinheiro(d.descontoSolicitado),
                             dinheiro(d.totalComDesconto), dinheiro(d.percDiferenca), dinheiro(d.valorMinimo), dinheiro(d.valorSolicitado)};
    // Without an order all the fields are emptied, so a default TDetalheRequisicao clears the
    // panel and does not show amounts of 0,00. The double bound keeps the loop inside both lists
    // should their lengths ever differ.
    for (int i = 0; i < campos.size() && i < textos.size(); ++i) campos[i]->setText(d.pedido > 0 ? textos[i] : QString());
}

// The callers' captions end in a space, which separates the number: "Requisições por Item " with 4
// becomes "Requisições por Item (4)". With 0 the caption stays without parentheses.
QString LegendaAba(const QString &texto, int quantidade)
{
    return quantidade > 0 ? texto + QStringLiteral("(") + QString::number(quantidade) + QStringLiteral(")") : texto;
}

} // namespace

// Builds the widgets, connects them and then loads the first lists. The tab pages are created
// without a parent because addTab gives them one. Both detail panels must exist before the load,
// since it writes to them.
TFormAutorizDescEspecial::TFormAutorizDescEspecial(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAutorizDescEspecial"));
    setWindowTitle(QStringLiteral("Autorização Especial de Pedido"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("AUTORIZAÇÃO ESPECIAL DE PEDIDO [v23.02.17.01]"), this));
    auto *barra = new QHBoxLayout;
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    tbSelecionar->setToolTip(QStringLiteral("Seleciona as solicitações pendentes"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    barra->addWidget(tbSelecionar);
    barra->addWidget(sair);
    barra->addStretch();
    layout->addLayout(barra);
    PageControlPedidos = new QTabWidget(this);
    auto *abaPedido = new QWidget;
    auto *lp = new QVBoxLayout(abaPedido);
    GradePedidos = new QTableWidget(abaPedido);
    GradePedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(GradePedidos, 2);
    lp->addWidget(new QLabel(QStringLiteral("TL - Telemarketing    BL - Balcão    FV - Força de Vendas"), abaPedido));
    lp->addWidget(CriarPainelDetalheRequisicao(abaPedido, m_detalhePedido));
    MemoAcao = new QPlainTextEdit(abaPedido);
    MemoAcao->setReadOnly(true);
    MemoAcao->setMaximumHeight(50);
    lp->addWidget(MemoAcao);
    GradePedidoItens = CriarGradeConsulta(abaPedido, QStringLiteral("GradePedidoItens"));
    lp->addWidget(GradePedidoItens, 1);
    auto *botoes = new QHBoxLayout;
    tbPedAprovar = new QPushButton(QStringLiteral("&Aprovar"), abaPedido);
    tbPedNegar = new QPushButton(QStringLiteral("&Negar"), abaPedido);
    botoes->addWidget(tbPedAprovar);
    botoes->addWidget(tbPedNegar);
    botoes->addStretch();
    lp->addLayout(botoes);
    auto *abaItens = new QWidget;
    auto *li = new QVBoxLayout(abaItens);
    GradeItens = CriarGradeConsulta(abaItens, QStringLiteral("GradeItens"));
    li->addWidget(GradeItens, 2);
    li->addWidget(CriarPainelDetalheRequisicao(abaItens, m_detalheItens));
    li->addWidget(new QLabel(QStringLiteral("Itens com Requisição"), abaItens));
    // the first column marks the requests to decide together (space or a click on its box;
    // a click on its title marks or clears them all)
    GradeItensReq = new QTableWidget(abaItens);
    GradeItensReq->setObjectName(QStringLiteral("GradeItensReq"));
    GradeItensReq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeItensReq->setSelectionBehavior(QAbstractItemView::SelectRows);
    li->addWidget(GradeItensReq, 2);
    // Keeps m_marcados equal to the boxes as the user changes them. itemChanged also fires for
    // changes made by code, so the flag silences it while MostrarItensRequisicao fills the grid,
    // and changes outside column 0 are ignored. The request code comes from the item's user data,
    // not from its text.
    connect(GradeItensReq, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_preenchendoItens || item->column() != 0) return;
        const int codigo = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked) m_marcados.insert(codigo);
        else m_marcados.remove(codigo);
    });
    connect(GradeItensReq->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodosItens();
    });
    auto *botoesItens = new QHBoxLayout;
    tbItemAprovar = new QPushButton(QStringLiteral("&Aprovar Selecionados"), abaItens);
    tbItemNegar = new QPushButton(QStringLiteral("Negar Selecionados"), abaItens);
    botoesItens->addWidget(tbItemAprovar);
    botoesItens->addWidget(tbItemNegar);
    botoesItens->addStretch();
    li->addLayout(botoesItens);
    // The order of these two calls fixes the indexes 0 and 1 that tbSelecionarClick uses to write
    // the counts into the captions.
    PageControlPedidos->addTab(abaPedido, QStringLiteral("Requisições por Pedido "));
    PageControlPedidos->addTab(abaItens, QStringLiteral("Requisições por Item "));
    connect(tbItemAprovar, &QPushButton::clicked, this, [this] { tbItemAprovarClick(); });
    connect(GradePedidos, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarRequisicaoPedido(linha); });
    // Selecting an order reloads both its summary and its item requests. A row of -1, when the
    // grid has no current cell, gives order 0, which blanks the panel and finds no request lines
    // for a real order.
    connect(GradeItens, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const int pedido = linha >= 0 && GradeItens->item(linha, 0) ? GradeItens->item(linha, 0)->text().toInt() : 0;
        MostrarDetalheRequisicao(m_detalheItens, pedido > 0 ? DetalheRequisicoesItens(pedido) : TDetalheRequisicao());
        MostrarItensRequisicao(pedido);
    });
    connect(tbItemNegar, &QPushButton::clicked, this, [this] { tbItemNegarClick(); });
    PageControlPrincipal = new QTabWidget(this);
    PageControlPrincipal->addTab(PageControlPedidos, QStringLiteral("Pedidos"));
    PageControlPrincipal->addTab(CriarConsulta(), QStringLiteral("Consulta"));
    layout->addWidget(PageControlPrincipal);
    connect(tbSelecionar, &QPushButton::clicked, this, &TFormAutorizDescEspecial::tbSelecionarClick);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    // Approval of an order asks only for confirmation, while a denial also asks for a note. The
    // request code in column 0 is what gets decided; the order number in column 1 serves only for
    // the question shown to the user.
    connect(tbPedAprovar, &QPushButton::clicked, this, [this] {
        if (!exigirDireito(TDireito::Alterar)) return;
        const int codigo = RequisicaoPedidoAtual();
        if (codigo <= 0) return;
        const QString pedido = GradePedidos->item(GradePedidos->currentRow(), 1)->text();
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a requisição de desconto para o pedido:") + pedido + QStringLiteral(" ?"),
                            tmConfirmacao) == mrYes)
            AprovarRequisicoes({codigo});
    });
    connect(tbPedNegar, &QPushButton::clicked, this, &TFormAutorizDescEspecial::tbPedNegarClick);
    // a decision alters the requests and their orders
    tbPedAprovar->setObjectName(QStringLiteral("tbPedAprovar"));
    tbPedNegar->setObjectName(QStringLiteral("tbPedNegar"));
    tbItemAprovar->setObjectName(QStringLiteral("tbItemAprovar"));
    tbItemNegar->setObjectName(QStringLiteral("tbItemNegar"));
    // The buttons are tied to the alteration right here, and their handlers and Decidir ask for it
    // again, so a call that does not come through a button is held to the same right.
    for (QPushButton *b : {tbPedAprovar, tbPedNegar, tbItemAprovar, tbItemNegar}) protegerAcao(b, TDireito::Alterar);
    resize(900, 520);
    // The load comes last because it uses the grids, the panels and the tab captions created
    // above.
    tbSelecionarClick();
}

// Reloads everything the order and item tabs show. It runs at opening, on the Selecionar button
// and after each decision, accepted or failed. Both lists share the kPendentes condition, so a
// request leaves them once it has an opinion or its order leaves the accepted statuses.
void TFormAutorizDescEspecial::tbSelecionarClick()
{
    // Type 'P' with product and sequence 0 is a request for the whole order, one row each, newest
    // first. The column order matters to other methods: RequisicaoPedidoAtual and
    // MostrarRequisicaoPedido read the request from column 0, and the questions read the order
    // from column 1.
    const int pedidos = CarregarGradeConsulta(GradePedidos,
                                      QStringLiteral("select descpvcod, pvcod, pvcanal, pvcadhorario, pvvltotal, pvcliparcod, coalesce(nullif(pvnomecliente, ''), c.pardes), "
                                                     "pvrcaparcod, r.pardes ")
                                          + kPendentes + QStringLiteral("and descpvtipo = 'P' and descpvpviprocod = 0 and descpvpviseq = 0 order by descpvcod desc"), QVariant(),
                                      {QStringLiteral("Requisição"), QStringLiteral("Cód.Pedido"), QStringLiteral("Canal"), QStringLiteral("Dt.Pedido"),
                                       QStringLiteral("Vl .Total"), QStringLiteral("Cód.Cliente"), QStringLiteral("Cliente"), QStringLiteral("Cód.RCA"),
                                       QStringLiteral("RCA")});
    // the orders with pending item requests, the current one kept when it is still listed
    const int pedidoAntes = GradeItens->currentRow() >= 0 && GradeItens->item(GradeItens->currentRow(), 0)
                                ? GradeItens->item(GradeItens->currentRow(), 0)->text().toInt()
                                : 0;
    // Marks do not survive a reload, so codes just decided cannot be sent again with the next
    // decision.
    m_marcados.clear();
    int itens = 0;
    {
        // Without the blocker, refilling the grid and setting its current cell would run the
        // currentCellChanged handler, with its queries, for passing selections. The details are
        // loaded once, further down, when the final row is known.
        const QSignalBlocker bloqueio(GradeItens);
        // Here a row is an order, not a request: the grouping folds its item requests into one
        // line, placed by the oldest request's code, highest first. An order with requests 40, 41
        // and 45 is one row sorted by 40, and the tab caption counts it as 1.
        CarregarGradeConsulta(GradeItens,
                              QStringLiteral("select pvcod, pvcanal, pvcadhorario, pvcliparcod, coalesce(nullif(pvnomecliente, ''), c.pardes), pvrcaparcod, "
                                             "r.pardes ")
                                  + kPendentes
                                  + QStringLiteral("and descpvtipo = 'I' group by pvcod, pvcanal, pvcadhorario, pvcliparcod, pvnomecliente, c.pardes, "
                                                   "pvrcaparcod, r.pardes order by min(descpvcod) desc"),
                              QVariant(),
                              {QStringLiteral("Cód.Pedido"), QStringLiteral("Canal"), QStringLiteral("Dt.Pedido"), QStringLiteral("Cód.Cliente"),
                               QStringLiteral("Cliente"), QStringLiteral("Cod. Vendedor"), QStringLiteral("Vendedor")});
        itens = GradeItens->rowCount();
        // Falls back to the first row, or to -1 on an empty grid. With orders 120, 118 and 97
        // listed and 97 current before, linha becomes 2; had 97 left the list, row 0 would be
        // selected.
        int linha = GradeItens->rowCount() > 0 ? 0 : -1;
        for (int l = 0; l < GradeItens->rowCount(); ++l)
            if (GradeItens->item(l, 0)->text().toInt() == pedidoAntes) linha = l;
        if (linha >= 0) GradeItens->setCurrentCell(linha, 0);
    }
    const int pedidoItens = GradeItens->currentRow() >= 0 ? GradeItens->item(GradeItens->currentRow(), 0)->text().toInt() : 0;
    // These calls are explicit because the signals of GradeItens were blocked above. They also
    // clear the panels when a list came back empty, so no detail of a decided request stays on
    // screen.
    MostrarRequisicaoPedido(GradePedidos->currentRow());
    MostrarDetalheRequisicao(m_detalheItens, pedidoItens > 0 ? DetalheRequisicoesItens(pedidoItens) : TDetalheRequisicao());
    MostrarItensRequisicao(pedidoItens);
    PageControlPedidos->setTabText(0, LegendaAba(QStringLiteral("Requisições por Pedido "), pedidos));
    PageControlPedidos->setTabText(1, LegendaAba(QStringLiteral("Requisições por Item "), itens));
}

// Returns the request code of the current row, or 0 when there is none; callers treat 0 as nothing
// to decide and stop without a message.
int TFormAutorizDescEspecial::RequisicaoPedidoAtual() const
{
    const int linha = GradePedidos->currentRow();
    if (linha < 0 || !GradePedidos->item(linha, 0)) return 0;
    return GradePedidos->item(linha, 0)->text().toInt();
}

// Builds the report tab and stores its inputs in the form's fields, which bbImprimirClick reads
// later. The page is returned without a parent for the tab control to adopt.
QWidget *TFormAutorizDescEspecial::CriarConsulta()
{
    auto *aba = new QWidget;
    auto *g = new QGridLayout(aba);
    // The server's date fills both ends of the period, so the default does not depend on the
    // station's clock.
    const QDate hoje = DataHoraServidor().date();
    DateDe = new QDateEdit(hoje, aba);
    DateAte = new QDateEdit(hoje, aba);
    for (QDateEdit *d : {DateDe, DateAte}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    g->addWidget(new QLabel(QStringLiteral("De"), aba), 0, 0);
    g->addWidget(DateDe, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Até"), aba), 0, 2);
    g->addWidget(DateAte, 0, 3);
    // each filter: code edit, list button and description, bound to its describe and list SELECTs
    const struct {
        const char *rotulo;
        QLineEdit **edit;
        const char *descrever;
        const char *listar;
    } filtros[] = {
        {"Empresa", &EditEmp, "select pardes from emp join par on parcod = empparcod where empparcod = :0",
         "select parcod, pardes from emp join par on parcod = empparcod where pardes like :0 order by pardes"},
        {"Área de Venda", &EditAV, "select av_descricao from area_venda where av_codigo = :0",
         "select av_codigo, av_descricao from area_venda where av_descricao like :0 order by av_descricao"},
        {"Vendedor", &EditRCA, "select pardes from rca join par on parcod = rcaparcod where rcaparcod = :0",
         "select parcod, pardes from rca join par on parcod = rcaparcod where pardes like :0 order by pardes"},
        {"Supervisor", &EditSup, "select pardes from supervisor join par on parcod = supparcod where supparcod = :0",
         "select parcod, pardes from supervisor join par on parcod = supparcod where pardes like :0 order by pardes"},
        {"Grupo de Cliente", &EditGrupoCli, "select cg_descricao from cliente_grupo where cg_codigo = :0",
         "select cg_codigo, cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"},
        {"Localidade", &EditLoc, "select locdes from loc where loccod = :0", "select loccod, locdes from loc where locdes like :0 order by locdes"},
    };
    // Row 0 already holds the dates. The six filters take rows 1 to 6, the format and print button
    // row 7, and the empty row 8 receives the spare height so the inputs stay at the top.
    int linha = 1;
    for (const auto &f : filtros) {
        auto *codigo = new QLineEdit(aba);
        codigo->setMaximumWidth(80);
        TCompCtrl::Create(codigo)->SomenteNumeros();
        auto *botao = new QToolButton(aba);
        botao->setText(QStringLiteral("..."));
        botao->setFocusPolicy(Qt::NoFocus);
        auto *descricao = new QLineEdit(aba);
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        VincularLookupCodigo(codigo, botao, QString::fromUtf8(f.descrever), QString::fromUtf8(f.listar), {descricao});
        *f.edit = codigo;
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), aba), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(botao, linha, 2);
        g->addWidget(descricao, linha++, 3);
    }
    ComboFormato = new QComboBox(aba);
    ComboFormato->addItems({QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")});
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), aba);
    g->addWidget(new QLabel(QStringLiteral("Formato"), aba), linha, 0);
    g->addWidget(ComboFormato, linha, 1);
    g->addWidget(bbImprimir, linha++, 3, Qt::AlignLeft);
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    connect(bbImprimir, &QPushButton::clicked, this, [this] { bbImprimirClick(); });
    return aba;
}

// Sends the filters to the report and opens it in the chosen format. An Excecao raised on the way
// is shown as a warning and gives false; true means the call returned without one.
bool TFormAutorizDescEspecial::bbImprimirClick()
{
    try {
        TRelatorioVisualizador relatorio(QStringLiteral("zb_relacao_desconto_especial"));
        // Both limits are passed as the start of the chosen day, the final date included.
        relatorio.AdicionarParametroData(QStringLiteral("P_DTDE"), false, DateDe->date().startOfDay());
        relatorio.AdicionarParametroData(QStringLiteral("P_DTATE"), false, DateAte->date().startOfDay());
        const QPair<const char *, QLineEdit *> codigos[] = {{"P_EMP", EditEmp}, {"P_SUP", EditSup},       {"P_RCA", EditRCA},
                                                            {"P_GRUPOCLI", EditGrupoCli}, {"P_AV", EditAV}, {"P_LOC", EditLoc}};
        // The codes travel as trimmed text, so a filter left blank reaches the report as an empty
        // string and not as 0.
        for (const auto &[nome, edit] : codigos) relatorio.AdicionarParametro(QString::fromLatin1(nome), edit->text().trimmed());
        // The combo's index is the format argument, so the order of its entries is part of the
        // call: 0 for Visualização, 1 for PDF, 2 for Excel(XLS). Reordering them would change the
        // output the user gets.
        relatorio.Visualizar(ComboFormato->currentIndex());
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// The common end of approvals and denials. Returns true only when the opinion was registered; a
// missing right returns false before anything is touched. All codes go in one call, recorded under
// the logged user's partner code.
bool TFormAutorizDescEspecial::Decidir(const QList<int> &codigos, bool negar, const QString &observacao)
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    bool registrado = true;
    try {
        RegistrarParecer(codigos, negar, observacao, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        registrado = false;
    }
    // Reloads after a failure too, since the refusal may mean that the lists on screen no longer
    // match the database. The reload also drops the marks, so after an error the user must mark
    // the items again.
    tbSelecionarClick();
    return registrado;
}

bool TFormAutorizDescEspecial::AprovarRequisicoes(const QList<int> &codigos)
{
    return Decidir(codigos, false, QString());
}

bool TFormAutorizDescEspecial::NegarRequisicoes(const QList<int> &codigos, const QString &observacao)
{
    return Decidir(codigos, true, observacao);
}

// Shows the order request of a row: the summary, the action text and all the lines of its order,
// not just discounted ones. The lines are looked up by d.pedido, the order found through the
// request, so the detail must be loaded first. A negative or empty row shows a default detail.
void TFormAutorizDescEspecial::MostrarRequisicaoPedido(int linha)
{
    const int requisicao = linha >= 0 && GradePedidos->item(linha, 0) ? GradePedidos->item(linha, 0)->text().toInt() : 0;
    const TDetalheRequisicao d = requisicao > 0 ? DetalheRequisicaoPedido(requisicao) : TDetalheRequisicao();
    MostrarDetalheRequisicao(m_detalhePedido, d);
    MemoAcao->setPlainText(d.acao);
    // The discount is measured against the list value: list 200 and sale 185 give (200 - 185) *
    // 100 / 200 = 7.50. nullif turns a list value of 0 into null, which leaves the percentage null
    // where a division by zero would fail the whole query.
    CarregarGradeConsulta(GradePedidoItens,
                          QStringLiteral("select pviprocod, proref, prodes, pviuvedes, pviqtde, pvivltab, pvivlven, "
                                         "round((pvivltab - pvivlven) * 100 / nullif(pvivltab, 0), 2) from pvi left join pro on procod = pviprocod "
                                         "where pvipvcod = :0 order by pviseq"),
                          d.pedido,
                          {QStringLiteral("Cód.Pro"), QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                           QStringLiteral("Quantidade"), QStringLiteral("Vl.Tabela"), QStringLiteral("Vl. Venda"), QStringLiteral("% Desconto")});
}

// Returns the marked requests in ascending order, whatever order they were marked in: 31, 12 and
// 27 come out as 12, 27 and 31. Marks made under another order since the last reload are included,
// even though that order's lines are not on screen.
QList<int> TFormAutorizDescEspecial::CodigosItensMarcados() const
{
    QList<int> codigos(m_marcados.cbegin(), m_marcados.cend());
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

// Lists the undecided item requests of one order and puts back the marks the user had made on
// them. The flag must cover the whole fill: setData, setCheckState and setText each raise
// itemChanged, and the handler would otherwise take these changes for the user's.
void TFormAutorizDescEspecial::MostrarItensRequisicao(int pedido)
{
    m_preenchendoItens = true;
    // The join to pvi needs the same product and sequence, so a request whose line is no longer in
    // the order is not listed. For a list value of 200 with 5 % allowed and 8 % asked, the amounts
    // are 10.00 and 16.00, while "% Desconto" comes from the sale value actually on the line.
    CarregarGradeConsulta(GradeItensReq,
                          QStringLiteral("select descpvcod, pviprocod, pro.proref, pro.prodes, pviuvedes, pviqtde, pvivltab, pvivlven, "
                                         "round(pvivltab * descpvdescsolicitado / 100, 2), round(pvivltab * descpvdesctab / 100, 2), "
                                         "round((pvivltab - pvivlven) * 100 / nullif(pvivltab, 0), 2), descpvdesctab, descpvdescsolicitado "
                                         "from descpv join pv on pvcod = descpvpvcod "
                                         "join pvi on pvipvcod = descpvpvcod and pviprocod = descpvpviprocod and pviseq = descpvpviseq "
                                         "left join pro on pro.procod = pviprocod "
                                         "where descpvpvcod = :0 and descpvtipo = 'I' and coalesce(descpvparecer, '') = '' "
                                         "and coalesce(descpvparecerusuparcod, 0) = 0 order by descpvcod"),
                          pedido,
                          {QStringLiteral("Requisição"), QStringLiteral("Cód.Pro"), QStringLiteral("Referência"), QStringLiteral("Produto"),
                           QStringLiteral("Embalagem"), QStringLiteral("Qtde"), QStringLiteral(" Vl total s/desc"), QStringLiteral("Vl total c/desc "),
                           QStringLiteral("Vl desc/solicitado"), QStringLiteral("Vl Desc/Permitido"), QStringLiteral("% Desconto"),
                           QStringLiteral("% Diferença"), QStringLiteral("% Solicitado")});
    for (int linha = 0; linha < GradeItensReq->rowCount(); ++linha) {
        QTableWidgetItem *marca = GradeItensReq->item(linha, 0);
        const int codigo = marca->text().toInt();
        // The code must be in the user data before the box can be used, because the itemChanged
        // handler and so m_marcados identify the request by it.
        marca->setData(Qt::UserRole, codigo);
        marca->setFlags(marca->flags() | Qt::ItemIsUserCheckable);
        marca->setCheckState(m_marcados.contains(codigo) ? Qt::Checked : Qt::Unchecked);
        // "% Diferença" over the line's allowed and asked percentages
        const Decimal permitido = DecimalCelulaConsulta(GradeItensReq, linha, 11), solicitado = DecimalCelulaConsulta(GradeItensReq, linha, 12);
        GradeItensReq->item(linha, 11)->setText(FormatarNumero(QStringLiteral("#,##0.00"), PercentualDiferencaDesconto(permitido, solicitado)));
    }
    // The asked percentage is loaded only for the calculation above, so its column is hidden but
    // not removed.
    GradeItensReq->setColumnHidden(12, true);
    m_preenchendoItens = false;
}

// Clears the boxes only when all are checked; otherwise it checks them all. With two of three rows
// marked, the first click marks the third and the next clears all three. Each change passes
// through the itemChanged handler, which updates m_marcados, and marks of orders not displayed are
// left alone.
void TFormAutorizDescEspecial::MarcarTodosItens()
{
    bool todos = GradeItensReq->rowCount() > 0;
    for (int linha = 0; linha < GradeItensReq->rowCount(); ++linha)
        if (GradeItensReq->item(linha, 0)->checkState() != Qt::Checked) todos = false;
    for (int linha = 0; linha < GradeItensReq->rowCount(); ++linha) GradeItensReq->item(linha, 0)->setCheckState(todos ? Qt::Unchecked : Qt::Checked);
}

// Returns true only if the approval was registered. The marks are read after the confirmation, and
// an empty selection stops here with a warning, so RegistrarParecer is not called with an empty
// list.
bool TFormAutorizDescEspecial::tbItemAprovarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar as requisições de desconto para os Itens selecionados ?"), tmConfirmacao) != mrYes)
        return false;
    const QList<int> codigos = CodigosItensMarcados();
    if (codigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um Item"), tmAdvertencia);
        return false;
    }
    return AprovarRequisicoes(codigos);
}

// A denial of items needs a justification: cancelling the input leaves quietly, and a note made
// only of spaces is refused with a warning. Trimming serves just for that test; the note is passed
// on as typed. As in the approval, at least one mark is required.
bool TFormAutorizDescEspecial::tbItemNegarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja negar as requisições de desconto para os itens selecionados ?"), tmConfirmacao) != mrYes)
        return false;
    bool ok = false;
    const QString nota = QInputDialog::getText(this, QStringLiteral("Parecer"), QStringLiteral("Informe uma observação parecer justificando a negação do desconto "),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok) return false;
    if (nota.trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe uma observação do parecer"), tmAdvertencia);
        return false;
    }
    const QList<int> codigos = CodigosItensMarcados();
    if (codigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um Item"), tmAdvertencia);
        return false;
    }
    return NegarRequisicoes(codigos, nota);
}

// Denies the order request of the current row. The code is taken before the dialogs open, so the
// request decided is the one the question named. Cancelling either dialog leaves the request
// pending.
void TFormAutorizDescEspecial::tbPedNegarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const int codigo = RequisicaoPedidoAtual();
    if (codigo <= 0) return;
    const QString pedido = GradePedidos->item(GradePedidos->currentRow(), 1)->text();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja negar a requisição de desconto para o pedido:") + pedido + QStringLiteral(" ?"),
                        tmConfirmacao) != mrYes)
        return;
    bool ok = false;
    const QString nota = QInputDialog::getText(this, QStringLiteral("Parecer"), QStringLiteral("Informe uma observação parecer justificando a negação do desconto "),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    NegarRequisicoes({codigo}, nota);
}
