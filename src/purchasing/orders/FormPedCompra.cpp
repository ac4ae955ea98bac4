/*
 * Keeps the window in one of three states around the single order that DM holds in memory: Novo
 * and Alterar start editing, Gravar stores the order, and CarregarPedido rereads it and returns to
 * query. The edits are a second copy of the header, so lerCabecalho has to bring them into
 * DM->Pedido before the order is judged or saved, as Gravar and MudarPagina do. definirEstado
 * decides which controls answer, from the state, the status and the items at the moment it is
 * called. Tab changes that must skip the page rules are made with m_trocandoPagina set.
 */
#include "purchasing/orders/FormPedCompra.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "purchasing/orders/FornecedorPedido.h"
#include "purchasing/orders/SugestaoCompra.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

// The order of the steps matters: the widget pointers have no value until the panels are built,
// and the bindings, definirEstado and the first CarregarPedido all use them.
TFormPedCompra::TFormPedCompra(QWidget *pai) : TFormBase(pai), DM(std::make_unique<TDMPC>())
{
    setObjectName(QStringLiteral("FormPedCompra"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Manutenção de Pedidos de Compra"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImprimir", "&Imprimir", "Imprime o pedido"}, BotaoSair}));
    // Each button is asked for by its object name, so the bar has to exist before this point.
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    // the panels, built in this order (it is the Tab order): "Cabecalho" and "Total Geral"
    // (FormPedCompraCabecalho.cpp), "Itens/Busca", "Itens/Inseridos" and "Pedidos a Chegar"
    // (FormPedCompraItens.cpp), "Pagamento" (FormPedCompraPagamento.cpp)
    montarAbaCabecalho();
    montarAbasItens();
    montarAbaPagamento();
    montarAbaPedidosChegar();
    montarTotalGeral(v);

    // ---- lookups and exits of the panels
    ligarCabecalho();
    ligarPagamento();
    ligarItens();

    // ---- toolbar
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    // Gravar and Excluir catch and report the errors of their own database work and return a
    // result, so these two are called without the wrapper used for the others.
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    // ---- pages
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) {
        // currentChanged comes after the tab has already changed, and for changes made by code
        // too. A refusal therefore has to move the user back, and the flag lets code change the
        // tab without the page rules.
        if (m_trocandoPagina) return;
        ExecutarTratandoExcecao([this, p] { MudarPagina(p); });
    });
    definirKeyPreview(true);

    // The dialog receives the window's own TDMPC, so both work on the same order in memory.
    // AoIncluir tells the window which product went in, so that it can react.
    Dialogo = new TFormPedCompraIncluiPCI(DM.get(), this);
    FormPedCompraIncluiPCI = Dialogo;
    Dialogo->AoIncluir = [this](int produto) { itemIncluido(produto); };
    // the dialog writes the item into the order in memory; the order is written by "&Gravar"
    declararSemGravacao(Dialogo->bbIncluirItem);

    // Esc gives the order being typed up after the question; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_estado != Consulta; },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] { CarregarPedido(DM->Pedido.codigo); }});

    // Loading code 0 takes the normal display path with no order, so the window starts empty and
    // in query.
    CarregarPedido(0);
    definirEstado(Consulta);

    // opened tall and wide enough for the "Cabecalho" tab whole: a scroll area's own size hint
    // stops short of its page (the screen still bounds the window when shown)
    if (auto *area = qobject_cast<QScrollArea *>(PageControl->widget(0)); area && area->widget()) {
        // expandedTo keeps a negative difference from shrinking the window: a page hint of 900x700
        // against an area hint of 600x720 gives 300x-20, which becomes 300x0.
        const QSize falta = (area->widget()->sizeHint() - area->sizeHint()).expandedTo(QSize(0, 0));
        resize(sizeHint() + falta);
    }
}

TFormPedCompra::~TFormPedCompra()
{
    // The global is emptied only if it still points to this window's dialog; another window may
    // have put its own there since.
    if (FormPedCompraIncluiPCI == Dialogo) FormPedCompraIncluiPCI = nullptr;
}

// ---------------------------------------------------------------- states and display

void TFormPedCompra::definirEstado(TEstado e)
{
    // Call this after DM has its data: the loaded flag, the status and the item list are read here
    // once, and later changes to them reach the buttons only through another call.
    m_estado = e;
    const bool editando = e != Consulta;
    const bool carregado = DM->Carregado();
    tbNovo->setEnabled(!editando);
    // Only an order with status "AA" may be changed or excluded, while printing below asks just
    // for a loaded order.
    tbAlterar->setEnabled(!editando && carregado && DM->Status == QLatin1String("AA"));
    tbExcluir->setEnabled(!editando && carregado && DM->Status == QLatin1String("AA"));
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbImprimir->setEnabled(!editando && carregado);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnRep, BtnPlpg, BtnTc, BtnParcTc, GroupFiltros, bbSelPro, EditBusca, GridSugestao,
                                                       GridItens, GridParcelas, EditParcela, EditParcTcCod, EditParcValor, EditParcVenc,
                                                       EditRepCod, EditPlpgCod, EditTcCod, ComboTipoFrete, EditDtProg, EditQtdeDias})
        w->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
    // supplier and operation only while the order has no item
    const bool semItens = DM->Pedido.itens.isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{EditForCod, BtnFor, EditOpnfCod, BtnOpnf}) w->setEnabled(editando && semItens);
}

void TFormPedCompra::CarregarPedido(int codigo)
{
    DM->Abrir(codigo);
    // The global fiscal operation follows the order shown, so it is set after Abrir has filled the
    // order and before the items and totals are displayed.
    CarregarOperacaoFiscalGlobal(DM->Pedido.operacao);
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    // The list and the grid are emptied together, so that no row of the grid is left pointing at a
    // suggestion made for the previous order.
    m_sugestao.clear();
    GridSugestao->setRowCount(0);
    definirEstado(Consulta);
}

// ---------------------------------------------------------------- toolbar

void TFormPedCompra::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // Runs before anything on screen or in DM is touched; if it throws, the window is still in its
    // former state with its former order.
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), EmpresaAtual);
    m_trocandoPagina = true;
    PageControl->setCurrentIndex(PgCabecalho);
    m_trocandoPagina = false;
    // The order in memory is replaced first, because the three display methods below read only
    // from DM.
    DM->Novo();
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    m_sugestao.clear();
    GridSugestao->setRowCount(0);
    ComboTipoFornecedor->setCurrentIndex(2);
    // Has to come before the focus: the operation code is disabled in query, and Qt gives no
    // keyboard focus to a disabled widget.
    definirEstado(Insercao);
    EditOpnfCod->setFocus();
}

// Nothing is read again: editing goes on from the order as CarregarPedido left it in DM, and only
// the state changes.
void TFormPedCompra::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!DM->Carregado()) return;
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), EmpresaAtual);
    definirEstado(Edicao);
}

void TFormPedCompra::Desistir()
{
    if (m_estado == Consulta) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    // Reading the order again by its code is what throws away the typed changes, both in DM and in
    // the edits.
    CarregarPedido(DM->Pedido.codigo);
}

// Returns true only when the order was stored and shown again. Any refusal or error returns false
// and leaves the window in its editing state, with the typed data in place, so the user can
// correct it and save again.
bool TFormPedCompra::Gravar()
{
    if (!exigirDireito(m_estado == Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (m_estado == Consulta) return false;
    try {
        // Has to precede lerCabecalho: clicking a toolbar button need not take the focus from an
        // edit, so the code being typed may not have passed its lookup yet.
        if (!conferirCodigoEmEdicao()) return false;
        lerCabecalho();
        TPedidoCompra &p = DM->Pedido;
        // The representative is the one header code that may stay empty: answering no goes on with
        // the save, answering yes stops it and leads to the field.
        if (p.representante <= 0 &&
            MostrarMensagem(QStringLiteral("O campo \"Representante\" não foi preenchido.\r\nDeseja informar?"), tmConfirmacao) == mrYes) {
            m_trocandoPagina = true;
            PageControl->setCurrentIndex(PgCabecalho);
            m_trocandoPagina = false;
            EditRepCod->setFocus();
            return false;
        }
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esse Pedido de Compra?"), tmConfirmacao) != mrYes) return false;
        // The required fields are checked one by one and the first missing one ends the save, so
        // the user gets a single message with the focus on its field. focarCabecalho returns
        // nothing; the comma supplies the false.
        if (p.cobranca <= 0) return focarCabecalho(EditTcCod, QStringLiteral("Selecione o Tipo de Cobrança do pedido.")), false;
        if (p.fornecedor <= 0) return focarCabecalho(EditForCod, QStringLiteral("Selecione o Fornecedor do pedido.")), false;
        if (p.operacao <= 0) return focarCabecalho(EditOpnfCod, QStringLiteral("Selecione a Operação do pedido.")), false;
        if (p.plano <= 0) return focarCabecalho(EditPlpgCod, QStringLiteral("Selecione o Plano de Pagamento do pedido.")), false;
        // Items have no field on the header, hence the null: the page is shown and the focus is
        // left alone.
        if (p.itens.isEmpty()) return focarCabecalho(nullptr, QStringLiteral("Informe os itens de pedido.")), false;
        const Decimal valor = DM->Totais().totalComIPI();
        if (p.parcelas.isEmpty()) {
            DM->GerarParcelas();
        } else {
            // An empty text means there is nothing to ask and the instalments stay as they are.
            // Otherwise yes empties the list and generates it again, and no abandons the save.
            const QString pergunta = PerguntaRecalculoParcelas(p.parcelas, valor);
            if (!pergunta.isEmpty()) {
                if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return false;
                p.parcelas.clear();
                DM->GerarParcelas();
            }
        }
        // The minimum is judged on the total without IPI, while the instalments above are compared
        // with the total that includes it. The totals do not depend on the instalments, so the
        // order of the two questions is free.
        const QString minimo = PerguntaValorMinimo(p.fornecedor, DM->Totais().total);
        if (!minimo.isEmpty() && MostrarMensagem(minimo, tmConfirmacao) != mrYes) return false;
        const int codigo = DM->Gravar(this);
        // The code returned by the save is the one reloaded, which serves a new order as well as a
        // changed one, and the reload ends in query.
        CarregarPedido(codigo);
        return true;
    } catch (const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        // The instalments may have been generated again before the error, so the grid is redrawn
        // to match DM. An exception without text ends the save silently.
        mostrarParcelas();
        if (!m.isEmpty()) MostrarMensagem(m, tmAdvertencia);
        return false;
    }
}

bool TFormPedCompra::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (!DM->Carregado()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido de compra?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirPedidoCompra(DM->Pedido.codigo, EmpresaAtual, this);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // the window keeps showing the order as it was loaded; it may no longer change
    DM->Status = QStringLiteral("EX");
    // Reads the status set just above: changing and excluding are switched off, and printing stays
    // available.
    definirEstado(Consulta);
    return true;
}

void TFormPedCompra::Buscar()
{
    // A line edit that is never shown; it only receives the code chosen in the search window.
    QLineEdit escolhido;
    // The translate swaps the two separators: 1234.5 becomes "1,234.50" in to_char and then
    // "1.234,50". The typed text fills ":0" and the company ":1", and the limit keeps the 200
    // highest codes that match.
    const bool ok = PesquisarCodigoSemFonte(
        {&escolhido}, {},
        QStringLiteral("select pc.pccod as \"Código\", pc.pccadhorario as \"Dt. Lançamento\", "
                       // the amount with its two decimals, as the lists of amounts show it
                       "translate(to_char(pc.pcvltotal, 'FM999,999,999,990.00'), ',.', '.,') as \"Valor\", "
                       "f.pardes as \"Fornecedor\", r.pardes as \"Representante\" from pc left join par f on f.parcod = pc.pcforparcod "
                       "left join par r on r.parcod = pc.pcrepparcod where cast(pc.pccod as varchar(254)) like :0 and pc.pcempparcod = :1 "
                       "and pc.pcsta = 'AA' order by pc.pccod desc limit 200"),
        false, true, false, {EmpresaAtual});
    if (ok && escolhido.text().toInt() > 0) CarregarPedido(escolhido.text().toInt());
}

void TFormPedCompra::Imprimir()
{
    if (!DM->Carregado()) return;
    // Only the code goes to the report, as in "P_PCCOD=57" for order 57.
    AbrirGerenciadorImpressao(QStringLiteral("PEDIDO_COMPRA"), QStringLiteral("P_PCCOD=%1").arg(DM->Pedido.codigo));
}

// ---------------------------------------------------------------- pages

bool TFormPedCompra::MudarPagina(int pagina)
{
    // In query the tabs are free to browse, and the header must not be copied into DM.
    if (m_estado == Consulta) return true;
    // The checks below look at DM, so the codes just typed have to be there first.
    lerCabecalho();
    if (pagina == PgItensBusca) {
        if (DM->Pedido.fornecedor <= 0) return focarCabecalho(EditForCod, QStringLiteral("Selecione o Fornecedor.")), false;
        if (DM->Pedido.operacao <= 0) return focarCabecalho(EditOpnfCod, QStringLiteral("Selecione a operação.")), false;
        GridSugestao->setFocus();
    } else if (pagina == PgPagamento) {
        if (DM->Pedido.cobranca <= 0) return focarCabecalho(EditTcCod, QStringLiteral("Selecione o Tipo de Cobrança.")), false;
        // Entering the page generates the instalments for the value the order has now, since items
        // may have changed since the last visit.
        GerarParcelas();
    }
    return true;
}

// ---------------------------------------------------------------- keys

bool TFormPedCompra::eventFilter(QObject *objeto, QEvent *evento)
{
    // entering the instalment number remembers it; leaving "Busca" empties it
    if (objeto == EditParcela && evento->type() == QEvent::FocusIn) m_parcelaAoEntrar = EditParcela->text();
    // Both lines only observe: the event still goes on to the base class and to the edit.
    if (objeto == EditBusca && evento->type() == QEvent::FocusOut) EditBusca->clear();
    return TFormBase::eventFilter(objeto, evento);
}

// Setting the key to 0 marks it as consumed. Keys not treated here reach the base class, where
// Enter moves to the next field.
void TFormPedCompra::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F && (shift & Qt::ControlModifier)) {
        GroupFiltros->setChecked(!GroupFiltros->isChecked());
        // Closed, the group keeps only the height of its title: with a font 16 pixels high, 12 +
        // 16 = 28.
        GroupFiltros->setMaximumHeight(GroupFiltros->isChecked() ? 174 : 12 + GroupFiltros->fontMetrics().height());
        tecla = 0;
        return;
    }
    // Enter moves on, except in the grid, the due date, the days and the search
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (sender == GridSugestao) {
            tecla = 0;
            ExecutarTratandoExcecao([this] { AdicionarProdutoSugestao(GridSugestao->currentRow()); });
            return;
        }
        if (sender == EditParcVenc) {
            tecla = 0;
            ExecutarTratandoExcecao([this] { GravarParcelaDigitada(); });
            return;
        }
        if (sender == EditBusca || sender == EditQtdeDias) {
            tecla = 0;
            // In query the key is consumed all the same, so Enter does nothing in these two edits.
            if (m_estado == Consulta) return;
            if (sender == EditQtdeDias) {
                // The days are typed on the header, so the items page is brought up first, without
                // MudarPagina and its messages.
                m_trocandoPagina = true;
                PageControl->setCurrentIndex(PgItensBusca);
                m_trocandoPagina = false;
            }
            ExecutarTratandoExcecao([this] { SelecionarSugestao(); });
            return;
        }
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
