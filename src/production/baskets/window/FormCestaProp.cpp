/*
 * Builds and runs the window in which a basket proposal is typed, searched, copied, printed,
 * approved and sent to production. The proposal on screen lives in m_prop: mostrar copies it to
 * the controls, lerTela copies the header fields back, and the items are changed directly in
 * m_prop.itens. m_editando divides viewing from editing, and atualizarEstado derives from it what
 * the user may press or type. Storage, pricing and production are left to ServicoProposta,
 * AprovacaoProposta and OrdemProposta. After a change of status the proposal is read again from
 * the database, so the screen shows what was stored.
 */
#include "production/baskets/window/FormCestaProp.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "production/baskets/AprovacaoProposta.h"
#include "production/baskets/ServicoCestaPropCopiarProposta.h"
#include "production/baskets/window/AbaHistoricoCompras.h"
#include "production/baskets/window/AbaVendasAcumuladas.h"
#include "production/baskets/window/FormCestaPropBusca.h"
#include "production/baskets/window/FormCestaPropBuscaPro.h"
#include "production/baskets/window/FormCestaPropEtiq.h"
#include "production/orders/ConsultaReservaProposta.h"
#include "production/orders/OrdemProposta.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// the legends' colours, as the window's colour numbers (blue, green, red bytes) give them
QColor CorBGR(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// Red sits in the lowest byte: 33023 is 0x0080FF, which CorBGR splits into red 255, green 128,
// blue 0, an orange. The legend label and the rows of mostrarItens share this constant, so the two
// cannot drift apart.
const QColor kCorSemEstoque = CorBGR(33023);
// The same split gives the opposite order here: 16744448 is 0xFF8000, so red 0, green 128, blue
// 255, a light blue.
const QColor kCorSemPreco = CorBGR(16744448);

// Describes one typed basket code. The joins can yield several rows for a product, one for each
// matching packing or stock row, hence the limit 1. The coalesce makes a null estforalinha count
// as 'N', so such a basket is still accepted.
const QString kCestaDescricao = QStringLiteral(
    "select prodes from pro join est on estprocod = procod join app on appcod = estappcod and appsigla = 'CB' "
    "join marcas on marcascod = promarcascod join uve on uveprocod = procod and uvetipo = 'P' "
    "where coalesce(estforalinha, 'N') <> 'S' and procod = :0 limit 1");
// Keeps the same joins and filters as kCestaDescricao; if one query is changed alone, a basket
// offered in the list could fail to be described when its code is typed, or the reverse. The like
// sees just the first 20 characters of the description, so text further on is not found. The
// distinct removes repeated rows brought in by the joins, and order by 2 sorts by description.
const QString kCestaLista = QStringLiteral(
    "select distinct procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as Embalagem, uveun as Un, uvemult as Mult "
    "from pro join est on estprocod = procod join app on appcod = estappcod and appsigla = 'CB' "
    "join marcas on marcascod = promarcascod join uve on uveprocod = procod and uvetipo = 'P' "
    "where coalesce(estforalinha, 'N') <> 'S' and substr(prodes, 1, 20) like :0 order by 2");

QToolButton *BotaoLista(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// Creates a line edit whose object name is the given one. A tamanho of 0 leaves Qt's own length
// limit in place, which suits the read-only boxes filled by code. Fields the user types into are
// created writable here, and atualizarEstado locks them outside an edit.
QLineEdit *Edit(QWidget *pai, const char *nome, int tamanho = 0, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    e->setReadOnly(somenteLeitura);
    return e;
}

// Reads an amount as this window shows it: dots are grouping marks and are dropped before parsing,
// so "1.234,56" is parsed as "1234,56". Empty or unreadable text gives zero instead of an error,
// which means a blank price becomes an item with no price and a blank discount becomes no
// discount.
Decimal LerDecimal(const QString &texto)
{
    Decimal d;
    QString t = texto.trimmed();
    t.remove(u'.');
    if (!Decimal::tentarLer(t, d)) return Decimal(0);
    return d;
}

// Counterpart of LerDecimal: what this writes into an edit is read back by it, grouping included.
// The mask holds two decimals, so a value with more of them loses the rest on the way through the
// screen.
QString Dinheiro(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

} // namespace

// criarTela must run before atualizarEstado, which dereferences the edits, buttons and check boxes
// without testing them. The proposal itself is first drawn by FormShow, not here.
TFormCestaProp::TFormCestaProp(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCestaProp"));
    setWindowTitle(QStringLiteral("Proposta de Cesta Básica"));
    definirKeyPreview(true);
    criarTela();
    atualizarEstado();
    resize(860, 690);
}

// Creates the controls once and connects them. The order counts in a few places: the toolbar
// exists before its buttons are looked up by name, and the tabs of PageControl are added in the
// order that gravarProposta relies on when it jumps to a field with an error.
void TFormCestaProp::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbSalvComo", "Salv.Como", "Copia a proposta para uma nova, com os preços de hoje"},
                                           SeparadorBarra,
                                           {"tbImprProp", "&Impr.Prop", "Imprime a proposta"},
                                           {"tbImprPropVl", "Impr.Prop.$", "Imprime a proposta com os valores unitários"},
                                           SeparadorBarra,
                                           {"tbAprovar", "A&provar", "Aprova a proposta"},
                                           {"tbDesaprovar", "Desaprovar", "Volta a proposta aprovada para pendente"},
                                           {"tbProduzir", "Produzir", "Envia a proposta aprovada para produção"},
                                           {"tbImprProd", "Impr.Prod", "Imprime o mapa de produção da proposta"},
                                           {"tbEtiqueta", "Etiquetas", "Imprime as etiquetas da proposta enviada para produção"},
                                           SeparadorBarra, BotaoSair}));
    // The link between button and method is the name string, the same one given to
    // CriarBarraCadastro above and used by atualizarEstado to enable the button. A renamed button
    // has to be changed in all of these places, since a name that BotaoBarra does not find is
    // skipped without notice.
    LigarBotoesBarra<TFormCestaProp>(this, {{"tbNovo", &TFormCestaProp::tbNovoClick},
                                            {"tbAlterar", &TFormCestaProp::tbAlterarClick},
                                            {"tbGravar", &TFormCestaProp::tbGravarClick},
                                            {"tbExcluir", &TFormCestaProp::tbExcluirClick},
                                            {"tbBuscar", &TFormCestaProp::tbBuscarClick},
                                            {"tbSalvComo", &TFormCestaProp::tbSalvComoClick},
                                            {"tbImprProp", &TFormCestaProp::tbImprPropClick},
                                            {"tbImprPropVl", &TFormCestaProp::tbImprPropVlClick},
                                            {"tbAprovar", &TFormCestaProp::tbAprovarClick},
                                            {"tbDesaprovar", &TFormCestaProp::tbDesaprovarClick},
                                            {"tbProduzir", &TFormCestaProp::tbProduzirClick},
                                            {"tbImprProd", &TFormCestaProp::tbImprProdClick},
                                            {"tbEtiqueta", &TFormCestaProp::tbEtiquetaClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    // Copying creates a new proposal, so it asks for the right to include; approving, undoing the
    // approval and producing change an existing one and ask for the right to alter. The click
    // methods ask for the same rights again through exigirDireito.
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbSalvComo"))) protegerAcao(b, TDireito::Incluir);
    for (const char *nome : {"tbAprovar", "tbDesaprovar", "tbProduzir"})
        if (QToolButton *b = BotaoBarra(this, QString::fromLatin1(nome))) protegerAcao(b, TDireito::Alterar);
    for (const char *nome : {"tbImprProp", "tbImprPropVl", "tbImprProd", "tbEtiqueta"})
        if (QToolButton *b = BotaoBarra(this, QString::fromLatin1(nome))) declararSemGravacao(b);
    // the proposal and the two analysis tabs
    PageControlPrincipal = new QTabWidget(corpo());
    PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
    l->addWidget(PageControlPrincipal, 1);
    auto *tabProposta = new QWidget(PageControlPrincipal);
    // From here on l is the layout of the "Proposta" page and no longer that of the window body.
    // Widgets below are still created with corpo() as parent; adding them to this layout moves
    // them under the page.
    l = new QVBoxLayout(tabProposta);
    PageControlPrincipal->addTab(tabProposta, QStringLiteral("Proposta"));
    AbaVendas = new TAbaVendasAcumuladas(PageControlPrincipal);
    PageControlPrincipal->addTab(AbaVendas, QStringLiteral("Vendas Acumuladas"));
    AbaHistorico = new TAbaHistoricoCompras(PageControlPrincipal);
    // The tab gets a function, not a value, so the customer is looked up in m_prop when the tab
    // asks and follows m_prop when another proposal replaces it.
    AbaHistorico->clienteProposta = [this] { return m_prop.cbpropcliparcod; };
    PageControlPrincipal->addTab(AbaHistorico, QStringLiteral("Histórico de Compras do Cliente"));
    declararSemGravacao(AbaVendas->bbSelecionar);
    declararSemGravacao(AbaHistorico->bbSelHist);

    auto *titulo = new QLabel(QStringLiteral("PROPOSTA CESTA BÁSICA [v16.04.12.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *topo = new QGridLayout;
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    topo->addWidget(PanelCodigo, 0, 0);
    topo->addWidget(new QLabel(QStringLiteral("Descrição"), corpo()), 0, 1);
    EditDescricao = Edit(corpo(), "DBEditDes", 80);
    TCompCtrl::Create(EditDescricao)->MaiusculasSemAcento();
    topo->addWidget(EditDescricao, 0, 2);
    topo->addWidget(new QLabel(QStringLiteral("Programado P/"), corpo()), 0, 3);
    EditDtProg = new QDateTimeEdit(corpo());
    EditDtProg->setObjectName(QStringLiteral("DBEditDtProg"));
    EditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EditDtProg->setCalendarPopup(true);
    topo->addWidget(EditDtProg, 0, 4);
    l->addLayout(topo);

    auto *meio = new QHBoxLayout;
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControlProposta"));
    meio->addWidget(PageControl, 1);
    l->addLayout(meio, 1);

    // "Proposta": conditions and customer
    auto *tabProp = new QWidget(PageControl);
    auto *gp = new QGridLayout(tabProp);
    // Builds one row of code edit, list button and description box. The pointers come in by
    // reference because the members themselves must receive the new widgets. The description's
    // object name is the code's name plus "Des": "EditLP" gives "EditLPDes".
    const auto linhaCodigo = [&](int linha, const QString &rotulo, QLineEdit *&codigo, QToolButton *&botao, QLineEdit *&descricao,
                                 const char *nome, const char *nomeBotao) {
        gp->addWidget(new QLabel(rotulo, tabProp), linha, 0);
        codigo = Edit(tabProp, nome, 9);
        TCompCtrl::Create(codigo)->SomenteNumeros();
        botao = BotaoLista(tabProp, nomeBotao);
        descricao = Edit(tabProp, (QByteArray(nome) + "Des").constData(), 0, true);
        gp->addWidget(codigo, linha, 1);
        gp->addWidget(botao, linha, 2);
        gp->addWidget(descricao, linha, 3);
    };
    linhaCodigo(0, QStringLiteral("Livro de Preço"), EditLP, bbLP, EditLPDes, "EditLP", "bbLP");
    linhaCodigo(1, QStringLiteral("Cobrança"), EditTC, bbTC, EditTCDes, "EditTC", "bbTC");
    linhaCodigo(2, QStringLiteral("Plano de Pagamento"), EditPlPg, bbPlPg, EditPlPgDes, "EditPlPg", "bbPlPg");
    auto *grpCliente = new QGroupBox(QStringLiteral("Cliente"), tabProp);
    auto *gc = new QGridLayout(grpCliente);
    CheckCliCarteira = new QCheckBox(QStringLiteral("Proposta realizada para um cliente carteira"), grpCliente);
    CheckCliCarteira->setObjectName(QStringLiteral("CheckCliCarteira"));
    gc->addWidget(CheckCliCarteira, 0, 0, 1, 4);
    auto *grpCarteira = new QGroupBox(QStringLiteral("Cliente carteira"), grpCliente);
    auto *gcc = new QGridLayout(grpCarteira);
    gcc->addWidget(new QLabel(QStringLiteral("Nome do Cliente"), grpCarteira), 0, 0);
    EditCli = Edit(grpCarteira, "EditCli", 9);
    TCompCtrl::Create(EditCli)->SomenteNumeros();
    bbCli = BotaoLista(grpCarteira, "bbCli");
    EditCliDes = Edit(grpCarteira, "EditCliDes", 0, true);
    gcc->addWidget(EditCli, 0, 1);
    gcc->addWidget(bbCli, 0, 2);
    gcc->addWidget(EditCliDes, 0, 3);
    gc->addWidget(grpCarteira, 1, 0, 1, 4);
    auto *grpNovo = new QGroupBox(QStringLiteral("Dados básicos para cliente não cadastrado"), grpCliente);
    auto *gn = new QGridLayout(grpNovo);
    EditCliNome = Edit(grpNovo, "EditCliNome", 80);
    EditCliCNPJ = Edit(grpNovo, "EditCliCNPJ", 18);
    EditCliEmail = Edit(grpNovo, "EditCliEmail", 80);
    EditCliUF = Edit(grpNovo, "EditCliUF", 2);
    TCompCtrl::Create(EditCliUF)->SomenteLetras();
    bbUF = BotaoLista(grpNovo, "bbUF");
    EditMun = Edit(grpNovo, "EditMun", 9);
    TCompCtrl::Create(EditMun)->SomenteNumeros();
    bbMun = BotaoLista(grpNovo, "bbMun");
    EditMunDes = Edit(grpNovo, "EditMunDes", 0, true);
    EditCliFone = Edit(grpNovo, "EditCliFone", 15);
    EditCliContato = Edit(grpNovo, "EditCliContato", 80);
    TCompCtrl::Create(EditCliNome)->MaiusculasSemAcento();
    TCompCtrl::Create(EditCliContato)->MaiusculasSemAcento();
    gn->addWidget(new QLabel(QStringLiteral("Nome do Cliente"), grpNovo), 0, 0);
    gn->addWidget(EditCliNome, 0, 1, 1, 3);
    gn->addWidget(new QLabel(QStringLiteral("CNPJ"), grpNovo), 1, 0);
    gn->addWidget(EditCliCNPJ, 1, 1);
    gn->addWidget(new QLabel(QStringLiteral("e-mail"), grpNovo), 1, 2);
    gn->addWidget(EditCliEmail, 1, 3);
    gn->addWidget(new QLabel(QStringLiteral("UF"), grpNovo), 2, 0);
    auto *uf = new QHBoxLayout;
    uf->addWidget(EditCliUF);
    uf->addWidget(bbUF);
    gn->addLayout(uf, 2, 1);
    gn->addWidget(new QLabel(QStringLiteral("Município"), grpNovo), 2, 2);
    auto *mun = new QHBoxLayout;
    mun->addWidget(EditMun);
    mun->addWidget(bbMun);
    mun->addWidget(EditMunDes, 1);
    gn->addLayout(mun, 2, 3);
    gn->addWidget(new QLabel(QStringLiteral("Fone"), grpNovo), 3, 0);
    gn->addWidget(EditCliFone, 3, 1);
    gn->addWidget(new QLabel(QStringLiteral("Contato"), grpNovo), 3, 2);
    gn->addWidget(EditCliContato, 3, 3);
    gc->addWidget(grpNovo, 2, 0, 1, 4);
    gp->addWidget(grpCliente, 3, 0, 1, 4);
    gp->setRowStretch(4, 1);
    // the proposal's data scroll: the window fits a laptop screen
    AdicionarPaginaRolavel(PageControl, tabProp, QStringLiteral("Proposta"));

    // "Itens da Proposta": reference basket, items and the entry line
    auto *tabItens = new QWidget(PageControl);
    auto *gi = new QGridLayout(tabItens);
    gi->addWidget(new QLabel(QStringLiteral("Cesta Referência"), tabItens), 0, 0);
    EditCesta = Edit(tabItens, "EditCesta", 9);
    TCompCtrl::Create(EditCesta)->SomenteNumeros();
    bbCesta = BotaoLista(tabItens, "bbCesta");
    EditCestaDes = Edit(tabItens, "EditCestaDes", 0, true);
    gi->addWidget(EditCesta, 0, 1);
    gi->addWidget(bbCesta, 0, 2);
    gi->addWidget(EditCestaDes, 0, 3, 1, 4);
    // The five columns have to keep the order of the texts put together in mostrarItens. The grid
    // is never sorted here, so row n is item n of m_prop.itens, and the double click below depends
    // on that.
    DBGridItens = new QTableWidget(tabItens);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setColumnCount(5);
    DBGridItens->setHorizontalHeaderLabels({QStringLiteral("Cód.Produto"), QStringLiteral("Produto"), QStringLiteral("Estoque"),
                                            QStringLiteral("Valor"), QStringLiteral("Qtde")});
    DBGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gi->addWidget(DBGridItens, 1, 0, 1, 7);
    gi->addWidget(new QLabel(QStringLiteral("Produto"), tabItens), 2, 0);
    EditProCod = Edit(tabItens, "EditProCod", 9);
    TCompCtrl::Create(EditProCod)->SomenteNumeros();
    bbPro = BotaoLista(tabItens, "bbPro");
    EditProDes = Edit(tabItens, "EditProDes", 0, true);
    EditVlVen = Edit(tabItens, "EditVlVen", 15);
    EditVlVen->setFocusPolicy(Qt::ClickFocus);   // skipped by Tab, editable
    TCompCtrl::Create(EditVlVen)->SomenteValorDecimal();
    EditQtde = Edit(tabItens, "EditQtde", 9);
    gi->addWidget(EditProCod, 2, 1);
    gi->addWidget(bbPro, 2, 2);
    gi->addWidget(EditProDes, 2, 3);
    gi->addWidget(new QLabel(QStringLiteral("Vl.Ven"), tabItens), 2, 4);
    gi->addWidget(EditVlVen, 2, 5);
    auto *qt = new QHBoxLayout;
    qt->addWidget(new QLabel(QStringLiteral("Qtde"), tabItens));
    qt->addWidget(EditQtde);
    gi->addLayout(qt, 2, 6);
    auto *legendas = new QHBoxLayout;
    auto *semEstoque = new QLabel(QStringLiteral("Sem estoque"), tabItens);
    semEstoque->setStyleSheet(QStringLiteral("color: %1").arg(kCorSemEstoque.name()));
    auto *semPreco = new QLabel(QStringLiteral("Sem Preço"), tabItens);
    semPreco->setStyleSheet(QStringLiteral("color: %1").arg(kCorSemPreco.name()));
    legendas->addWidget(semEstoque);
    legendas->addWidget(semPreco);
    legendas->addStretch();
    gi->addLayout(legendas, 3, 0, 1, 7);
    auto *grpCad = new QGroupBox(tabItens);
    auto *gcad = new QVBoxLayout(grpCad);
    RbCadastrar = new QRadioButton(QStringLiteral("Considerar itens da proposta para CADASTRAR nova cesta."), grpCad);
    RbCadastrar->setObjectName(QStringLiteral("RbCadastrar"));
    RbAtualizar = new QRadioButton(QStringLiteral("Considerar itens da proposta para ATUALIZAR composição da cesta referência."), grpCad);
    RbAtualizar->setObjectName(QStringLiteral("RbAtualizar"));
    gcad->addWidget(RbCadastrar);
    gcad->addWidget(RbAtualizar);
    gi->addWidget(grpCad, 4, 0, 1, 7);
    PageControl->addTab(tabItens, QStringLiteral("Itens da Proposta"));

    // "Obs": the three observations
    auto *tabObs = new QWidget(PageControl);
    auto *go = new QVBoxLayout(tabObs);
    // Adds a caption and a memo under it and returns the memo, so the three observations differ
    // just in caption, name and the member that keeps them.
    const auto memo = [&](const QString &rotulo, const char *nome) {
        go->addWidget(new QLabel(rotulo, tabObs));
        auto *m = new QPlainTextEdit(tabObs);
        m->setObjectName(QString::fromLatin1(nome));
        go->addWidget(m);
        return m;
    };
    MemoObsNF = memo(QStringLiteral("Obs para NF"), "MemoObsNF");
    MemoObs = memo(QStringLiteral("Obs para Cliente"), "MemoObs");
    MemoObsSep = memo(QStringLiteral("Obs para SEPARAÇÃO"), "MemoObsSep");
    PageControl->addTab(tabObs, QStringLiteral("Obs"));
    // Adds the fourth tab of PageControl. Called after the other three, it leaves their positions
    // at 0, 1 and 2; gravarProposta addresses the first two by number.
    criarConsultaReserva();

    // the totals box with the commission scale and the status
    auto *totais = new QGroupBox(corpo());
    auto *gt = new QGridLayout(totais);
    gt->addWidget(new QLabel(QStringLiteral("Núm.Itens"), totais), 0, 0);
    EditNumItens = Edit(totais, "EditNumItens", 0, true);
    gt->addWidget(EditNumItens, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("%Desc"), totais), 0, 2);
    EditPercDesc = Edit(totais, "EditPercDesc", 12);
    TCompCtrl::Create(EditPercDesc)->SomenteValorDecimal();
    gt->addWidget(EditPercDesc, 0, 3);
    gt->addWidget(new QLabel(QStringLiteral("Total"), totais), 0, 4);
    EditTotal = Edit(totais, "EditTotal", 15);
    TCompCtrl::Create(EditTotal)->SomenteValorDecimal();
    gt->addWidget(EditTotal, 0, 5);
    // Three rows by seven columns, the same shape that mostrarEscala fills by index. The column
    // captions are fixed text, so their order has to match the order of the arrays returned by
    // CalcularEscala.
    GridEscala = new QTableWidget(3, 7, totais);
    GridEscala->setObjectName(QStringLiteral("GridEscala"));
    GridEscala->setHorizontalHeaderLabels({QStringLiteral("+3%"), QStringLiteral("+2%"), QStringLiteral("+1%"), QStringLiteral("0%"),
                                           QStringLiteral("-1%"), QStringLiteral("-2%"), QStringLiteral("-3%")});
    GridEscala->setVerticalHeaderLabels({QStringLiteral("Vl.Ven"), QStringLiteral("%Com"), QStringLiteral("R$ Com")});
    GridEscala->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEscala->setFocusPolicy(Qt::NoFocus);
    GridEscala->setMaximumHeight(120);
    gt->addWidget(GridEscala, 1, 0, 1, 6);
    auto *grpSta = new QGroupBox(QStringLiteral("Status"), totais);
    auto *gs = new QHBoxLayout(grpSta);
    RbPendente = new QRadioButton(QStringLiteral("Pendente"), grpSta);
    RbPendente->setObjectName(QStringLiteral("RbPendente"));
    RbAprovada = new QRadioButton(QStringLiteral("Aprovada"), grpSta);
    RbAprovada->setObjectName(QStringLiteral("RbAprovada"));
    gs->addWidget(RbPendente);
    gs->addWidget(RbAprovada);
    grpSta->setEnabled(false);   // written by the approval only
    gt->addWidget(grpSta, 0, 6, 2, 1);
    l->addWidget(totais);

    // lookups
    const auto lookup = [](QLineEdit *codigo, QToolButton *botao, const QString &descrever, const QString &listar, QLineEdit *descricao) {
        return VincularLookupCodigo(codigo, botao, descrever, listar, {descricao});
    };
    lookup(EditLP, bbLP, QStringLiteral("select lpdes from lp where lpcod=:0"),
           QStringLiteral("select lpcod as Código, cast(lpdes as varchar(100)) as Descrição from lp where lpdes like :0 order by lpdes "), EditLPDes);
    lookup(EditTC, bbTC, QStringLiteral("select tcdes from tc where tccom='S' and tccod=:0"),
           QStringLiteral("select tccod as Código, cast(tcdes as varchar(100)) as Descrição from tc where tccom='S' and tcdes like :0 order by tcdes "),
           EditTCDes);
    lookup(EditPlPg, bbPlPg, QStringLiteral("select plpgdes from plpg where plpgdisp='S' and plpgcod=:0"),
           QStringLiteral("select plpgcod as Código, cast(plpgdes as varchar(100)) as Descrição from plpg where plpgdisp='S' and plpgdes like :0 "
                          "order by plpgdes "),
           EditPlPgDes);
    lookup(EditCli, bbCli, QStringLiteral("select pardes from par join cli on parcod=cliparcod where parsit='A' and parcod=:0"),
           QStringLiteral("select parcod as Código, pardes as Descrição,parcnpjcpf as CNPJCPF,parfan as Fantasia,mundes as Municipio,"
                          "cliruaent as Logradouro,clibaient as Bairro,clibloq from par join cli on parcod=cliparcod "
                          "left join mun on muncod=parmuncod where parsit='A' and pardes ilike :0 order by pardes "),
           EditCliDes);
    if (TCriadorLookup *lookupUF = VincularLookupCodigo(EditCliUF, bbUF, QStringLiteral("select ufsigla from uf where ufsigla like :0"),
                                                 QStringLiteral("select ufsigla as Código, cast(ufsigla as varchar(100)) as Descrição from uf "
                                                                "where ufsigla like :0 order by ufsigla "),
                                                 {}))
        lookupUF->SomenteNumeros = false;
    // the municipality lists those of the proposal's state: the state a bound value
    connect(bbMun, &QToolButton::clicked, this, [this] {
        if (!m_editando) return;
        if (EditCliUF->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe a UF!"), tmInformacao);
            EditCliUF->setFocus();
            return;
        }
        m_lookupMun->ParametrosAdicionais = {EditCliUF->text().trimmed().toUpper()};
        ExecutarTratandoExcecao([this] { m_lookupMun->Pesquisar(bbMun); });
    });
    m_lookupMun = VincularLookupCodigo(EditMun, bbMun, QStringLiteral("select mundes from mun where muncod=:0 and munufsigla=:1"),
                                       QStringLiteral("select muncod as Código, mundes as Descrição, munufsigla as UF from mun "
                                                      "where mundes ilike :0 and munufsigla=:1 order by mundes "),
                                       {EditMunDes});
    // textChanged also fires when the program sets the text, so a proposal being shown hands its
    // state to the municipality lookup as well, not just a state typed by the user. mostrar sets
    // the UF before the municipality, so the lookup already has the right state by then.
    connect(EditCliUF, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_lookupMun) m_lookupMun->ParametrosAdicionais = {t.trimmed().toUpper()};
    });
    // the reference basket: a typed code only describes it; a basket chosen in the list loads
    // its items
    connect(bbCesta, &QToolButton::clicked, this, [this] {
        if (!m_editando || !exigirCondicoes()) return;
        ExecutarTratandoExcecao([this] {
            if (m_lookupCesta->Pesquisar(bbCesta)) CarregarItensCestaReferencia();
        });
    });
    m_lookupCesta = VincularLookupCodigo(EditCesta, bbCesta, kCestaDescricao, kCestaLista, {EditCestaDes});

    // the product: the search dialog (button or a space), the duplicate check on leaving it
    connect(bbPro, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { PesquisarProduto(); }); });
    // Setting the key to a null character swallows the space, so it opens the search without
    // landing in the code.
    InstalarRotinaTecla(EditProCod, [this](QChar &t) {
        if (t == u' ') {
            t = QChar();
            ExecutarTratandoExcecao([this] { PesquisarProduto(); });
        }
    });
    // textEdited fires for typing and not for setText. A code changed by hand therefore drops the
    // description, price and stock of the previous product, while ReceberProduto can fill code and
    // values in sequence without wiping them.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        EditProDes->clear();
        EditVlVen->clear();
        m_estoqueLinha.clear();
    });
    // Leading zeros are removed before comparing, so "007" and "7" count as the same code, and a
    // lone "0" stays. The code is remembered before the question is asked: editingFinished can
    // fire again when the dialog takes the focus or when the edit is left after Enter, and the
    // comparison then stops a second question.
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        if (!m_editando) return;
        QString codigo = EditProCod->text().trimmed();
        while (codigo.size() > 1 && codigo.startsWith(u'0')) codigo.remove(0, 1);
        if (codigo == m_codigoAoEntrar) return;
        m_codigoAoEntrar = codigo;
        ExecutarTratandoExcecao([this] { TratarItemNoPedido(); });
    });
    // Enter in the quantity must add the item, so the edit declares its own handling here and
    // FormKeyPress leaves the key alone as well. Both are needed to keep the usual treatment of
    // Enter out of this field.
    DeclararEnterProprio(EditQtde);
    InstalarRotinaTecla(EditQtde, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return;
        }
        // Lets through digits, the comma and Backspace. The comma is accepted, but IncluirItem
        // keeps the integer part alone: "12,7" is added as 12, and "0,7" is refused as an empty
        // quantity.
        if (!t.isDigit() && t != u',' && t != u'\b') t = QChar();
    });
    // Puts the row back in the entry line and asks the duplicate question straight away, since the
    // product is in the proposal by definition. m_codigoAoEntrar is set before the question so
    // that leaving the code edit does not ask it a second time. Outside an edit the double click
    // does nothing.
    connect(DBGridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!m_editando || linha < 0 || linha >= m_prop.itens.size()) return;
        const ItemProposta &i = m_prop.itens[linha];
        EditProCod->setText(QString::number(i.procod));
        EditVlVen->setText(Dinheiro(i.vl));
        EditQtde->setText(QString::number(i.qtde.parteInteira()));
        m_codigoAoEntrar = QString::number(i.procod);
        EditProCod->setFocus();
        ExecutarTratandoExcecao([this] { TratarItemNoPedido(); });
    });
    // Discount and total are two views of one value, and each handler rewrites the other edit.
    // This does not loop, because setText does not emit editingFinished.
    connect(EditPercDesc, &QLineEdit::editingFinished, this, [this] { SairPercDesc(); });
    connect(EditTotal, &QLineEdit::editingFinished, this, [this] { SairTotal(); });
    // Switching between a registered and an unregistered customer changes which group of fields is
    // writable; no text is erased by it.
    connect(CheckCliCarteira, &QCheckBox::toggled, this, [this] { atualizarEstado(); });
}

// Builds the tab that looks up the stock position of a product and the proposals that hold it. It
// does not touch m_prop, so it can be used while a proposal is being edited or with none on
// screen.
void TFormCestaProp::criarConsultaReserva()
{
    auto *tab = new QWidget(PageControl);
    auto *g = new QGridLayout(tab);
    g->addWidget(new QLabel(QStringLiteral("Produto"), tab), 0, 0);
    EditResPro = Edit(tab, "EditResPro", 9);
    bbResPro = BotaoLista(tab, "bbResPro");
    EditResProDes = Edit(tab, "EditResProDes", 0, true);
    BitBtn2 = new QPushButton(QStringLiteral("Consultar"), tab);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    declararSemGravacao(BitBtn2);
    g->addWidget(EditResPro, 0, 1);
    g->addWidget(bbResPro, 0, 2);
    g->addWidget(EditResProDes, 0, 3, 1, 8);
    g->addWidget(BitBtn2, 0, 11);
    // Each entry pairs a caption and an object name with the member that will hold the box, given
    // as a pointer to member. A new figure takes one line here plus one in BitBtn2Click to fill
    // it.
    const struct {
        const char *rotulo;
        const char *nome;
        QLineEdit *TFormCestaProp::*edit;
    } caixas[] = {{"Físico", "EditResFisico", &TFormCestaProp::EditResFisico},
                  {"Bloqueado (Entr)", "EditResBloq", &TFormCestaProp::EditResBloq},
                  {"Reservado (Ven)", "EditResReservado", &TFormCestaProp::EditResReservado},
                  {"Divergência (Sep)", "EditResDiverg", &TFormCestaProp::EditResDiverg},
                  {"Pendente (Dev)", "EditResPend", &TFormCestaProp::EditResPend},
                  {"DISPONÍVEL", "EditResDisp", &TFormCestaProp::EditResDisp}};
    QList<QWidget *> dependentes;
    int coluna = 0;
    for (const auto &c : caixas) {
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), tab), 1, coluna);
        QLineEdit *e = Edit(tab, c.nome, 0, true);
        e->setAlignment(Qt::AlignRight);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(e, 1, coluna + 1);
        this->*c.edit = e;
        dependentes << e;
        // Every box takes two columns, caption and edit, so the six fill columns 0 to 11. The grid
        // below spans those 12 columns and the "Consultar" button sits in the last one; another
        // box would need these numbers widened.
        coluna += 2;
    }
    GridRes = new QTableWidget(0, 7, tab);
    GridRes->setObjectName(QStringLiteral("DBGridRes"));
    GridRes->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Vendedor"), QStringLiteral("OP"), QStringLiteral("Qtde.CB"),
                                        QStringLiteral("Qtde.MP"), QStringLiteral("Cliente"), QStringLiteral("Cesta Básica")});
    GridRes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRes->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    g->addWidget(GridRes, 2, 0, 1, 12);
    PageControl->addTab(tab, QStringLiteral("Consulta Reserva"));

    // works in any state of the proposal: digits, comma, Backspace and Enter; a space lists
    if (TCriadorLookup *lookup = VincularLookupCodigo(EditResPro, bbResPro, ReservaProposta::SqlDescricaoProduto(),
                                                      ReservaProposta::SqlListaProdutos(), {EditResProDes})) {
        lookup->SomenteNumeros = true;
        lookup->ParametrosAdicionais = {EmpresaAtual};
        lookup->DefinirEditsDependentes(dependentes);
        m_lookupResPro = lookup;
    }
    // The figures belong to the product last consulted, so typing a different code empties them at
    // once. The list is captured by copy because the local variable is gone when the signal fires,
    // and the cast holds because just line edits were put into it.
    connect(EditResPro, &QLineEdit::textEdited, this, [dependentes, this] {
        EditResProDes->clear();
        for (QWidget *w : dependentes) static_cast<QLineEdit *>(w)->clear();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Consults the reservations of the typed product and fills the grid and the six boxes. The query
// runs before any control is touched, so a refusal shows its message, returns the focus to the
// code and leaves the earlier result on screen.
void TFormCestaProp::BitBtn2Click()
{
    ConsultaReservaProposta r;
    try {
        r = ReservaProposta::Consultar(EditResPro->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        EditResPro->setFocus();
        return;
    }
    // Set before the loop, because setItem needs an existing row. It also cuts off rows left from
    // a longer earlier result, and a result with no rows empties the grid.
    GridRes->setRowCount(int(r.linhas.size()));
    for (int k = 0; k < r.linhas.size(); ++k) {
        const LinhaReservaProposta &l = r.linhas[k];
        const QStringList textos = {l.data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), l.vendedor, l.op,
                                    FormatarNumero(QStringLiteral("#,##0"), l.qtdecb), FormatarNumero(QStringLiteral("#,##0"), l.qtdemp),
                                    l.cliente, l.cesta};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            // Columns 3 and 4 are the two quantities; the other columns are text and stay on the
            // left.
            if (c == 3 || c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridRes->setItem(k, c, item);
        }
    }
    if (r.linhas.isEmpty()) return;   // the boxes keep what they showed
    const QString formato = QStringLiteral("#,##0");
    EditResFisico->setText(FormatarNumero(formato, r.fisico));
    EditResBloq->setText(FormatarNumero(formato, r.bloqueado));
    EditResReservado->setText(FormatarNumero(formato, r.reservado));
    EditResDiverg->setText(FormatarNumero(formato, r.divergencia));
    EditResPend->setText(FormatarNumero(formato, r.pendente));
    EditResDisp->setText(FormatarNumero(formato, r.disponivel));
}

// Asks the service again whether the proposal went to production instead of trusting m_enviada,
// which dates from the last time the proposal was shown. Without a saved proposal, or during an
// edit, the click has no effect.
void TFormCestaProp::tbEtiquetaClick()
{
    if (m_editando || m_prop.cbpropcod <= 0 || !ServicoProposta::EnviadaProducao(m_prop.cbpropcod)) return;
    ExecutarTratandoExcecao([this] {
        TFormCestaPropEtiq etiquetas(QString::number(m_prop.cbpropcod), this);
        etiquetas.exec();
    });
}

// Draws the empty proposal on a first showing. If a caller has already used MostrarProposta, or an
// edit is in progress, the content is kept and just the tabs return to the first page.
void TFormCestaProp::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    if (!m_editando && m_prop.cbpropcod == 0) mostrar();
    PageControlPrincipal->setCurrentIndex(0);
    PageControl->setCurrentIndex(0);
}

// Esc during an edit gives up the edit and goes no further; otherwise the key follows the base
// window's treatment.
void TFormCestaProp::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (EscDesisteDaEdicao(tecla, m_editando, [this] { CancelarEdicao(); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCestaProp::FormKeyPress(QObject *sender, QChar &tecla)
{
    // Enter in the quantity adds the item; in the memos it is a new line
    if (focusWidget() == EditQtde || qobject_cast<QPlainTextEdit *>(focusWidget())) return;
    TFormBase::FormKeyPress(sender, tecla);
}

// Closing during an edit asks first. Cancel keeps the window open, and so does Yes when
// gravarProposta fails, since closing then would lose what was typed. No drops the edit and lets
// the closing go on, as does a successful save.
void TFormCestaProp::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !gravarProposta())) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrNo) CancelarEdicao();
    }
    TFormBase::FormClose(sender, acao);
}

// The one place that decides what is enabled. It works from m_editando, m_prop, m_enviada and the
// customer check box, so it has to run after any of them changes; mostrar ends with it for that
// reason. Buttons depend on the user's rights as well, and the click methods repeat the important
// checks.
void TFormCestaProp::atualizarEstado()
{
    const bool mostrado = m_prop.cbpropcod > 0;
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !m_editando && permiteAcao(TDireito::Incluir));
    habilitar("tbAlterar", !m_editando && mostrado && permiteAcao(TDireito::Alterar));
    habilitar("tbGravar", m_editando);
    habilitar("tbExcluir", !m_editando && mostrado && permiteAcao(TDireito::Excluir));
    habilitar("tbBuscar", !m_editando);
    habilitar("tbSalvComo", !m_editando && mostrado && permiteAcao(TDireito::Incluir));
    habilitar("tbImprProp", !m_editando && mostrado);
    habilitar("tbImprPropVl", !m_editando && mostrado);
    const bool aprovada = m_prop.cbpropsta.trimmed() == QLatin1String("A");
    habilitar("tbAprovar", !m_editando && mostrado && !aprovada && permiteAcao(TDireito::Alterar));
    habilitar("tbDesaprovar", !m_editando && mostrado && aprovada && permiteAcao(TDireito::Alterar));
    habilitar("tbProduzir", !m_editando && mostrado && aprovada && permiteAcao(TDireito::Alterar));
    habilitar("tbImprProd", !m_editando && mostrado);
    // Uses the value kept by mostrar, so no query runs each time the check box is toggled.
    habilitar("tbEtiqueta", !m_editando && mostrado && m_enviada);
    // The two customer groups exclude each other: with the box checked the customer code is
    // writable and the data for an unregistered customer locked, and the reverse when it is not.
    const bool carteira = CheckCliCarteira->isChecked();
    for (QLineEdit *e : {EditDescricao, EditLP, EditTC, EditPlPg, EditCesta, EditProCod, EditVlVen, EditQtde, EditPercDesc, EditTotal})
        e->setReadOnly(!m_editando);
    for (QLineEdit *e : {EditCli})
        e->setReadOnly(!m_editando || !carteira);
    for (QLineEdit *e : {EditCliNome, EditCliCNPJ, EditCliEmail, EditCliUF, EditMun, EditCliFone, EditCliContato})
        e->setReadOnly(!m_editando || carteira);
    for (QToolButton *b : {bbLP, bbTC, bbPlPg, bbCesta, bbPro}) b->setEnabled(m_editando);
    bbCli->setEnabled(m_editando && carteira);
    bbUF->setEnabled(m_editando && !carteira);
    bbMun->setEnabled(m_editando && !carteira);
    for (QPlainTextEdit *m : {MemoObsNF, MemoObs, MemoObsSep}) m->setReadOnly(!m_editando);
    EditDtProg->setReadOnly(!m_editando);
    CheckCliCarteira->setEnabled(m_editando);
    RbCadastrar->setEnabled(m_editando);
    RbAtualizar->setEnabled(m_editando);
    // Stays enabled outside an edit so the items can be scrolled and selected; the double click
    // tests m_editando by itself.
    DBGridItens->setEnabled(true);
}

// Copies m_prop to the controls and redraws items and commission scale. While it runs,
// m_carregando is set, and SairPercDesc and SairTotal return at once, so a change of focus cannot
// turn half-loaded edits into a new discount or total. Callers set m_prop and m_editando first,
// because the final atualizarEstado reads both.
void TFormCestaProp::mostrar()
{
    m_carregando = true;
    const PropostaCesta &p = m_prop;
    // A proposal not yet saved has code 0 and cannot have been sent, so the query is skipped for
    // it.
    m_enviada = p.cbpropcod > 0 && ServicoProposta::EnviadaProducao(p.cbpropcod);
    PanelCodigo->setText(p.cbpropcod > 0 ? QStringLiteral(" Código => ") + QString::number(p.cbpropcod) : QString());
    EditDescricao->setText(p.cbpropdes);
    // The date control cannot be empty, so a proposal without a valid date shows 01/01/2000.
    EditDtProg->setDateTime(p.cbpropdtprog.isValid() ? p.cbpropdtprog : QDateTime(QDate(2000, 1, 1), QTime()));
    // Code 0 stands for "none" and is shown as an empty edit. lerTela closes the circle: toInt of
    // empty text gives 0 again.
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditLP->setText(codigo(p.cbproplpcod));
    EditTC->setText(codigo(p.cbproptccod));
    EditPlPg->setText(codigo(p.cbpropplpgcod));
    // The field says the opposite of the box: "S" is a customer not registered yet, so the box is
    // unchecked, and any other value checks it. lerTela writes "N" for checked and "S" for
    // unchecked.
    CheckCliCarteira->setChecked(p.cbpropcadcli != QLatin1String("S"));
    EditCli->setText(codigo(p.cbpropcliparcod));
    EditCliNome->setText(p.cbpropclinome);
    EditCliCNPJ->setText(p.cbpropclicnpj);
    EditCliEmail->setText(p.cbpropecliemail);
    EditCliUF->setText(p.cbpropcliuf);
    EditMun->setText(codigo(p.cbpropclimuncod));
    EditCliFone->setText(p.cbpropclifone);
    EditCliContato->setText(p.cbpropclicontato);
    EditCesta->setText(codigo(p.cbpropcbprocod));
    // Just "C" selects the creation of a new basket; any other value, empty included, falls to the
    // update of the reference basket. Both buttons are set so that one of them is on even for a
    // blank proposal.
    RbCadastrar->setChecked(p.cbpropcadpro == QLatin1String("C"));
    RbAtualizar->setChecked(p.cbpropcadpro != QLatin1String("C"));
    MemoObsNF->setPlainText(p.cbpropobsnf);
    MemoObs->setPlainText(p.cbpropobs);
    MemoObsSep->setPlainText(p.cbpropobssep);
    RbPendente->setChecked(p.cbpropsta != QLatin1String("A"));
    RbAprovada->setChecked(p.cbpropsta == QLatin1String("A"));
    // the seven descriptions in one row
    const QVariant d = SelecionarValor(QStringLiteral(
        "select (select lpdes from lp where lpcod = cast(:0 as integer)), (select tcdes from tc where tccod = cast(:1 as integer)), "
        "(select plpgdes from plpg where plpgcod = cast(:2 as integer)), (select pardes from par where parcod = cast(:3 as integer)), "
        "(select prodes from pro where procod = cast(:4 as integer)), (select mundes from mun where muncod = cast(:5 as integer))"),
        {p.cbproplpcod, p.cbproptccod, p.cbpropplpgcod, p.cbpropcliparcod, p.cbpropcbprocod, p.cbpropclimuncod});
    const QVariantList ds = d.toList();
    QLineEdit *descricoes[] = {EditLPDes, EditTCDes, EditPlPgDes, EditCliDes, EditCestaDes, EditMunDes};
    // If the result has fewer values than expected, the remaining boxes are emptied and do not
    // keep the text of the previous proposal.
    for (int k = 0; k < 6; ++k) descricoes[k]->setText(k < ds.size() ? ds[k].toString() : QString());
    EditPercDesc->setText(FormatarNumero(QStringLiteral("#,##0.0000"), p.cbproppercdesc));
    EditTotal->setText(Dinheiro(p.cbpropvlven));
    mostrarItens();
    mostrarEscala();
    // Released before atualizarEstado, once the last edit has been filled; from here on leaving
    // the discount or the total counts as the user's change.
    m_carregando = false;
    atualizarEstado();
}

// Redraws the whole grid from m_prop.itens, one row per item in list order, and updates the item
// count. It must follow every change to the list, or a double click would take a different item
// from the one displayed.
void TFormCestaProp::mostrarItens()
{
    DBGridItens->setRowCount(int(m_prop.itens.size()));
    for (int r = 0; r < m_prop.itens.size(); ++r) {
        const ItemProposta &i = m_prop.itens[r];
        const QStringList textos = {QString::number(i.procod), i.prodes, FormatarNumero(QStringLiteral("#,##0"), i.estdisp), Dinheiro(i.vl),
                                    FormatarNumero(QStringLiteral("#,##0"), i.qtde)};
        // An invalid colour means the row keeps the normal text colour. Stock below 1 makes it
        // orange, and a zero price makes it blue: an item with stock 0 and price 0,00 ends up
        // blue, as the missing price is what stops the save.
        QColor cor;
        if (i.estdisp < Decimal(1)) cor = kCorSemEstoque;
        if (i.vl.ehZero()) cor = kCorSemPreco;   // the second rule wins
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cor.isValid()) item->setForeground(cor);
            DBGridItens->setItem(r, c, item);
        }
    }
    EditNumItens->setText(FormatarNumero(QStringLiteral("#,##0"), Decimal(int(m_prop.itens.size()))));
}

// Recomputes the scale from the sale total in m_prop, not from the text of EditTotal, so
// cbpropvlven has to be up to date first. setItem takes ownership of the new cells and deletes the
// old ones.
void TFormCestaProp::mostrarEscala()
{
    const ServicoProposta::EscalaComissao e = ServicoProposta::CalcularEscala(m_prop.cbpropvlven);
    for (int c = 0; c < 7; ++c) {
        GridEscala->setItem(0, c, new QTableWidgetItem(Dinheiro(e.valorVenda[c])));
        GridEscala->setItem(1, c, new QTableWidgetItem(e.percentual[c]));
        GridEscala->setItem(2, c, new QTableWidgetItem(Dinheiro(e.comissao[c])));
    }
}

// Copies the header controls into m_prop, the reverse of mostrar. Items, total, discount and
// status are left out: the items are changed in m_prop directly, CalcularTotais, SairPercDesc and
// SairTotal keep the amounts, and the approval sets the status. Call it before anything that works
// from m_prop during an edit, such as ServicoProposta::Condicoes, otherwise values typed a moment
// ago are ignored.
void TFormCestaProp::lerTela()
{
    PropostaCesta &p = m_prop;
    p.cbpropdes = EditDescricao->text().trimmed();
    p.cbpropdtprog = EditDtProg->dateTime();
    p.cbproplpcod = EditLP->text().trimmed().toInt();
    p.cbproptccod = EditTC->text().trimmed().toInt();
    p.cbpropplpgcod = EditPlPg->text().trimmed().toInt();
    p.cbpropcadcli = CheckCliCarteira->isChecked() ? QStringLiteral("N") : QStringLiteral("S");
    p.cbpropcliparcod = EditCli->text().trimmed().toInt();
    p.cbpropclinome = EditCliNome->text().trimmed();
    p.cbpropclicnpj = EditCliCNPJ->text().trimmed();
    p.cbpropecliemail = EditCliEmail->text().trimmed();
    p.cbpropcliuf = EditCliUF->text().trimmed().toUpper();
    p.cbpropclimuncod = EditMun->text().trimmed().toInt();
    p.cbpropclifone = EditCliFone->text().trimmed();
    p.cbpropclicontato = EditCliContato->text().trimmed();
    p.cbpropcbprocod = EditCesta->text().trimmed().toInt();
    p.cbpropcadpro = RbCadastrar->isChecked() ? QStringLiteral("C") : QStringLiteral("A");
    p.cbpropobsnf = MemoObsNF->toPlainText();
    p.cbpropobs = MemoObs->toPlainText();
    p.cbpropobssep = MemoObsSep->toPlainText();
}

// Besides the edits it forgets the stock and the remembered code. Without the latter, typing the
// same product again right after adding it would look unchanged, and the duplicate question would
// not come up.
void TFormCestaProp::limparLinha()
{
    EditProCod->clear();
    EditProDes->clear();
    EditVlVen->clear();
    EditQtde->clear();
    m_estoqueLinha.clear();
    m_codigoAoEntrar.clear();
}

// Loads a proposal by code, or a blank one for 0, and leaves the edit mode, so unsaved typing is
// dropped without a question. A code that no longer exists comes back from Abrir as 0 and also
// ends in a blank window.
void TFormCestaProp::MostrarProposta(int cbpropcod)
{
    m_prop = cbpropcod > 0 ? ServicoProposta::Abrir(cbpropcod) : PropostaCesta();
    if (cbpropcod > 0 && m_prop.cbpropcod == 0) m_prop = PropostaCesta();
    m_editando = false;
    limparLinha();
    mostrar();
}

void TFormCestaProp::tbNovoClick()
{
    if (m_editando || !exigirDireito(TDireito::Incluir)) return;
    m_prop = PropostaCesta();
    // The date comes from the database server, so the clock of the workstation has no influence on
    // it.
    m_prop.cbpropdtprog = DataHoraServidor();
    m_editando = true;
    limparLinha();
    mostrar();
    PageControl->setCurrentIndex(0);
    EditDescricao->setFocus();
}

void TFormCestaProp::tbAlterarClick()
{
    if (m_editando || m_prop.cbpropcod <= 0 || !exigirDireito(TDireito::Alterar)) return;
    // the status as stored now: an approval by another user counts
    const PropostaCesta atual = ServicoProposta::Abrir(m_prop.cbpropcod);
    // The proposal was deleted in the meantime: the window is emptied and no edit begins.
    if (atual.cbpropcod == 0) {
        MostrarProposta(0);
        return;
    }
    // Taken over before the status is tested, so that when the edit is refused the screen already
    // shows the approval and the buttons that go with it.
    m_prop = atual;
    if (m_prop.cbpropsta == QLatin1String("A")) {
        mostrar();
        MostrarMensagem(kPropostaAprovadaNaoAltera, tmInformacao);
        return;
    }
    m_editando = true;
    mostrar();
}

// A saved proposal is read again from the database, which undoes changes to items as well as to
// fields. A new one still has code 0 and goes back to the blank window.
void TFormCestaProp::CancelarEdicao()
{
    m_editando = false;
    MostrarProposta(m_prop.cbpropcod);
}

// Demands price book, billing and payment plan, in that order, and reports the first one missing.
// Products and basket items are priced by these three, so the searches start with this check. It
// also returns false, without a message, when no edit is in progress, which lets callers use it as
// their edit test. It looks at the presence of a code, not at whether the code exists.
bool TFormCestaProp::exigirCondicoes()
{
    if (!m_editando) return false;
    const struct {
        QLineEdit *edit;
        const char *mensagem;
    } condicoes[] = {{EditLP, "Informe o Livro de Preço."}, {EditTC, "Informe a Cobrança."}, {EditPlPg, "Informe o Plano de Pagamento."}};
    for (const auto &c : condicoes)
        if (c.edit->text().trimmed().isEmpty()) {
            MostrarMensagem(QString::fromUtf8(c.mensagem), tmInformacao);
            return false;
        }
    return true;
}

void TFormCestaProp::PesquisarProduto()
{
    if (!exigirCondicoes()) return;
    // The conditions are taken from m_prop, so the codes just typed have to be there before the
    // search dialog receives them.
    lerTela();
    TFormCestaPropBuscaPro busca(ServicoProposta::Condicoes(m_prop), this);
    busca.exec();
    if (busca.escolheu()) ReceberProduto(busca.linhaEscolhida());
}

// Fills the entry line from a row of the search. m_codigoAoEntrar gets the new code so that
// leaving the edit does not repeat the duplicate question asked here. A product without a price
// leaves the price empty, which IncluirItem will read as zero.
void TFormCestaProp::ReceberProduto(const TLinhaBuscaProposta &linha)
{
    EditProCod->setText(QString::number(linha.procod));
    EditProDes->setText(linha.prodes);
    EditVlVen->setText(linha.temPreco ? Dinheiro(linha.vlven) : QString());
    m_estoqueLinha = linha.estdisp.paraTexto();
    m_codigoAoEntrar = QString::number(linha.procod);
    TratarItemNoPedido();
    // An empty code means the question ended in removing the item or giving up, and limparLinha
    // cleared the line; there is then no quantity to type.
    if (!EditProCod->text().isEmpty()) EditQtde->setFocus();
}

// Asks what to do when the product in the entry line is already in the proposal; if it is not,
// nothing happens. To alter, the stored item fills the line and stays in the list until
// IncluirItem replaces it, so the price and stock that a search had just put there give way to
// those of the item. To exclude removes it from m_prop, and the database follows at the next save.
// Any other answer clears the line.
void TFormCestaProp::TratarItemNoPedido()
{
    if (!m_editando || EditProCod->text().trimmed().isEmpty()) return;
    const int codigo = EditProCod->text().trimmed().toInt();
    int indice = -1;
    for (int k = 0; k < m_prop.itens.size(); ++k)
        if (m_prop.itens[k].procod == codigo) indice = k;
    if (indice < 0) return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        const ItemProposta &i = m_prop.itens[indice];
        EditProCod->setText(QString::number(i.procod));
        EditProDes->setText(i.prodes);
        EditVlVen->setText(Dinheiro(i.vl));
        // Written without grouping marks, as IncluirItem parses the quantity directly and does not
        // remove dots the way LerDecimal does.
        EditQtde->setText(QString::number(i.qtde.parteInteira()));
        m_estoqueLinha = i.estdisp.paraTexto();
        EditQtde->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        m_prop.itens.removeAt(indice);
        limparLinha();
        // After a removal the total, the grid and the scale are all out of date; this one call
        // renews the three.
        CalcularTotais();
    } else {
        limparLinha();
    }
}

// Adds the entry line as an item, or replaces the item with the same code, so that adding a
// product twice changes it instead of doubling it. It needs a product code other than 0 and a
// quantity whose integer part is not 0; if either fails, the message is followed by the focus on
// that edit and the line is kept.
void TFormCestaProp::IncluirItem()
{
    if (!m_editando) return;
    if (EditProCod->text().trimmed().toInt() == 0) {
        MostrarMensagem(QStringLiteral("Informe o produto"), tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    Decimal qtde;
    if (!Decimal::tentarLer(EditQtde->text().trimmed(), qtde) || qtde.parteInteira() == 0) {
        MostrarMensagem(QStringLiteral("Informe a Qtde que compoe o produto"), tmAdvertencia);
        EditQtde->setFocus();
        return;
    }
    const int codigo = EditProCod->text().trimmed().toInt();
    ItemProposta novo;
    novo.procod = codigo;
    novo.prodes = EditProDes->text();
    // An empty or unreadable price becomes 0,00: the item is accepted and shown in the "Sem Preço"
    // colour, and the price check comes at the save.
    novo.vl = LerDecimal(EditVlVen->text()).arredondadoPar(2);
    novo.qtde = Decimal(qtde.parteInteira());
    Decimal estoque;
    // m_estoqueLinha is empty when the product did not come through the search or an existing
    // item. The stock then counts as zero and the row takes the colour of an item without stock.
    novo.estdisp = Decimal::tentarLer(m_estoqueLinha, estoque) ? estoque : Decimal(0);
    bool achou = false;
    for (ItemProposta &i : m_prop.itens)
        if (i.procod == codigo) {
            // The discount of the item has no edit in the entry line, so it is carried over from
            // the old item before that is overwritten. Swapping these two lines would lose it.
            novo.percdesc = i.percdesc;
            i = novo;
            achou = true;
        }
    if (!achou) m_prop.itens << novo;
    limparLinha();
    EditProCod->setFocus();
    // Runs after the list has changed, since the totals are computed from m_prop.itens.
    CalcularTotais();
}

// Replaces the items by the composition of the reference basket, priced by the conditions on
// screen. If the proposal has items the user must agree to lose them; any answer but yes keeps the
// list as it is.
void TFormCestaProp::CarregarItensCestaReferencia()
{
    const int cesta = EditCesta->text().trimmed().toInt();
    if (cesta <= 0) {
        MostrarMensagem(QStringLiteral("Informe a Cesta"), tmAdvertencia);
        EditCesta->setFocus();
        return;
    }
    if (!m_prop.itens.isEmpty()
        && MostrarMensagem(QStringLiteral("Proposta já contem itens, deseja continuar e desconsiderar os itens lançados?"), tmConfirmacao)
               != mrYes)
        return;
    lerTela();
    // the basket's components replace every item, saved or not: the save writes the list whole
    m_prop.itens = ServicoProposta::ItensCestaReferencia(cesta, ServicoProposta::Condicoes(m_prop));
    CalcularTotais();
}

// Brings total, grid and scale in line with the items. During an edit the discount is first taken
// from its edit, so a percentage typed but not yet confirmed counts as well, and the service
// recomputes the proposal. Outside an edit the stored amounts are shown untouched.
void TFormCestaProp::CalcularTotais()
{
    if (m_editando) {
        m_prop.cbproppercdesc = LerDecimal(EditPercDesc->text());
        ServicoProposta::CalcularTotais(m_prop);
        EditTotal->setText(Dinheiro(m_prop.cbpropvlven));
    }
    mostrarItens();
    mostrarEscala();
}

// Turns the typed discount into the sale total. The calculation starts from cbpropvl, the value
// before the discount, and not from the current total, so leaving the edit repeatedly does not
// apply the discount on top of itself.
void TFormCestaProp::SairPercDesc()
{
    if (!m_editando || m_carregando) return;
    m_prop.cbproppercdesc = LerDecimal(EditPercDesc->text()).arredondadoPar(4);
    m_prop.cbpropvlven = ServicoProposta::ValorVenda(m_prop.cbpropvl, m_prop.cbproppercdesc);
    EditTotal->setText(Dinheiro(m_prop.cbpropvlven));
}

// The way back: a typed total determines the discount over cbpropvl. With a base of zero or less,
// as in a proposal without priced items, no percentage can be derived, so the typed total is not
// taken over.
void TFormCestaProp::SairTotal()
{
    if (!m_editando || m_carregando) return;
    if (m_prop.cbpropvl <= Decimal(0)) return;
    m_prop.cbpropvlven = LerDecimal(EditTotal->text()).arredondadoPar(2);
    m_prop.cbproppercdesc = ServicoProposta::PercentualDesconto(m_prop.cbpropvl, m_prop.cbpropvlven, m_prop.cbproppercdesc);
    EditPercDesc->setText(FormatarNumero(QStringLiteral("#,##0.0000"), m_prop.cbproppercdesc));
}

// Translates the field name carried by a save error into the control to focus. A field that is not
// in the table gives null, and gravarProposta then shows the message without moving the focus.
QWidget *TFormCestaProp::controleDoCampo(const QString &campo) const
{
    const struct {
        const char *campo;
        QWidget *controle;
    } mapa[] = {{"cbpropdes", EditDescricao},       {"cbpropcliparcod", EditCli},    {"cbpropclinome", EditCliNome},
                {"cbpropclicnpj", EditCliCNPJ},     {"cbpropecliemail", EditCliEmail}, {"cbpropcliuf", EditCliUF},
                {"cbpropclimuncod", EditMun},       {"cbpropclifone", EditCliFone},  {"cbpropclicontato", EditCliContato},
                {"cbpropcbprocod", EditCesta}};
    for (const auto &m : mapa)
        if (campo == QLatin1String(m.campo)) return m.controle;
    return nullptr;
}

// Saves the proposal and returns true only when it was stored; FormClose uses the result to decide
// whether the window may close. Items without enough stock can be confirmed by the user, whereas
// items without a price end the save. On any failure the window stays in edit mode with the typed
// data.
bool TFormCestaProp::gravarProposta()
{
    if (!m_editando) return false;
    if (m_prop.itens.isEmpty()) {
        MostrarMensagem(kPropostaSemItens, tmAdvertencia);
        return false;
    }
    // Moves the focus away from the edit in use, which makes it emit editingFinished. A discount
    // or total typed just before the save is thereby applied by SairPercDesc or SairTotal before
    // m_prop is read.
    EditDescricao->setFocus();
    lerTela();
    const QString estoque = ServicoProposta::CriticaEstoque(m_prop.itens);
    if (!estoque.isEmpty()
        && MostrarMensagem(QStringLiteral("Crítica: \r\n") + estoque + QStringLiteral("\r\nDeseja continuar mesmo assim?"), tmConfirmacao) != mrYes)
        return false;
    const QString preco = ServicoProposta::CriticaPreco(m_prop.itens);
    if (!preco.isEmpty()) {
        MostrarMensagem(QStringLiteral("Crítica: \r\n") + preco + QStringLiteral("\r\nNão é possível continuar! Retire o item da proposta ou precifique-o."),
                        tmAdvertencia);
        return false;
    }
    // The service works on a copy. If it throws halfway, m_prop still holds the proposal as it
    // was, and a new one keeps code 0; the copy is taken over after success.
    PropostaCesta p = m_prop;
    try {
        ServicoProposta::Gravar(p);
    } catch (const ExcecaoCampoProposta &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        if (QWidget *c = controleDoCampo(e.campo())) {
            // The focus can only go to a control on the visible page: the reference basket is on
            // tab 1, "Itens da Proposta", and the other fields of the table are on tab 0 or above
            // the tabs.
            PageControl->setCurrentIndex(e.campo() == QLatin1String("cbpropcbprocod") ? 1 : 0);
            c->setFocus();
        }
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_prop = p;
    m_editando = false;
    limparLinha();
    mostrar();
    MostrarMensagem(QStringLiteral("Proposta gravada com sucesso!"), tmInformacao);
    return true;
}

void TFormCestaProp::tbGravarClick()
{
    // The code tells the two cases apart: 0 is a proposal still to be included, anything above is
    // an existing one being altered.
    if (!exigirDireito(m_prop.cbpropcod > 0 ? TDireito::Alterar : TDireito::Incluir)) return;
    gravarProposta();
}

void TFormCestaProp::tbExcluirClick()
{
    if (m_editando || m_prop.cbpropcod <= 0 || !exigirDireito(TDireito::Excluir)) return;
    // The status is read from the database and not from m_prop, because another user may have
    // approved the proposal since it was shown.
    if (ServicoProposta::Abrir(m_prop.cbpropcod).cbpropsta == QLatin1String("A")) {
        MostrarMensagem(kPropostaAprovadaNaoExclui, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Confirmar exclusão?"), tmConfirmacao) != mrYes) return;
    try {
        ServicoProposta::Excluir(m_prop.cbpropcod);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    MostrarProposta(0);
}

void TFormCestaProp::tbBuscarClick()
{
    if (m_editando) return;
    // Filled inside the lambda and used after it, when the search window has been destroyed. It
    // stays 0 if the search fails or is closed without a choice, and the current proposal then
    // remains.
    int escolhida = 0;
    ExecutarTratandoExcecao([this, &escolhida] {
        TFormCestaPropBusca busca(this);
        busca.exec();
        escolhida = busca.cbpropcodEscolhido();
    });
    if (escolhida <= 0) return;
    // The purchase history belongs to the customer of the proposal being left, so it is closed
    // before another one takes its place.
    AbaHistorico->Fechar();
    ExecutarTratandoExcecao([this, escolhida] { MostrarProposta(escolhida); });
}

// Copies the proposal on screen into a new, unsaved one. The copy is filled by reference, and it
// is declared outside the try so that what it received before an error is still available in the
// handler.
void TFormCestaProp::tbSalvComoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (MostrarMensagem(QStringLiteral("Confirmar cópia?"), tmConfirmacao) != mrYes) return;
    PropostaCesta copia;
    bool cabecalhoCopiado = false;
    try {
        const TServicoCestaPropCopiarProposta servico(m_editando, m_prop.cbpropcod, m_prop.itens);
        // Reached when the constructor accepted the source. An error raised by the constructor
        // leaves the flag false, so the handler shows the message and keeps the proposal on
        // screen.
        cabecalhoCopiado = true;
        servico.Executar(copia);
    } catch (const Excecao &e) {
        // what was copied so far stays on screen, unsaved
        if (cabecalhoCopiado && !copia.cbpropdes.isEmpty()) mostrarCopia(copia);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    mostrarCopia(copia);
}

// Puts the copy on screen as an edit in progress. m_editando has to be set before CalcularTotais,
// which recomputes just during an edit, and mostrar has to come before it too, because the
// discount is read from the edit that mostrar fills.
void TFormCestaProp::mostrarCopia(const PropostaCesta &copia)
{
    m_prop = copia;
    m_editando = true;
    limparLinha();
    mostrar();
    CalcularTotais();
}

// Both print buttons end here. The report receives the code and not the data, so an edit must be
// saved first; otherwise the paper would differ from the screen. P_VLUNIT is passed only when unit
// values are wanted and is otherwise left out altogether.
void TFormCestaProp::imprimir(bool valores)
{
    if (m_editando) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir proposta."), tmInformacao);
        return;
    }
    if (m_prop.cbpropcod <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma proposta."), tmInformacao);
        return;
    }
    ExecutarTratandoExcecao([this, valores] {
        TRelatorioVisualizador r(QStringLiteral("kx_cb_proposta"));
        r.AdicionarParametroInteiro(QStringLiteral("P_CBPROP"), m_prop.cbpropcod);
        if (valores) r.AdicionarParametro(QStringLiteral("P_VLUNIT"), QStringLiteral("S"));
        r.Visualizar(0);
    });
}

void TFormCestaProp::tbImprPropClick() { imprimir(false); }

void TFormCestaProp::tbImprPropVlClick() { imprimir(true); }

void TFormCestaProp::tbAprovarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_editando) return;
    if (m_prop.cbpropcod <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), tmInformacao);
        return;
    }
    if (m_prop.cbpropsta.trimmed() == QLatin1String("A")) {
        MostrarMensagem(kPropostaJaAprovada, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a(s) proposta(s)?"), tmConfirmacao) != mrYes) return;
    // Kept in a variable because MostrarProposta replaces m_prop. The proposal is reloaded on
    // failure as well as on success, so status and buttons follow the database whatever the
    // outcome was.
    const int cod = m_prop.cbpropcod;
    try {
        AprovacaoProposta::Aprovar(cod, AprovacaoProposta::OpcoesJanelaProposta());
    } catch (const Excecao &e) {
        MostrarProposta(cod);
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    MostrarProposta(cod);
    MostrarMensagem(QStringLiteral("Proposta aprovada com sucesso."), tmInformacao);
}

void TFormCestaProp::tbDesaprovarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_editando) return;
    if (m_prop.cbpropcod <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), tmInformacao);
        return;
    }
    if (m_prop.cbpropsta.trimmed() != QLatin1String("A")) {
        MostrarMensagem(kPropostaJaPendente, tmInformacao);
        return;
    }
    // Once sent to production the approval can no longer be undone. This is asked of the database
    // at the click, and before the user is made to confirm.
    if (ServicoProposta::EnviadaProducao(m_prop.cbpropcod)) {
        MostrarMensagem(kPropostaJaProduzida, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desaprovar a proposta?"), tmConfirmacao) != mrYes) return;
    const int cod = m_prop.cbpropcod;
    try {
        AprovacaoProposta::Desaprovar(cod);
    } catch (const Excecao &e) {
        MostrarProposta(cod);
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    MostrarMensagem(QStringLiteral("Proposta desaprovada com sucesso."), tmInformacao);
    MostrarProposta(cod);
}

// Checks right, status and earlier sending, then asks for confirmation and for the number of
// baskets. The work is done by Produzir, which receives the raw text of the answer; cancelling the
// input ends here.
void TFormCestaProp::tbProduzirClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_editando) return;
    if (m_prop.cbpropcod <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), tmInformacao);
        return;
    }
    if (m_prop.cbpropsta.trimmed() != QLatin1String("A")) {
        MostrarMensagem(kPropostaNaoAprovada, tmInformacao);
        return;
    }
    if (ServicoProposta::EnviadaProducao(m_prop.cbpropcod)) {
        MostrarMensagem(kPropostaJaProduzida, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja produzir a proposta?"), tmConfirmacao) != mrYes) return;
    bool ok = false;
    const QString resposta = QInputDialog::getText(this, QStringLiteral("Produção"), QStringLiteral("Informe a qtde a ser produzida:"),
                                                   QLineEdit::Normal, m_qtdeProduzir, &ok);
    if (ok) Produzir(resposta);
}

// Accepts a positive whole number: "10" produces ten baskets, while "2,5", "0" and empty text
// return false without a message. The answer is stored before it is checked, so the next prompt
// starts with the text last typed. After success the proposal is reloaded, which renews m_enviada
// and enables the labels button.
bool TFormCestaProp::Produzir(const QString &resposta)
{
    m_qtdeProduzir = resposta;
    bool inteiro = false;
    const int cestas = resposta.trimmed().toInt(&inteiro);
    if (!inteiro || cestas <= 0) return false;
    try {
        OrdemProposta::Produzir(m_prop.cbpropcod, cestas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
    MostrarMensagem(QStringLiteral("Proposta enviada pra produção com sucesso!"), tmInformacao);
    MostrarProposta(m_prop.cbpropcod);
    return true;
}

void TFormCestaProp::tbImprProdClick()
{
    // A pending proposal is told to be approved first, and the code is tested along with the
    // status so that a blank window gets the request to select a proposal instead. The map is
    // found by the proposal's code, so no order number is needed here.
    if (m_prop.cbpropsta.trimmed() == QLatin1String("P") && m_prop.cbpropcod > 0) {
        MostrarMensagem(QStringLiteral("É necessário aprovar a proposta antes de imprimir a ordem de produção."), tmInformacao);
        return;
    }
    if (m_prop.cbpropcod <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a proposta."), tmInformacao);
        return;
    }
    ExecutarTratandoExcecao([this] {
        TRelatorioVisualizador r(QStringLiteral("kx_cb_mapa_producao"));
        r.AdicionarParametroInteiro(QStringLiteral("P_OPCBPROPCOD"), m_prop.cbpropcod);
        r.Visualizar(0);
    });
}
