// The "Pedido" tab of the basket order window: the header codes with their lookups and checks,
// the customer's figures and the type, freight and notes of the order.
#include "desk/FormPVCB.h"

#include "desk/FormPVCBInterno.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "desk/FormPVCBBusca.h"
#include "desk/ImportacaoCesta.h"
#include "desk/ReservaCesta.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used for the label on the tab and for rotuloCodigo, so both show the same name.
const QString kCaptionRCA = QStringLiteral("R.C.A.");
// the charge types offered: for sale, and a bank slip only with the company's bank-slip
// configuration (the company is the third mark)
const QString kCondicaoCobrancaCB = QStringLiteral(" and tccom = 'S' and case when tctdoc = 'BO' then (select tbebolcod from tbe where tbetccod = tccod and tbeempparcod = :2 "
                                                   "limit 1) > 0 else true end ");
// Joins the description and the status of an operation: description X with status C reads "X - C".
// The pick list shows this text and also searches in it, and the check of a typed code returns it,
// so the field reads the same either way.
const QString kDescricaoOperacaoCB = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");

} // namespace

// Creates the widgets and their layout, but connects no signals and loads no order. lerCabecalho,
// mostrarCliente and limparCliente also use fields that are not created here, such as DBEdit5,
// DBEditIndice and EditLivro, so those must exist as well before these methods run.
void TFormPVCB::montarAbaPedido()
{
    // "Pedido"
    auto *aba = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(aba);
    PanelCodigo = new QLabel(aba);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    lp->addWidget(PanelCodigo);
    auto *g = new QGridLayout;
    DBEdit1 = EdicaoPedido("DBEdit1", aba, 90);
    EditRCADes = EdicaoPedido("EditRCADes", aba, 0, true);
    bbRCA = BotaoListaPedido("bbRCA", aba);
    DBEdit4 = EdicaoPedido("DBEdit4", aba, 90);
    EditCliDes = EdicaoPedido("EditCliDes", aba, 0, true);
    bbCli = BotaoListaPedido("bbCli", aba);
    sbCli = BotaoListaPedido("sbCli", aba, QStringLiteral("+"));
    DBEdit7 = EdicaoPedido("DBEdit7", aba, 90);
    EditCPDes = EdicaoPedido("EditCPDes", aba, 0, true);
    bbPP = BotaoListaPedido("bbPP", aba);
    DBEdit6 = EdicaoPedido("DBEdit6", aba, 90);
    EditTCDes = EdicaoPedido("EditTCDes", aba, 0, true);
    bbTC = BotaoListaPedido("bbTC", aba);
    DBEdit8 = EdicaoPedido("DBEdit8", aba, 90);
    EditOPNFDes = EdicaoPedido("EditOPNFDes", aba, 0, true);
    bbOPNF = BotaoListaPedido("bbOPNF", aba);
    // Counts the grid rows: the five code lines take rows 0 to 4, and the two wide lines of
    // figures and order data go on with 5 and 6.
    int l = 0;
    for (const auto &[rotulo, codigo, lista, extra, descricao] :
         {std::tuple<QString, QLineEdit *, QToolButton *, QToolButton *, QLineEdit *>{kCaptionRCA, DBEdit1, bbRCA, nullptr, EditRCADes},
          {QStringLiteral("Cliente"), DBEdit4, bbCli, sbCli, EditCliDes},
          {QStringLiteral("Plano de Pagamento"), DBEdit7, bbPP, nullptr, EditCPDes},
          {QStringLiteral("Tipo de Cobrança"), DBEdit6, bbTC, nullptr, EditTCDes},
          {QStringLiteral("Operação da Nota Fiscal"), DBEdit8, bbOPNF, nullptr, EditOPNFDes}}) {
        g->addWidget(new QLabel(rotulo, aba), l, 0);
        g->addWidget(codigo, l, 1);
        g->addWidget(lista, l, 2);
        // Only the customer has a second button. In the other lines column 3 stays empty, and the
        // description begins in column 4 throughout, so the fields line up.
        if (extra) g->addWidget(extra, l, 3);
        g->addWidget(descricao, l, 4, 1, 3);
        ++l;
    }
    EditCNPJCPFDes = EdicaoPedido("EditCNPJCPFDes", aba, 0, true);
    EditFantDes = EdicaoPedido("EditFantDes", aba, 0, true);
    EditLimDes = EdicaoPedido("EditLimDes", aba, 0, true);
    EditLimDispDes = EdicaoPedido("EditLimDispDes", aba, 0, true);
    DBEdit21 = EdicaoPedido("DBEdit21", aba, 40, true);
    DBEdit3 = EdicaoPedido("DBEdit3", aba, 140, true);
    DBEditProgramado = EdicaoPedido("DBEditProgramado", aba, 100);
    // The mask keeps its slashes in the text, so an unfilled date reads "//" and not an empty
    // string. lerCabecalho turns that into an invalid QDate, which stands for no date.
    DBEditProgramado->setInputMask(QStringLiteral("99/99/9999"));
    DBEditPedCli = EdicaoPedido("DBEditPedCli", aba, 120);
    {
        auto *dados = new QHBoxLayout;
        AdicionarRotulados(dados, aba,
                           {{QStringLiteral("C.N.P.J./C.P.F."), EditCNPJCPFDes},
                            {QStringLiteral("Nome Fantasia"), EditFantDes},
                            {QStringLiteral("Limite"), EditLimDes},
                            {QStringLiteral("Limite Disponível"), EditLimDispDes}},
                           1);
        g->addLayout(dados, l++, 0, 1, 7);
        auto *outros = new QHBoxLayout;
        AdicionarRotulados(outros, aba,
                           {{QStringLiteral("Sta"), DBEdit21},
                            {QStringLiteral("Data do Pedido"), DBEdit3},
                            {QStringLiteral("Programado P/"), DBEditProgramado},
                            {QStringLiteral("Ped.Cliente"), DBEditPedCli}});
        DBCheckBox74 = new QCheckBox(QStringLiteral("Bloqueado"), aba);
        DBCheckBox74->setObjectName(QStringLiteral("DBCheckBox74"));
        outros->addWidget(DBCheckBox74);
        outros->addStretch();
        g->addLayout(outros, l++, 0, 1, 7);
    }
    lp->addLayout(g);
    auto *grupos = new QHBoxLayout;
    auto *tipo = new QGroupBox(QStringLiteral("Tipo Pedido"), aba);
    auto *lt = new QHBoxLayout(tipo);
    const auto radio = [](QWidget *pai, QBoxLayout *lay, const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, pai);
        r->setObjectName(QString::fromLatin1(nome));
        lay->addWidget(r);
        return r;
    };
    rbOrcamento = radio(tipo, lt, "rbOrcamento", QStringLiteral("Orçamento"));
    rbVenda = radio(tipo, lt, "rbVenda", QStringLiteral("Venda"));
    rbSeparando = radio(tipo, lt, "rbSeparando", QStringLiteral("Separando"));
    rbNoCaixa = radio(tipo, lt, "rbNoCaixa", QStringLiteral("No caixa"));
    auto *frete = new QGroupBox(QStringLiteral("Tipo de Frete"), aba);
    auto *lf = new QHBoxLayout(frete);
    rbEmitente = radio(frete, lf, "rbEmitente", QStringLiteral("Emitente"));
    rbDestinatario = radio(frete, lf, "rbDestinatario", QStringLiteral("Destinatário"));
    rbTerceiros = radio(frete, lf, "rbTerceiros", QStringLiteral("Terceiros"));
    rbSemFrete = radio(frete, lf, "rbSemFrete", QStringLiteral("Sem Frete"));
    // Radio buttons with the same parent normally exclude each other, as the order types above do.
    // With this off, Qt no longer clears the others on a click, and the group can also stand with
    // nothing marked.
    for (QRadioButton *r : {rbEmitente, rbDestinatario, rbTerceiros, rbSemFrete}) r->setAutoExclusive(false);
    grupos->addWidget(tipo);
    grupos->addWidget(frete);
    lp->addLayout(grupos);
    PanelMemos = new QWidget(aba);
    PanelMemos->setAutoFillBackground(true);
    auto *lm = new QVBoxLayout(PanelMemos);
    PageControl2 = new QTabWidget(PanelMemos);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    MemoObsNF = new QPlainTextEdit(PageControl2);
    MemoObsNF->setObjectName(QStringLiteral("MemoObsNF"));
    MemoObsPed = new QPlainTextEdit(PageControl2);
    MemoObsPed->setObjectName(QStringLiteral("MemoObsPed"));
    MemoObsMap = new QPlainTextEdit(PageControl2);
    MemoObsMap->setObjectName(QStringLiteral("MemoObsMap"));
    PageControl2->addTab(MemoObsNF, QStringLiteral("Observação da Nota Fiscal"));
    PageControl2->addTab(MemoObsPed, QStringLiteral("Observação do Pedido"));
    PageControl2->addTab(MemoObsMap, QStringLiteral("Observação do Mapeamento"));
    lm->addWidget(PageControl2);
    // The stretch of 1 gives the notes the spare height of the tab; the rows above keep their own
    // size.
    lp->addWidget(PanelMemos, 1);
    PageControl1->addTab(aba, QStringLiteral("Pedido"));
}

// Fills the customer's descriptions, figures and the summary fields, but neither the code in
// DBEdit4 nor m_pedido; EscolherCliente sets the order's customer itself. It also sets
// m_condicaoCPF, so the operations offered depend on the last customer shown.
void TFormPVCB::mostrarCliente(const TClienteCesta &c)
{
    EditCliDes->setText(c.nome);
    // A code of 0 means there is none and is shown as an empty field.
    EditResumoCli->setText(c.codigo > 0 ? QString::number(c.codigo) : QString());
    EditResumoCliDes->setText(c.nome);
    EditCNPJCPFDes->setText(c.documento);
    EditFantDes->setText(c.fantasia);
    EditLimDes->setText(dinheiroCB(c.limite));
    EditLimDispDes->setText(dinheiroCB(c.disponivel));
    EditLivro->setText(c.livro > 0 ? QString::number(c.livro) : QString());
    EditLivroDes->setText(c.livroDes);
    QString digitos = c.documento;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Punctuation is stripped before counting. A CNPJ has 14 digits and adds no condition; a CPF
    // has 11, so restoOperacao then admits only operations with eol_vende_cpf = 'S'. A customer
    // without a document counts 0 digits and falls under the same restriction.
    m_condicaoCPF = digitos.size() > 11 ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
}

// Drops the customer together with what was chosen for him, the plan and the charge type, both in
// m_pedido and on screen. The R.C.A. stays, so another customer can be entered at once.
void TFormPVCB::limparCliente()
{
    m_pedido.cliente = 0;
    m_pedido.cobranca = 0;
    m_pedido.plano = 0;
    m_clienteLembrado = 0;
    for (QLineEdit *e : {DBEdit4, EditCliDes, EditCNPJCPFDes, EditFantDes, EditLimDes, EditLimDispDes, DBEdit6, EditTCDes, DBEdit7, EditCPDes,
                         EditResumoCli, EditResumoCliDes, EditLivro, EditLivroDes})
        e->clear();
}

void TFormPVCB::lerCabecalho()
{
    TPedidoCesta &p = m_pedido;
    // toInt gives 0 for an empty or non-numeric code, so the order holds 0 where no code was
    // entered.
    p.rca = DBEdit1->text().toInt();
    p.cliente = DBEdit4->text().toInt();
    p.plano = DBEdit7->text().toInt();
    p.cobranca = DBEdit6->text().toInt();
    p.operacao = DBEdit8->text().toInt();
    p.programado = QDate::fromString(DBEditProgramado->text(), QStringLiteral("dd/MM/yyyy"));
    p.pedidoCliente = DBEditPedCli->text();
    p.bloqueado = DBCheckBox74->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // There is no final else: with no button marked, the order keeps the status it had, which
    // matters for a status that has no button here, such as the FT of the order search.
    if (rbOrcamento->isChecked()) p.status = QStringLiteral("AP");
    else if (rbVenda->isChecked()) p.status = QStringLiteral("AA");
    else if (rbSeparando->isChecked()) p.status = QStringLiteral("MP");
    else if (rbNoCaixa->isChecked()) p.status = QStringLiteral("MT");
    // With nothing marked tipoFrete is left as it was. The loop does not stop at the first match,
    // so if two buttons were marked the later one in this table would count.
    const std::pair<QRadioButton *, const char *> fretes[] = {{rbEmitente, "0"}, {rbDestinatario, "1"}, {rbTerceiros, "2"}, {rbSemFrete, "9"}};
    for (const auto &[r, v] : fretes)
        if (r->isChecked()) p.tipoFrete = QLatin1String(v);
    p.frete = numeroCB(DBEdit5);
    p.seguro = numeroCB(DBEdit18);
    p.indice = numeroCB(DBEditIndice);
    p.obsNF = MemoObsNF->toPlainText();
    p.obsPedido = MemoObsPed->toPlainText();
    p.obsMapa = MemoObsMap->toPlainText();
}

// ---- header lookups

bool TFormPVCB::EscolherRCA(bool lista)
{
    // The five lookups share one pattern. With lista they open the pick list; without it they
    // check the code typed in the field. The order is changed only while it is being edited, and
    // true means the code was accepted and stored in m_pedido.
    if (!editando()) return false;
    // with a customer, his main representative and his alternative ones (the pattern first)
    const QString listar = m_pedido.cliente > 0
                               ? QStringLiteral("select p.parcod, p.pardes as Descrição, p.parcnpjcpf as CNPJ_CPF, "
                                                "case when p.parcod = c.clircaparcod then 'PRINCIPAL' else 'ALTERNATIVO' end as STA "
                                                "from par p join rca on rcaparcod = p.parcod and cast(p.pardes as varchar(254)) like :0 "
                                                "join cli c on c.cliparcod = :1 where p.parsit = 'A' and (p.parcod = c.clircaparcod or exists "
                                                "(select 1 from clirca where clircacliparcod = c.cliparcod and clircarcaparcod = p.parcod)) order by p.pardes")
                               : QStringLiteral("select rcaparcod,pardes as Descrição,parcnpjcpf as CNPJCPF from par join rca on cast(pardes as varchar(254)) like :0 "
                                                "and parsit='A' and rcaparcod=parcod order by pardes");
    // Raised while the pick list or the code check runs and lowered before the result is judged,
    // so the returns below leave it down.
    m_emLookup = true;
    bool ok = false;
    if (lista) {
        ok = PesquisarCodigoSemFonte({DBEdit1}, {EditRCADes}, listar, true, true, true,
                                     m_pedido.cliente > 0 ? QVariantList{m_pedido.cliente} : QVariantList{});
    } else if (DBEdit1->text().trimmed().isEmpty()) {
        EditRCADes->clear();
    } else {
        QString nome;
        // A typed code is looked up first, and the pick list opens only when it is not found. That
        // list follows the same rules as the check, apart from taking the customer from m_pedido
        // and not from the field.
        if (CodigoCabecalhoExiste(DBEdit1, &nome)) {
            EditRCADes->setText(nome);
            ok = true;
        } else {
            ok = PesquisarCodigoSemFonte({DBEdit1}, {EditRCADes}, listar, true, true, true,
                                         m_pedido.cliente > 0 ? QVariantList{m_pedido.cliente} : QVariantList{});
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    m_pedido.rca = DBEdit1->text().toInt();
    m_rcaLembrado = m_pedido.rca;
    // The customers offered depend on the R.C.A., so accepting one drops the current customer,
    // with his plan and charge type, and he has to be entered again.
    limparCliente();
    return true;
}

// Needs an R.C.A. first, because the customers are filtered by it. The code is found, the
// customer's record read and his pending debts and block checked; only then does he become the
// order's customer, with his usual charge type.
bool TFormPVCB::EscolherCliente(bool lista)
{
    if (!editando()) return false;
    if (DBEdit1->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A.."), tmAdvertencia);
        DBEdit4->clear();
        DBEdit1->setFocus();
        return false;
    }
    const int rca = DBEdit1->text().toInt();
    // A customer qualifies when this R.C.A. is his main one or is listed for him in clirca. The
    // code is compared in two places with separate placeholders, which is why it is passed twice.
    const QString listar = QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CNPJCPF, parfan as Fantasia, clibloq from par join cli on cliparcod = parcod "
                                          "where cast(pardes as varchar(254)) like :0 and parsit = 'A' and (clircaparcod = :1 or exists "
                                          "(select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :2)) order by pardes");
    m_emLookup = true;
    bool ok = false;
    if (lista) {
        // Customers with clibloq = 'S' are listed in red and not left out, so the user can see why
        // one will not do.
        ok = PesquisarCodigoDestacando(nullptr, {DBEdit4}, {EditCliDes}, listar, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red), true,
                                       {rca, rca});
    } else if (!DBEdit4->text().trimmed().isEmpty()) {
        // No description is asked for here, since mostrarCliente fills the name from the full
        // record once the checks have passed.
        ok = CodigoCabecalhoExiste(DBEdit4);
        if (!ok)
            ok = PesquisarCodigoDestacando(nullptr, {DBEdit4}, {EditCliDes}, listar, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red),
                                           true, {rca, rca});
    }
    m_emLookup = false;
    if (!ok) return false;
    const int cliente = DBEdit4->text().toInt();
    const TClienteCesta c = LerClienteCesta(cliente, EmpresaAtual);
    // The plan enters the order before the checks below. Both refusals there call limparCliente,
    // which takes it out again.
    if (c.plano > 0) {
        m_pedido.plano = c.plano;
        DBEdit7->setText(QString::number(c.plano));
    }
    EditCPDes->setText(c.planoDes);
    try {
        const PendenciaCliente pend = VerificarPendenciasCliente(cliente, m_pedido.status, EmpresaAtual);
        if (pend.sinalizado) {
            // The question is asked only when the customer is set to accept orders with pending
            // debts; otherwise the order is refused without asking. A refusal shows the reason,
            // opens TFormExt for the customer, then clears him and returns to the code field.
            const bool continuar = pend.aceitaNegociacao
                                   && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa "
                                                                     "situação. Deseja continuar?"),
                                                      tmConfirmacao)
                                          == mrYes;
            if (!continuar) {
                MostrarMensagem(pend.motivo, tmAdvertencia);
                TFormExt ext(cliente, EmpresaAtual, this);
                ext.exec();
                limparCliente();
                DBEdit4->setFocus();
                return false;
            }
        }
        // Its result arrives as an exception: ErroClientePedido ends in the catch below, which
        // shows the message and clears the customer, while a normal return lets the choice go on.
        VerificarClienteBloqueado(cliente);
    } catch (const ErroClientePedido &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        limparCliente();
        return false;
    }
    m_pedido.cliente = cliente;
    m_clienteLembrado = cliente;
    // Besides the fields this renews m_condicaoCPF, so an operation looked up from now on follows
    // this customer's document.
    mostrarCliente(c);
    // The charge type is replaced even when the customer has none: the order then holds 0 and the
    // field is left empty.
    m_pedido.cobranca = c.cobranca;
    DBEdit6->setText(c.cobranca > 0 ? QString::number(c.cobranca) : QString());
    EditTCDes->setText(c.cobrancaDes);
    return true;
}

bool TFormPVCB::EscolherPlano(bool lista)
{
    if (!editando()) return false;
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        DBEdit7->clear();
        DBEdit4->setFocus();
        return false;
    }
    const int cliente = DBEdit4->text().toInt();
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        // The plan's average term may not exceed the customer's clipz: with a clipz of 30, a plan
        // averaging 28 is offered and one averaging 45 is not. CodigoCabecalhoExiste applies the
        // same limit to a typed code.
        ok = PesquisarCodigoSemFonte({DBEdit7}, {EditCPDes},
                                     QStringLiteral("select plpgcod,plpgdes from plpg, cli where plpgdes like :0 and cliparcod = :1 and plpgpzmedio <= clipz "
                                                    "and plpgdisp='S' order by plpgdes"),
                                     true, true, true, {cliente});
    } else if (!DBEdit7->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit7, &des);
        if (ok) EditCPDes->setText(des);
        else {
            // Unlike the R.C.A. and the customer, a plan that is not found does not open the list;
            // code and description are cleared and the method returns false.
            DBEdit7->clear();
            EditCPDes->clear();
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    // Stored before the question, because PrecoProdutoCesta below takes the plan from m_pedido.
    // Answering no keeps the item prices, but the new plan stays.
    m_pedido.plano = DBEdit7->text().toInt();
    if (!m_pedido.linhas.empty()
        && MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao) == mrYes) {
        TLinhaCesta &l = m_pedido.linhas.front();
        const TPrecoCesta preco = PrecoProdutoCesta(EmpresaAtual, m_pedido.rca, m_pedido.cliente, m_pedido.plano, m_pedido.cobranca, l.produto, l.embalagem);
        // Without a price for the new plan the line and the totals stay as they are, and the plan
        // is still accepted.
        if (preco.encontrado) {
            // Keeps the discount already given, as a ratio of sale price to table price. With a
            // table price of 10.00 and a sale price of 9.00 it is 0.9, so a new table price of
            // 12.00 gives a sale price of 10.80. A table price of zero would make the division
            // fail, so the ratio is then 1.
            const Decimal razao = l.valorTabela > Decimal() ? l.valorVenda / l.valorTabela : Decimal(1);
            l.valorTabela = preco.valorVenda;
            l.valorVenda = (preco.valorVenda * razao).arredondado(2);
            l.total = l.quantidade * l.valorVenda;
            // The total must be renewed before the discount, which is the subtotal less the total.
            // With quantity 3 and a table price of 12.00 the subtotal is 36.00; a total of 32.40
            // leaves a discount of 3.60.
            RecalcularTotaisCesta(m_pedido);
            m_pedido.subTotal = l.quantidade * l.valorTabela;
            m_pedido.desconto = m_pedido.subTotal - m_pedido.total;
            mostrarLinha();
            mostrarTotais();
        }
    }
    return true;
}

bool TFormPVCB::EscolherCobranca(bool lista)
{
    if (!editando()) return false;
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(lista ? QStringLiteral("Informe o cliente") : QStringLiteral("Informe o cliente."), tmAdvertencia);
        DBEdit6->clear();
        DBEdit4->setFocus();
        return false;
    }
    const int cliente = DBEdit4->text().toInt();
    // offered for sale, and a bank slip only with the company's bank-slip configuration
    const QString condicao = kCondicaoCobrancaCB;
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        // The search text takes :0, so the values passed here begin at :1: the customer, then the
        // company. The shared condition names the company as :2, so a statement that uses it needs
        // exactly two values before that one.
        ok = PesquisarCodigoSemFonte({DBEdit6}, {EditTCDes},
                                     QStringLiteral("select clitctccod, tcdes as Descrição from clitc join tc on clitctccod = tccod "
                                                    "where cast(tcdes as varchar(254)) like :0 and clitccliparcod = :1 ")
                                         + condicao + QStringLiteral(" order by clitcseq"),
                                     true, true, true, {cliente, EmpresaAtual});
    } else if (!DBEdit6->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit6, &des);
        if (ok) EditTCDes->setText(des);
        else {
            DBEdit6->clear();
            EditTCDes->clear();
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    const int tc = DBEdit6->text().toInt();
    const bool boleto = ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tc)).trimmed() == QLatin1String("BO");
    if (boleto && !lista) {
        // The minimum is the customer's slip charge times the number of instalments of the order's
        // plan: 5.00 with 3 instalments gives 15.00. It is shown as information and refuses
        // nothing; a minimum of zero shows no message.
        const Decimal minimo = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(clidespbol, 0) from cli where cliparcod = :0"), cliente))
                               * Decimal(ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(plpgnumparc, 1) from plpg where plpgcod = :0"), m_pedido.plano)));
        if (minimo > Decimal()) MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), minimo), tmInformacao);
    }
    // Applies to a type picked from the list and to a bank slip, typed or picked. Without a
    // commission set for this R.C.A. and type, the field is emptied and the order's charge type is
    // not changed.
    if ((lista || boleto) && !ComissaoCobrancaConfigurada(m_pedido.rca, tc)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        DBEdit6->clear();
        EditTCDes->clear();
        DBEdit6->setFocus();
        return false;
    }
    m_pedido.cobranca = tc;
    return true;
}

// Needs no customer first, although the CPF condition left by the last customer shown still
// narrows the choice through restoOperacao.
bool TFormPVCB::EscolherOperacao(bool lista)
{
    if (!editando()) return false;
    const QString descricao = kDescricaoOperacaoCB;
    const QString resto = restoOperacao();
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        // The description is both the second column shown and the text searched with :0, and
        // "order by 2" sorts by it. The company follows as :1, the number restoOperacao expects.
        ok = PesquisarCodigoSemFonte({DBEdit8}, {EditOPNFDes},
                                     QStringLiteral("select opnfcod, ") + descricao + QStringLiteral(" as Descrição from opnf join eol on eolopnfcod = opnfcod where ")
                                         + descricao + QStringLiteral(" like :0") + resto + QStringLiteral(" order by 2"),
                                     true, true, true, {EmpresaAtual});
    } else if (!DBEdit8->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit8, &des);
        if (ok) EditOPNFDes->setText(des);
    }
    m_emLookup = false;
    if (ok) m_pedido.operacao = DBEdit8->text().toInt();
    return ok;
}

// The closing conditions shared by the pick list and the check of a typed code, so both admit the
// same operations. It uses :1 for the company, so each statement must have exactly one value, :0,
// before it.
QString TFormPVCB::restoOperacao() const
{
    // An order without lines, or whose operation status is not C, may take G, GC or C. Once there
    // are lines under a C operation, G drops out and only C and GC remain.
    const QString status = m_pedido.linhas.empty() || statusOperacao() != QLatin1String("C") ? QStringLiteral(" ('G','GC','C') ") : QStringLiteral(" ('C','GC') ");
    return QStringLiteral(" and eolempparcod = :1 and opnfsit = 'A' and opnfsta in ") + status + QStringLiteral(" and opnfnat='S' ") + m_condicaoCPF;
}

// Leads a code field to its lookup by comparing widget pointers. A field that is not one of the
// five header codes gives false and changes nothing.
bool TFormPVCB::escolher(QLineEdit *codigo, bool lista)
{
    if (codigo == DBEdit1) return EscolherRCA(lista);
    if (codigo == DBEdit4) return EscolherCliente(lista);
    if (codigo == DBEdit7) return EscolherPlano(lista);
    if (codigo == DBEdit6) return EscolherCobranca(lista);
    if (codigo == DBEdit8) return EscolherOperacao(lista);
    return false;
}

void TFormPVCB::limparDescricoes(QLineEdit *codigo)
{
    // While m_mostrando is set the descriptions are left alone, so they are not wiped as codes are
    // put into the fields.
    if (m_mostrando) return;
    const std::pair<QLineEdit *, std::initializer_list<QLineEdit *>> descricoes[] = {
        {DBEdit1, {EditRCADes}},
        {DBEdit4, {EditCliDes}},
        {DBEdit7, {EditCPDes}},
        {DBEdit6, {EditTCDes}},
        {DBEdit8, {EditOPNFDes}},
        {EditProCod, {EditProDes, EditUVECod, EditEmbDes, EditMaster, EditUn}},
    };
    for (const auto &[c, ds] : descricoes)
        if (c == codigo)
            for (QLineEdit *d : ds) d->clear();
}

QString TFormPVCB::rotuloCodigo(QLineEdit *codigo) const
{
    if (codigo == DBEdit1) return kCaptionRCA;
    if (codigo == DBEdit4) return QStringLiteral("Cliente");
    if (codigo == DBEdit7) return QStringLiteral("Plano de Pagamento");
    if (codigo == DBEdit6) return QStringLiteral("Tipo de Cobrança");
    if (codigo == DBEdit8) return QStringLiteral("Operação da Nota Fiscal");
    return QString();
}

// Repeats the restrictions of the pick lists for one typed code, so a code the list would not
// offer is not accepted by typing it. A restriction changed in one of the lookups has to be
// changed here too.
bool TFormPVCB::CodigoCabecalhoExiste(QLineEdit *codigo, QString *descricao)
{
    const QString texto = codigo->text().trimmed();
    // Empty text counts as valid because there is nothing to check. The description is not written
    // in that case, so the lookups test for an empty field before they call this.
    if (texto.isEmpty()) return true;
    bool numero = false;
    const int cod = texto.toInt(&numero);
    // Text that is not a whole number cannot be a code and is refused without a query.
    if (!numero) return false;
    const int rca = DBEdit1->text().toInt(), cliente = DBEdit4->text().toInt();
    QString sql;
    QVariantList args;
    if (codigo == DBEdit1) {
        // with a customer, only his main representative and his alternative ones
        if (cliente > 0) {
            sql = QStringLiteral("select pardes from par join rca on rca.rcaparcod = parcod where parcod = :0 and parsit = 'A' and "
                                 "(parcod = (select clircaparcod from cli where cliparcod = :1) or exists "
                                 "(select 1 from clirca where clircacliparcod = :2 and clircarcaparcod = parcod))");
            args = {cod, cliente, cliente};
        } else {
            sql = QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod");
            args = {cod};
        }
    } else if (codigo == DBEdit4) {
        sql = QStringLiteral("select pardes from par join cli on cliparcod = parcod where cliparcod = :0 and parsit = 'A' and (clircaparcod = :1 or exists "
                             "(select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :2))");
        args = {cod, rca, rca};
    } else if (codigo == DBEdit7) {
        sql = QStringLiteral("select plpgdes from plpg join cli on cliparcod = :0 and plpgpzmedio <= clipz where plpgdisp='S' and plpgcod = :1");
        // Here the customer comes first, as :0, and the plan code second; in the other queries the
        // code is :0. Customer 0 matches no cli row, so no plan is found without a customer.
        args = {cliente, cod};
    } else if (codigo == DBEdit6) {
        sql = QStringLiteral("select tcdes from clitc join tc on clitctccod = tccod where tccod = :0 and clitccliparcod = :1 ") + kCondicaoCobrancaCB;
        args = {cod, cliente, EmpresaAtual};
    } else if (codigo == DBEdit8) {
        sql = QStringLiteral("select ") + kDescricaoOperacaoCB + QStringLiteral(" from opnf join eol on eolopnfcod = opnfcod where opnfcod = :0") + restoOperacao();
        args = {cod, EmpresaAtual};
    } else {
        return true;
    }
    auto q = AbrirConsulta(sql, QVariant(args));
    if (q->vazia()) return false;
    // Each query selects the description as its first column. The pointer may be null, as when
    // EscolherCliente calls, and it is written only when a row was found.
    if (descricao) *descricao = ValorTexto(q->valor(0));
    return true;
}
