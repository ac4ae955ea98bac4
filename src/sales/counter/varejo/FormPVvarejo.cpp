/*
 * Runs a retail order from start to settlement, with the in-memory Pedido as the truth and the
 * widgets as its editable view. Novo fills Pedido and sets EmEdicao; IncluirItem, the discount
 * boxes and Gravar change it, and mostrarPedido writes it back to the screen. lerCabecalho has to
 * run before a step that redraws, or typed header text is lost. A successful Gravar ends editing
 * and, when the order was invoiced and local settlement is on, carregarEfetivacao opens the
 * instalments that Efetivar then settles. Refusals arrive as exceptions and become a message plus
 * a focused field.
 */
#include "sales/counter/varejo/FormPVvarejo.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/counter/varejo/EfetivacaoVarejo.h"
#include "sales/counter/varejo/FormCat52.h"
#include "sales/orders/ImpressaoPedidoTexto.h"

#include <QFont>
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

namespace {

// The parent owns the button, so nothing here deletes it. The text goes through fromUtf8 because
// captions may carry accents, while object names are plain Latin-1.
QPushButton *BotaoVarejo(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Boxes created with somenteLeitura true show computed values such as totals and change; the user
// can select their text but not type in it.
QLineEdit *EditVarejo(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// Blank or non-numeric text gives 0, because toInt answers 0 when the conversion fails: " 12 "
// reads as 12, "12a" as 0. Callers therefore treat 0 as "no code", and mostrarPedido shows it as
// blank again.
int CodigoVarejo(const QLineEdit *e) { return e->text().trimmed().toInt(); }

// a refusal of the model, shown in the system's words with its focus
void MostrarErroVarejo(const Excecao &e, QWidget *foco = nullptr)
{
    // An exception with an empty message shows no box, yet the focus still moves. A null foco
    // leaves the focus where it is.
    if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
    if (foco) foco->setFocus();
}

} // namespace

// Conf is loaded before any widget is built because the visibility of the settlement tab depends
// on it. Signals are connected only after the controls exist, and the instalment model is attached
// last.
TFormPVvarejo::TFormPVvarejo(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormPVvarejo"));
    setWindowTitle(QStringLiteral("Manutenção de Pedidos de Venda - Varejo"));
    resize(1000, 640);
    Conf = LerConfVarejo(EmpresaAtual);
    // Copied once, at construction. Gravar consults Politica afterwards, so a caller that changes
    // the public Politica alters what follows a save but not the tab's visibility, which was taken
    // from Conf.
    Politica.efetivaNoLocal = Conf.efetivaNoLocal;
    auto *v = new QVBoxLayout(this);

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
    v->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    // tab 0: header
    auto *cab = new QWidget(PageControl1);
    auto *f = new QFormLayout(cab);
    EditRCA = EditVarejo(cab, "DBEdit1");
    EditCliente = EditVarejo(cab, "DBEdit4");
    EditCobranca = EditVarejo(cab, "DBEdit6");
    EditPlano = EditVarejo(cab, "DBEdit7");
    EditOperacao = EditVarejo(cab, "DBEdit8");
    EditApelido = EditVarejo(cab, "DBEdit3");
    f->addRow(QStringLiteral("R.C.A."), EditRCA);
    f->addRow(QStringLiteral("Cliente"), EditCliente);
    f->addRow(QStringLiteral("Cob."), EditCobranca);
    f->addRow(QStringLiteral("Plano Pag."), EditPlano);
    f->addRow(QStringLiteral("Operação"), EditOperacao);
    f->addRow(QStringLiteral("Apelido"), EditApelido);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    f->addRow(QStringLiteral("Observação para Nota Fiscal"), MemoObs);
    MemoCortes = new QPlainTextEdit(cab);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->setFont(QFont(QStringLiteral("Courier New")));
    // Stays hidden until Gravar returns a text of cuts; Novo hides it again.
    MemoCortes->hide();
    f->addRow(MemoCortes);
    PageControl1->addTab(cab, QStringLiteral("Cabeçalho"));

    // tab 1: items
    auto *itens = new QWidget(PageControl1);
    auto *iv = new QVBoxLayout(itens);
    auto *editor = new QHBoxLayout;
    EditCodPro = EditVarejo(itens, "EditCodPro");
    EditEmb = EditVarejo(itens, "EditEmb");
    EditCesta = EditVarejo(itens, "EditCesta");
    EditVunvend = EditVarejo(itens, "EditVunvend");
    EditQtde = EditVarejo(itens, "EditQtde");
    // The first element spells out std::pair so that the list's type can be deduced from it; the
    // remaining braces convert to that same type.
    for (auto [rotulo, e] : {std::pair{"Produto", EditCodPro}, {"Emb.", EditEmb}, {"Cesta", EditCesta}, {"Vl.Venda", EditVunvend}, {"Qtde", EditQtde}}) {
        editor->addWidget(new QLabel(QString::fromUtf8(rotulo), itens));
        editor->addWidget(e);
    }
    iv->addLayout(editor);
    // The seven columns follow the order of the list "valores" in mostrarPedido; a column added or
    // moved here has to change there too.
    GradeItens = new QTableWidget(0, 7, itens);
    GradeItens->setObjectName(QStringLiteral("DBGrid2"));
    GradeItens->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Emb."), QStringLiteral("Qtde"),
                                           QStringLiteral("Qtde.Atend."), QStringLiteral("Vl.Tabela"), QStringLiteral("Vl.Venda")});
    GradeItens->verticalHeader()->hide();
    GradeItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    iv->addWidget(GradeItens, 1);
    PageControl1->addTab(itens, QStringLiteral("Itens"));

    // tab 2: settlement
    auto *ef = new QWidget(PageControl1);
    auto *ev = new QVBoxLayout(ef);
    auto *efCab = new QHBoxLayout;
    EditCxCod = EditVarejo(ef, "EditCxCod");
    EditValorAtendido = EditVarejo(ef, "Edit_uti_valorAtendido", true);
    EditValorPago = EditVarejo(ef, "Edit_uti_valorPago");
    EditTroco = EditVarejo(ef, "Edit_uti_troco", true);
    for (auto [rotulo, e] : {std::pair{"Caixa", EditCxCod}, {"Valor Atendido", EditValorAtendido}, {"Valor Pago", EditValorPago}, {"Valor Troco", EditTroco}}) {
        efCab->addWidget(new QLabel(QString::fromUtf8(rotulo), ef));
        efCab->addWidget(e);
    }
    tbGravarEf = BotaoVarejo(ef, "tbGravarEf", "&Gravar");
    tbGravarEf->setToolTip(QStringLiteral("Grava as alterações"));
    // Disabled until carregarEfetivacao finds open instalments. Efetivar reads this same enabled
    // state as its precondition.
    tbGravarEf->setEnabled(false);
    efCab->addWidget(tbGravarEf);
    ev->addLayout(efCab);
    ev->addWidget(new QLabel(QStringLiteral("Parcelas a Efetivar"), ef));
    DBGridCPRPG = new QTableView(ef);
    DBGridCPRPG->setObjectName(QStringLiteral("DBGridCPRPG"));
    ev->addWidget(DBGridCPRPG, 1);
    PageControl1->addTab(ef, QStringLiteral("Efetivação"));
    // Tabs are addressed by position: 0 header, 1 items, 2 settlement. Hiding a tab keeps the
    // indexes, but inserting one earlier would break the setCurrentIndex calls in Gravar, Novo and
    // carregarEfetivacao.
    PageControl1->setTabVisible(2, Conf.efetivaNoLocal);

    // tab 3: the printer's answers
    MemoRetornoECF = new QPlainTextEdit(PageControl1);
    MemoRetornoECF->setObjectName(QStringLiteral("MemoRetornoECF"));
    MemoRetornoECF->setReadOnly(true);
    PageControl1->addTab(MemoRetornoECF, QStringLiteral("Retorno da impressora ECF"));
    v->addWidget(PageControl1, 1);

    auto *totais = new QHBoxLayout;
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
    BarraStatus = new QLabel(this);
    BarraStatus->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(BarraStatus);

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVvarejo::Novo);
    connect(tbGravar, &QPushButton::clicked, this, &TFormPVvarejo::Gravar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(tbReducaoZ, &QPushButton::clicked, this, &TFormPVvarejo::ReducaoZ);
    connect(tbLeituraX, &QPushButton::clicked, this, &TFormPVvarejo::LeituraX);
    connect(tbCat52, &QPushButton::clicked, this, &TFormPVvarejo::Cat52);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormPVvarejo::Imprimir);
    connect(tbGravarEf, &QPushButton::clicked, this, &TFormPVvarejo::Efetivar);
    // Quantity is the last box of the item row, so Enter there submits the whole row.
    connect(EditQtde, &QLineEdit::returnPressed, this, &TFormPVvarejo::IncluirItem);
    // textEdited fires only for the user's typing, not for setText, so the change is recalculated
    // while the paid amount is typed and not when the program fills the boxes.
    connect(EditValorPago, &QLineEdit::textEdited, this, [this] {
        EditTroco->setText(TrocoVarejo(TextoParaValor(EditValorPago->text()), TextoParaValor(EditValorAtendido->text())).paraTextoBR(2));
    });
    connect(EditDescPerc, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the box merely loses focus, so tabbing through it
        // outside editing, or while it is blank, must not touch the order.
        if (!EmEdicao || EditDescPerc->text().trimmed().isEmpty()) return;
        try {
            AplicarDescontoPercentualVarejo(Pedido, TextoParaValor(EditDescPerc->text()));
        } catch (const Excecao &e) {
            MostrarErroVarejo(e, EditDescPerc);
        }
        // Runs after a refusal as well, so the totals and the "R$ Desc." box return to what Pedido
        // really holds. The percentage box is not rewritten by mostrarPedido.
        mostrarPedido();
    });
    connect(EditDescValor, &QLineEdit::editingFinished, this, [this] {
        if (!EmEdicao || EditDescValor->text().trimmed().isEmpty()) return;
        try {
            AplicarDescontoValorVarejo(Pedido, TextoParaValor(EditDescValor->text()));
        } catch (const Excecao &e) {
            MostrarErroVarejo(e, EditDescValor);
        }
        mostrarPedido();
    });
    // The model reads from Efetivacao, so Efetivacao has to outlive it. The header declares
    // m_modeloParcelas after Efetivacao, and members are destroyed in reverse order, so the model
    // goes first. setModel does not take ownership; the unique_ptr keeps it.
    m_modeloParcelas = std::make_unique<TModeloDataSet>(Efetivacao.FonteParcelas());
    DBGridCPRPG->setModel(m_modeloParcelas.get());
    atualizarBotoes();
}

// Defined here and not in the header because TModeloDataSet is only forward-declared there, and
// unique_ptr needs the complete type to delete it.
TFormPVvarejo::~TFormPVvarejo() = default;

// Novo and Gravar are mutually exclusive and follow EmEdicao, so this has to be called after each
// change of that flag.
void TFormPVvarejo::atualizarBotoes()
{
    tbNovo->setEnabled(!EmEdicao);
    tbGravar->setEnabled(EmEdicao);
    tbAlterar->setEnabled(false);
    tbExcluir->setEnabled(false);
}

// Answers false when the order can't be started. NovoPedidoVarejo throws before the assignment
// takes place, so the previous Pedido and EmEdicao stay as they were.
bool TFormPVvarejo::Novo()
{
    try {
        Pedido = NovoPedidoVarejo(Conf, ImpressoraFiscalAtual());
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = true;
    // The two radio buttons exclude each other, and Qt ignores unchecking the one that is checked.
    // Setting both works in either case: with orcamento false, the first call may do nothing, and
    // checking rbAprovado then clears rbOrcamento.
    rbOrcamento->setChecked(Pedido.orcamento);
    rbAprovado->setChecked(!Pedido.orcamento);
    PageControl1->setCurrentIndex(0);
    MemoCortes->clear();
    MemoCortes->hide();
    EditCxCod->setText(Pedido.caixa > 0 ? QString::number(Pedido.caixa) : QString());
    mostrarPedido();
    atualizarBotoes();
    return true;
}

// Copies the header widgets into Pedido. Items and discounts are not read here, since their own
// handlers have already put them in the model.
void TFormPVvarejo::lerCabecalho()
{
    Pedido.orcamento = rbOrcamento->isChecked();
    Pedido.rca = CodigoVarejo(EditRCA);
    // The customer is loaded only when the code differs from the one in Pedido, so repeated calls,
    // one for each item added, don't reload it.
    if (Pedido.cliente != CodigoVarejo(EditCliente)) {
        Pedido.cliente = CodigoVarejo(EditCliente);
        CarregarClienteVarejo(Pedido);
    }
    Pedido.cobranca = CodigoVarejo(EditCobranca);
    Pedido.plano = CodigoVarejo(EditPlano);
    Pedido.operacao = CodigoVarejo(EditOperacao);
    Pedido.apelido = EditApelido->text();
    Pedido.cpfCnpjECF = EditCPFECF->text();
    Pedido.observacao = MemoObs->toPlainText();
    // Blank or malformed text gives an invalid QDate, which mostrarPedido turns back into an empty
    // box.
    Pedido.programado = QDate::fromString(EditProgramado->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Redraws the header boxes, the grid, the totals and the status bar from Pedido, overwriting what
// was typed in them. The note in MemoObs is not redrawn.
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
    GradeItens->setRowCount(int(Pedido.itens.size()));
    for (int r = 0; r < int(Pedido.itens.size()); ++r) {
        const TItemVarejo &i = Pedido.itens[std::size_t(r)];
        // Quantities get two decimals when the configuration allows fractions and none otherwise;
        // prices get four.
        const QStringList valores{QString::number(i.produto), i.descricao, QString::number(i.embalagem), i.quantidade.paraTextoBR(Conf.qtdeFracionada ? 2 : 0),
                                  i.atendida.paraTextoBR(Conf.qtdeFracionada ? 2 : 0), i.tabela.paraTextoBR(4), i.venda.paraTextoBR(4)};
        // setItem hands the new item to the table, which deletes the one it replaces, so redrawing
        // doesn't leak.
        for (int c = 0; c < valores.size(); ++c) GradeItens->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
    EditSubTotal->setText(Pedido.subtotal().paraTextoBR(2));
    EditTotal->setText(Pedido.total().paraTextoBR(2));
    EditAtendido->setText(Pedido.atendido().paraTextoBR(2));
    EditDescValor->setText(Pedido.desconto.paraTextoBR(2));
    BarraStatus->setText(QStringLiteral("Qtde de Ítens: %1   PESO TOTAL: %2").arg(Pedido.itens.size()).arg(Pedido.pesoBruto().paraTextoBR(2)));
}

bool TFormPVvarejo::IncluirItem()
{
    if (!EmEdicao) return false;
    // The header is read first because mostrarPedido below rewrites it from Pedido; without this,
    // codes typed since the last redraw would vanish.
    lerCabecalho();
    try {
        AdicionarItemVarejo(Pedido, Conf, CodigoVarejo(EditCodPro), CodigoVarejo(EditEmb), EditQtde->text(), CodigoVarejo(EditCesta), EditVunvend->text());
    } catch (const ErroPVVarejo &e) {
        // The field named by the exception picks the box to focus: "quantidade" goes to EditQtde,
        // "cesta" to EditCesta, and others to the product. The row keeps its text for correction,
        // as it is cleared only on success.
        MostrarErroVarejo(e, e.campo() == QLatin1String("quantidade") ? EditQtde : e.campo() == QLatin1String("cesta") ? EditCesta : EditCodPro);
        return false;
    } catch (const Excecao &e) {
        MostrarErroVarejo(e, EditCodPro);
        return false;
    }
    for (QLineEdit *e : {EditCodPro, EditEmb, EditCesta, EditVunvend, EditQtde}) e->clear();
    mostrarPedido();
    EditCodPro->setFocus();
    return true;
}

// Answers true only when the order was saved. On a refusal EmEdicao stays true, so the user can
// correct the order and save again.
bool TFormPVvarejo::Gravar()
{
    if (!EmEdicao) return false;
    lerCabecalho();
    TResultadoVarejo r;
    try {
        // The save asks its questions through this callback, which keeps dialogs out of it; only
        // mrYes counts as consent.
        r = GravarPedidoVarejo(Pedido, Conf, ImpressoraFiscalAtual(),
                               [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }, Politica);
    } catch (const ErroPVVarejo &e) {
        QWidget *foco = e.campo() == QLatin1String("cpf") ? EditCPFECF : e.campo() == QLatin1String("apelido") ? EditApelido
                        : e.campo() == QLatin1String("programado")                                        ? EditProgramado
                                                                                                           : nullptr;
        // EditApelido sits on the header page, so that page is brought forward before the focus
        // moves. The other two candidates are above the tabs and visible from any of them.
        if (foco) PageControl1->setCurrentIndex(0);
        MostrarErroVarejo(e, foco);
        return false;
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    EmEdicao = false;
    mostrarPedido();
    MemoCortes->setPlainText(r.cortes);
    MemoCortes->setVisible(!r.cortes.isEmpty());
    // Comes after mostrarPedido, which writes its own item count and weight to the same bar and
    // would otherwise erase this text.
    if (!r.barraStatus.isEmpty()) BarraStatus->setText(r.barraStatus);
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    if (r.faturado) {
        UltimoPedidoFinalizado = r.pedido;
        if (Politica.efetivaNoLocal) carregarEfetivacao();
    }
    // Returns to the header unless settlement was prepared above; in that case carregarEfetivacao
    // has chosen the tab.
    if (!Politica.efetivaNoLocal || !r.faturado) PageControl1->setCurrentIndex(0);
    atualizarBotoes();
    return true;
}

// Loads the open instalments of the last invoiced order. It runs after Gravar and again after each
// settlement, so once nothing is left open the button, the paid amount and the grid are disabled.
void TFormPVvarejo::carregarEfetivacao()
{
    const bool abertas = CarregarEfetivacaoVarejo(Efetivacao, NotaParcelasAbertasVarejo(UltimoPedidoFinalizado, Pedido.empresa), Pedido.empresa);
    m_modeloParcelas->limparColunas();
    tbGravarEf->setEnabled(abertas);
    EditValorPago->setEnabled(abertas);
    DBGridCPRPG->setEnabled(abertas);
    if (!abertas) return;
    EditValorAtendido->setText(Pedido.atendido().paraTextoBR(4));
    PageControl1->setCurrentIndex(2);
    (EditCxCod->text().trimmed().isEmpty() ? EditCxCod : EditValorPago)->setFocus();
}

bool TFormPVvarejo::Efetivar()
{
    // The method is public and can be called without the button, so the button's state is checked
    // here too.
    if (!tbGravarEf->isEnabled()) return false;
    // The confirmation is asked only when no documents are entered; with one or more, the && stops
    // before the question.
    if (Efetivacao.QuantidadeDocumentos() == 0 && MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes) return false;
    try {
        EfetivarParcelasVarejo(Efetivacao, CodigoVarejo(EditCxCod), Conf, ImpressoraFiscalAtual());
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
        return false;
    }
    carregarEfetivacao();
    return true;
}

void TFormPVvarejo::ReducaoZ()
{
    // The printer's status is written to the memo only when the check of the command's return
    // succeeds. LeituraX follows the same pattern.
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().ReducaoZ(QString(), QString()))) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::LeituraX()
{
    if (VerificarRetornoBematech(ImpressoraFiscalAtual().LeituraX())) StatusImpressoraMFD(MemoRetornoECF);
}

void TFormPVvarejo::Cat52()
{
    // exec blocks until the dialog closes, so it can live on the stack; its destructor removes it
    // from this window's children.
    TFormCat52 dialogo(ImpressoraFiscalAtual(), this);
    dialogo.exec();
}

void TFormPVvarejo::Imprimir()
{
    // An order still being edited may differ from what is stored, and printing goes by order
    // number, so both cases are refused.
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
            // An empty destination means no printer was chosen, and nothing is printed.
            if (!destino.isEmpty()) ImprimirPedidoTexto(destino, Pedido.pedido, Pedido.empresa, plano);
        } else {
            // Parameter names and values are matched by position, so both lists must keep the same
            // order and length.
            ImprimirRAV(QStringLiteral("PV.RAV"), {QStringLiteral("P_PEDIDO"), QStringLiteral("P_EMP"), QStringLiteral("FormaPag")},
                        {QString::number(Pedido.pedido), QString::number(Pedido.empresa), plano});
        }
    } catch (const Excecao &e) {
        MostrarErroVarejo(e);
    }
}
