/*
 * Drives the support window in which an attendant records a customer call, its order and its
 * visit. The header fields are typed freely while m_pedido holds the order's lines; the item
 * methods change those lines, and atualizarTotais then rewrites totals and grid from them.
 * definirEstado switches between browsing, inserting and editing, and many handlers return at once
 * while browsing. Saving gathers the fields into m_pedido, passes everything to
 * GravarAtendimentoApoio and shows the stored order again through mostrarPedido. Prices depend on
 * the context built by contexto, so representative and customer must be known before a product is
 * taken.
 */
#include "desk/FormApoio.h"

#include "framework/business/DuvidaPreco.h"
#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/output/LayoutTexto.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "framework/text/TratamentoTexto.h"
#include "desk/ClienteApoio.h"
#include "desk/ControlesApoio.h"
#include "desk/ExtratoApoio.h"
#include "desk/GravacaoApoio.h"
#include "desk/ImpressaoPedidoApoio.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "desk/PerfilApoio.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/StatusPedido.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Dinheiro(const Decimal &d) { return d.paraTextoBR(2); }

// "code  description" items of a combo (code left in 4, description in 60).
void PreencherCombo(QComboBox *combo, const QString &sql)
{
    // The combo is emptied first because FormShow fills it on each showing; without this the
    // entries would pile up.
    combo->clear();
    auto q = AbrirConsulta(sql);
    // The code stands first in the item's text because tbGravarClick gets it back from that text
    // with CodigoDoTexto. Changing this layout means changing that reading too.
    for (; !q->eof(); q->proximo())
        combo->addItem(AlinharTexto(QString::number(q->valor(0).toInt()), 4, QStringLiteral("e"), false) + QStringLiteral("  ")
                       + AlinharTexto(q->valor(1).toString(), 60, QStringLiteral("e"), false));
    // Adding items to an empty combo selects the first one, so the selection is taken back: index
    // -1 is what tbGravarClick reads as "none chosen" and turns into 0.
    combo->setCurrentIndex(-1);
}

// The order here is the order of the values built in atualizarGrade, and the number of titles sets
// the grid's column count. A column is added in both places or the values slide under the wrong
// title.
const QStringList kColunasItens = {QStringLiteral("Código"),     QStringLiteral("Descrição"), QStringLiteral("Vl. Unit."), QStringLiteral("Valor Tab."),
                                   QStringLiteral("Desc(R$)"),   QStringLiteral("Desc(%)"),   QStringLiteral("Valor Un. Ate"), QStringLiteral("Qtde. Ped"),
                                   QStringLiteral("Qtde. Ate"),  QStringLiteral("Vl. Total"), QStringLiteral("Vl. Total Ate.")};

} // namespace

using namespace ControlesApoio;

TFrmApoio::TFrmApoio(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmApoio"));
    setWindowTitle(QStringLiteral("Apoio - Zorvane"));
    definirKeyPreview(true);
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, {"ToolButton4", "Rejeitar", "Rejeitar"},
                                           {"tbBuscar", "&Buscar Ped.", "Busca pedido"}, {"tbImprimir", "&Pedido", "Imprime o pedido"}, BotaoAjuda,
                                           BotaoSair}));
    // The buttons are fetched by object name, so this must come after the bar is created, and the
    // names here have to match those the bar was given.
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    ToolButton4 = BotaoBarra(this, QStringLiteral("ToolButton4"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PanelCodigo = new QLabel(this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    v->addWidget(PanelCodigo);
    PageControlPV = new QTabWidget(this);
    PageControlPV->setObjectName(QStringLiteral("PageControlPV"));
    // The tab positions are relied on elsewhere by number: focarCampo, tbNovoClick,
    // tbAlterarClick, tbBuscarClick and FormKeyDown take 0 as the customer page and 1 as the order
    // page.
    auto *pCliente = new QWidget, *pPedido = new QWidget, *pVisitas = new QWidget, *pProspect = new QWidget;
    PageControlPV->addTab(pCliente, QStringLiteral("Cliente"));
    PageControlPV->addTab(pPedido, QStringLiteral("Pedido"));
    PageControlPV->addTab(pVisitas, QStringLiteral("Visitas"));
    PageControlPV->addTab(pProspect, QStringLiteral("Prospect - Retorno"));
    v->addWidget(PageControlPV, 1);
    // The pages are built before the declarations and connections below, which use controls that
    // don't exist until these calls have run.
    montarCliente(pCliente);
    montarPedido(pPedido);
    montarAgenda(pVisitas, pProspect);

    // buttons that change only what is typed (the save writes)
    for (QObject *o : {static_cast<QObject *>(ToolButton4), static_cast<QObject *>(bbSimular), static_cast<QObject *>(acRealizarVisita),
                       static_cast<QObject *>(tbclibuscar), static_cast<QObject *>(bbSelecionar), static_cast<QObject *>(bbselecionar2),
                       static_cast<QObject *>(bbIncluirRef), static_cast<QObject *>(bbExcluirRef), static_cast<QObject *>(bbIncluirBan),
                       static_cast<QObject *>(bbExcluirBan)})
        declararSemGravacao(o);
    protegerAcao(tbclinovo, TDireito::Incluir);
    protegerAcao(tbclialterar, TDireito::Alterar);
    // Each handler runs inside ExecutarTratandoExcecao because Qt doesn't support exceptions
    // leaving a slot, and these handlers run queries and, in the case of the save, rethrow some
    // errors on purpose.
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbNovoClick(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbAlterarClick(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbGravarClick(); }); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbExcluirClick(); }); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    // The first state is set after the pages exist, since definirEstado enables and disables
    // controls from them.
    definirEstado(Estado::Navegando);
    resize(1100, 720);
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
}

TFrmApoio::~TFrmApoio() = default;


// Builds the order page from top to bottom (header, item row, grid, totals, notes) and then wires
// the lookups and the item row. No data is loaded here apart from what the lookups fetch later;
// FormShow fills the combos and mostrarPedido the fields.
void TFrmApoio::montarPedido(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *cab = new QGroupBox(pagina);
    cab->setObjectName(QStringLiteral("PanelCabecalho"));
    auto *g = new QGridLayout(cab);
    DBEdit46 = CriarEditNomeado(cab, QStringLiteral("DBEdit46"));
    bbRca = BotaoLista(cab, QStringLiteral("bbRca"));
    EditRcaDes = EditSomenteLeitura(cab, QStringLiteral("EditRcaDes"));
    EditRcaAlt = CriarEditNomeado(cab, QStringLiteral("EditRcaAlt"));
    bbRcaAlt = BotaoLista(cab, QStringLiteral("bbRcaAlt"));
    EditRcaAltDes = EditSomenteLeitura(cab, QStringLiteral("EditRcaAltDes"));
    EditOpnf = EditSomenteLeitura(cab, QStringLiteral("EditOpnf"));
    EditOpnfDes = EditSomenteLeitura(cab, QStringLiteral("EditOpnfDes"));
    EditTc = CriarEditNomeado(cab, QStringLiteral("EditTc"));
    bbTc = BotaoLista(cab, QStringLiteral("bbTc"));
    EditTcDes = EditSomenteLeitura(cab, QStringLiteral("EditTcDes"));
    EditPp = CriarEditNomeado(cab, QStringLiteral("EditPp"));
    bbPp = BotaoLista(cab, QStringLiteral("bbPp"));
    EditPpDes = EditSomenteLeitura(cab, QStringLiteral("EditPpDes"));
    EditDProg = new QDateEdit(cab);
    EditDProg->setObjectName(QStringLiteral("EditDProg"));
    EditDProg->setCalendarPopup(true);
    EditDProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EditPedCli = CriarEditNomeado(cab, QStringLiteral("EditPedCli"), 15);
    EditCodRem = CriarEditNomeado(cab, QStringLiteral("EditCodRem"), 8);
    // Left empty because its entries depend on the attendant's profile, which FormShow reads.
    ComboSit = CriarComboNomeado(cab, "ComboSit", {}, -1);
    // Two label and field pairs share each grid row, so r moves on with the second pair: the first
    // uses r and the second r++.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("R.C.A.")), r, 0);
    g->addWidget(Linha({DBEdit46, bbRca, EditRcaDes}), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Vendedor Alt.")), r, 2);
    g->addWidget(Linha({EditRcaAlt, bbRcaAlt, EditRcaAltDes}), r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Operação da Nota Fiscal")), r, 0);
    g->addWidget(Linha({EditOpnf, EditOpnfDes}), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança")), r, 2);
    g->addWidget(Linha({EditTc, bbTc, EditTcDes}), r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Plano de Pagamento")), r, 0);
    g->addWidget(Linha({EditPp, bbPp, EditPpDes}), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Programado Para:")), r, 2);
    g->addWidget(EditDProg, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Pedido do Cliente")), r, 0);
    g->addWidget(EditPedCli, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Ped.Remoto")), r, 2);
    g->addWidget(EditCodRem, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Situação")), r, 0);
    g->addWidget(ComboSit, r, 1);
    auto *legenda = new QLabel(QStringLiteral("Status dos Pedidos: <font color='blue'>Orçamento</font> <font color='red'>Pendente</font> "
                                              "<font color='black'>Crédito Analisado</font> <font color='green'>Aprovado</font>"));
    legenda->setObjectName(QStringLiteral("LegendaStatus"));
    g->addWidget(legenda, r++, 2, 1, 2);
    v->addWidget(cab);

    GroupItens = new QGroupBox(QStringLiteral("Itens do Pedido"), pagina);
    GroupItens->setObjectName(QStringLiteral("GroupItens"));
    auto *gi = new QGridLayout(GroupItens);
    Editcodpro = CriarEditNomeado(GroupItens, QStringLiteral("Editcodpro"));
    bbPro = new QPushButton(QStringLiteral("Pro."), GroupItens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbseta = new QPushButton(QStringLiteral(">"), GroupItens);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    EditProDes = EditSomenteLeitura(GroupItens, QStringLiteral("EditProDes"));
    EditEmb = EditSomenteLeitura(GroupItens, QStringLiteral("EditEmb"));
    // The packaging code is kept in a hidden field so that it travels with the typed product. A
    // double click on the grid writes it there, and escolherProduto reads it back to skip the
    // search.
    EditEmb->hide();
    EditEstoque = EditSomenteLeitura(GroupItens, QStringLiteral("EditEstoque"));
    EditVUn = EditSomenteLeitura(GroupItens, QStringLiteral("EditVUn"));
    EditValor = EditSomenteLeitura(GroupItens, QStringLiteral("EditValor"));
    bbJustificar = new QPushButton(QStringLiteral("?"), GroupItens);
    bbJustificar->setObjectName(QStringLiteral("bbJustificar"));
    EditPromocao = EditSomenteLeitura(GroupItens, QStringLiteral("EditPromocao"));
    Editdesc = EditSomenteLeitura(GroupItens, QStringLiteral("Editdesc"));
    Editaum = EditSomenteLeitura(GroupItens, QStringLiteral("Editaum"));
    EditVunvend = CriarEditNomeado(GroupItens, QStringLiteral("EditVunvend"));
    EditDesconto = CriarEditNomeado(GroupItens, QStringLiteral("EditDesconto"));
    EditQtde = CriarEditNomeado(GroupItens, QStringLiteral("EditQtde"));
    Edit11 = CriarEditNomeado(GroupItens, QStringLiteral("Edit11"));
    Edit10 = CriarEditNomeado(GroupItens, QStringLiteral("Edit10"));
    // quantities in whole packagings, digits only
    for (QLineEdit *e : {EditQtde, Edit11})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Each pair fills one column, label in row 0 and control in row 1. The empty label belongs to
    // the description, which stands beside the product it describes.
    const QList<std::pair<QString, QWidget *>> campos = {
        {QStringLiteral("Produto"), Linha({Editcodpro, bbPro, bbseta})}, {QString(), EditProDes},
        {QStringLiteral("Estoque"), EditEstoque},           {QStringLiteral("Valor Unitário"), EditVUn},
        {QStringLiteral("Valor"), Linha({EditValor, bbJustificar})}, {QStringLiteral("Promoção"), EditPromocao},
        {QStringLiteral("% desc."), Editdesc},              {QStringLiteral("% aum."), Editaum},
        {QStringLiteral("Valor Venda"), EditVunvend},       {QStringLiteral("Desc. %"), EditDesconto},
        {QStringLiteral("Quantidade"), EditQtde},           {QStringLiteral("Qtde. Bon."), Edit11},
        {QStringLiteral("Desc. Valor de Bon."), Edit10}};
    int c = 0;
    for (const auto &[rotulo, w] : campos) {
        gi->addWidget(new QLabel(rotulo), 0, c);
        gi->addWidget(w, 1, c++);
    }
    v->addWidget(GroupItens);
    // the fields put in rows of their own moved to the end of the focus chain: Tab and Enter go
    // through the header as it reads, then to the product and the values typed for it
    {
        const QList<QWidget *> ordem{DBEdit46, EditRcaAlt, EditTc,      EditPp,  EditDProg, EditPedCli, EditCodRem, ComboSit,
                                     Editcodpro, EditVunvend, EditDesconto, EditQtde, Edit11,    Edit10};
        for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    }
    // The grid is for display: cells can't be edited, and a double click brings a line back to the
    // item row, where a change passes the same checks as a new item.
    DBGrid1 = new QTableWidget(0, kColunasItens.size(), pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(kColunasItens);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    v->addWidget(DBGrid1, 1);

    auto *tot = new QGroupBox(pagina);
    auto *gt = new QGridLayout(tot);
    Edit2 = EditSomenteLeitura(tot, QStringLiteral("Edit2"));
    EditDescVl = CriarEditNomeado(tot, QStringLiteral("EditDescVl"));
    Edit1 = CriarEditNomeado(tot, QStringLiteral("Edit1"));
    EditFrete = CriarEditNomeado(tot, QStringLiteral("EditFrete"));
    EditSeguro = CriarEditNomeado(tot, QStringLiteral("EditSeguro"));
    EditIndice = CriarEditNomeado(tot, QStringLiteral("EditIndice"));
    EditVt = EditSomenteLeitura(tot, QStringLiteral("EditVt"));
    EditVtAte = EditSomenteLeitura(tot, QStringLiteral("EditVtAte"));
    const QString dica = QStringLiteral("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal");
    for (QLineEdit *e : {EditDescVl, Edit1, Edit2}) e->setToolTip(dica);
    // This button stands in the totals box and not in the toolbar, because the simulation disables
    // the toolbar and this button is what ends it.
    bbSimular = new QPushButton(QStringLiteral("Ativar"), tot);
    bbSimular->setObjectName(QStringLiteral("bbSimular"));
    const QList<std::pair<QString, QWidget *>> totais = {
        {QStringLiteral("Valor de Tabela"), Edit2}, {QStringLiteral("(-)Desconto"), EditDescVl}, {QStringLiteral("%Desconto"), Edit1},
        {QStringLiteral("(+)Frete"), EditFrete},     {QStringLiteral("(+)Seguro"), EditSeguro},    {QStringLiteral("Índice"), EditIndice},
        {QStringLiteral("Valor Pedido"), EditVt},    {QStringLiteral("Valor Atendido"), EditVtAte},
        {QStringLiteral("Simular Movimentação\nde Estoque"), bbSimular}};
    c = 0;
    for (const auto &[rotulo, w] : totais) {
        gt->addWidget(new QLabel(rotulo), 0, c);
        gt->addWidget(w, 1, c++);
    }
    v->addWidget(tot);
    auto *memos = new QTabWidget(pagina);
    // The notes are created without a parent since addTab gives them to the tab widget, which then
    // deletes them.
    MemoObs = new QPlainTextEdit;
    MemoObsPV = new QPlainTextEdit;
    MemoObsMap = new QPlainTextEdit;
    MemoDadosCob = new QPlainTextEdit;
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObsPV->setObjectName(QStringLiteral("MemoObsPV"));
    MemoObsMap->setObjectName(QStringLiteral("MemoObsMap"));
    MemoDadosCob->setObjectName(QStringLiteral("MemoDadosCob"));
    memos->addTab(MemoObs, QStringLiteral("Observação p/ Nota Fiscal"));
    memos->addTab(MemoObsPV, QStringLiteral("Comentário (Observação do Pedido)"));
    memos->addTab(MemoObsMap, QStringLiteral("Observação do Mapeamento"));
    memos->addTab(MemoDadosCob, QStringLiteral("Dados para a Cobrança"));
    memos->setMaximumHeight(110);
    v->addWidget(memos);
    // Stays hidden until a save returns cuts; tbGravarClick shows or hides it and tbNovoClick
    // empties it.
    MemoCortes = new QPlainTextEdit(pagina);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->hide();
    v->addWidget(MemoCortes);

    // lookups: the representative, the alternate, the customer's charge types and the plans of
    // the customer's book; every value other than the code is bound
    const TEventoSQLLookup rca = [](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? QStringLiteral("select pardes from par join rca on parcod = :0 and parsit <> 'I' and rcaparcod = parcod")
                                  : QStringLiteral("select rcaparcod, pardes as Descrição, parcnpjcpf as CPF from par join rca on pardes like :0 "
                                                   "and parsit <> 'I' and rcaparcod = parcod order by pardes");
    };
    TCriadorLookup::Create(DBEdit46, {EditRcaDes}, bbRca, rca);
    TCriadorLookup::Create(EditRcaAlt, {EditRcaAltDes}, bbRcaAlt, rca);
    // The charge types offered are those linked to the customer in clitc and marked 'S' in tccom.
    // The customer is :1, taken from ParametrosAdicionais, so that list has to be current when the
    // query runs.
    auto *tc = TCriadorLookup::Create(EditTc, {EditTcDes}, bbTc, [](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? QStringLiteral("select tcdes from clitc join tc on clitctccod = :0 and clitccliparcod = :1 and clitctccod = tccod "
                                                   "and tccom = 'S' order by clitcseq")
                                  : QStringLiteral("select clitctccod, tcdes as Descrição from clitc join tc on cast(tcdes as varchar(254)) like :0 "
                                                   "and clitccliparcod = :1 and clitctccod = tccod and tccom = 'S' order by clitcseq");
    });
    // A plan is offered when it belongs to the customer's book, is marked available in plpg and
    // has an average term within the customer's clipz. A null clipz counts as 0: with clipz 30 a
    // plan averaging 28 is listed and one averaging 35 isn't, while with no clipz neither is.
    auto *pp = TCriadorLookup::Create(EditPp, {EditPpDes}, bbPp, [](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? QStringLiteral("select ppdes from lpclp join pp on ppcod = :0 and lpclplpcod = :1 and lpclpclpcod = ppclpcod "
                                                   "join plpg on plpgcod = ppcod and plpgdisp = 'S' "
                                                   "join cli on cliparcod = :2 and pp_pz_medio <= coalesce(clipz, 0) limit 1")
                                  : QStringLiteral("select distinct ppcod, ppdes from lpclp join pp on cast(ppdes as varchar(254)) like :0 and lpclplpcod = :1 "
                                                   "and lpclpclpcod = ppclpcod join plpg on plpgcod = ppcod and plpgdisp = 'S' "
                                                   "join cli on cliparcod = :2 and pp_pz_medio <= coalesce(clipz, 0) order by ppdes");
    });
    // Customer and book change long after the lookups are created, so their extra values are
    // refreshed at the first sign of use. textEdited comes before editingFinished and pressed
    // before clicked, so the values are current by the time the later signals arrive.
    const auto parametrosCliente = [this, tc, pp] {
        tc->ParametrosAdicionais = {m_pedido.cliente};
        pp->ParametrosAdicionais = {m_livro, m_pedido.cliente};
    };
    connect(EditTc, &QLineEdit::textEdited, this, parametrosCliente);
    connect(bbTc, &QToolButton::pressed, this, parametrosCliente);
    connect(EditPp, &QLineEdit::textEdited, this, parametrosCliente);
    connect(bbPp, &QToolButton::pressed, this, parametrosCliente);
    connect(EditPp, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { escolherPlano(); }); });
    // a plan chosen in its list is judged at once, before anything else is typed or listed
    connect(pp, &TCriadorLookup::EscolhidoNaLista, this, [this] { ExecutarTratandoExcecao([this] { escolherPlano(); }); });
    // The alternate representative may be left empty, but not equal to the main one. Code and
    // description are cleared together so that no description stays beside an empty code.
    connect(EditRcaAlt, &QLineEdit::editingFinished, this, [this] {
        if (m_estado == Estado::Navegando) return;
        const int alt = EditRcaAlt->text().toInt();
        if (alt > 0 && alt == DBEdit46->text().toInt()) {
            MostrarMensagem(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."), tmAdvertencia);
            EditRcaAlt->clear();
            EditRcaAltDes->clear();
            EditRcaAlt->setFocus();
        }
    });
    connect(EditTc, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_estado == Estado::Navegando || EditTc->text().toInt() <= 0) return;
            // The minimum is the customer's clidespbol times the plan's number of instalments: 30
            // with 3 instalments gives 90. A missing clidespbol counts as 0 and a missing plan as
            // 1 instalment. The where yields a row for 'BO' charge types alone, and the result is
            // a notice that blocks nothing.
            const Decimal minimo = ValorDecimal(SelecionarValor(
                QStringLiteral("select coalesce((select clidespbol from cli where cliparcod = :0), 0) * coalesce((select plpgnumparc from plpg where plpgcod = :1), 1) "
                               "where coalesce((select tctdoc from tc where tccod = :2), '') = 'BO'"),
                {m_pedido.cliente, EditPp->text().toInt(), EditTc->text().toInt()}));
            if (minimo > Decimal(0)) MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + minimo.paraTextoBR(2), tmInformacao);
        });
    });

    // the item row
    connect(Editcodpro, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { escolherProduto(); }); });
    connect(bbPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // Forgetting the loaded product gets past the "unchanged" test in escolherProduto, so
            // the button searches again even when the code in the field is the one already loaded.
            m_produto = TProdutoPedido();
            m_pelaBusca = true;
            escolherProduto();
            m_pelaBusca = false;
        });
    });
    connect(bbseta, &QPushButton::clicked, this, [this] {
        // The button's caption is also the search mode: escolherProduto passes it to
        // ModoBuscaProduto. Changing a caption therefore changes how the typed text is sought.
        bbPro->setText(ProximaLegendaBuscaProduto(bbPro->text()));
        // digits only while the key is a product code
        Editcodpro->setValidator(bbPro->text() == QLatin1String("Pro.") ? m_validadorCodigo : nullptr);
    });
    // Created after the slot above that uses it, which is fine because the slot reads the member
    // when the button is clicked, by which time it is set.
    m_validadorCodigo = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Editcodpro);
    Editcodpro->setValidator(m_validadorCodigo);
    connect(bbJustificar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbJustificarClick(); }); });
    connect(bbSimular, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbSimularClick(); }); });
    // Works the discount out from the typed sale price. With a price of 80 and a sale at 72, (80 -
    // 72) * 100 / 80 gives 10; a sale above the price gives a negative discount. The first test
    // also keeps the division away from a zero price.
    connect(EditVunvend, &QLineEdit::editingFinished, this, [this] {
        const Decimal valor = TextoParaValor(EditValor->text());
        if (m_produto.produto <= 0 || !(valor > Decimal(0))) return;
        const Decimal venda = TextoParaValor(EditVunvend->text());
        EditDesconto->setText(((valor - venda) * Decimal(100) / valor).paraTextoBR(2, false));
        // The unit value is the packaging's sale price over its divisor: 72 with a divisor of 12
        // shows 6,00. A zero divisor leaves the field as it is.
        if (m_produto.divisor > Decimal(0)) EditVUn->setText((venda / m_produto.divisor).paraTextoBR(2, false));
    });
    // The way back: a price of 80 with 10 percent off gives 72.00, rounded to cents. The two
    // fields can write each other without a loop because setText doesn't emit editingFinished.
    connect(EditDesconto, &QLineEdit::editingFinished, this, [this] {
        const Decimal valor = TextoParaValor(EditValor->text());
        if (m_produto.produto <= 0) return;
        const Decimal venda = (valor * (Decimal(1) - TextoParaValor(EditDesconto->text()) / Decimal(100))).arredondado(2);
        EditVunvend->setText(venda.paraTextoBR(2, false));
        if (m_produto.divisor > Decimal(0)) EditVUn->setText((venda / m_produto.divisor).paraTextoBR(2, false));
    });
    // Takes a line back to the item row. Code and packaging are both written and m_produto is
    // reset, so escolherProduto neither stops at "unchanged" nor drops the packaging as belonging
    // to another product; it then finds the existing line and asks whether to alter or delete it.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (m_estado == Estado::Navegando || linha < 0 || linha >= int(m_pedido.linhas.size())) return;
        const TLinhaApoio &l = m_pedido.linhas[size_t(linha)];
        Editcodpro->setText(QString::number(l.produto));
        EditEmb->setText(QString::number(l.embalagem));
        m_produto = TProdutoPedido();
        ExecutarTratandoExcecao([this] { escolherProduto(); });
    });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { aplicarPercentualDesconto(); }); });
    connect(EditDescVl, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { aplicarValorDesconto(); }); });
    connect(DBEdit46, &QLineEdit::editingFinished, this, [this] {
        // Kept in step with the field between saves; lerCabecalho reads the field again when
        // saving.
        m_pedido.rca = DBEdit46->text().toInt();
    });
}

void TFrmApoio::FormShow(QObject *sender)
{
    // The base class runs first and the window's own loading after it. This happens on each
    // showing, so what is set here must replace the earlier content and not add to it.
    TFormBase::FormShow(sender);
    ExecutarTratandoExcecao([this] {
        m_perfil = PerfilAtendente(ParceiroUsuarioLogado);
        m_layoutLista = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(conf_lay_col_disp_pvi, 0) from conf where confempparcod = :0"), EmpresaAtual));
        // Quantities in the grid take two decimals when the company's format ends in ".00" and
        // none otherwise: "0.00" gives 2 and "0" gives 0.
        m_casasQuantidade = FormatoQuantidadeGrade(EmpresaAtual).endsWith(QLatin1String(".00")) ? 2 : 0;
        m_canal = CanalAtendente();
        ComboSit->clear();
        // The profile decides which order situations can be chosen, so it has to be read before
        // this combo is filled.
        ComboSit->addItems(StatusDoPerfil(m_perfil));
        ComboSit->setCurrentIndex(-1);
        PreencherCombo(ComboCA, QStringLiteral("select ca_cod, ca_des from canal_atendimento where ca_ativo = 'S' order by ca_cod"));
        PreencherCombo(ComboBen, QStringLiteral("select ben_id, ben_des from beneficios order by ben_id"));
        setWindowTitle(QStringLiteral("Apoio - Zorvane"));
        m_visita = 0;
        // Code 0 puts the window in its "no order" condition and runs definirEstado again, so the
        // buttons agree with the empty order.
        mostrarPedido(0);
        carregarAgenda();
        PageControlPV->setCurrentIndex(0);
        PageControlCli->setCurrentIndex(0);
        // An attendant without a profile can still open the window and is told why the search will
        // refuse: tbBuscarClick stops for the same cause.
        if (m_perfil.isEmpty())
            MostrarMensagem(QStringLiteral("Este usuário não tem perfil de atendimento no Apoio (orçamento, crédito ou aprovação).\r\n"
                                           "Peça ao administrador uma das ações especiais do Apoio."),
                            tmInformacao);
    });
}

// Sets the state and makes the controls agree with it. The result also depends on m_pedido.pedido,
// which is why mostrarPedido calls this again with the unchanged state after it has replaced the
// order.
void TFrmApoio::definirEstado(Estado e)
{
    m_estado = e;
    const bool editando = e != Estado::Navegando;
    tbNovo->setEnabled(!editando);
    // Altering and deleting need a stored order on screen, so both buttons stay off while the
    // order code is 0.
    tbAlterar->setEnabled(!editando && m_pedido.pedido > 0);
    tbExcluir->setEnabled(!editando && m_pedido.pedido > 0);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbImprimir->setEnabled(true);
    // The exit button is off during a call. Leaving then goes through Esc or the window's close
    // button, where FormKeyDown and FormClose ask about what was typed.
    tbSair->setEnabled(!editando);
    GroupItens->setEnabled(editando);
    // The notes become read-only and aren't disabled, so their text can still be scrolled and
    // copied while browsing.
    for (QPlainTextEdit *m : {MemoObs, MemoObsPV, MemoObsMap, MemoDadosCob}) m->setReadOnly(!editando);
    for (QWidget *w : std::initializer_list<QWidget *>{ComboSit, bbPp, bbTc, bbRcaAlt, ComboCA, EditTc, EditPp, EditRcaAlt, EditDProg, EditPedCli,
                                                       EditCodRem, EditFrete, EditSeguro, EditIndice, Edit1, EditDescVl})
        w->setEnabled(editando);
    bbSimular->setEnabled(!editando);
    // Contact kind, visit status and main representative belong to a new call; when a stored order
    // is altered they are shown but can't be changed here.
    ComboAtend->setEnabled(e == Estado::Inserindo);
    ComboStatus->setEnabled(e == Estado::Inserindo);
    bbRca->setEnabled(e == Estado::Inserindo);
    DBEdit46->setReadOnly(e != Estado::Inserindo);
    atualizarBotoesCliente();
}

// Gathers what pricing and product search depend on. Representative, plan and charge type come
// from the fields, so a value typed but not yet saved already counts, while customer and operation
// come from m_pedido. Each call runs one query for the operation's status, so take one copy when
// working through several lines.
TContextoItemPedido TFrmApoio::contexto() const
{
    TContextoItemPedido c;
    c.empresa = EmpresaAtual;
    c.pedido = m_pedido.pedido;
    c.livro = m_livro;
    c.rca = DBEdit46->text().toInt();
    c.cliente = m_pedido.cliente;
    c.plano = EditPp->text().toInt();
    c.cobranca = EditTc->text().toInt();
    c.canal = m_canal;
    // An order not saved yet has no stored status and is treated as "NC", the same status
    // tbNovoClick preselects.
    c.statusPedido = m_pedido.statusGravado.isEmpty() ? QStringLiteral("NC") : m_pedido.statusGravado;
    c.statusOperacao = ValorTexto(SelecionarValor(QStringLiteral("select trim(opnfsta) from opnf where opnfcod = :0"), m_pedido.operacao));
    return c;
}

void TFrmApoio::limparLinha()
{
    // The fields and m_produto are cleared together. A packaging left in the hidden field, or a
    // product left in memory, would otherwise be taken as belonging to the next code typed.
    for (QLineEdit *e : {Editcodpro, EditProDes, EditEmb, EditEstoque, EditVUn, EditValor, EditPromocao, Editdesc, Editaum, EditVunvend, EditDesconto, EditQtde,
                         Edit11, Edit10})
        e->clear();
    m_produto = TProdutoPedido();
}

void TFrmApoio::atualizarGrade()
{
    // Rows are rewritten in the order of m_pedido.linhas, so a grid row number is also the index
    // of its line; the double click relies on that.
    DBGrid1->setRowCount(int(m_pedido.linhas.size()));
    for (int r = 0; r < int(m_pedido.linhas.size()); ++r) {
        const TLinhaApoio &l = m_pedido.linhas[size_t(r)];
        const QStringList v = {QString::number(l.produto),          l.descricao,
                               l.valorUnitario().paraTextoBR(2),     l.tabela.paraTextoBR(2),
                               l.descontoValor().paraTextoBR(2),     l.descontoPercentual().paraTextoBR(2),
                               l.venda.paraTextoBR(2),               l.quantidade.paraTextoBR(m_casasQuantidade),
                               l.atendida.paraTextoBR(m_casasQuantidade), l.valorTotal().paraTextoBR(2),
                               l.valorTotalAtendido().paraTextoBR(2)};
        // The grid owns its items: setItem deletes the one it replaces, so rewriting the cells
        // leaks nothing.
        for (int c = 0; c < v.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    Decimal peso;
    // Each line's weight is rounded to four decimals before it is added: 3 pieces of 1.23456 count
    // as 3.7037. The panel then shows the sum with two.
    for (const TLinhaApoio &l : m_pedido.linhas) peso += (l.quantidade * l.peso).arredondado(4);
    StatusBar1->definirTextoPainel(0, QStringLiteral("Qtde Itens: ") + QString::number(m_pedido.linhas.size()));
    StatusBar1->definirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + peso.paraTextoBR(2));
}

// The single route from changed lines to what is shown: call it after any change to
// m_pedido.linhas. It rewrites the total and discount fields, the order's discount and the grid,
// so a text that has to differ must be set after it, as mostrarPedido and tbNovoClick do.
void TFrmApoio::atualizarTotais()
{
    const TotaisApoio t = CalcularTotaisApoio(m_pedido.linhas);
    Edit2->setText(Dinheiro(t.tabela));
    EditVt->setText(Dinheiro(t.pedido));
    m_pedido.desconto = t.desconto;
    EditDescVl->setText(Dinheiro(t.desconto));
    // With an order total of zero the percentage stays blank, since there is nothing to compare it
    // with.
    Edit1->setText(t.pedido.ehZero() ? QString() : t.percentual.paraTextoBR(2));
    Decimal atendido;
    for (const TLinhaApoio &l : m_pedido.linhas) atendido += (l.atendida * l.venda).arredondado(2);
    EditVtAte->setText(Dinheiro(atendido));
    // what the discount fields show now: an exit that changed them applies the discount
    m_percentualAoEntrar = Edit1->text();
    // Writing the fields updates their remembered texts as well. Without that, merely passing
    // through a field after a recalculation would look like a newly typed discount.
    m_valorAoEntrar = EditDescVl->text();
    atualizarGrade();
}

void TFrmApoio::tbNovoClick()
{
    // The right is checked before anything is cleared, so a refused user keeps the order on
    // screen.
    if (!exigirDireito(TDireito::Incluir)) return;
    m_pedido = TPedidoApoio();
    m_pedido.empresa = EmpresaAtual;
    // The operation of a new order is fixed at 213. The same number stands in the field's text and
    // in the description query below, and the three have to change together.
    m_pedido.operacao = 213;
    m_pedido.programado = DataHoraServidor().date();
    // A customer edit still open is cancelled before the register moves to code 0, so nothing
    // typed for the previous customer carries over.
    if (DM->Editando()) DM->Cancelar();
    DM->Abrir(0);
    for (QLineEdit *e : {EditCli, EditCliDes, EditCliDoc, EditLivro, DBEdit46, EditRcaDes, EditRcaAlt, EditRcaAltDes, EditTc, EditTcDes, EditPp, EditPpDes,
                         EditPedCli, EditCodRem, EditFrete, EditSeguro, EditIndice, Edit1, EditDescVl})
        e->clear();
    for (QPlainTextEdit *m : {MemoObs, MemoObsPV, MemoObsMap, MemoDadosCob, MemoObsVisita, MemoCortes}) m->clear();
    MemoCortes->hide();
    m_livro = 0;
    EditOpnf->setText(QStringLiteral("213"));
    EditOpnfDes->setText(ValorTexto(SelecionarValor(
        QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod = 213"))));
    EditDProg->setDate(m_pedido.programado);
    EditFrete->setText(QStringLiteral("0,00"));
    EditSeguro->setText(QStringLiteral("0,00"));
    ComboAtend->setCurrentIndex(-1);
    ComboStatus->setCurrentIndex(-1);
    Combosatis->setCurrentIndex(-1);
    ComboCA->setCurrentIndex(-1);
    // If the profile offers no entry for "NC", findText returns -1 and the combo is left without a
    // choice.
    ComboSit->setCurrentIndex(ComboSit->findText(EntradaStatusApoio(m_perfil, QStringLiteral("NC"))));
    limparLinha();
    definirEstado(Estado::Inserindo);
    abrirComentariosAtuais();
    atualizarTotais();
    // Set after atualizarTotais, which has just written this same field.
    Edit2->setText(QStringLiteral("0,00"));
    PanelCodigo->clear();
    PageControlPV->setCurrentIndex(0);
    PageControlCli->setCurrentIndex(0);
    EditCli->setFocus();
}

void TFrmApoio::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_pedido.pedido <= 0) return;
    try {
        // The order is replaced by the one IniciarAlteracaoApoio returns. A refusal throws before
        // the assignment, so m_pedido keeps its content and the window stays in browsing. An
        // alteration begun here and then given up is released in cancelarAtendimento.
        m_pedido = IniciarAlteracaoApoio(EmpresaAtual, m_pedido.pedido, ParceiroUsuarioLogado);
    } catch (const ErroAtendimentoApoio &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    if (m_pedido.pedido <= 0) return;
    // Blank freight and insurance become "0,00" so that editing starts with a readable number in
    // both.
    for (QLineEdit *e : {EditFrete, EditSeguro})
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0,00"));
    definirEstado(Estado::Editando);
    PageControlPV->setCurrentIndex(1);
}

// Copies the typed header into m_pedido just before the save. Lines, discount and operation aren't
// read here because other methods already keep them in m_pedido. A code that is blank or not a
// number becomes 0.
void TFrmApoio::lerCabecalho()
{
    m_pedido.empresa = EmpresaAtual;
    m_pedido.cliente = EditCli->text().toInt();
    m_pedido.rca = DBEdit46->text().toInt();
    m_pedido.rcaAlternativo = EditRcaAlt->text().toInt();
    m_pedido.cobranca = EditTc->text().toInt();
    m_pedido.plano = EditPp->text().toInt();
    m_pedido.programado = EditDProg->date();
    m_pedido.pedidoCliente = EditPedCli->text();
    m_pedido.codigoRemoto = EditCodRem->text();
    m_pedido.frete = TextoParaValor(EditFrete->text());
    m_pedido.seguro = TextoParaValor(EditSeguro->text());
    m_pedido.indice = TextoParaValor(EditIndice->text());
    m_pedido.obs = MemoObs->toPlainText();
    m_pedido.obsPedido = MemoObsPV->toPlainText();
    m_pedido.obsMapa = MemoObsMap->toPlainText();
    m_pedido.dadosCobranca = MemoDadosCob->toPlainText();
}

// Turns the field name carried by a refusal into a control. The names are a contract with the code
// that throws ErroAtendimentoApoio and ErroLinhaApoio; a name not listed here moves neither tab
// nor focus.
void TFrmApoio::focarCampo(const QString &campo)
{
    static const QHash<QString, int> paginas = {{QStringLiteral("atendimento"), 0}, {QStringLiteral("statusvisita"), 0}, {QStringLiteral("cliente"), 0}};
    QWidget *alvo = nullptr;
    if (campo == QLatin1String("atendimento")) alvo = ComboAtend;
    else if (campo == QLatin1String("statusvisita")) alvo = ComboStatus;
    else if (campo == QLatin1String("cliente")) alvo = EditCli;
    else if (campo == QLatin1String("situacao")) alvo = ComboSit;
    else if (campo == QLatin1String("rca")) alvo = DBEdit46;
    else if (campo == QLatin1String("rcaalternativo")) alvo = EditRcaAlt;
    else if (campo == QLatin1String("cobranca")) alvo = EditTc;
    else if (campo == QLatin1String("plano")) alvo = EditPp;
    else if (campo == QLatin1String("codrem")) alvo = EditCodRem;
    else if (campo == QLatin1String("percentual")) alvo = Edit1;
    else if (campo == QLatin1String("desconto")) alvo = EditDesconto;
    else if (campo == QLatin1String("quantidade")) alvo = EditQtde;
    else if (campo == QLatin1String("venda")) alvo = EditVunvend;
    else if (campo == QLatin1String("produto")) alvo = Editcodpro;
    else if (campo == QLatin1String("atendido")) alvo = EditVtAte;
    if (!alvo) return;
    // The page is chosen before the focus is set, because a control on a hidden tab can't show it.
    // The three listed names lie on page 0 and other known names fall to the default: "cliente"
    // opens page 0 and "desconto" page 1.
    PageControlPV->setCurrentIndex(paginas.value(campo, 1));
    if (alvo->isEnabled()) alvo->setFocus();
}

void TFrmApoio::tbGravarClick()
{
    // The right asked for depends on the state: including for a new call, altering otherwise.
    if (!exigirDireito(m_estado == Estado::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return;
    if (m_estado == Estado::Navegando) return;
    // the code field left focused must name an existing row
    const int cliente = EditCli->text().toInt();
    // Clicking a QToolButton doesn't take the keyboard focus, so a code typed just before the
    // click hasn't gone through editingFinished yet. This table holds, for each code field, the
    // query that proves the code exists under the same links its lookup uses, to a large extent.
    const struct {
        QLineEdit *edit;
        const char *rotulo;
        QString sql;
        QVariantList valores;
    } codigos[] = {
        {EditCli, "Cliente", QStringLiteral("select 1 from cli where cliparcod = :0"), {cliente}},
        {DBEdit46, "R.C.A.", QStringLiteral("select 1 from par join rca on parcod = :0 and parsit <> 'I' and rcaparcod = parcod"), {DBEdit46->text().toInt()}},
        {EditRcaAlt, "Vendedor Alt.", QStringLiteral("select 1 from par join rca on parcod = :0 and parsit <> 'I' and rcaparcod = parcod"),
         {EditRcaAlt->text().toInt()}},
        {EditTc, "Tipo de Cobrança",
         QStringLiteral("select 1 from clitc join tc on clitctccod = :0 and clitccliparcod = :1 and clitctccod = tccod and tccom = 'S'"),
         {EditTc->text().toInt(), cliente}},
        {EditPp, "Plano de Pagamento",
         QStringLiteral("select 1 from lpclp join pp on ppcod = :0 and lpclplpcod = :1 and lpclpclpcod = ppclpcod join cli on cliparcod = :2"),
         {EditPp->text().toInt(), m_livro, cliente}},
    };
    for (const auto &c : codigos) {
        // One field at most is checked, the one that still has the focus. A blank one is passed
        // over, leaving it to the save to decide whether it is required.
        if (focusWidget() != c.edit || c.edit->text().trimmed().isEmpty()) continue;
        // A single value goes in as it is and several go in as a list, so each query gets its
        // markers filled from :0 on.
        QVariant valores = c.valores.size() == 1 ? c.valores.front() : QVariant(c.valores);
        if (!ExisteRegistro(c.sql, valores)) {
            MostrarMensagem(QStringLiteral("Código \"") + QString::fromUtf8(c.rotulo) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            c.edit->setFocus();
            return;
        }
    }
    lerCabecalho();
    // While the customer is being edited, the register's own code replaces the one read from the
    // field.
    if (DM->Editando()) m_pedido.cliente = DM->Codigo();
    TAtendimentoApoio a;
    a.novo = m_estado == Estado::Inserindo;
    a.perfil = m_perfil;
    a.canal = m_canal;
    // The call is described by the first letter of the contact kind; nothing chosen gives an empty
    // text.
    a.tipoAtendimento = ComboAtend->currentIndex() < 0 ? QString() : ComboAtend->currentText().left(1);
    // The combo's position is cast straight to the enum, so its entries must stand in the order of
    // StatusVisitaApoio. With nothing chosen the cast value is -1.
    a.statusVisita = static_cast<StatusVisitaApoio>(ComboStatus->currentIndex());
    a.statusPedido = ComboSit->currentIndex() < 0 ? QString() : CodigoStatusApoio(ComboSit->currentText());
    a.canalAtendimento = ComboCA->currentIndex() < 0 ? 0 : CodigoDoTexto(ComboCA->currentText()).toInt();
    a.obsVisita = MemoObsVisita->toPlainText();
    a.satisfacao = Combosatis->currentIndex();
    a.beneficio = ComboBen->currentIndex() < 0 ? 0 : CodigoDoTexto(ComboBen->currentText()).toInt();
    a.visitaEmAtendimento = m_visita;
    a.operador = ParceiroUsuarioLogado;
    a.pedido = m_pedido;
    // the customer typed in the call is posted inside the call's transaction
    if (DM->Editando()) {
        // The customer is saved through a callback so that GravarAtendimentoApoio decides the
        // moment. The representative is handed over before DM->Gravar runs, and the returned code
        // is the one the register holds after it. The lambda uses this window, so it must be
        // called while the save is running.
        a.postarCliente = [this] {
            DM->VendedorPedido = DBEdit46->text().toInt();
            DM->Gravar();
            return DM->Codigo();
        };
    }
    TPerguntasApoio perguntas;
    // Questions raised during the save come through this callback, which keeps the saving code
    // free of windows; an answer other than yes counts as no.
    perguntas.confirmar = [](const QString &texto) { return MostrarMensagem(texto, tmConfirmacao) == mrYes; };
    ResultadoAtendimentoApoio r;
    // Handlers are tried in order, so the specific ones must stand before std::exception. Moved
    // below it, a refusal that derives from it would lose its field and be reported as a general
    // saving error. The handlers that return leave state and typed values alone, so the user can
    // correct and save again.
    try {
        r = GravarAtendimentoApoio(a, perguntas);
    } catch (const ErroAtendimentoApoio &e) {
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
        focarCampo(e.campo());
        return;
    } catch (const ErroDataSet &) {
        // a refusal of the customer register: its warning, on its field's tab
        PageControlPV->setCurrentIndex(0);
        throw;
    } catch (const Abortar &) {
        // Passed on untouched so that the general handler below doesn't turn it into an error
        // message; the ExecutarTratandoExcecao around the button's click receives it.
        throw;
    } catch (const std::exception &e) {
        // the call was rolled back whole; what was typed stays in the window
        MostrarMensagem(QStringLiteral("Erro ao gravar o atendimento. Nada foi gravado.\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    for (const QString &aviso : r.avisos) MostrarMensagem(aviso, tmAdvertencia);
    // From here on the call is stored. The state goes back to browsing before the order is shown,
    // because mostrarPedido applies whatever state it finds.
    m_visita = 0;
    definirEstado(Estado::Navegando);
    mostrarPedido(r.pedido);
    carregarAgenda();
    // A call can end without an order, and then mostrarPedido doesn't load the customer. The
    // customer of the call is chosen again when none is set or when the register stands on another
    // one.
    if (m_pedido.cliente <= 0 || m_pedido.cliente != DM->Codigo()) escolherCliente(a.pedido.cliente);
    carregarVisitasCliente();
    abrirComentariosAtuais();
    // The code is padded to eight digits, so order 1234 reads 00001234; a call without an order
    // leaves the panel blank.
    PanelCodigo->setText(r.pedido > 0 ? QStringLiteral(" Código => ") + QStringLiteral("%1").arg(r.pedido, 8, 10, QLatin1Char('0')) : QString());
    // Cuts take the place of the ordinary message: they are kept visible in the memo and shown
    // once, while r.mensagem appears when there are none.
    if (!r.cortes.isEmpty()) {
        MemoCortes->setPlainText(r.cortes);
        MemoCortes->show();
        MostrarMensagem(r.cortes, tmAdvertencia);
    } else {
        MemoCortes->hide();
        if (!r.mensagem.isEmpty()) MostrarMensagem(r.mensagem, tmInformacao);
    }
}

// Loads a stored order into the window, or with a code of 0 or less empties the order while
// keeping the customer. It discards what m_pedido held, so whoever calls it must have saved or
// given up the typed changes first.
void TFrmApoio::mostrarPedido(int pedido)
{
    if (pedido <= 0) {
        const int cliente = m_pedido.cliente;
        m_pedido = TPedidoApoio();
        m_pedido.cliente = cliente;
        DBGrid1->setRowCount(0);
        PanelCodigo->clear();
        // The state itself doesn't change; the call makes the alter and delete buttons notice that
        // no order is loaded.
        definirEstado(m_estado);
        return;
    }
    m_pedido = CarregarPedidoApoio(EmpresaAtual, pedido);
    // Left joins keep the row even when an order has no alternate, plan or charge type, and
    // coalesce turns the missing descriptions into empty texts.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(r.pardes, '') as rca, coalesce(a.pardes, '') as alt, coalesce(tcdes, '') as tc, coalesce(ppdes, '') as pp, "
                                          "coalesce(cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)), '') as op, coalesce(c.pardes, '') as cli "
                                          "from pv left join par r on r.parcod = pvparcod left join par a on a.parcod = pvrcaaltparcod "
                                          "left join tc on tccod = pvtccod left join pp on ppcod = pvppcod left join opnf on opnfcod = pvopnfcod "
                                          "left join par c on c.parcod = pvcliparcod where pvcod = :0 and pvempparcod = :1"),
                           {pedido, EmpresaAtual});
    EditCli->setText(QString::number(m_pedido.cliente));
    // The customer is chosen before the header is written, so the representative, plan and charge
    // type left on screen are the order's own, whatever choosing the customer may have filled in.
    escolherCliente(m_pedido.cliente);
    EditCliDes->setText(q->texto(QStringLiteral("cli")));
    abrirComentariosAtuais();
    DBEdit46->setText(QString::number(m_pedido.rca));
    EditRcaDes->setText(q->texto(QStringLiteral("rca")));
    EditRcaAlt->setText(m_pedido.rcaAlternativo > 0 ? QString::number(m_pedido.rcaAlternativo) : QString());
    EditRcaAltDes->setText(q->texto(QStringLiteral("alt")));
    EditOpnf->setText(QString::number(m_pedido.operacao));
    EditOpnfDes->setText(q->texto(QStringLiteral("op")));
    EditTc->setText(QString::number(m_pedido.cobranca));
    EditTcDes->setText(q->texto(QStringLiteral("tc")));
    EditPp->setText(QString::number(m_pedido.plano));
    EditPpDes->setText(q->texto(QStringLiteral("pp")));
    EditDProg->setDate(m_pedido.programado);
    EditPedCli->setText(m_pedido.pedidoCliente);
    EditCodRem->setText(m_pedido.codigoRemoto);
    EditFrete->setText(Dinheiro(m_pedido.frete));
    EditSeguro->setText(Dinheiro(m_pedido.seguro));
    EditIndice->setText(m_pedido.indice.paraTextoBR(2));
    MemoObs->setPlainText(m_pedido.obs);
    MemoObsPV->setPlainText(m_pedido.obsPedido);
    MemoObsMap->setPlainText(m_pedido.obsMapa);
    MemoDadosCob->setPlainText(m_pedido.dadosCobranca);
    // A stored status that the attendant's profile doesn't offer leaves the combo without a
    // choice, which the save then sends as an empty status.
    ComboSit->setCurrentIndex(ComboSit->findText(EntradaStatusApoio(m_perfil, m_pedido.statusGravado)));
    // the call's notes and contact kind from the order's latest visit
    auto v = AbrirConsulta(QStringLiteral("select coalesce(visitas_obs, '') as obs, coalesce(visitas_atend, '') as atend from visitas where visitas_cod_pedido = :0 "
                                          "order by visitas_cod desc limit 1"),
                           pedido);
    // Without a visit for this order, the notes and the two combos keep what they had. With one,
    // "A" selects the first contact kind, "P" the second and anything else none.
    if (!v->vazia()) {
        MemoObsVisita->setPlainText(v->texto(QStringLiteral("obs")));
        const QString atend = v->texto(QStringLiteral("atend")).trimmed();
        ComboAtend->setCurrentIndex(atend == QLatin1String("A") ? 0 : atend == QLatin1String("P") ? 1 : -1);
        ComboStatus->setCurrentIndex(1);
    }
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0')));
    // "Valor de Tabela" and "%Desconto" as the search shows them
    const bool reserva = StatusReservaEstoque(m_pedido.statusGravado);
    Decimal tabela, valor;
    for (const TLinhaApoio &l : m_pedido.linhas) {
        tabela += ((reserva ? l.atendida : l.quantidade) * l.tabela).arredondado(2);
        valor += ((reserva ? l.atendida : l.quantidade) * l.venda).arredondado(2);
    }
    // The totals are recalculated first because this call writes both fields that the next two
    // lines set again. With 200 at table price and 180 at sale price, the percentage is 100 - 180
    // / 200 * 100, shown as 10; a table total of zero skips the division.
    atualizarTotais();
    Edit2->setText(tabela.paraTextoBR(2));
    Edit1->setText(tabela > Decimal(0) ? (Decimal(100) - valor / tabela * Decimal(100)).arredondado(0).paraTextoBR(0) : QStringLiteral("0,00"));
    definirEstado(m_estado);
}

// Turns the typed text into a priced product on the item row. It settles the packaging, lets the
// user pick from a list when the text isn't enough, asks what to do with a line that already
// exists and then loads the price. adicionarItem later builds the line from m_produto and the
// fields filled here.
void TFrmApoio::escolherProduto()
{
    if (m_estado == Estado::Navegando) return;
    const QString texto = Editcodpro->text().trimmed();
    // Leaving the field or pressing Enter fires this again and again; the test keeps a price
    // already typed for the loaded product from being overwritten. Callers that want a fresh load
    // reset m_produto first.
    if (m_produto.encontrado && QString::number(m_produto.produto) == texto) return;   // unchanged
    if (texto.isEmpty()) {
        EditProDes->clear();
        EditEmb->clear();
        return;
    }
    // The price depends on representative and customer, so without either one the code is removed
    // and the focus goes to the field that is needed.
    if (DBEdit46->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        Editcodpro->clear();
        focarCampo(QStringLiteral("rca"));
        return;
    }
    if (m_pedido.cliente <= 0) {
        MostrarMensagem(m_pelaBusca ? QStringLiteral("Informe o Cliente deste pedido") : QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        Editcodpro->clear();
        focarCampo(QStringLiteral("cliente"));
        return;
    }
    const TContextoItemPedido ctx = contexto();
    int produto = 0, embalagem = EditEmb->text().toInt();
    // a packaging kept on the line belongs to the code it came with (a grid row taken back, or
    // a line refused): a code edited since drops it and is sought like any typed code
    bool codigoValido = false;
    const int codigoDigitado = texto.toInt(&codigoValido);
    // With product 100 loaded together with its packaging, typing 200 drops that packaging here
    // and the search below runs for 200. After a double click m_produto is empty, so the packaging
    // written from the grid is kept and the search is skipped.
    if (embalagem > 0 && (!codigoValido || codigoDigitado <= 0 || (m_produto.encontrado && m_produto.produto != codigoDigitado))) {
        embalagem = 0;
        EditEmb->clear();
        m_produto = TProdutoPedido();
    }
    if (embalagem > 0) {
        produto = codigoDigitado;
    } else {
        // only products priced in the customer's book: a code without a price opens the list
        const ProdutoLocalizado p = LocalizarProdutoPedido(ctx, ModoBuscaProduto(bbPro->text()), texto, true);
        produto = p.produto;
        embalagem = p.embalagem;
        // A product found with no packaging settled leads to a second choice. Closing that list
        // without choosing leaves the packaging at 0, and the row is cleared further down.
        if (produto > 0 && embalagem <= 0) {
            // several sellable packagings: the operator picks one
            QLineEdit emb;
            if (PesquisarCodigoSemFonte({&emb}, {},
                                        QStringLiteral("with p as (select cast(:0 as text) as padrao) "
                                                       "select uvecod as Código, uvedes as Embalagem, prodes as Descrição, proref as Referência, "
                                                       "uvecodbar as Código_Barras, f_qtdedisp(procod, uvecod, :1, 'GC', 'VE') as Estoque "
                                                       "from p, uve join pro on procod = uveprocod where uveprocod = :2 and uvedispven = 'S' "
                                                       "and uvedes like p.padrao order by uvedes"),
                                        false, true, true, {EmpresaAtual, produto}))
                embalagem = emb.text().toInt();
        }
        if (produto <= 0) {
            // the product list: stock columns, or the price of the plan's column (layout 1); ":0"
            // is the pattern, each value after it takes the next number as the text is built
            QVariantList valores;
            // The number is the list's size after the value is added, so with an empty list the
            // first value becomes :1. Text and value are tied in one step, which keeps them
            // matched in whatever order the parts of a long expression are evaluated.
            const auto marca = [&valores](const QVariant &v) {
                valores << v;
                return u':' + QString::number(valores.size());
            };
            // Each use adds its own five values, so the price call can appear twice in the query,
            // once for the price column and once for the promotion column, without sharing
            // markers.
            const auto preco = [&] {
                return QStringLiteral("f_preco(") + marca(ctx.livro) + QStringLiteral(", ") + marca(ctx.rca) + QStringLiteral(", ") + marca(ctx.cliente) +
                       QStringLiteral(", ") + marca(ctx.plano) + QStringLiteral(", ") + marca(ctx.cobranca) + QStringLiteral(", cast(pr.procod as text), null)");
            };
            // Stock figures are read for the company in use, and the list shows one row for each
            // sellable packaging of a product. CondicaoProdutoDoLivro needs the bare marker
            // number, so the colon is cut off: without the price column seven values come before
            // it, and ":8" is passed as 8.
            QString sql = QStringLiteral("with p as (select cast(:0 as text) as padrao) "
                                         "select pr.procod as Código, u.uvecod as Embalagem, pr.prodes as descricao, pr.proref as Referência, ");
            if (m_layoutLista == 1)
                sql += QStringLiteral("coalesce((select round(f.fprvlven, 2) from ") + preco() + QStringLiteral(" f where f.fprembcod = u.uvecod limit 1), 0) as preco, ");
            else
                sql += QStringLiteral("e.estqtde as qtde, e.estqtderes as qtderes, e.estqtdebloq as qtdebloq, e.estqtdediverg as qtdediverg, ");
            sql += QStringLiteral("trunc(f_qtdedisp(pr.procod, u.uvecod, ") + marca(EmpresaAtual) + QStringLiteral(", 'GC', 'VE')) as estoque, ");
            sql += QStringLiteral("cast(case when exists (select 1 from ") + preco() +
                   QStringLiteral(" f where f.fprembcod = u.uvecod and f.fprpromcod > 0) then 'S' else 'N' end as varchar(1)) as Tem_Promocao "
                                  "from p, pro pr join uve u on u.uveprocod = pr.procod and u.uvedispven = 'S' join est e on e.estprocod = pr.procod and e.estempparcod = ") +
                   marca(EmpresaAtual) + QStringLiteral(" and e.estdispven = 'S' where pr.prodes like p.padrao and ");
            // priced in the customer's book
            sql += CondicaoProdutoDoLivro(marca(ctx.livro).mid(1).toInt());
            // A representative with no rows in rcapro may sell any product, and one with rows may
            // sell just those listed. The marker is made once and written in both conditions, so
            // the value is bound a single time.
            sql += QStringLiteral(" and (not exists (select 1 from rcapro where rcaprorcaparcod = ");
            const QString rca = marca(ctx.rca);
            sql += rca + QStringLiteral(") or exists (select 1 from rcapro where rcaprorcaparcod = ") + rca + QStringLiteral(" and rcaproprocod = pr.procod)) order by descricao");
            QLineEdit cod, emb;
            if (PesquisarCodigoSemFonte({&cod, &emb}, {}, sql, false, true, true, valores)) {
                produto = cod.text().toInt();
                embalagem = emb.text().toInt();
            }
        }
    }
    // Reached when a list was closed without a choice; the row is emptied so that a half-settled
    // code can't be added.
    if (produto <= 0 || embalagem <= 0) {
        limparLinha();
        return;
    }
    // a line of the same product and packaging: alter, delete or cancel
    const int existente = IndiceLinhaApoio(m_pedido.linhas, produto, embalagem);
    if (existente >= 0) {
        const int r = MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluirCancelar);
        // Answer 7 deletes the line and ends here, 6 goes on to alter it, and any other answer
        // clears the row and leaves the line alone.
        if (r == 7) {
            removerItem(existente);
            return;
        }
        if (r != 6) {
            limparLinha();
            return;
        }
    }
    // The price is loaded afresh even for an existing line, so altering it starts from today's
    // context and not from the price stored on the line.
    m_produto = CarregarProdutoPedido(ctx, produto, embalagem);
    // a product without a price for this customer, plan and charge type is never loaded: the
    // row is cleared and takes the next code
    if (!m_produto.encontrado || !(m_produto.venda > Decimal(0))) {
        limparLinha();
        MostrarMensagem(QStringLiteral("Produto sem valor de venda."), tmInformacao);
        Editcodpro->setFocus();
        return;
    }
    Editcodpro->setText(QString::number(produto));
    EditEmb->setText(QString::number(embalagem));
    EditProDes->setText(m_produto.descricao + QLatin1Char(' ') + m_produto.embalagemDescricao);
    // an order being altered that reserves counts what its own line holds as available
    Decimal disponivel = m_produto.disponivel.negativo() ? Decimal() : m_produto.disponivel;
    // A negative balance has already been raised to zero. If 4 are free and the stored line holds
    // 6, the field shows 10, since those 6 can be used by the same line again.
    if (existente >= 0 && StatusReservaEstoque(m_pedido.statusGravado)) disponivel += m_pedido.linhas[size_t(existente)].atendida;
    EditEstoque->setText(disponivel.paraTextoBR(m_casasQuantidade));
    EditValor->setText(m_produto.venda.paraTextoBR(2, false));
    EditVunvend->setText(m_produto.venda.paraTextoBR(2, false));
    EditDesconto->setText(QStringLiteral("0,00"));
    EditPromocao->setText(m_produto.promocao > 0 ? QString::number(m_produto.promocao) : QString());
    Editdesc->setText(m_produto.percDesc.paraTextoBR(2));
    Editaum->setText(m_produto.percAum.paraTextoBR(2));
    if (m_produto.divisor > Decimal(0)) EditVUn->setText((m_produto.venda / m_produto.divisor).paraTextoBR(2, false));
    // An existing line brings back its quantity and bonus. For a new one a quantity already typed
    // is kept, and a blank one starts at 1.
    if (existente >= 0) {
        const TLinhaApoio &l = m_pedido.linhas[size_t(existente)];
        EditQtde->setText(l.quantidade.paraTextoBR(0, false));
        Edit11->setText(l.quantidadeBonus.paraTextoBR(0, false));
    } else if (EditQtde->text().trimmed().isEmpty()) {
        EditQtde->setText(QStringLiteral("1"));
    }
    EditVunvend->setFocus();
    EditVunvend->selectAll();
}

// Checks the item row and moves it into the order. FormKeyPress calls it when Enter is pressed in
// the last field of the row; a refusal leaves the typed values in place with the focus on the
// field at fault.
void TFrmApoio::adicionarItem()
{
    if (m_estado == Estado::Navegando) return;
    TLinhaDigitadaApoio d;
    // Without a loaded product both codes go in as 0, so the check judges an empty product and not
    // the text left in the field.
    d.produto = m_produto.encontrado ? m_produto.produto : 0;
    d.embalagem = m_produto.encontrado ? m_produto.embalagem : 0;
    d.valorUnitario = TextoParaValor(EditVUn->text());
    d.vendaTexto = EditVunvend->text();
    d.descontoTexto = EditDesconto->text();
    d.quantidadeTexto = EditQtde->text();
    try {
        // The discount limits are read at each addition, for this attendant and representative and
        // with the product's own percentage, so a change of representative counts from the next
        // item on.
        ValidarLinhaApoio(EmpresaAtual, DBEdit46->text().toInt(), d,
                          LerLimitesDescontoApoio(ParceiroUsuarioLogado, DBEdit46->text().toInt(), m_produto.percDesc));
    } catch (const ErroLinhaApoio &e) {
        // The icon is chosen by how the message begins, so rewording either message where it is
        // raised also changes how it is shown.
        const bool info = e.mensagem().startsWith(QStringLiteral("A quantidade")) || e.mensagem().startsWith(QStringLiteral("Este produto não pode"));
        MostrarMensagem(e.mensagem(), info ? tmInformacao : tmAdvertencia);
        focarCampo(e.campo());
        return;
    }
    TLinhaApoio l;
    l.produto = m_produto.produto;
    l.embalagem = m_produto.embalagem;
    l.unidade = m_produto.unidade;
    l.embalagemDescricao = m_produto.embalagemDescricao;
    l.descricao = m_produto.descricao + QLatin1Char(' ') + m_produto.embalagemDescricao;
    l.multiplicador = m_produto.multiplicador;
    l.divisor = m_produto.divisor;
    l.peso = m_produto.pesoBruto;
    l.quantidade = TextoParaValor(EditQtde->text());
    l.quantidadeBonus = TextoParaValor(Edit11->text());
    l.tabela = TextoParaValor(EditValor->text());
    // A typed sale price wins over the discount. When it is blank, the price comes from the
    // discount: a table price of 50 with 10 percent off gives 45.00.
    l.venda = EditVunvend->text().trimmed().isEmpty() ? (l.tabela * (Decimal(1) - TextoParaValor(EditDesconto->text()) / Decimal(100))).arredondado(2)
                                                      : TextoParaValor(EditVunvend->text());
    l.promocao = m_produto.promocao;
    // The line is complete before limparLinha runs, because that call resets the m_produto the
    // values came from.
    GuardarLinhaApoio(m_pedido.linhas, l);
    limparLinha();
    atualizarTotais();
    Editcodpro->setFocus();
}

void TFrmApoio::removerItem(int linha)
{
    // An index outside the list is ignored. After the erase the later lines move up by one, so any
    // index kept from before is no longer valid.
    if (linha < 0 || linha >= int(m_pedido.linhas.size())) return;
    m_pedido.linhas.erase(m_pedido.linhas.begin() + linha);
    limparLinha();
    atualizarTotais();
}

void TFrmApoio::aplicarPercentualDesconto()
{
    if (m_estado == Estado::Navegando) return;
    // With no lines there is nothing to spread a discount over, so the field is emptied and the
    // order's discount goes back to zero.
    if (m_pedido.linhas.empty()) {
        Edit1->clear();
        m_pedido.desconto = Decimal();
        return;
    }
    // The field is compared as text with what it showed last, so passing through it doesn't spread
    // the same discount over the lines a second time.
    if (Edit1->text() == m_percentualAoEntrar) return;
    try {
        AplicarPercentualDescontoApoio(m_pedido.linhas, TextoParaValor(Edit1->text()));
    } catch (const ErroLinhaApoio &e) {
        // A refused percentage is replaced by the last one shown, and the focus returns for
        // another try.
        MostrarMensagem(e.mensagem(), tmInformacao);
        Edit1->setText(m_percentualAoEntrar);
        Edit1->setFocus();
        return;
    }
    // atualizarTotais writes the percentage worked out from the line prices, which rounding can
    // move away from the typed one. The typed text is put back and remembered, so the next exit
    // sees no change.
    const QString digitado = Edit1->text();
    atualizarTotais();
    Edit1->setText(digitado);
    m_percentualAoEntrar = digitado;
}

void TFrmApoio::aplicarValorDesconto()
{
    if (m_estado == Estado::Navegando) return;
    if (EditDescVl->text() == m_valorAoEntrar) return;
    try {
        // The returned totals aren't needed: the lines have been changed in place and
        // atualizarTotais works the figures out from them again.
        const TotaisApoio t = AplicarValorDescontoApoio(m_pedido.linhas, TextoParaValor(EditDescVl->text()));
        (void)t;
    } catch (const ErroLinhaApoio &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        if (m_pedido.linhas.empty()) Edit1->clear();
        EditDescVl->setText(m_valorAoEntrar);
        EditDescVl->setFocus();
        return;
    }
    atualizarTotais();
    m_valorAoEntrar = EditDescVl->text();
}

// Accepts or refuses a chosen plan and, if the user agrees, prices the lines again. It can be
// called twice for one choice, by the list and by the field losing focus; the comparison with
// m_pedido.plano makes the second call end at once.
void TFrmApoio::escolherPlano()
{
    if (m_estado == Estado::Navegando) return;
    const int plano = EditPp->text().toInt();
    if (plano <= 0 || plano == m_pedido.plano) return;
    if (!ValidarPrazoMaximoCredito(plano, m_pedido.cliente) || !ValidarCreditoPrazo(plano, m_pedido.cliente, 0)) {
        // The first check is asked again to tell which of the two failed, so that the message
        // names the term when that is the cause and the credit otherwise.
        const bool prazo = !ValidarPrazoMaximoCredito(plano, m_pedido.cliente);
        MostrarMensagem(prazo ? QStringLiteral("Prazo maior que o permitido.") : QStringLiteral("Sem crédito disponível para compra."), tmAdvertencia);
        EditPp->clear();
        EditPpDes->clear();
        EditPp->setFocus();
        return;
    }
    m_pedido.plano = plano;
    if (m_pedido.linhas.empty()) return;
    // Saying no keeps the new plan with the old line prices; the plan has been stored by then.
    if (MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao) != mrYes)
        return;
    TContextoItemPedido ctx = contexto();
    std::vector<Decimal> precos;
    // The prices are collected in the order of the lines, so position n of one list belongs to
    // position n of the other. The context is taken once, outside the loop, since it runs a query
    // of its own.
    for (const TLinhaApoio &l : m_pedido.linhas) precos.push_back(CarregarProdutoPedido(ctx, l.produto, l.embalagem).venda);
    RecalcularPlanoApoio(m_pedido.linhas, precos);
    atualizarTotais();
}

void TFrmApoio::bbJustificarClick()
{
    // The first condition that isn't met gives the message, in the order in which the fields are
    // filled; nullptr means the price can be explained.
    const char *falta = DBEdit46->text().toInt() <= 0 ? "Selecione o RCA."
                        : m_pedido.cliente <= 0      ? "Selecione o Cliente."
                        : EditPp->text().toInt() <= 0 ? "Selecione o plano de pagamento."
                        : !m_produto.encontrado       ? "Selecione o Produto."
                        : m_produto.embalagem <= 0    ? "Selecione a Embalagem."
                                                      : nullptr;
    if (falta) {
        MostrarMensagem(QString::fromUtf8(falta), tmAdvertencia);
        return;
    }
    const JustificativaPreco j = JustificarPrecoItem(contexto(), m_produto.produto, m_produto.embalagem);
    auto d = CriarFormDuvida(this);
    d->definirLivro(j.livro);
    d->definirPromocao(j.promocao);
    d->definirColuna(j.coluna);
    d->definirInformacao(j.informacao);
    d->definirPreco(j.preco);
    d->exibirModal();
}

// Switches a trial of the stock movement on and off. It fills the attended quantities of the lines
// in memory and writes nothing; switching it off sets them back to zero, which suits orders that
// don't reserve stock, the sort accepted below.
void TFrmApoio::bbSimularClick()
{
    if (m_estado != Estado::Navegando) {
        MostrarMensagem(QStringLiteral("Não é possivel simular a movimentação de estoque para um pedido que está sendo inserido ou alterado!"), tmAdvertencia);
        return;
    }
    if (m_simulando) {
        for (TLinhaApoio &l : m_pedido.linhas) l.atendida = Decimal();
        m_simulando = false;
        bbSimular->setText(QStringLiteral("Ativar"));
        findChild<QToolBar *>()->setEnabled(true);
        GroupItens->setStyleSheet(QString());
        atualizarTotais();
        return;
    }
    const QString op = ValorTexto(SelecionarValor(QStringLiteral("select trim(opnfsta) from opnf where opnfcod = :0"), m_pedido.operacao));
    if (PedidoReservaEstoque(op, m_pedido.statusGravado)) {
        MostrarMensagem(QStringLiteral("Não é possível simular a movimentação de estoque para pedidos que já foram aprovados"), tmAdvertencia);
        return;
    }
    if (m_pedido.pedido <= 0) return;
    for (TLinhaApoio &l : m_pedido.linhas) {
        // Each line gets the smaller of what is available and what was ordered: 7 available for 10
        // ordered gives 7, and a balance of -3 counts as 0.
        Decimal disp = QuantidadeDisponivelProduto(op, QStringLiteral("VE"), l.produto, l.embalagem, EmpresaAtual);
        if (disp.negativo()) disp = Decimal();
        l.atendida = disp < l.quantidade ? disp : l.quantidade;
    }
    m_simulando = true;
    bbSimular->setText(QStringLiteral("Desativar"));
    // The toolbar is blocked so that no search, alteration or deletion starts while the lines hold
    // simulated quantities. The other branch enables it again.
    findChild<QToolBar *>()->setEnabled(false);
    GroupItens->setStyleSheet(QStringLiteral("QGroupBox { background: lightgray; }"));
    atualizarTotais();
}

void TFrmApoio::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_pedido.pedido <= 0) return;
    // Deletion is refused while another user has the order open; an entry under the current user's
    // own code doesn't stand in the way.
    const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido.pedido);
    if (outro > 0 && outro != ParceiroUsuarioLogado) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    // A false answer leaves the order as shown. After a deletion the window returns to "no order"
    // but keeps the customer.
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {EmpresaAtual, m_pedido.pedido})) return;
    mostrarPedido(0);
    tbExcluir->setEnabled(false);
}

void TFrmApoio::tbBuscarClick()
{
    // The filter is placed directly after "on" and is followed by "and", so it must be a complete
    // condition with a space at its end. An empty one would break the statement, which is one more
    // reason to stop here.
    const QString filtro = FiltroStatusPerfil(m_perfil);
    if (filtro.isEmpty()) {
        MostrarMensagem(QStringLiteral("Este usuário não tem perfil de atendimento no Apoio (orçamento, crédito ou aprovação)."), tmInformacao);
        return;
    }
    QLineEdit codigo;
    // Statuses and colours are matched by position: NC is blue, AP red, CA black and AA green, as
    // in the legend on the order page. Keep the three in step. The list stops at 200 orders.
    if (!PesquisarCodigoCores({&codigo}, {},
                              QStringLiteral("select pvcod, pvempparcod, cli.pardes as Cliente, cli.parfan as Fantasia, ven.pardes as RCA, pvsta, pvvt as Valor, "
                                             "pvdlanc as Lancamento from pv join par as ven on ")
                                  + filtro
                                  + QStringLiteral("and pvparcod = ven.parcod join par as cli on pvcliparcod = cli.parcod "
                                                   "where cast(pvcod as varchar(254)) like :0 and pvempparcod = :1 order by pvcod limit 200"),
                              QStringLiteral("pvsta"), {QStringLiteral("NC"), QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("AA")},
                              {Qt::blue, Qt::red, Qt::black, Qt::darkGreen}, false, true, false, {EmpresaAtual}))
        return;
    mostrarPedido(codigo.text().toInt());
    PageControlPV->setCurrentIndex(1);
    ReativarControleAtivo(this);   // the control that had the focus runs its exit and entry again
}

void TFrmApoio::tbImprimirClick()
{
    // The button is disabled and the events are run at once, so it is seen as disabled before the
    // printing takes over and a second click waiting in the queue finds it off.
    tbImprimir->setEnabled(false);
    QCoreApplication::processEvents();
    // The destructor enables the button again on each way out of the method, including an
    // exception raised while the data is gathered or printed.
    struct Reabilitar {
        QToolButton *b;
        ~Reabilitar() { b->setEnabled(true); }
    } reabilitar{tbImprimir};
    // The report is fed from the window and not from the stored order, so the texts printed are
    // those on screen at this moment.
    TImpressaoPedidoApoio p;
    p.pedido = m_pedido.pedido;
    p.cliente = m_pedido.cliente;
    p.vendedor = EditRcaDes->text().trimmed();
    p.formaPag = EditPpDes->text().trimmed();
    p.tipoCob = EditTcDes->text().trimmed();
    p.operacao = m_pedido.operacao > 0 ? QString::number(m_pedido.operacao) + QStringLiteral("-")
                                             + ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod=:0"), m_pedido.operacao)).trimmed()
                                       : QString();
    p.municipio = EditMunDes->text();
    p.uf = EditMunUF->text();
    p.municipioEnt = EditMunEntDes->text();
    p.ufEnt = EditMunEntUF->text();
    p.refEnt = Mclirefent->toPlainText();
    p.municipioCob = EditMunCobDes->text();
    p.ufCob = EditMunCobUF->text();
    p.refCob = Mclirefcob->toPlainText();
    p.obsCli = MemoCliObs->toPlainText();
    p.obsPed = MemoObs->toPlainText();
    p.obsPedCom = MemoObsPV->toPlainText();
    p.obsPedMap = MemoObsMap->toPlainText();
    p.obsCob = MemoDadosCob->toPlainText();
    p.ramoAtividade = EditRADes->text();
    p.beneficio = ComboBen->currentIndex() < 0 ? QString() : ComboBen->currentText().trimmed();
    // the register as shown: what is being typed is written into the records first
    for (TDataSet *ds : {&DM->QueryPar, &DM->QueryCli}) {
        if (!ds->ativo() || ds->vazio()) continue;
        // Calculated fields are left out below; the rest goes in by field name with its display
        // text.
        if (ds->editando()) ds->atualizarRegistro();
        for (const TCampo *c : ds->campos())
            if (!c->calculado()) p.cadastro.insert(c->nome(), c->texto());
    }
    ImprimirPedidoApoio(p);
}

// Gives up the call without asking; the callers have already asked. The customer edit is dropped,
// an order under alteration is released, and the stored version is loaded over what was typed.
void TFrmApoio::cancelarAtendimento()
{
    if (DM->Editando()) DM->Cancelar();
    if (m_estado == Estado::Editando) LiberarPedidoApoio(m_pedido.pedido);
    // Worked out before the state changes, since it depends on it: an altered order is shown
    // again, while a new call gives 0 and leaves the window without an order.
    const int pedido = m_estado == Estado::Editando ? m_pedido.pedido : 0;
    m_visita = 0;
    definirEstado(Estado::Navegando);
    limparLinha();
    mostrarPedido(pedido);
}

void TFrmApoio::FormKeyPress(QObject *sender, QChar &tecla)
{
    // an Esc that reaches this point was left to a reference grid that is being typed
    if (tecla == QChar(char16_t(27))) return;
    // a blank in the product key applies the typed product again
    if (tecla == QLatin1Char(' ') && focusWidget() == Editcodpro) {
        // Clearing the key consumes it, so the blank isn't typed into the code.
        tecla = QChar();
        ExecutarTratandoExcecao([this] {
            m_produto = TProdutoPedido();
            escolherProduto();
        });
        return;
    }
    // Edit10 is the last field of the item row, so Enter there means the item is finished. The key
    // is consumed here and doesn't reach the base class as an ordinary Enter.
    if ((tecla == QChar(Qt::Key_Return) || tecla == QChar(13)) && focusWidget() == Edit10) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { adicionarItem(); });
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

// Esc undoes one level at a time: first a reference row being typed, then the customer, then the
// whole call, and with nothing in progress it closes the window. On the order page the first two
// levels are passed over.
void TFrmApoio::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // The key is consumed from the start, because each outcome but one is handled here. The
        // exception puts it back, so the grid being typed in receives it.
        tecla = 0;
        const bool chamada = m_estado != Estado::Navegando;
        if (PageControlPV->currentIndex() == 0) {
            // a reference row being typed: the grid gives up its own typing
            if (referenciaEmEdicao()) {
                tecla = Qt::Key_Escape;
                return;
            }
            // the customer being typed: only the customer goes back to what is stored; the
            // call and its order stay as typed
            if (DM->Editando()) {
                if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÃO DESTE CLIENTE?"), tmConfirmacao) == mrYes) DM->Cancelar();
                return;
            }
            if (chamada) {
                if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÕES DESTE ATENDIMENTO?"), tmConfirmacao) == mrYes) cancelarAtendimento();
                return;
            }
        } else if (chamada) {
            if (MostrarMensagem(QStringLiteral("DESEJA CANCELAR ALTERAÇÕES NESTE PEDIDO?"), tmConfirmacao) == mrYes) cancelarAtendimento();
            return;
        }
        close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Asks about a call in progress before closing: cancel keeps the window open, yes saves and
// anything else discards.
void TFrmApoio::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_estado != Estado::Navegando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            tbGravarClick();
            // tbGravarClick returns nothing, so the state tells whether it worked: still not
            // browsing means the save was refused, and closing now would lose what was typed.
            if (m_estado != Estado::Navegando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else {
            cancelarAtendimento();
        }
    }
    LiberarPedidoApoio(m_estado == Estado::Editando ? m_pedido.pedido : 0);
    TFormBase::FormClose(sender, acao);
}
