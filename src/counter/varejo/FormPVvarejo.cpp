/*
 * Runs the counter sale window, from typing or finding an order to saving, printing and settling
 * it. Pedido is the order in memory: lerCabecalho copies the header's edits into it and
 * mostrarPedido writes it back to the screen, so a change to the model has to be followed by a new
 * display. EmEdicao tells whether an order is being typed and m_alterando whether it is a saved
 * one under this user's edit mark; atualizarBotoes turns both into enabled controls and must run
 * after they change. Saving ends the edit and, for an invoiced sale settled on the spot, leads to
 * the settlement tab.
 */
#include "counter/varejo/FormPVvarejo.h"

#include "counter/varejo/ControlesPVVarejo.h"
#include "counter/varejo/PainelEfetivacaoVarejo.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "counter/ecf/PedidoECF.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "counter/varejo/ConsultaPVVarejo.h"
#include "counter/varejo/FormCat52.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/StatusPedido.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QToolButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <tuple>

TFormPVvarejo::TFormPVvarejo(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVvarejo"));
    setWindowTitle(QStringLiteral("Manutenção de Pedidos de Venda - Varejo"));
    resize(1000, 640);
    // The configuration is read before anything is built, because the settlement panel, the
    // visible tabs and the buttons' state depend on it.
    Conf = LerConfVarejo(EmpresaAtual);
    Politica.efetivaNoLocal = Conf.efetivaNoLocal;
    auto *v = new QVBoxLayout(corpo());

    auto *barra = new QHBoxLayout;
    tbNovo = BotaoVarejo(this, "tbNovo", "&Novo");
    tbAlterar = BotaoVarejo(this, "tbAlterar", "&Alterar");
    tbGravar = BotaoVarejo(this, "tbGravar", "&Gravar");
    tbExcluir = BotaoVarejo(this, "tbExcluir", "&Excluir");
    tbBuscar = BotaoVarejo(this, "tbBuscar", "&Buscar");
    tbImprimir = BotaoVarejo(this, "tbImprimir", "&Imprimir");
    tbReducaoZ = BotaoVarejo(this, "ToolButton2", "Red. Z");
    tbLeituraX = BotaoVarejo(this, "ToolButton6", "Leit.X");
    tbCat52 = BotaoVarejo(this, "tbCat52", "Cat52");
    tbAjuda = BotaoVarejo(this, "tbAjuda", "A&juda");
    tbSair = BotaoVarejo(this, "tbSair", "&Sair");
    for (QPushButton *b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbReducaoZ, tbLeituraX, tbCat52, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);

    auto *topo = new QHBoxLayout;
    PanelCodigo = new QLabel(this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    PanelCodigo->setMinimumWidth(90);
    QFont grande = PanelCodigo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    PanelCodigo->setFont(grande);
    topo->addWidget(PanelCodigo);
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), this);
    auto *sv = new QHBoxLayout(situacao);
    rbAprovado = new QRadioButton(QStringLiteral("Pedido(Aprovado)"), situacao);
    rbOrcamento = new QRadioButton(QStringLiteral("Orçamento(Pendente)"), situacao);
    rbAprovado->setChecked(true);
    sv->addWidget(rbAprovado);
    sv->addWidget(rbOrcamento);
    topo->addWidget(situacao);
    topo->addWidget(new QLabel(QStringLiteral("Programado P/"), this));
    EditProgramado = EditVarejo(this, "DBEditProgramado");
    topo->addWidget(EditProgramado);
    topo->addWidget(new QLabel(QStringLiteral("Cnpj/CPF ECF"), this));
    EditCPFECF = EditVarejo(this, "DBEdit9");
    topo->addWidget(EditCPFECF);
    // the consumer's document for the coupon: a CPF up to 11 digits, else a CNPJ; an invalid one
    // is warned and emptied
    connect(EditCPFECF, &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao || !EditCPFECF->isModified() || EditCPFECF->text().trimmed().isEmpty()) return;
        // editingFinished can come twice for one entry, on Enter and again on loss of focus.
        // Clearing the modified flag before the check keeps the same text from being warned about
        // twice, and text set by the program does not raise the flag at all.
        EditCPFECF->setModified(false);
        ValidarCPFCNPJEdit(EditCPFECF, QLatin1Char('A'));
    });
    v->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    // tab 0: header
    montarCabecalho();

    // tab 1: items
    montarItens();

    // tab 2: settlement
    m_efetivacao = new TPainelEfetivacaoVarejo(Efetivacao, Conf, PageControl1);
    // These members point at the panel's own widgets and are not copies, so the window's handlers
    // and event filter work on what the panel shows.
    EditCxCod = m_efetivacao->EditCxCod;
    EditCxDes = m_efetivacao->EditCxDes;
    EditValorAtendido = m_efetivacao->EditValorAtendido;
    EditValorPago = m_efetivacao->EditValorPago;
    EditTroco = m_efetivacao->EditTroco;
    bbCx = m_efetivacao->bbCx;
    tbGravarEf = m_efetivacao->tbGravarEf;
    DBGridCPRPG = m_efetivacao->DBGridCPRPG;
    StatusBar2 = m_efetivacao->StatusBar2;
    tbInserirDoc = m_efetivacao->tbInserirDoc;
    DBGridDoc = m_efetivacao->DBGridDoc;
    StatusBar3 = m_efetivacao->StatusBar3;
    StatusBar4 = m_efetivacao->StatusBar4;
    EditCxCod->installEventFilter(this);
    connect(bbCx, &QToolButton::clicked, this, [this] { ListarCodigo(EditCxCod); });
    connect(EditCxCod, &QLineEdit::editingFinished, this, [this] {
        // lerCabecalho does not read the cash register, so this handler is what carries a typed
        // code into the order.
        Pedido.caixa = CodigoVarejo(EditCxCod);
        mostrarDescricoes();
    });
    DBGridCPRPG->installEventFilter(this);
    PageControl1->addTab(m_efetivacao, QStringLiteral("Efetivação"));
    // The tab is hidden and not left out, so the indexes stay fixed: the code relies on 2 being
    // the settlement and the printer's answers stay at 3.
    PageControl1->setTabVisible(2, Conf.efetivaNoLocal);

    // tab 3: the printer's answers
    MemoRetornoECF = new QPlainTextEdit(PageControl1);
    MemoRetornoECF->setObjectName(QStringLiteral("MemoRetornoECF"));
    MemoRetornoECF->setReadOnly(true);
    PageControl1->addTab(MemoRetornoECF, QStringLiteral("Retorno da impressora ECF"));
    v->addWidget(PageControl1, 1);

    auto *totais = new QHBoxLayout;
    EditFrete = EditVarejo(this, "DBEdit5");
    EditSeguro = EditVarejo(this, "DBEdit18");
    EditIndice = EditVarejo(this, "DBEdit17");
    for (auto [rotulo, e] : {std::pair{"(+)Frete", EditFrete}, {"(+)Seguro", EditSeguro}, {"Índice", EditIndice}}) {
        e->setToolTip(QStringLiteral("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"));
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        totais->addWidget(e);
        // Leaving one of these edits reads the header again and redraws the order, so that a new
        // freight reaches the total at once. Outside an edit the values just stand as loaded.
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!EmEdicao) return;
            lerCabecalho();
            mostrarPedido();
        });
    }
    EditDescValor = EditVarejo(this, "DBEdit19");
    EditDescPerc = EditVarejo(this, "Edit10");
    EditSubTotal = EditVarejo(this, "Edit11", true);
    EditTotal = EditVarejo(this, "DBEditValor", true);
    EditAtendido = EditVarejo(this, "DBEdit2", true);
    for (auto [rotulo, e] : {std::pair{"R$ Desc.", EditDescValor}, {"% Desc", EditDescPerc}, {"Sub.Total", EditSubTotal}, {"Total", EditTotal},
                             {"Valor Atendido", EditAtendido}}) {
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        totais->addWidget(e);
    }
    v->addLayout(totais);
    // the status bar's four panels: messages, -, the weight, the item count
    StatusBar1->definirLarguraPainel(2, 250);
    StatusBar1->adicionarPainel(50);
    // the last panel, the item count, takes what is left of the bar
    if (QLabel *contagem = StatusBar1->painel(3)) {
        // QStatusBar::removeWidget takes the label out and hides it without deleting it, so it can
        // be added again with a stretch, but it needs the show() below to be seen.
        StatusBar1->removeWidget(contagem);
        contagem->setMinimumWidth(50);
        contagem->setMaximumWidth(QWIDGETSIZE_MAX);
        StatusBar1->addWidget(contagem, 1);
        contagem->show();
    }

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVvarejo::Novo);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormPVvarejo::Alterar);
    connect(tbExcluir, &QPushButton::clicked, this, &TFormPVvarejo::Excluir);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormPVvarejo::Buscar);
    connect(tbInserirDoc, &QPushButton::clicked, this, &TFormPVvarejo::InserirDocumento);
    connect(tbGravar, &QPushButton::clicked, this, &TFormPVvarejo::Gravar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(tbAjuda, &QPushButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbReducaoZ, &QPushButton::clicked, this, &TFormPVvarejo::ReducaoZ);
    connect(tbLeituraX, &QPushButton::clicked, this, &TFormPVvarejo::LeituraX);
    connect(tbCat52, &QPushButton::clicked, this, &TFormPVvarejo::Cat52);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormPVvarejo::Imprimir);
    connect(tbGravarEf, &QPushButton::clicked, this, &TFormPVvarejo::Efetivar);
    // the settlement follows the save of the order, new or altered; the print writes nothing
    protegerAcao(tbGravarEf, TDireito::Gravar);
    protegerAcao(tbInserirDoc, TDireito::Gravar);
    declararSemGravacao(tbImprimir);
    connect(EditQtde, &QLineEdit::returnPressed, this, &TFormPVvarejo::IncluirItem);
    connect(EditDescPerc, &QLineEdit::editingFinished, this, [this] { descontoPercentualSaiu(); });
    connect(EditDescValor, &QLineEdit::editingFinished, this, [this] { descontoValorSaiu(); });
    // Enter in "R$ Desc." moves on only under a complete header while the order is typed
    EditDescValor->installEventFilter(this);
    EditDescPerc->installEventFilter(this);
    DeclararEnterProprio(EditDescValor);
    DeclararEnterProprio(EditDescPerc);
    // the header discount's value takes value keys without sign, its percentage digits and comma
    InstalarRotinaTecla(EditDescValor, [this](QChar &t) {
        // Control characters below 0x20 go past the filter, so that keys such as Enter keep
        // working; backspace is the exception and is sent through it.
        if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, EditDescValor->text(), false, false);
    });
    InstalarRotinaTecla(EditDescPerc, [](QChar &t) {
        if (t.unicode() >= 0x20) FiltrarTeclaNumerica(t);
    });
    atualizarBotoes();
}

TFormPVvarejo::~TFormPVvarejo() = default;

void TFormPVvarejo::atualizarBotoes()
{
    // typing an order empties the message panel
    if (EmEdicao) StatusBar1->definirTextoPainel(0, QString());
    tbNovo->setEnabled(!EmEdicao);
    tbGravar->setEnabled(EmEdicao);
    tbAlterar->setEnabled(!EmEdicao && Pedido.pedido > 0);
    tbExcluir->setEnabled(!EmEdicao && Pedido.pedido > 0);
    tbBuscar->setEnabled(!EmEdicao);
    // the customer is chosen on a new order only
    EditCliente->setReadOnly(m_alterando);
    EditRCA->setReadOnly(m_alterando || !Conf.alteraRCA);
    MemoObs->setReadOnly(!EmEdicao);
    sbCesta->setEnabled(EmEdicao);
    // The loop treats all the list buttons alike, and the lines below then narrow the customer's
    // and the representative's, so they have to come after it. The customer's button must be the
    // first in BotoesLista.
    for (QToolButton *b : BotoesLista) b->setEnabled(EmEdicao);
    // the customer is chosen on a new order only
    if (!BotoesLista.isEmpty()) BotoesLista.first()->setEnabled(EmEdicao && !m_alterando);
    bbRCA->setEnabled(EmEdicao && !m_alterando && Conf.alteraRCA);
    // the product is typed only into an order being typed
    for (QWidget *w : std::initializer_list<QWidget *>{EditCodPro, EditDesconto, EditVunvend, EditQtde, bbPro}) w->setEnabled(EmEdicao);
    controlesAtualizados();
}

bool TFormPVvarejo::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    try {
        // The assignment happens after novoPedido has returned, so a failure leaves the order on
        // screen and the window's mode as they were.
        Pedido = novoPedido();
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = true;
    m_alterando = false;
    rbOrcamento->setChecked(Pedido.orcamento);
    rbAprovado->setChecked(!Pedido.orcamento);
    PageControl1->setCurrentIndex(0);
    MemoCortes->clear();
    MemoCortes->hide();
    EditCxCod->setText(Pedido.caixa > 0 ? QString::number(Pedido.caixa) : QString());
    // The zeros below have to be written after this call, because with no items on the order
    // mostrarPedido clears the percentage edit.
    mostrarPedido();
    // a new order's header discount and subtotal start at 0
    EditDescPerc->setText(QStringLiteral("0"));
    EditSubTotal->setText(QStringLiteral("0"));
    atualizarBotoes();
    return true;
}

TPedidoVarejo TFormPVvarejo::novoPedido() { return NovoPedidoVarejo(Conf, ImpressoraFiscalAtual()); }

void TFormPVvarejo::carregarCliente(int cliente)
{
    // The book is remembered before CarregarClienteVarejo replaces it, as the comparison below
    // needs both.
    const int livroAnterior = Pedido.livro;
    Pedido.cliente = cliente;
    CarregarClienteVarejo(Pedido);
    // a customer of another price book: the items' prices again, if the clerk wants them
    if (livroAnterior > 0 && Pedido.livro > 0 && Pedido.livro != livroAnterior && !Pedido.itens.empty()
        && MostrarMensagem(PerguntaOutroLivroVarejo, tmConfirmacao) == mrYes) {
        try {
            RecalcularPrecosItensVarejo(Pedido);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        mostrarPedido();
    }
}

TFiltroSQL TFormPVvarejo::sqlBusca() const { return SQLBuscaPedidoVarejo(EmpresaAtual, ParceiroUsuarioLogado); }

// Copies the header's edits into Pedido. The header discount and the cash register are not among
// them, as their own handlers put them into the order.
void TFormPVvarejo::lerCabecalho()
{
    Pedido.orcamento = rbOrcamento->isChecked();
    Pedido.rca = CodigoVarejo(EditRCA);
    // The customer is loaded again only when his code has changed, because that reads the database
    // and may ask about the price book.
    if (Pedido.cliente != CodigoVarejo(EditCliente)) carregarCliente(CodigoVarejo(EditCliente));
    Pedido.cobranca = CodigoVarejo(EditCobranca);
    Pedido.plano = CodigoVarejo(EditPlano);
    Pedido.operacao = CodigoVarejo(EditOperacao);
    Pedido.apelido = EditApelido->text();
    Pedido.cpfCnpjECF = EditCPFECF->text();
    Pedido.observacao = MemoObs->toPlainText();
    // A text that is not a full dd/MM/yyyy date gives an invalid QDate, which mostrarPedido shows
    // as an empty edit.
    Pedido.programado = QDate::fromString(EditProgramado->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // An empty edit counts as 0 and a negative amount is raised to 0, so freight, insurance and
    // index reach the order without a sign: "-5,00" becomes 0.
    const auto valor = [](QLineEdit *e) {
        const Decimal v = TextoParaValor(e->text().trimmed().isEmpty() ? QStringLiteral("0") : e->text());
        return v.negativo() ? Decimal() : v;
    };
    Pedido.frete = valor(EditFrete);
    Pedido.seguro = valor(EditSeguro);
    Pedido.indice = valor(EditIndice);
}

// Rewrites the whole window from Pedido, the discount edits included. Text typed but not yet read
// into the order is lost here, and a caller that wants another percentage shown has to set it
// afterwards.
void TFormPVvarejo::mostrarPedido()
{
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditRCA->setText(codigo(Pedido.rca));
    EditCliente->setText(codigo(Pedido.cliente));
    EditCobranca->setText(codigo(Pedido.cobranca));
    EditPlano->setText(codigo(Pedido.plano));
    EditOperacao->setText(codigo(Pedido.operacao));
    EditApelido->setText(Pedido.apelido);
    EditCPFECF->setText(Pedido.cpfCnpjECF);
    EditProgramado->setText(Pedido.programado.toString(QStringLiteral("dd/MM/yyyy")));
    // setPlainText throws away the cursor position and the undo history, so it is called just when
    // the text differs.
    if (MemoObs->toPlainText() != Pedido.observacao) MemoObs->setPlainText(Pedido.observacao);
    PanelCodigo->setText(Pedido.pedido > 0 ? QString::number(Pedido.pedido) : QString());
    mostrarItens();
    EditSubTotal->setText(Pedido.subtotal().paraTextoBR(2));
    // the freight counts in the order's total
    EditTotal->setText((Pedido.total() + Pedido.frete).paraTextoBR(2));
    EditFrete->setText(Pedido.frete.paraTextoBR(2));
    EditSeguro->setText(Pedido.seguro.paraTextoBR(2));
    EditIndice->setText(Pedido.indice.paraTextoBR(2));
    EditAtendido->setText(Pedido.atendido().paraTextoBR(2));
    EditDescValor->setText(Pedido.desconto.paraTextoBR(2));
    mostrarPercentualDesconto();
    // a new order starts with both panels empty; the weight as a plain number
    const bool pesar = Pedido.pedido > 0 || !Pedido.itens.empty();
    StatusBar1->definirTextoPainel(2, pesar ? TextoPesoTotalVarejo(Pedido.pesoBruto()) : QString());
    StatusBar1->definirTextoPainel(3, pesar ? QStringLiteral("Qtde de Ítens: %1").arg(Pedido.itens.size()) : QString());
    mostrarDescricoes();
}

// The titles and the texts of textosLinhaGrade are matched by position, so a column added or moved
// in one must be changed in the other.
QStringList TFormPVvarejo::titulosGrade() const
{
    return {QStringLiteral("Cod."), QStringLiteral("Qtde"), QStringLiteral("Descrição"), QStringLiteral("Valor Unitário"), QStringLiteral("Vl. Bruto"),
            QStringLiteral("Vl. Liq"), QStringLiteral("Valor Total")};
}

QStringList TFormPVvarejo::textosLinhaGrade(const TItemVarejo &i) const
{
    // "Valor Unitário" is the sale price over the packaging's price divisor; "Valor Total" the
    // list price times the quantity
    return {QString::number(i.produto), i.quantidade.paraTextoBR(Conf.qtdeFracionada ? 2 : 0), i.descricao, i.unitario().paraTextoBR(4),
            i.tabela.paraTextoBR(2), i.venda.paraTextoBR(2), i.totalTabela().paraTextoBR(2)};
}

void TFormPVvarejo::mostrarItens()
{
    GradeItens->setRowCount(int(Pedido.itens.size()));
    for (int r = 0; r < int(Pedido.itens.size()); ++r) {
        const QStringList valores = textosLinhaGrade(Pedido.itens[std::size_t(r)]);
        // The table takes ownership of each new item and deletes the one it replaces. The test
        // against columnCount drops texts for which the grid has no column.
        for (int c = 0; c < valores.size() && c < GradeItens->columnCount(); ++c) GradeItens->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
}

// Applies a typed percentage to the items. The text is compared with the one remembered when the
// edit got the focus, so merely passing through does not apply the discount again. A refusal puts
// the remembered text back.
void TFormPVvarejo::descontoPercentualSaiu()
{
    if (!EmEdicao) return;
    if (Pedido.itens.empty()) {
        EditDescValor->clear();
        return;
    }
    const QString texto = EditDescPerc->text();
    if (texto == m_percentualDescontoAnterior) return;
    try {
        AplicarDescontoPercentualVarejo(Pedido, TextoParaValor(texto));
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditDescPerc);
        EditDescPerc->setText(m_percentualDescontoAnterior);
        return;
    }
    // The new text is remembered at once, so that a second editingFinished for the same entry
    // finds no change.
    m_percentualDescontoAnterior = texto;
    mostrarPedido();
    // mostrarPedido has just written a percentage worked out from the amounts, with two decimals.
    // Putting the typed text back keeps "5" as "5", equal to what was remembered.
    EditDescPerc->setText(texto);
}

void TFormPVvarejo::descontoValorSaiu()
{
    if (!EmEdicao) return;
    if (Pedido.itens.empty()) {
        EditDescPerc->clear();
        return;
    }
    const QString texto = EditDescValor->text();
    if (texto == m_valorDescontoAnterior) return;
    const Decimal subtotal = Pedido.subtotal();
    const Decimal valor = TextoParaValor(texto);
    try {
        AplicarDescontoValorVarejo(Pedido, valor);
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditDescValor);
        EditDescValor->setText(m_valorDescontoAnterior);
        return;
    }
    // Updated only after the discount was accepted, because until then the old text is needed to
    // undo a refused entry.
    m_valorDescontoAnterior = texto;
    mostrarPedido();
    // This replaces the percentage mostrarPedido worked out from the order's discount with one
    // based on the amount typed: 10.00 on a subtotal of 200.00 gives 5.00.
    EditDescPerc->setText(FormatarNumero(QStringLiteral("#,##0.00"), valor / subtotal * Decimal(100)));
}

void TFormPVvarejo::totaisAposExclusao()
{
    const Decimal bruto = Pedido.subtotal();
    // Without a positive subtotal there is nothing to divide by, and the edit shows zero. A
    // discount of 15.00 left on a subtotal of 300.00 shows 5.00.
    EditDescPerc->setText(bruto > Decimal() ? FormatarNumero(QStringLiteral("#,##0.00"), Pedido.desconto * Decimal(100) / bruto) : QStringLiteral("0,00"));
    EditSubTotal->setText(FormatarNumero(QStringLiteral("#,##0.00"), bruto));
}

void TFormPVvarejo::mostrarPercentualDesconto()
{
    const Decimal subtotal = Pedido.subtotal();
    // A total of 0 also blanks the percentage, so an order whose items were discounted to nothing
    // shows no figure rather than 100.
    if (Pedido.total().ehZero() || subtotal <= Decimal()) {
        EditDescPerc->clear();
        return;
    }
    // Rounded to two decimals for display: 12.50 on 300.00 is 4.1666... and shows as 4.17.
    EditDescPerc->setText(FormatarNumero(QStringLiteral("#,##0.00"), (Pedido.desconto / subtotal * Decimal(100)).arredondado(2)));
}

bool TFormPVvarejo::Gravar()
{
    // The right asked for follows the mode: changing a saved order needs Alterar and a new one
    // Incluir.
    if (!exigirDireito(m_alterando ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (!EmEdicao) return false;
    // The header is read again here, because a save can start without the focused edit having
    // handed its text over.
    lerCabecalho();
    TResultadoVarejo r;
    try {
        // The function passed in lets the saving code put its questions to the clerk without
        // knowing the window. If it throws, the method returns before the mode changes, so the
        // order stays open for correction.
        r = GravarPedidoVarejo(Pedido, Conf, ImpressoraFiscalAtual(),
                               [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }, Politica);
    } catch (const ErroPVVarejo &e) {
        // The refusal names the field at fault, and the three names known here are turned into
        // their edits. With another name the message is shown without moving the focus.
        QWidget *foco = e.campo() == QLatin1String("cpf") ? EditCPFECF : e.campo() == QLatin1String("apelido") ? EditApelido
                        : e.campo() == QLatin1String("programado")                                        ? EditProgramado
                                                                                                           : nullptr;
        if (foco) PageControl1->setCurrentIndex(0);
        MostrarErroVarejo(e, foco);
        return false;
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = false;
    m_alterando = false;
    mostrarPedido();
    MemoCortes->setPlainText(r.cortes);
    MemoCortes->setVisible(!r.cortes.isEmpty());
    // atualizarBotoes, called further down, empties this panel while an order is in edit. The text
    // survives because EmEdicao was turned off above.
    if (!r.barraStatus.isEmpty()) StatusBar1->definirTextoPainel(0, r.barraStatus);
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    // An order that was not invoiced has nothing to settle, so neither the number of the last
    // finished order nor the settlement tab changes.
    if (r.faturado) {
        UltimoPedidoFinalizado = r.pedido;
        if (Politica.efetivaNoLocal) carregarEfetivacao();
    }
    // After an invoiced sale settled on the spot the choice of tab belongs to carregarEfetivacao;
    // in the other cases the window returns to the header.
    if (!Politica.efetivaNoLocal || !r.faturado) PageControl1->setCurrentIndex(0);
    atualizarBotoes();
    return true;
}

void TFormPVvarejo::carregarEfetivacao()
{
    // When nothing can be loaded to settle, the tab on screen stays the current one.
    if (!m_efetivacao->Carregar(UltimoPedidoFinalizado, Pedido.empresa)) return;
    PageControl1->setCurrentIndex(2);
    m_efetivacao->Focar();
}

bool TFormPVvarejo::Efetivar()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    if (!m_efetivacao->Efetivar(Conf)) return false;
    // Loads the same sale again, so the instalments still open can be settled next.
    carregarEfetivacao();
    return true;
}

void TFormPVvarejo::ReducaoZ()
{
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas 12Horas!\r\rContinuar ?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // The printer's status is written to the memo only after its return has passed the check, as
    // is done for the X reading.
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().ReducaoZ(QString(), QString()))) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::LeituraX()
{
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().LeituraX())) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::Cat52()
{
    TFormCat52 dialogo(ImpressoraFiscalAtual(), this);
    dialogo.exec();
}

void TFormPVvarejo::Imprimir()
{
    // The printing routines get the order's number, not the order in memory, so an unsaved order
    // or one with changes still being typed is refused.
    if (Pedido.pedido <= 0 || EmEdicao) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    const QString plano = ValorTexto(SelecionarValor(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), Pedido.plano));
    try {
        if (tipo == QLatin1String("MATRICIAL")) {
            const QString destino = EscolherImpressora();
            if (!destino.isEmpty()) ImprimirPedidoTexto(destino, Pedido.pedido, Pedido.empresa, plano);
        } else {
            ImprimirPedidoRAV(Pedido.pedido, plano);
        }
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
    }
}

bool TFormPVvarejo::CarregarPedido(int pedido)
{
    try {
        // If the loading throws, the assignment does not take place and the order shown before
        // remains.
        Pedido = CarregarPedidoVarejo(pedido, EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = false;
    m_alterando = false;
    // an order that holds stock is an approved one; the others were quotations
    const bool reserva = StatusReservaEstoque(Pedido.statusAntes);
    rbAprovado->setChecked(reserva);
    rbOrcamento->setChecked(!reserva);
    Pedido.orcamento = !reserva;
    MemoCortes->clear();
    MemoCortes->hide();
    mostrarPedido();
    // Written after mostrarPedido, whose percentage it replaces with a whole number based on the
    // served amount: 190.00 served on a subtotal of 200.00 shows 5.
    EditDescPerc->setText(Pedido.subtotal() > Decimal()
                              ? (Decimal(100) - Pedido.atendido() / Pedido.subtotal() * Decimal(100)).arredondado(0).paraTextoBR(0)
                              : QStringLiteral("0"));
    atualizarBotoes();
    return true;
}

bool TFormPVvarejo::Buscar()
{
    if (EmEdicao) return false;
    // The search works on this small data set through its source and leaves the chosen key in it;
    // CarregarPedido then reads the full order. The source holds a pointer to the data set, so the
    // data set is declared first and outlives it.
    TDataSet escolhido(QStringLiteral("select pvcod, pvempparcod from pv where pvcod = :0 and pvempparcod = :1"));
    TFonteDados fonte(&escolhido);
    if (!PesquisarReabrir(sqlBusca(), &fonte) || !escolhido.ativo() || escolhido.vazio()) return false;
    if (!CarregarPedido(escolhido.campo(QStringLiteral("pvcod")).inteiro())) return false;
    pedidoBuscado();
    return true;
}

bool TFormPVvarejo::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (EmEdicao || Pedido.pedido <= 0) return false;
    try {
        // The edit mark has to be obtained before the mode changes. When another user holds the
        // order this throws, and the window goes on just showing it.
        IniciarAlteracaoVarejo(Pedido);
    } catch (const Excecao &e) {
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    EmEdicao = true;
    // From here on Gravar asks for the right to alter, and Cancelar knows that there is an edit
    // mark to give back.
    m_alterando = true;
    PageControl1->setCurrentIndex(0);
    atualizarBotoes();
    return true;
}

// Gives up the typing. A saved order has its mark cleared and is read again from the database,
// which discards the changes; a new one has number 0 and is replaced by an empty order.
void TFormPVvarejo::Cancelar()
{
    if (!EmEdicao) return;
    const int pedido = Pedido.pedido;
    if (m_alterando) EncerrarAlteracaoVarejo(pedido);
    EmEdicao = false;
    m_alterando = false;
    if (pedido > 0) {
        CarregarPedido(pedido);
    } else {
        Pedido = TPedidoVarejo();
        mostrarPedido();
        atualizarBotoes();
    }
}

bool TFormPVvarejo::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (EmEdicao || Pedido.pedido <= 0) return false;
    // Checked before the confirmation, so the clerk is not asked about an order that another user
    // has open.
    const QString outro = OutroUsuarioEditandoVarejo(Pedido.pedido);
    if (!outro.isEmpty()) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :") + outro + QStringLiteral("!"), tmInformacao);
        return false;
    }
    // The keys go as company, then order. The window is emptied only after this returns true, so a
    // refused deletion leaves the order on screen.
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {Pedido.empresa, Pedido.pedido})) return false;
    Pedido = TPedidoVarejo();
    mostrarPedido();
    atualizarBotoes();
    return true;
}

bool TFormPVvarejo::InserirDocumento()
{
    // The Insert key comes here without going through the button, so the right is checked in the
    // method itself.
    if (!exigirDireito(TDireito::Gravar)) return false;
    return m_efetivacao->InserirDocumento();
}

void TFormPVvarejo::MarcarParcela(int linha) { m_efetivacao->MarcarParcela(linha); }

void TFormPVvarejo::MarcarTodasParcelas() { m_efetivacao->MarcarTodasParcelas(); }

TCriadorLookupGrid *TFormPVvarejo::LookupDocumentos() const { return m_efetivacao->LookupDocumentos(); }

TCriadorLookupGrid *TFormPVvarejo::LookupParcelas() const { return m_efetivacao->LookupParcelas(); }

void TFormPVvarejo::keyPressEvent(QKeyEvent *e)
{
    // Escape asks before throwing typed work away. Outside an edit it falls through to the base
    // class.
    if (e->key() == Qt::Key_Escape && EmEdicao) {
        if (MostrarMensagem(QStringLiteral("Deseja cancelar as alterações?"), tmConfirmacao) == mrYes) Cancelar();
        return;
    }
    if (e->key() == Qt::Key_Insert && PageControl1->currentIndex() == 2) {
        InserirDocumento();
        return;
    }
    // Ctrl+Left and Ctrl+Right move between the tabs shown
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && (e->modifiers() & Qt::ControlModifier)) {
        const int passo = e->key() == Qt::Key_Left ? -1 : 1;
        // Hidden and disabled tabs are stepped over: with the settlement hidden, Ctrl+Right on tab
        // 1 lands on tab 3. At either end the loop finds no tab and the current one stays.
        for (int i = PageControl1->currentIndex() + passo; i >= 0 && i < PageControl1->count(); i += passo)
            if (PageControl1->isTabVisible(i) && PageControl1->isTabEnabled(i)) {
                PageControl1->setCurrentIndex(i);
                break;
            }
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormPVvarejo::closeEvent(QCloseEvent *e)
{
    // an order being typed: the save question; Cancel, or a save that fails, keeps the window
    if (EmEdicao) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (resposta == mrYes) {
            // Gravar has already told the clerk why it failed, so it is enough to ignore the event
            // and keep the window open.
            if (!Gravar()) {
                e->ignore();
                return;
            }
        } else if (resposta == mrNo) {
            // Cancelling also clears the edit mark of a saved order, so it is not left held after
            // the window is gone.
            Cancelar();
        } else {
            e->ignore();
            return;
        }
    }
    if (m_alterando) EncerrarAlteracaoVarejo(Pedido.pedido);
    m_alterando = false;
    QWidget::closeEvent(e);
}

bool TFormPVvarejo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Takes note of what the edits held on entry. The discount handlers compare with these texts
    // to see a change and restore them after a refusal.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditCodPro) {
            m_codigoLembrado = EditCodPro->text().trimmed();
            m_descricaoLembrada = EditProDes->text();
            m_embalagemLembrada = EditEmb->text();
        }
        if (objeto == EditDescValor) m_valorDescontoAnterior = EditDescValor->text();
        if (objeto == EditDescPerc) m_percentualDescontoAnterior = EditDescPerc->text();
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // space on the instalments toggles the current row's mark
        if (objeto == DBGridCPRPG && tecla == Qt::Key_Space) {
            MarcarParcela(DBGridCPRPG->currentIndex().row());
            // Returning true ends the key here, so the table does not also act on the space.
            return true;
        }
        if (objeto == EditDescPerc && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        if (objeto == EditDescValor) {
            // The other keys leave at this point, so a space or F2 typed in the amount does not
            // reach the rule further down that opens a code list.
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return QWidget::eventFilter(objeto, evento);
            // While an order is typed the focus moves on only if ValidarCabecalho accepts the
            // header. The key is consumed either way, so a refusal keeps the focus where it is.
            if (!EmEdicao || ValidarCabecalho()) focusNextChild();
            return true;
        }
        if (objeto == EditCodPro) {
            if (tecla == Qt::Key_Down) {
                bbsetaClick();
                return true;
            }
            if (tecla == Qt::Key_Space) {
                bbProClick();
                return true;
            }
            // The product code has its own keys, Down and space, so it leaves before the general
            // list rule.
            return QWidget::eventFilter(objeto, evento);
        }
        // A general rule for the line edits that this filter watches: ListarCodigo receives the
        // edit itself and works out the list from it. The space is consumed and does not enter the
        // text.
        if ((tecla == Qt::Key_Space || tecla == Qt::Key_F2) && qobject_cast<QLineEdit *>(objeto)) {
            ListarCodigo(static_cast<QLineEdit *>(objeto));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
