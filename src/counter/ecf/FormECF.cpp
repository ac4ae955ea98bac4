/*
 * Order window for sales that end in a fiscal coupon, built by adapting the cash-and-carry window
 * it derives from. The base creates the controls, and the constructor then removes, renames and
 * adds to them. Customer, representative, items and discounts follow one path: the edits are read
 * into Pedido, a function of the ECF rules changes it or refuses, and the edits are filled again
 * from Pedido. Refusals become a message and a focus on the edit concerned. controlesAtualizados
 * decides from the order's state and the user's rights what can be edited.
 */
#include "counter/ecf/FormECF.h"

#include "framework/devices/ImpressoraFiscal.h"
#include "framework/forms/Mensagem.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "sales/orders/PoliticaPVI.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/VinculoLookupPedido.h"

#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The object name matters beyond display: the constructor and others find controls and their
// labels by it.
QLineEdit *EditECF(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

// Zero stands for no code and is shown as an empty edit.
QString CodigoECF(int c) { return c > 0 ? QString::number(c) : QString(); }

QString DinheiroECF(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }

} // namespace

TPoliticaVarejo PoliticaECF()
{
    // efetivaNoLocal is false, which goes with the "Efetiva" tabs being taken out in the
    // constructor.
    return {.origem = QStringLiteral("balcao_ecf"), .efetivaNoLocal = false, .cupomFiscal = true};
}

// Covers the answers that have a text of their own; another code, -3 for instance, gets the
// default sentence, so the result is never empty.
QString TextoRetornoLeituraFiscal(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("O Retorno foi: OK.");
    case 0: return QStringLiteral("O Retorno foi: Erro de comunicação.");
    case -2: return QStringLiteral("O Retorno foi: Parâmetro inválido na função.");
    case -4:
        return QStringLiteral("O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório de sistema do Windows.");
    case -5: return QStringLiteral("O Retorno foi: Erro ao abrir a porta de comunicação.");
    case -27: return QStringLiteral("O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).");
    default: return QStringLiteral("Nao foi possivel obter o retorno");
    }
}

void CorrigirEstoqueECF(int empresa)
{
    // Both selects are run for what the database functions do; the values they answer are dropped.
    SelecionarValor(QStringLiteral("select f_corrige_res(:0)"), empresa);
    SelecionarValor(QStringLiteral("select f_corrige_bloq(:0)"), empresa);
}

QString LeituraFiscalECF(IImpressoraFiscal &impressora, const QDate &inicio, const QDate &fim)
{
    // The limits go as text in day, month, year order: 1 March 2024 is sent as "01/03/2024". A
    // printer refusal comes back as a sentence, not as an exception.
    return TextoRetornoLeituraFiscal(
        impressora.LeituraMemoriaFiscalData(inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy"))));
}

// When this body starts the base has already built its window, and virtual calls made during that
// construction could not reach this class. Hence the policy, the grid's columns and the state of
// the controls are set here, after the fact.
TFormECF::TFormECF(QWidget *pai) : TFormPVvarejo(pai)
{
    setObjectName(QStringLiteral("FormECF"));
    setWindowTitle(QStringLiteral("ECF - Emissor de Cupom Fiscal"));
    Politica = PoliticaECF();
    // no settlement here: the invoice's titles come out of the invoicing as the company says
    for (int i = PageControl1->count() - 1; i >= 0; --i)
        if (PageControl1->tabText(i).contains(QStringLiteral("Efetiva"))) PageControl1->removeTab(i);
    // the printer's answers tab, under its own caption here
    const int retorno = PageControl1->indexOf(MemoRetornoECF);
    // The index is looked up after the tabs above were removed, since a removal shifts the ones
    // behind it. It is -1 when the tab is not there.
    if (retorno >= 0) PageControl1->setTabText(retorno, QStringLiteral("Retorno da Impressora"));
    ToolButton2 = new QPushButton(QStringLiteral("Lei. Fiscal"), this);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2LeiFiscal"));
    // Relies on the toolbar being the first item of the window's layout; the button goes just
    // before tbSair.
    if (auto *barra = qobject_cast<QHBoxLayout *>(corpo()->layout()->itemAt(0)->layout())) barra->insertWidget(barra->indexOf(tbSair), ToolButton2);
    connect(ToolButton2, &QPushButton::clicked, this, &TFormECF::LeituraFiscal);
    // every order is saved approved, programmed for the day it was typed, without nickname or
    // coupon document, and there is no CAT-52 button here
    for (QWidget *w : std::initializer_list<QWidget *>{rbAprovado, rbOrcamento, EditApelido, EditCPFECF, EditProgramado, tbCat52}) w->setEnabled(false);
    rbAprovado->parentWidget()->hide();
    tbCat52->hide();
    // the representative of a new order is typed or chosen here whatever the company's
    // setting for the cash-and-carry window
    Conf.alteraRCA = true;

    // the customer's credit and trade name under the customer
    auto *credito = new QHBoxLayout;
    EditLimDes = EditECF(this, "EditLimDes", true);
    EditLimDispDes = EditECF(this, "EditLimDispDes", true);
    EditFantDes = EditECF(this, "EditFantDes", true);
    credito->addWidget(EditLimDes, 1);
    credito->addWidget(new QLabel(QStringLiteral("Disponível"), this));
    credito->addWidget(EditLimDispDes, 1);
    credito->addWidget(new QLabel(QStringLiteral("Nome Fantasia"), this));
    credito->addWidget(EditFantDes, 3);
    // Row 2 is the third line of the header form. The layout is checked first, so another kind of
    // layout leaves the line out.
    if (auto *cabecalho = qobject_cast<QFormLayout *>(EditCliente->parentWidget()->layout())) cabecalho->insertRow(2, QStringLiteral("Limite"), credito);

    // the customer's "+" beside his code (the representative's list is the cash-and-carry's)
    sbCli = botaoListaPV(this, "sbCli", QStringLiteral("+"));
    // Looks for the header row whose field is a horizontal layout holding EditCliente, and puts
    // the button right after that layout's first control. A row without a field gives a null item,
    // hence the test before asking for its layout.
    if (auto *cabecalho = qobject_cast<QFormLayout *>(EditCliente->parentWidget()->layout()))
        for (int i = 0; i < cabecalho->rowCount(); ++i)
            if (auto *linha = qobject_cast<QHBoxLayout *>(cabecalho->itemAt(i, QFormLayout::FieldRole) ? cabecalho->itemAt(i, QFormLayout::FieldRole)->layout() : nullptr))
                if (linha->indexOf(EditCliente) >= 0) linha->insertWidget(1, sbCli);
    connect(sbCli, &QToolButton::clicked, this, [this] { sbCliClick(); });

    // the unit value's caption of this window, which has no "Vl. Unidade"
    if (auto *r = findChild<QLabel *>(QStringLiteral("LabelEditVUn"))) r->setText(QStringLiteral("Valor Unitário"));
    // the entry's own captions here
    for (auto [nome, rotulo] : {std::pair{"LabelEditVunvend", "Valor Unitário Venda"}, {"LabelEditEstoque", "Estoque Dist."}})
        if (auto *r = findChild<QLabel *>(QString::fromLatin1(nome))) r->setText(QString::fromUtf8(rotulo));
    // The edit stays alive, just hidden, so code of the base that writes to it still works.
    Edit_Vl_Unidade_div->hide();
    GroupBox3->setTitle(QStringLiteral("Itens do Pedido"));
    if (auto *r = findChild<QLabel *>(QStringLiteral("LabelEdit_Vl_Unidade_div"))) r->hide();
    // the book's increase and the promotion shown here
    for (QLineEdit *e : {Editaum, EditPromocao}) {
        e->show();
        if (auto *r = findChild<QLabel *>(QStringLiteral("Label") + e->objectName())) r->show();
    }
    // the grid's own columns
    GradeItens->setColumnCount(int(titulosGrade().size()));
    GradeItens->setHorizontalHeaderLabels(titulosGrade());
    // the window's own key, whoever opens it: its rights are read now
    definirChaveMenu(QStringLiteral("formecf"));
    // Lets eventFilter see the focus enter the two discount edits; the text they had then is what
    // the exit methods compare with.
    EditDescValor->installEventFilter(this);
    EditDescPerc->installEventFilter(this);
    // Has to come after definirChaveMenu, because it asks for the rights of this window's key.
    controlesAtualizados();
}

TPedidoVarejo TFormECF::novoPedido()
{
    // Clears what the previous order left in the customer's edits, some of which, such as the
    // credit limits, exist in this window alone.
    limparCliente();
    return NovoPedidoECF(EmpresaAtual, ParceiroUsuarioLogado);
}

void TFormECF::mostrarCliente(const TClienteECF &c)
{
    // Depends on Pedido, not on c, for whether there is a customer, so Pedido must be up to date
    // before the call. Without a customer the limits are blank, not "0,00".
    EditLimDes->setText(Pedido.cliente > 0 ? DinheiroECF(c.limite) : QString());
    EditLimDispDes->setText(Pedido.cliente > 0 ? DinheiroECF(c.disponivel) : QString());
    EditFantDes->setText(c.fantasia);
}

// Empties the screen alone; Pedido keeps its values, and a caller that wants the customer gone
// from the order must change it there too.
void TFormECF::limparCliente()
{
    for (QLineEdit *e : {EditCliente, EditCliDes, EditCNPJCPFDes, EditLimDes, EditLimDispDes, EditFantDes, EditCobranca, EditTCDes, EditPlano, EditCPDes})
        e->clear();
}

void TFormECF::carregarCliente(int cliente)
{
    // a message box takes the focus away: the customer edit must not load the customer again
    if (m_carregandoCliente) return;
    // Puts the flag back on every way out, the exceptions below included; otherwise one failure
    // would block later loads.
    const QScopedValueRollback guarda(m_carregandoCliente, true);
    try {
        // Receives Pedido itself: the charge type and the representative shown below are taken
        // from it after this call.
        const TClienteECF c = CarregarClienteECF(Pedido, cliente);
        if (cliente <= 0) limparCliente();
        mostrarCliente(c);
        EditCNPJCPFDes->setText(c.documento);
        EditCobranca->setText(CodigoECF(Pedido.cobranca));
        EditRCA->setText(CodigoECF(Pedido.rca));
        // The representative may not be the one from before the call, so his discount is read
        // again.
        CarregarDescontoRCA();
        // A warning does not undo the load. The customer stays, and the focus goes to the
        // representative for the user to settle.
        if (!c.aviso.isEmpty()) {
            MostrarMensagem(c.aviso, tmAdvertencia);
            EditRCA->setFocus();
        }
    } catch (const ErroClienteECF &e) {
        limparCliente();
        // Some refusals call for a look at the customer's situation: after the message his
        // TFormExt opens, modal, and the customer's edits remain empty. The others just inform.
        if (e.analisar()) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            TFormExt(cliente, Pedido.empresa, this).exec();
        } else {
            MostrarMensagem(e.mensagem(), tmInformacao);
        }
        EditCliente->setFocus();
    } catch (const Excecao &e) {
        limparCliente();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditCliente->setFocus();
    }
}

bool TFormECF::ListarCodigo(QLineEdit *codigo)
{
    if (codigo == EditRCA && EmEdicao && !codigo->isReadOnly()) {
        // Brings the typed header into Pedido first, so the test below sees the customer now on
        // screen.
        lerCabecalho();
        // with a customer only his own representatives are offered
        if (Pedido.cliente > 0) {
            // Leaving the search without a choice answers false before the discount or the
            // customer's data are touched.
            if (!PesquisarCodigo(nullptr, {EditRCA}, {EditRCADes}, SQLListaRCAClienteECF(), true, true, true, {Pedido.cliente})) return false;
            // Read again so that Pedido.rca is the representative just chosen; the discount is
            // looked up from it.
            lerCabecalho();
            CarregarDescontoRCA();
            carregarCliente(0);
            mostrarDescricoes();
            return true;
        }
    }
    if (!TFormPVvarejo::ListarCodigo(codigo)) return false;
    // The base's list has the same consequences for the representative as the customer's own list
    // above, so the same three steps follow.
    if (codigo == EditRCA) {
        CarregarDescontoRCA();
        carregarCliente(0);
        mostrarDescricoes();
    }
    return true;
}

void TFormECF::CarregarDescontoRCA()
{
    try {
        // The discount is kept in a member for the representative now in Pedido. If the lookup
        // fails it falls to zero, so the previous representative's discount does not stay in
        // force.
        DescontoRCA = DescontoRCAECF(Pedido.rca);
    } catch (const Excecao &e) {
        DescontoRCA = Decimal();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormECF::sbCliClick()
{
    // Outside editing there is no order to receive a customer.
    if (!EmEdicao) return;
    AbrirCadastroClientesPedido(QStringLiteral("venclicli"));
    // a new order waits for the customer being registered there
    if (Pedido.pedido > 0) return;
    // The screen and Pedido are cleared together; with just the edits empty, the order would still
    // carry the earlier customer. A saved order left above and keeps its own.
    EditCliente->clear();
    EditCliDes->clear();
    Pedido.cliente = 0;
}

bool TFormECF::IncluirItem()
{
    if (!EmEdicao) return false;
    // The item is judged against the order, so the header as typed has to be in Pedido before it
    // is added.
    lerCabecalho();
    TItemECFDigitado item;
    // A text that is not a number becomes 0. The price, discount and quantity below go on as
    // typed, and AdicionarItemECF reads them.
    item.produto = EditCodPro->text().trimmed().toInt();
    item.embalagem = EditEmb->text().trimmed().toInt();
    item.venda = EditVunvend->text();
    item.desconto = EditDesconto->text();
    item.quantidade = EditQtde->text();
    item.cesta = EditCesta->text();
    try {
        AdicionarItemECF(Pedido, item, ParceiroUsuarioLogado);
    } catch (const ErroItemECF &e) {
        MostrarMensagem(e.mensagem(), e.informacao() ? tmInformacao : tmAdvertencia);
        // The error names the field it is about, and this table turns the name into the edit to
        // return to. A name that is not listed leaves the focus alone.
        const std::pair<const char *, QLineEdit *> focos[] = {
            {"produto", EditCodPro}, {"venda", EditVunvend}, {"desconto", EditDesconto}, {"quantidade", EditQtde}, {"cesta", EditCesta}};
        for (const auto &[campo, edit] : focos)
            if (e.campo() == QLatin1String(campo)) edit->setFocus();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditCodPro->setFocus();
        return false;
    }
    // Reached after the item was accepted; a refused one keeps its texts in the editor to be
    // corrected.
    limparEditorItem();
    const TTotaisECF t = TotalizarItensECF(Pedido);
    mostrarPedido();
    // Written after mostrarPedido, so these texts are the ones that remain on screen.
    EditSubTotal->setText(t.subtotal);
    EditDescPerc->setText(t.percentual);
    EditCodPro->setFocus();
    return true;
}

void TFormECF::mostrarDescricoes()
{
    // The base fills the descriptions first; the representative's name is then replaced during
    // editing. An order being browsed keeps the name the base found.
    TFormPVvarejo::mostrarDescricoes();
    // while typing, a representative who is not one of the customer's has no name here
    if (EmEdicao) EditRCADes->setText(DescricaoRCAECF(Pedido.rca, Pedido.cliente));
}

void TFormECF::controlesAtualizados()
{
    // An order number above zero during editing means a saved order being altered; without a
    // number it is a new one.
    const EstadoPedidoECF estado = !EmEdicao ? EstadoPedidoECF::Navegando : Pedido.pedido > 0 ? EstadoPedidoECF::Editando : EstadoPedidoECF::Inserindo;
    const TControlesECF c = ControlesECF(estado, Pedido.pedido > 0, permiteAcao(TDireito::Excluir));
    // the toolbar as the user's rights on this window allow
    if (!permiteAcao(TDireito::Incluir)) tbNovo->setEnabled(false);
    // Rights just take away here: a button the state has already disabled is not enabled again by
    // a right.
    if (!permiteAcao(TDireito::Alterar)) tbAlterar->setEnabled(false);
    for (QLineEdit *e : {EditCodPro, EditEmb, EditCesta, EditVunvend, EditQtde, EditValor, EditDesconto, EditEstoque}) e->setEnabled(c.entradaItens);
    sbCesta->setEnabled(c.entradaItens);
    // Read-only instead of disabled, so the code remains readable and can be selected.
    EditCliente->setReadOnly(!c.escolheClienteRCA);
    EditRCA->setReadOnly(!c.escolheClienteRCA);
    if (bbRCA) bbRCA->setEnabled(c.escolheClienteRCA);
    if (sbCli) sbCli->setEnabled(EmEdicao);
    // the customer's list as his code
    if (!BotoesLista.isEmpty()) BotoesLista.first()->setEnabled(c.escolheClienteRCA);
    MemoObs->setReadOnly(!c.observacao);
    tbExcluir->setEnabled(c.excluir);
    // one quantity column: the served one on an order browsed past approval
    const bool atendida = QuantidadeAtendidaNaGradeECF(estado, Pedido.statusAntes);
    if (atendida != m_quantidadeAtendida) {
        // Set before the grid is drawn, because textosLinhaGrade reads it for each row. The
        // comparison above avoids redrawing when the column has not changed.
        m_quantidadeAtendida = atendida;
        mostrarItens();
    }
}

QStringList TFormECF::titulosGrade() const
{
    // The order of these eight headings is the order of the texts in textosLinhaGrade; a column
    // changed in one has to change in the other.
    return {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Vl. Unit."), QStringLiteral("Valor"), QStringLiteral("Vl. Venda"),
            QStringLiteral("Desc."),  QStringLiteral("Qtde."),     QStringLiteral("Vl. Total")};
}

QStringList TFormECF::textosLinhaGrade(const TItemVarejo &i) const
{
    // The total uses the same quantity as the column, so the row agrees with itself whether it
    // shows the ordered or the served one.
    const Decimal quantidade = m_quantidadeAtendida ? i.atendida : i.quantidade;
    // An item of table price 10.00 sold at 9.00, quantity 3, shows 9,0000, then 10,00, 9,00, a
    // discount of 1,00, the quantity 3 and a total of 27,00. The quantity reads 3,00 when the
    // settings allow fractions. A sale above the table price shows a negative discount.
    return {QString::number(i.produto), i.descricao, i.venda.paraTextoBR(4), i.tabela.paraTextoBR(2), i.venda.paraTextoBR(2),
            (i.tabela - i.venda).paraTextoBR(2), quantidade.paraTextoBR(Conf.qtdeFracionada ? 2 : 0), (quantidade * i.venda).arredondado(2).paraTextoBR(2)};
}

bool TFormECF::CarregarPedido(int pedido)
{
    if (!TFormPVvarejo::CarregarPedido(pedido)) return false;
    try {
        // The order is already loaded, so a failure to read the customer's data gives a message
        // and the method still answers true.
        const TClienteECF c = ClientePedidoECF(Pedido);
        mostrarCliente(c);
        // Without a customer the document that the base left in the edit is kept.
        if (Pedido.cliente > 0) EditCNPJCPFDes->setText(c.documento);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return true;
}

TFiltroSQL TFormECF::sqlBusca() const { return SQLBuscaPedidoECF(EmpresaAtual, ParceiroUsuarioLogado); }

void TFormECF::pedidoBuscado()
{
    // The sums are asked for by order and company, then written over the two edits.
    const TSomasBuscaECF s = SomasBuscaECF(Pedido.pedido, Pedido.empresa);
    EditSubTotal->setText(s.subtotal);
    EditDescPerc->setText(s.percentual);
}

void TFormECF::Imprimir()
{
    // An order without a number has not been saved, and the printing roads below work from the
    // number.
    if (Pedido.pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo = m_tipoImpressora;
    // The dialog works on a copy, so giving up keeps the type remembered from the last printing.
    if (!EscolherTipoImpressora(tipo, this)) return;
    m_tipoImpressora = tipo;
    // Keeps a second click from starting another printing while this one runs. It is enabled again
    // after the catch, so a reported error does not leave it off.
    tbImprimir->setEnabled(false);
    try {
        // "MATRICIAL" prints as text on a printer the user picks; the other types go through the
        // report.
        if (tipo != QLatin1String("MATRICIAL")) {
            ImprimirPedidoRAV(Pedido.pedido, EditCPDes->text());
        } else {
            const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
            const QVariant escolha = SelecionarImpressora(QString(), login.trimmed().toUpper() + QStringLiteral(", prepare a impressora:"));
            // An invalid answer means no printer was chosen, and nothing is printed.
            if (escolha.isValid()) {
                MostrarAguarde(1);
                try {
                    ImprimirPedidoTexto(escolha.toList().value(0).toString(), Pedido.pedido, Pedido.empresa, EditCPDes->text());
                } catch (...) {
                    // The waiting window has to close on failure as well; the exception then goes
                    // on to the outer catch, which shows its message.
                    FecharAguarde();
                    throw;
                }
                FecharAguarde();
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    tbImprimir->setEnabled(true);
}

bool TFormECF::Excluir()
{
    // refused, nothing is corrected either
    if (!exigirDireito(TDireito::Excluir)) return false;
    // The answer is kept and returned as it is: a failure in the stock correction that follows
    // shows a message but does not change whether the order was deleted.
    const bool excluido = TFormPVvarejo::Excluir();
    // whatever the dialog did, the company's reserved and blocked stock are set right again
    try {
        CorrigirEstoqueECF(EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return excluido;
}

void TFormECF::LeituraFiscal()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormPeriodoLeituraFiscal"));
    d.setWindowTitle(QStringLiteral("Leitura da Memória Fiscal"));
    auto *f = new QFormLayout(&d);
    // The date comes from the server, not from the station's clock. On 15 February 2024 the dialog
    // proposes the 1st to the 29th.
    const QDate hoje = DataHoraServidor().date();
    auto *inicio = new QDateEdit(QDate(hoje.year(), hoje.month(), 1), &d);
    auto *fim = new QDateEdit(QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1), &d);
    f->addRow(QStringLiteral("Início"), inicio);
    f->addRow(QStringLiteral("Fim"), fim);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Cancelling leaves before a command is sent to the printer.
    if (d.exec() != QDialog::Accepted) return;
    MostrarMensagem(LeituraFiscalECF(ImpressoraFiscalAtual(), inicio->date(), fim->date()), tmInformacao);
}

bool TFormECF::eventFilter(QObject *objeto, QEvent *evento)
{
    // Remembers the text at the moment of entry, to tell later whether the user changed it and to
    // restore it after a refusal. The event still goes on to the base.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditDescValor) m_descontoAnterior = EditDescValor->text();
        if (objeto == EditDescPerc) m_percentualAnterior = EditDescPerc->text();
    }
    return TFormPVvarejo::eventFilter(objeto, evento);
}

void TFormECF::descontoValorSaiu()
{
    if (!EmEdicao) return;
    // There are no items to carry a discount, so the percentage is cleared and the user is told.
    if (Pedido.itens.empty()) {
        MostrarMensagem(QStringLiteral("Não há nenhum valor a ser descontado"), tmInformacao);
        EditDescPerc->clear();
        return;
    }
    const QString texto = EditDescValor->text();
    // Passing through the edit without changing it must not apply the discount again.
    if (texto == m_descontoAnterior) return;
    const TDescontoCabecalhoECF r = DescontoValorCabecalhoECF(Pedido, TextoParaValor(texto));
    if (!r.mensagem.isEmpty()) {
        MostrarMensagem(r.mensagem, tmInformacao);
        // After a refusal the earlier text returns and the focus stays for another try.
        EditDescValor->setText(m_descontoAnterior);
        EditDescValor->setFocus();
        return;
    }
    // The accepted text becomes the reference, so leaving the edit again without a change does
    // nothing.
    m_descontoAnterior = texto;
    mostrarPedido();
    // The percentage comes from the rule's own result and is written after the order is shown, so
    // it matches the value just applied.
    EditDescPerc->setText(r.percentual);
}

void TFormECF::descontoPercentualSaiu()
{
    if (!EmEdicao) return;
    // Without items both discount edits are emptied; here no message is shown.
    if (Pedido.itens.empty()) {
        EditDescPerc->clear();
        EditDescValor->clear();
        return;
    }
    const QString texto = EditDescPerc->text();
    // An emptied percentage is ignored, so clearing this edit does not remove the discount already
    // given.
    if (texto == m_percentualAnterior || texto.trimmed().isEmpty()) return;
    const TDescontoCabecalhoECF r = DescontoPercentualCabecalhoECF(Pedido, TextoParaValor(texto));
    if (!r.mensagem.isEmpty()) {
        MostrarMensagem(r.mensagem, tmInformacao);
        EditDescPerc->setText(m_percentualAnterior);
        EditDescPerc->setFocus();
        return;
    }
    m_percentualAnterior = texto;
    mostrarPedido();
    // Puts back the percentage as typed, so showing the order does not replace it by a
    // recalculated one.
    EditDescPerc->setText(texto);
}

// The flag the base passes is ignored. This method and the next are a pair: here the discount
// follows from the price and the sale value, there the sale value follows from the price and the
// discount.
QString TFormECF::descontoDaVenda(bool) const { return DescontoDaVendaECF(EditValor->text(), EditVunvend->text()); }

QString TFormECF::vendaDoDesconto(bool) const { return VendaDoDescontoECF(EditValor->text(), EditDesconto->text()); }

void TFormECF::mostrarPrecosProduto(const TDadosProdutoECF &d)
{
    // The texts arrive ready to show, so no calculation or formatting is done here.
    EditValor->setText(d.valor);
    EditVunvend->setText(d.venda);
    EditDesconto->setText(d.desconto);
    EditDesc->setText(d.percDesc);
    Editaum->setText(d.percAum);
}
