/*
 * Runs the order window for a basket sale: it creates, changes, saves, deletes, prints, maps and
 * reserves one order held in m_pedido. m_estado says whether that order is being inserted, edited
 * or merely shown, and nearly every action begins by asking editando(). Data goes from m_pedido to
 * the screen through mostrar(), which ends in atualizarBotoes(), and comes back through
 * lerCabecalho() just before GravarPedidoCesta(). After a save the order is loaded again through
 * CarregarPedido(), so the window shows what was stored. An order opened for change is also marked
 * as being edited by the user, and that mark has to be taken off when the change is abandoned.
 */
#include "desk/FormPVCB.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "desk/AbasClientePVCB.h"
#include "desk/FormPVCBBusca.h"
#include "desk/FormPVCBInterno.h"
#include "desk/ImportacaoCesta.h"
#include "desk/MapaCesta.h"
#include "desk/ReservaCesta.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QButtonGroup>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the widgets first, then the settings, then the connections, and calls mostrar() last,
// since mostrar() and atualizarBotoes() touch widgets of every page and would meet unset pointers
// if they ran earlier.
TFormPVCB::TFormPVCB(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVCB"));
    setWindowTitle(QStringLiteral("Pedido de Venda Cesta Básica"));
    // The window deletes itself when closed, so it must be created with new, and no pointer to it
    // may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1024, 690);
    auto *layout = new QVBoxLayout(corpo());
    MontarBarraPedido(layout, corpo(),
                      {{&tbNovo, "tbNovo", QStringLiteral("&Novo")},
                       {&tbAlterar, "tbAlterar", QStringLiteral("&Alterar")},
                       {&tbGravar, "tbGravar", QStringLiteral("&Gravar")},
                       {&tbExcluir, "tbExcluir", QStringLiteral("&Excluir")},
                       {&tbImportarOP, "tbImportarOP", QStringLiteral("Importar Proposta")},
                       {&tbBuscar, "tbBuscar", QStringLiteral("&Buscar")},
                       {&tbImprimir, "tbImprimir", QStringLiteral("&Impr.&Pedido")},
                       {&tbMapear, "tbMapear", QStringLiteral("Impr.&Mapa")},
                       {&tbReservar, "tbReservar", QStringLiteral("Reservar")},
                       {&tbAjuda, "tbAjuda", QStringLiteral("A&juda")},
                       {&tbSair, "tbSair", QStringLiteral("&Sair")}});
    LabelVersao = new QLabel(QStringLiteral("PEDIDO DE VENDA CESTA BÁSICA [v16.10.25.01]"), corpo());
    LabelVersao->setObjectName(QStringLiteral("LabelVersao"));
    layout->addWidget(LabelVersao);

    // the summary box
    auto *resumo = new QHBoxLayout;
    EditResumoCli = EdicaoPedido("EditResumoCli", corpo(), 80, true);
    EditResumoCliDes = EdicaoPedido("EditResumoCliDes", corpo(), 0, true);
    EditLivro = EdicaoPedido("EditLivro", corpo(), 60, true);
    EditLivroDes = EdicaoPedido("EditLivroDes", corpo(), 0, true);
    EditOP = EdicaoPedido("EditOP", corpo(), 70, true);
    EditProposta = EdicaoPedido("EditProposta", corpo(), 70, true);
    AdicionarRotulados(resumo, corpo(),
                       {{QStringLiteral("Cliente"), EditResumoCli}, {QString(), EditResumoCliDes}, {QStringLiteral("Livro"), EditLivro},
                        {QString(), EditLivroDes}, {QStringLiteral("OP"), EditOP}, {QStringLiteral("Proposta"), EditProposta}});
    layout->addLayout(resumo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // The order of these calls fixes the page order. Other methods go to pages by number, 0 after
    // a new order or a save and 1 for the item entry of an import, so a page inserted in front
    // would send them to the wrong place.
    montarAbaPedido();
    montarAbasItens();
    montarAbasCliente();
    montarTotais(layout);



    // Panels are added until there are at least four, because tbNovoClick() writes to panel 2 by
    // index; a bar that already has more keeps them.
    if (auto *b = qobject_cast<TBarraStatus *>(StatusBar1)) {
        while (b->quantidadePaineis() < 4) b->adicionarPainel(200);
    }

    // Must be read before mostrar() runs at the end, since atualizarBotoes() uses
    // m_config.alteraPlano to decide whether the plan code can be typed.
    m_config = LerConfigCesta(EmpresaAtual);
    const QString modo = LerRegistroUsuario(QStringLiteral("pv_bbpro_Caption"));
    // Only these two captions are taken from the user's stored setting. Any other value, including
    // none on a first use, leaves the button with the caption it was built with.
    if (modo == QLatin1String("Ref.") || modo == QLatin1String("C.B.")) bbPro->setText(modo);
    m_reserva = new TReservaCesta(this);

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVCB::tbNovoClick);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormPVCB::tbAlterarClick);
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormPVCB::tbExcluirClick);
    connect(tbImportarOP, &QPushButton::clicked, this, &TFormPVCB::tbImportarOPClick);
    protegerAcao(tbImportarOP, TDireito::Incluir);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormPVCB::tbBuscarClick);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormPVCB::tbImprimirClick);
    connect(tbMapear, &QPushButton::clicked, this, &TFormPVCB::tbMapearClick);
    connect(tbReservar, &QPushButton::clicked, this, &TFormPVCB::tbReservarClick);
    // Sends a made-up F1 to the base class handler by its qualified name, so the button does the
    // same as the key without passing through this window's own FormKeyDown().
    connect(tbAjuda, &QPushButton::clicked, this, [this] {
        int tecla = Qt::Key_F1;
        TFormBase::FormKeyDown(this, tecla, Qt::NoModifier);
    });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbRCA, &QToolButton::clicked, this, [this] { EscolherRCA(true); });
    connect(bbCli, &QToolButton::clicked, this, [this] { EscolherCliente(true); });
    connect(bbPP, &QToolButton::clicked, this, [this] { EscolherPlano(true); });
    connect(bbTC, &QToolButton::clicked, this, [this] { EscolherCobranca(true); });
    connect(bbOPNF, &QToolButton::clicked, this, [this] { EscolherOperacao(true); });
    // The menu key is set before the routine is opened, so that it is already in place when the
    // routine starts. While a new order is being typed the customer fields are emptied afterwards,
    // and the customer has to be chosen again.
    connect(sbCli, &QToolButton::clicked, this, [this] {
        ItemMenuAtual = QStringLiteral("venpvpvoa");
        AbrirRotinaPorChave(QStringLiteral("formcli"));
        if (m_estado == EstadoPVCB::Inserindo) limparCliente();
    });
    // These edits pass their keys and focus changes through eventFilter(), which handles the
    // search key, Enter and the filtering of characters. A new edit that needs any of these must
    // be added here as well as there.
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8, EditProCod, EditQtde, EditVlDesc, DBEdit17, DBEdit20, DBEdit5, DBEdit18, DBEditValor, DBEdit19,
                         EditVlVenda, EditPercDescAplicado})
        e->installEventFilter(this);
    // the total in the info colour, out of the tab order
    {
        QPalette p = DBEditValor->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        DBEditValor->setPalette(p);
    }
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMap}) m->installEventFilter(this);
    // DBEdit8 is not in this list: its code is looked up by Enter in eventFilter() and by
    // tbGravarClick().
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished comes both with Enter and with the loss of focus, so the modified
            // flag decides whether there is anything new to look up. Codes written by setText()
            // are not marked as modified and start no lookup.
            if (m_mostrando || m_emLookup || !e->isModified() || !editando()) return;
            // Cleared before the lookup, because a message or search window opened by it takes the
            // focus away and would fire editingFinished again for the same text.
            e->setModified(false);
            escolher(e, false);
        });
    // a changed code clears its descriptions
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8, EditProCod})
        connect(e, &QLineEdit::textEdited, this, [this, e] { limparDescricoes(e); });
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        if (m_mostrando || m_emLookup || !EditProCod->isModified() || !editando()) return;
        EditProCod->setModified(false);
        SairProduto();
    });
    connect(bbPro, &QToolButton::clicked, this, [this] { buscarProduto(true); });
    connect(bbseta, &QToolButton::clicked, this, &TFormPVCB::TrocarModoBusca);
    connect(EditVlVenda, &QLineEdit::editingFinished, this, &TFormPVCB::SairVlVenda);
    connect(EditPercDescAplicado, &QLineEdit::editingFinished, this, &TFormPVCB::SairPercDescAplicado);
    connect(EditVlDesc, &QLineEdit::editingFinished, this, &TFormPVCB::SairPercDescPedido);
    connect(DBEdit17, &QLineEdit::editingFinished, this, &TFormPVCB::SairValorDescPedido);
    // DBEdit20 is a second entry for the same discount value: its text is copied to DBEdit17 and
    // then follows the one calculation in SairValorDescPedido().
    connect(DBEdit20, &QLineEdit::editingFinished, this, [this] {
        DBEdit17->setText(DBEdit20->text());
        SairValorDescPedido();
    });
    // The checks go from the header down to the packaging and stop at the first one missing, so
    // the user gets one message at a time. With all five codes present it shows m_mensagemPreco,
    // which limparEntrada() empties together with the item entry.
    connect(bbOrigemPreco, &QToolButton::clicked, this, [this] {
        if (DBEdit1->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o RCA."), tmAdvertencia));
        if (DBEdit4->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o Cliente."), tmAdvertencia));
        if (DBEdit7->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o plano de pagamento."), tmAdvertencia));
        if (EditProCod->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o Produto."), tmAdvertencia));
        if (EditUVECod->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione a Embalagem."), tmAdvertencia));
        MostrarMensagem(m_mensagemPreco, tmInformacao);
    });
    declararSemGravacao(sbCesta);   // only says the order takes one basket
    connect(sbCesta, &QToolButton::clicked, this, [] {
        MostrarMensagem(QStringLiteral("O pedido cesta Básica pode possuir apenas uma cesta."), tmInformacao);
    });
    for (QTableWidget *g : {DBGrid2, GradeCesta, GradeOpiMP}) connect(g, &QTableWidget::cellDoubleClicked, this, [this] { RetomarLinha(); });
    // leaving the item group for another control of the window clears the entry
    m_focoMudou = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // The entry is kept when either side is null, as when the whole application loses or
        // regains the focus, and when the focus goes to another window, such as a search or a
        // message. It is also kept while moving inside GroupBox1. Only a move from the group to
        // another control of this window clears it.
        if (!antes || !agora || agora->window() != this || !GroupBox1->isAncestorOf(antes) || GroupBox1->isAncestorOf(agora)) return;
        limparEntrada();
        atualizarBotoes();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormPVCB::carregarAba);
    // Runs when the reservation ends, with or without an error: the lines sent and the answer are
    // shown in both cases, and the button that tbReservarClick() disabled is given back. An error
    // text is shown last, after the window is usable again.
    connect(m_reserva, &TReservaCesta::terminado, this, [this] {
        Memo1->setPlainText(m_reserva->envio().join(QLatin1Char('\n')));
        Memo2->setPlainText(m_reserva->resposta().join(QLatin1Char('\n')));
        tbReservar->setEnabled(true);
        if (!m_reserva->erro().isEmpty()) MostrarMensagem(m_reserva->erro(), tmAdvertencia);
    });
    mostrar();
}

// The body runs while the child widgets still exist, as QWidget's own destructor deletes them
// later; that is why the caption of bbPro can still be read here.
TFormPVCB::~TFormPVCB()
{
    // the widgets go before the window's own connections do
    disconnect(m_focoMudou);
    // Stores the current search mode for the user. The constructor reads it back under the same
    // key, so both names must change together.
    GravarRegistroUsuario(QStringLiteral("pv_bbpro_Caption"), bbPro->text());
}

QString TFormPVCB::statusOperacao() const
{
    // Queried on each call from the operation in m_pedido and not from the text of DBEdit8, so a
    // code typed but not yet taken into the order does not count.
    return ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), m_pedido.operacao)).trimmed();
}


// ---- state and display

void TFormPVCB::atualizarBotoes()
{
    // A code above zero means a stored order. A new one can be saved but not printed, changed or
    // deleted until it has a code.
    const bool tem = m_pedido.codigo > 0;
    tbNovo->setEnabled(!editando() && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!editando() && tem && permiteAcao(TDireito::Alterar));
    tbGravar->setEnabled(editando());
    tbExcluir->setEnabled(!editando() && tem && permiteAcao(TDireito::Excluir));
    tbBuscar->setEnabled(!editando());
    tbImprimir->setEnabled(!editando() && tem);
    tbImportarOP->setEnabled(!editando() && permiteAcao(TDireito::Incluir));
    const bool semLinha = m_pedido.linhas.empty();
    const bool novo = m_estado == EstadoPVCB::Inserindo;
    // The representative and the customer can be changed only in a new order that has no lines
    // yet. As soon as one line is added, or when a stored order is being altered, these four
    // controls are locked.
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, bbRCA, DBEdit4, bbCli}) w->setEnabled(novo && semLinha);
    for (QWidget *w : std::initializer_list<QWidget *>{sbCli, bbPP, bbTC, bbOPNF, bbOrigemPreco, EditProCod, bbPro, bbseta, EditPercDescAplicado, EditVlVenda,
                                                       EditQtde, DBEdit20, sbCesta, EditVlDesc, DBEdit17, DBEdit5, DBEdit18, DBEditIndice, DBEdit6, DBEdit8,
                                                       DBEditProgramado, DBEditPedCli, DBCheckBox74, rbOrcamento, rbVenda, rbSeparando, rbNoCaixa, rbEmitente,
                                                       rbDestinatario, rbTerceiros, rbSemFrete})
        w->setEnabled(editando());
    DBEdit7->setEnabled(editando());
    // When the settings forbid changing the plan, the edit stays enabled and becomes read-only, so
    // that it can still take the focus and be looked up by the window's other code.
    DBEdit7->setReadOnly(editando() && !m_config.alteraPlano);
    // the item line's read-only information boxes: the information colour while typing the
    // order, the button face outside it
    QList<QWidget *> informacao;
    for (QLineEdit *e : {EditProDes, EditUVECod, EditEmbDes, EditUn, EditMaster, EditAppSigla, EditVlProduto, EditVlUnit, EditEstoque,
                         EditPercDesc, EditPercAum, EditFlexSaldo, EditFlexDisponivel})
        if (e->isReadOnly()) informacao << e;
    HabilitarControlesCor(informacao, editando(), CorInfoBk);
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMap}) m->setReadOnly(!editando());
}

void TFormPVCB::mostrar()
{
    // While this flag is up, the editingFinished handlers of the codes and carregarAba() return at
    // once, so filling the screen starts no lookup and no page load. It must be lowered again
    // before the method ends, or the window would stop reacting to typed codes.
    m_mostrando = true;
    const TPedidoCesta &p = m_pedido;
    PanelCodigo->setText(p.codigo > 0 ? QStringLiteral(" Código => ") + QString::number(p.codigo) : QString());
    // Zero stands for "not chosen" in all the codes and is shown as an empty edit. The names
    // beside the codes are not written here; callers fill them after mostrar() returns.
    DBEdit1->setText(p.rca > 0 ? QString::number(p.rca) : QString());
    DBEdit4->setText(p.cliente > 0 ? QString::number(p.cliente) : QString());
    DBEdit7->setText(p.plano > 0 ? QString::number(p.plano) : QString());
    DBEdit6->setText(p.cobranca > 0 ? QString::number(p.cobranca) : QString());
    DBEdit8->setText(p.operacao > 0 ? QString::number(p.operacao) : QString());
    DBEdit21->setText(p.status);
    DBEdit3->setText(p.cadastro.isValid() ? p.cadastro.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString());
    DBEditProgramado->setText(p.programado.isValid() ? p.programado.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    DBEditPedCli->setText(p.pedidoCliente);
    DBCheckBox74->setChecked(p.bloqueado == QLatin1String("S"));
    rbOrcamento->setChecked(p.status == QLatin1String("AP"));
    rbVenda->setChecked(p.status == QLatin1String("AA"));
    rbSeparando->setChecked(p.status == QLatin1String("MP"));
    rbNoCaixa->setChecked(p.status == QLatin1String("MT"));
    const std::pair<QRadioButton *, const char *> fretes[] = {{rbEmitente, "0"}, {rbDestinatario, "1"}, {rbTerceiros, "2"}, {rbSemFrete, "9"}};
    // The freight type is kept as a one-character text, and each button is compared with its own
    // value: an order with "1" checks rbDestinatario.
    for (const auto &[r, v] : fretes) r->setChecked(p.tipoFrete == QLatin1String(v));
    MemoObsNF->setPlainText(p.obsNF);
    MemoObsPed->setPlainText(p.obsPedido);
    MemoObsMap->setPlainText(p.obsMapa);
    const QString nova = QStringLiteral(" - NOVA OBSERVAÇÃO");
    PageControl2->setTabText(0, QStringLiteral("Observação da Nota Fiscal") + (p.obsNF.isEmpty() ? QString() : nova));
    PageControl2->setTabText(1, QStringLiteral("Observação do Pedido") + (p.obsPedido.isEmpty() ? QString() : nova));
    PageControl2->setTabText(2, QStringLiteral("Observação do Mapeamento") + (p.obsMapa.isEmpty() ? QString() : nova));
    QPalette pal = PanelMemos->palette();
    // The three observations are joined only to ask whether there is any text at all: one filled
    // observation is enough to turn the panel yellow, and with all three empty it goes back to the
    // button colour.
    pal.setColor(QPalette::Window, (p.obsNF + p.obsPedido + p.obsMapa).isEmpty() ? palette().color(QPalette::Button) : QColor(Qt::yellow));
    PanelMemos->setPalette(pal);
    MemoRetorno->setPlainText(p.resposta);
    EditOP->setText(p.producao > 0 ? QString::number(p.producao) : QString());
    DBEdit5->setText(dinheiroCB(p.frete));
    DBEdit18->setText(dinheiroCB(p.seguro));
    DBEditIndice->setText(doisCB(p.indice));
    mostrarLinha();
    mostrarTotais();
    m_mostrando = false;
    // Comes after the fields are filled, because which controls are enabled depends on m_estado
    // and on the lines of m_pedido, both of which callers set before calling mostrar().
    atualizarBotoes();
}






void TFormPVCB::limparEntrada()
{
    // clear() emits neither textEdited nor editingFinished, so emptying the entry starts no lookup
    // or calculation. The price explanation goes too, as it belongs to the product being removed.
    for (QLineEdit *e : {EditProCod, EditProDes, EditUVECod, EditEmbDes, EditUn, EditMaster, EditAppSigla, EditVlProduto, EditPercDescAplicado, EditVlVenda,
                         EditVlUnit, EditEstoque, EditQtde, EditPercDesc, EditPercAum})
        e->clear();
    m_mensagemPreco.clear();
}


// ---- toolbar

void TFormPVCB::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    // The order date comes from the server's clock, so a workstation with a wrong date does not
    // affect it.
    m_pedido = NovoPedidoCesta(EmpresaAtual, ParceiroUsuarioLogado, DataHoraServidor().date());
    m_estado = EstadoPVCB::Inserindo;
    limparCliente();
    limparEntrada();
    // The fragment begins with " and ", so it can only be appended to a where clause that already
    // has a condition.
    m_condicaoCPF = QStringLiteral(" and eol_vende_cpf = 'S' ");
    m_rcaLembrado = m_pedido.rca;
    mostrar();
    // These names follow mostrar(), which writes codes only. The representative and the operation
    // may already be filled in by NovoPedidoCesta(), and without these two queries their codes
    // would stand without a name.
    EditRCADes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod=:0"), m_pedido.rca)));
    EditOPNFDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod=:0"), m_pedido.operacao)));
    EditSubTotal->setText(QStringLiteral("0,00"));
    EditVlDesc->clear();
    EditOP->clear();
    EditProposta->clear();
    StatusBar1->definirTextoPainel(2, QString());
    m_saldoFlex = SaldoDebitoCreditoCesta(EmpresaAtual, m_pedido.rca, QStringLiteral("FCC"));
    // mostrar() has already called mostrarTotais(), but before the balance of this representative
    // was read; it is called again with the new m_saldoFlex in place.
    mostrarTotais();
    DBEdit4->setFocus();
}

void TFormPVCB::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_pedido.codigo <= 0) return;
    // The status is read from the database instead of from m_pedido, since the order may have
    // moved on after it was loaded here. Only AP and AA may be changed: an order shown as AA that
    // has become MP in the meantime is refused.
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"), {m_pedido.codigo, m_pedido.empresa})).trimmed();
    if (status != QLatin1String("AP") && status != QLatin1String("AA")) {
        MostrarMensagem(QStringLiteral("Pedido não pode ser alterado!"), tmInformacao);
        return;
    }
    const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido.codigo);
    // A mark left by the same user does not block. For user 7, a result of 0 or 7 goes on, while
    // 12 stops with the name of user 12.
    if (outro > 0 && outro != ParceiroUsuarioLogado) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    // Tells other users that the order is taken. Cancelar() and FormClose() remove the mark when
    // the change is given up, so a new way out of the Editando state has to do the same.
    MarcarEdicaoUsuario(true, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    m_estado = EstadoPVCB::Editando;
    atualizarBotoes();
}

// Returns true only when the order was stored; every refusal returns false and leaves m_estado as
// it was, with the typed data still on screen. FormClose() passes this result on to decide whether
// the window may close.
bool TFormPVCB::tbGravarClick()
{
    if (!exigirDireito(m_estado == EstadoPVCB::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (!editando()) return false;
    // a header code still in its edit must name a record; typed and not yet looked up, it is
    // looked up as leaving the edit would
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8}) {
        // Only the edit that still has the focus can hold an unchecked code, because the toolbar
        // shortcut saves without leaving it. An empty one is passed over here and left to the
        // checks of the save.
        if (focusWidget() != e || e->text().trimmed().isEmpty()) continue;
        if (!CodigoCabecalhoExiste(e)) {
            PageControl1->setCurrentIndex(0);
            e->setFocus();
            MostrarMensagem(MensagemCodigoInexistente(rotuloCodigo(e)), tmAdvertencia);
            return false;
        }
        if (e->isModified()) {
            // Cleared first for the same reason as in the constructor: a window opened by
            // escolher() would otherwise start a second lookup of the same code.
            e->setModified(false);
            if (!escolher(e, false)) return false;
        }
    }
    // The save receives m_pedido and not the edits, so the header has to be taken from the screen
    // before it; whatever is typed and not read here would not be stored.
    lerCabecalho();
    try {
        GravarPedidoCesta(m_pedido, ParceiroUsuarioLogado, FuncionarioUsuarioLogado());
    } catch (const ErroPedidoCesta &e) {
        // The error carries the object name of the field at fault, which findChild() turns into
        // the widget. Renaming a widget's objectName therefore breaks this jump without any
        // compile error; the message alone would still appear.
        if (!e.campo().isEmpty())
            if (auto *w = findChild<QWidget *>(e.campo())) {
                for (int i = 0; i < PageControl1->count(); ++i)
                    if (PageControl1->widget(i)->isAncestorOf(w)) PageControl1->setCurrentIndex(i);
                w->setFocus();
            }
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_estado = EstadoPVCB::Mostrando;
    PageControl1->setCurrentIndex(0);
    // Loads by the code now in m_pedido, which for a new order has to be filled in by the save
    // itself. The state is set to Mostrando before this, so the reload finds the edit finished.
    CarregarPedido(m_pedido.codigo, m_pedido.empresa);
    return true;
}

// Returns true only when an edit was really abandoned; it is false when nothing was being edited
// and when the user answers no, and in both cases nothing changes.
bool TFormPVCB::Cancelar()
{
    if (!editando()) return false;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return false;
    // Only the Editando state has a mark to remove, since inserting never sets one. The mark is
    // removed before m_estado changes, while the state still tells the two cases apart.
    if (m_estado == EstadoPVCB::Editando) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    const int codigo = m_pedido.codigo;
    m_estado = EstadoPVCB::Nenhum;
    // A stored order is read again, which discards the changes made in memory. A new one has no
    // code to load, so the order, the customer and the entry are emptied instead.
    if (codigo > 0) CarregarPedido(codigo, EmpresaAtual);
    else {
        m_pedido = TPedidoCesta();
        limparCliente();
        limparEntrada();
        mostrar();
    }
    return true;
}

void TFormPVCB::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_pedido.codigo <= 0) return;
    // Asked from the database at the moment of deletion, because the order may have been invoiced
    // (FT) after it was loaded into this window.
    if (ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"), {m_pedido.codigo, m_pedido.empresa})).trimmed()
        == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Não é permitido excluir pedido já faturado."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return;
    // A second step after the simple question: if it is not confirmed, the order stays on screen
    // as it was.
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {m_pedido.empresa, m_pedido.codigo})) return;
    // Loads the same key again to show what the database now holds. If the order can no longer be
    // loaded, CarregarPedido() leaves the window empty.
    CarregarPedido(m_pedido.codigo, m_pedido.empresa);
    // Must follow the load: mostrar() calls atualizarBotoes(), which enables this button again
    // whenever an order with a code is shown.
    tbExcluir->setEnabled(false);
}

void TFormPVCB::tbBuscarClick()
{
    if (editando()) return;
    // The callback loads the chosen order into this window. It holds a plain pointer to the form,
    // which is enough because the search lives only while exec() runs inside this method.
    TFormPVCBBusca busca([this](int pedido, int empresa) { CarregarPedido(pedido, empresa); }, this);
    busca.exec();
}

// Replaces the current order whatever its state, so callers must have dealt with any open edit
// before. On failure it shows no message: it empties the order, sets the state to Nenhum and
// returns false.
bool TFormPVCB::CarregarPedido(int pedido, int empresa)
{
    try {
        m_pedido = CarregarPedidoCesta(pedido, empresa);
    } catch (const Excecao &) {
        m_pedido = TPedidoCesta();
        m_estado = EstadoPVCB::Nenhum;
        mostrar();
        return false;
    }
    m_estado = EstadoPVCB::Mostrando;
    m_clienteLembrado = m_pedido.cliente;
    m_rcaLembrado = m_pedido.rca;
    mostrar();
    // Each name comes from its own subselect instead of a join, so an order without, say, a
    // billing type still gives its row with the other names filled in. The query runs after
    // mostrar(), which does not write these edits.
    auto d = AbrirConsulta(QStringLiteral("Select (select pardes from par where parcod=pvrcaparcod) as rca,(select pardes from par where parcod=pvcliparcod) as cli,"
                                          "(select tcdes from tc where tccod=pvtccod) as tcdes,(select plpgdes from plpg where plpgcod=pvplpgcod) as ppdes,"
                                          "(select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=pvopnfcod) as opnf "
                                          "From pv Where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    if (!d->vazia()) {
        EditRCADes->setText(d->texto(QStringLiteral("rca")));
        EditTCDes->setText(d->texto(QStringLiteral("tcdes")));
        EditCPDes->setText(d->texto(QStringLiteral("ppdes")));
        EditOPNFDes->setText(d->texto(QStringLiteral("opnf")));
    }
    if (m_pedido.cliente > 0) mostrarCliente(LerClienteCesta(m_pedido.cliente, empresa));
    // the proposal of the production order the order was imported from
    EditProposta->setText(m_pedido.producao > 0
                              ? ValorTexto(SelecionarValor(QStringLiteral("select opcbpropcod from op where opcod = :0"), m_pedido.producao))
                              : QString());
    EditSubTotal->setText(dinheiroCB(m_pedido.subTotal));
    return true;
}

void TFormPVCB::tbImprimirClick()
{
    if (m_pedido.codigo <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    tbImprimir->setEnabled(false);
    // Paints at once, so the disabled button is visible before the printing below blocks the
    // window.
    repaint();
    try {
        // Every type except MATRICIAL goes to the graphic report; MATRICIAL goes to a printer
        // chosen by the user and is sent as text.
        if (tipo != QLatin1String("MATRICIAL")) {
            const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), m_pedido.cliente));
            ImprimirPedidoRAV(m_pedido.codigo, EditCPDes->text(), cidade);
        } else {
            const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
            const QVariant escolha = SelecionarImpressora(QString(), login.toUpper() + QStringLiteral(", prepare a impressora:"));
            // An invalid value means that no printer was chosen; nothing is printed and no message
            // is given.
            if (escolha.isValid()) {
                MostrarAguarde(1);
                try {
                    ImprimirPedidoTexto(escolha.toList().value(0).toString(), m_pedido.codigo, m_pedido.empresa, EditCPDes->text(),
                                        VariantePedidoTexto::CestaBasica);
                } catch (...) {
                    // The waiting window is closed for any kind of exception and the exception is
                    // passed on, so the outer handler shows its message without the waiting window
                    // in the way. The normal path closes it separately below.
                    FecharAguarde();
                    throw;
                }
                FecharAguarde();
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Reached after a print, after a cancelled printer choice and after a reported error alike.
    tbImprimir->setEnabled(true);
}

void TFormPVCB::tbMapearClick()
{
    try {
        // Comes first because both later steps depend on it: if the loading cannot be obtained and
        // an exception is thrown, no page is opened and the order is not marked as mapped.
        const int carregamento = CarregamentoMapaCesta(m_pedido.codigo, EmpresaAtual);
        QDesktopServices::openUrl(URLMapaSeparacaoCesta(LerServidorMapaCesta(), carregamento));
        MarcarPedidoMapeado(m_pedido.codigo, EmpresaAtual, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
}

void TFormPVCB::tbReservarClick()
{
    // A reservation runs on after this method returns, so a second request is ignored until the
    // first has ended.
    if (m_reserva->emAndamento()) return;
    try {
        // The lines are built before the button is disabled, so an order refused at this point
        // leaves it enabled for another try. Once started, the terminado handler of the
        // constructor enables it again.
        const QStringList linhas = LinhasReservaCesta(m_pedido, LerConfiguracaoReservaCesta());
        tbReservar->setEnabled(false);
        m_reserva->iniciar(linhas, LerConfiguracaoReservaCesta());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPVCB::tbImportarOPClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (editando()) return;
    // The import begins as an ordinary new order and then fills it in. tbNovoClick() returns
    // nothing, so the state is checked right after it: unless it is Inserindo, the new order was
    // refused and there is nothing to fill.
    tbNovoClick();
    if (m_estado != EstadoPVCB::Inserindo) return;
    EditOP->clear();
    EditProposta->clear();
    // The way back to an empty window, used when the search is cancelled and when an error occurs.
    // An empty message means that the user gave up, and nothing is shown.
    const auto desistir = [this](const QString &mensagem) {
        m_estado = EstadoPVCB::Nenhum;
        m_pedido = TPedidoCesta();
        limparCliente();
        limparEntrada();
        mostrar();
        // no order: no representative's or operation's name left without its code
        EditRCADes->clear();
        EditOPNFDes->clear();
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmAdvertencia);
    };
    try {
        // The search writes its result straight into the two edits, in the order they are listed;
        // the production order is then read back from EditOP.
        if (!PesquisarCodigoSemFonte({EditProposta, EditOP}, {}, SQLPesquisaOPsCesta(), false, true, false, {EmpresaAtual})) return desistir(QString());
        m_pedido.producao = EditOP->text().toInt();
        TPropostaCesta d;
        if (!LerPropostaCesta(m_pedido.producao, EmpresaAtual, d)) return;
        // The representative is derived from the proposal's customer by RcaPrincipalCesta(). It is
        // put in before the customer, the billing type and the plan, in the order a user would
        // fill them.
        m_pedido.rca = RcaPrincipalCesta(d.cliente);
        DBEdit1->setText(QString::number(m_pedido.rca));
        // With false the code already in the edit is used and no search window is asked for, so
        // the imported codes go through the same steps as typed ones.
        EscolherRCA(false);
        DBEdit4->setText(QString::number(d.cliente));
        EscolherCliente(false);
        DBEdit6->setText(QString::number(d.cobranca));
        EscolherCobranca(false);
        DBEdit7->setText(QString::number(d.plano));
        EscolherPlano(false);
        MemoObsPed->setPlainText(d.obs);
        MemoObsMap->setPlainText(d.obsSeparacao);
        MemoObsNF->setPlainText(d.obsNF);
        PageControl1->setCurrentIndex(1);
        // EditProCod receives a product code, so the search mode must be "Pro."; under "Ref." or
        // "C.B." the same digits would stand for something else. This also becomes the mode stored
        // when the window closes.
        bbPro->setText(QStringLiteral("Pro."));
        const TEmbalagemPropostaCesta emb = EmbalagemPropostaCesta(d.cesta, EmpresaAtual, d.embalagem);
        EditProCod->setText(QString::number(d.cesta));
        EditUVECod->setText(QString::number(d.embalagem));
        EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), d.cesta)));
        EditEstoque->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.estoque));
        EditVlProduto->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.valorTabela));
        EditVlVenda->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.valorVenda));
        EditAppSigla->setText(d.sigla);
        for (QLineEdit *e : {EditVlDesc, EditPercDescAplicado, EditPercDesc, EditPercAum}) e->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.percentualDesconto));
        // The setting for fractional quantities decides the format: two decimals when it is on,
        // whole units when it is off.
        EditQtde->setText(m_config.usaQtdeFrac ? FormatarNumero(QStringLiteral("#,##0.00"), d.quantidade) : FormatarNumero(QStringLiteral("#,##0"), d.quantidade));
        EditEmbDes->setText(emb.descricao);
        EditUn->setText(emb.unidade);
        // These five values have no edit of their own on the screen. They belong to the packaging
        // just read and must be in place before AdicionarLinha(), or the line would be built with
        // those of an earlier entry.
        m_divisorEntrada = emb.divisor;
        m_multEntrada = emb.multiplicador;
        m_custoCompraEntrada = emb.custoCompra;
        m_custoRealEntrada = emb.custoReal;
        m_pesoEntrada = emb.pesoBruto;
        // Puts the focus where a user has it when adding a line by Enter, and inside the item
        // group, so the entry just filled is not cleared by the focus handler of the constructor.
        EditQtde->setFocus();
        AdicionarLinha();
        mostrar();
    } catch (const Excecao &e) {
        desistir(e.mensagem());
    }
}





// ---- information tabs

void TFormPVCB::montarAbasCliente()
{
    m_abaDebCred = new TAbaDebCredPVCB(PageControl1);
    PageControl1->addTab(m_abaDebCred, QStringLiteral("Débito/Crédito do Vendedor"));
    m_abaExtrato = new TAbaExtratoPVCB(PageControl1);
    PageControl1->addTab(m_abaExtrato, QStringLiteral("Extrato Financeiro do Cliente"));
    m_abaHistorico = new TAbaHistoricoPVCB(PageControl1);
    PageControl1->addTab(m_abaHistorico, QStringLiteral("Histórico de Compras do Cliente"));
    // These members are only shortcuts to widgets created and owned by the pages, so other methods
    // can reach them through the form. They must not be deleted here and are valid only as long as
    // the pages are.
    EditPrevisto = m_abaDebCred->EditPrevisto;
    EditAcumulado = m_abaDebCred->EditAcumulado;
    EditPedido = m_abaDebCred->EditPedido;
    EditExtCliente = m_abaExtrato->EditExtCliente;
    EditExtPrimCompra = m_abaExtrato->EditExtPrimCompra;
    EditExtUltCompra = m_abaExtrato->EditExtUltCompra;
    EditExtMaiorCompra = m_abaExtrato->EditExtMaiorCompra;
    EditExtMaiorAtraso = m_abaExtrato->EditExtMaiorAtraso;
    EditExtVencido = m_abaExtrato->EditExtVencido;
    EditExtBloq = m_abaExtrato->EditExtBloq;
    GradeExtrato = m_abaExtrato->GradeExtrato;
    GradeNF = m_abaHistorico->GradeNF;
    GradeNFI = m_abaHistorico->GradeNFI;

    // "Mensagem de Gravação"
    MemoRetorno = new QPlainTextEdit(PageControl1);
    MemoRetorno->setObjectName(QStringLiteral("MemoRetorno"));
    MemoRetorno->setReadOnly(true);
    PageControl1->addTab(MemoRetorno, QStringLiteral("Mensagem de Gravação"));
}

void TFormPVCB::carregarAba(int aba)
{
    // A page change made while the screen is being filled loads nothing.
    if (m_mostrando) return;
    try {
        QWidget *pagina = PageControl1->widget(aba);
        // Pages are recognised by their widget and not by their number, so adding or moving a page
        // does not break this choice. Each of the three reads its data when it is opened, using
        // the codes in m_pedido; the other pages need no load.
        if (pagina == m_abaDebCred)
            m_abaDebCred->Carregar(m_pedido.rca);
        else if (pagina == m_abaExtrato)
            m_abaExtrato->Carregar(m_pedido.cliente);
        else if (pagina == m_abaHistorico)
            m_abaHistorico->Carregar(m_pedido.cliente);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// ---- keys and closing

void TFormPVCB::ManterDialogoNaFrente()
{
    TrazerDialogoFrente(this);
    // this window's own modal dialogs (the searches, the exclusion, the analysis ...)
    QWidget *modal = QApplication::activeModalWidget();
    // Stops when there is no visible dialog, when this window is itself the modal one, and when
    // the dialog is already active. The last test also ends the chain: activating the dialog
    // causes another activation change, which comes back here through changeEvent().
    if (!modal || modal == this || !modal->isVisible() || QApplication::activeWindow() == modal) return;
    // Walks up the parents so that only dialogs opened from this window, directly or through
    // another dialog, are raised. A modal window belonging to another form is left alone.
    for (QObject *p = modal->parent(); p; p = p->parent())
        if (p == this) {
            modal->raise();
            modal->activateWindow();
            return;
        }
}

void TFormPVCB::changeEvent(QEvent *evento)
{
    TFormBase::changeEvent(evento);
    // Clicking this window while one of its dialogs is open brings the dialog back to the front,
    // so it cannot stay hidden behind the window that it blocks.
    if (evento->type() == QEvent::ActivationChange) ManterDialogoNaFrente();
}

void TFormPVCB::resizeEvent(QResizeEvent *evento)
{
    TFormBase::resizeEvent(evento);
    ManterDialogoNaFrente();
}

// Returning true means that the key has been dealt with and the edit never sees it. The blocks run
// in order, so the search key and Enter are handled before the character filters further down.
bool TFormPVCB::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        // Keeps the text as it was when the field was entered, so leaving it can be told from
        // changing it.
        if (objeto == EditVlDesc) m_percDescEntrada = EditVlDesc->text();
        // Both edits remember the text of DBEdit17, because what is typed in DBEdit20 is copied
        // there before the calculation.
        if (objeto == DBEdit17 || objeto == DBEdit20) m_valorDescEntrada = DBEdit17->text();
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        auto *e = qobject_cast<QLineEdit *>(objeto);
        const bool codigo = e && (e == DBEdit1 || e == DBEdit4 || e == DBEdit7 || e == DBEdit6 || e == DBEdit8 || e == EditProCod);
        // The space opens the search instead of being typed, in EditProCod too, whatever its
        // search mode. This is why a space cannot be part of a reference typed there.
        if (codigo && k->key() == Qt::Key_Space && editando()) {
            if (e == DBEdit1) EscolherRCA(true);
            else if (e == DBEdit4) EscolherCliente(true);
            else if (e == DBEdit7) EscolherPlano(true);
            else if (e == DBEdit6) EscolherCobranca(true);
            else if (e == DBEdit8) EscolherOperacao(true);
            else buscarProduto(true);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // The key is consumed here, so Enter does not also produce an editingFinished from the
            // edit itself.
            if (e == EditQtde && editando()) {
                AdicionarLinha();
                return true;
            }
            if (e == DBEdit8 && editando()) {
                // An empty code lets the user move on, and the save deals with it later. A code
                // that is typed must be accepted by the lookup, or the focus stays where it is.
                if (DBEdit8->text().trimmed().isEmpty() || EscolherOperacao(false)) focusNextChild();
                return true;
            }
            if ((e == EditVlDesc || e == DBEdit17 || e == DBEdit5 || e == DBEdit18 || e == DBEditValor || e == DBEdit19) && editando()) {
                // the header is checked before the values are taken
                const struct {
                    // All rows are worked out before the loop starts, and the loop reports the
                    // first one that fails in table order: with both the representative and the
                    // plan empty, the message is about the representative. The payment term row
                    // asks ValidarPrazoPagamento() only when plan and customer are above zero. The
                    // date row also refuses impossible dates, such as 31/02/2025, which QDate
                    // gives back as invalid.
                    bool falta;
                    const char *mensagem;
                    QWidget *campo;
                } checagens[] = {
                    {DBEdit1->text().toInt() <= 0, "Informe o R.C.A..", DBEdit1},
                    {DBEdit4->text().toInt() <= 0, "Informe o Cliente.", DBEdit4},
                    {!QDate::fromString(DBEditProgramado->text(), QStringLiteral("dd/MM/yyyy")).isValid(), "Informe a Data de Programação.", DBEditProgramado},
                    {DBEdit7->text().toInt() <= 0, "Informe o Plano de Pagamento.", DBEdit7},
                    {DBEdit7->text().toInt() > 0 && DBEdit4->text().toInt() > 0 && !ValidarPrazoPagamento(DBEdit7->text().toInt(), DBEdit4->text().toInt()),
                     "Prazo maior que o permitido.", DBEdit7},
                    {DBEdit8->text().toInt() <= 0, "Informe a Operação da Nota Fiscal.", DBEdit8},
                };
                for (const auto &c : checagens)
                    if (c.falta) {
                        MostrarMensagem(QString::fromUtf8(c.mensagem), tmAdvertencia);
                        c.campo->setFocus();
                        return true;
                    }
                // Moving the focus makes the edit being left fire editingFinished, and that is
                // what takes the typed value; Enter itself was consumed above.
                focusNextChild();
                return true;
            }
        }
        // the observations in capitals without accents
        if (auto *m = qobject_cast<QPlainTextEdit *>(objeto); m && (m == MemoObsNF || m == MemoObsPed || m == MemoObsMap) && !k->text().isEmpty() && k->text()[0].isPrint()) {
            QChar t = k->text()[0];
            const QChar original = t;
            NormalizarTecla(t);
            if (t != original) {
                // When the normalised character differs, it is inserted in place of the typed one,
                // and a null result means that the key is dropped. An unchanged character is not
                // touched here and reaches the memo as normal typing.
                if (!t.isNull()) m->insertPlainText(QString(t));
                return true;
            }
        }
        // the sale value and the applied percentage take values (the percentage also a minus)
        if ((e == EditVlVenda || e == EditPercDescAplicado) && !k->text().isEmpty() && k->text()[0].isPrint()) {
            QChar t = k->text()[0];
            // With a selection the filter is given an empty text, since the typed key replaces
            // what is selected; otherwise a comma could be refused because of one that is about to
            // disappear.
            FiltrarTeclaValor(t, e->hasSelectedText() ? QString() : e->text(), e == EditPercDescAplicado, false);
            if (t.isNull()) return true;
            // The filter may exchange the key for another one. The replacement is then inserted by
            // hand and the original is swallowed, so only one of them appears.
            if (t != k->text()[0]) {
                e->insert(QString(t));
                return true;
            }
        }
        // codes and quantities take digits and the comma only (a reference or barcode anything)
        const bool numerico = codigo ? !(e == EditProCod && bbPro->text() != QLatin1String("Pro.")) : (e == EditQtde || e == EditVlDesc || e == DBEdit20);
        if (numerico && !k->text().isEmpty() && k->text()[0].isPrint() && !k->text()[0].isDigit() && k->text()[0] != u',') return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormPVCB::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc during an edit is used up even when the user answers no to the question, so it never
    // goes on to the base class with an edit still open. Setting tecla to 0 marks the key as
    // handled.
    if (tecla == Qt::Key_Escape && editando()) {
        Cancelar();
        tecla = 0;
        return;
    }
    // In a table the down arrow has to move between rows, so there it goes on to the base class;
    // anywhere else it changes the product search mode.
    if (tecla == Qt::Key_Down && !qobject_cast<QTableWidget *>(focusWidget())) {
        TrocarModoBusca();
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormPVCB::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // the caption with the user and the company; no order current
    PrepararExibicaoForm(this, nullptr);
}

void TFormPVCB::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The save is handed over as a function, and its result counts: if the order is refused by
    // tbGravarClick(), the window stays open with the data still in it.
    if (editando() && !PodeFecharComEdicao([this] { return tbGravarClick(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    // Still being in Editando here means closing without a save, because a successful one has
    // already changed the state to Mostrando. The mark is removed so that the order does not stay
    // blocked for other users.
    if (m_pedido.codigo > 0 && m_estado == EstadoPVCB::Editando)
        MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    TFormBase::FormClose(sender, acao);
}
