// The items of the purchase order window: the "Itens/Busca" tab with its filters, the
// supplier's purchase suggestion and the product's detail panels, the "Itens/Inseridos" tab with
// the order's items (changed or deleted through the item dialog) and the "Pedidos a Chegar" tab of
// one product.
#include "purchasing/orders/FormPedCompra.h"

#include "purchasing/orders/FormPedCompraInterno.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "purchasing/orders/SugestaoCompra.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// products of the supplier's catalogue with a stock row of the company (":1" company, ":2" supplier)
const QString kSqlProdutoFornecedor = QStringLiteral(
    "select p.prodes, coalesce(p.proref, '') from (select :0::integer as cod, :1::integer as emp, :2::integer as forn) x "
    "join pro p on p.procod = x.cod where exists (select 1 from est e where e.estprocod = p.procod and e.estempparcod = x.emp) "
    "and (exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = x.emp and fpeforparcod = x.forn) "
    "or exists (select 1 from fae where faeprocod = p.procod and faeempparcod = x.emp and faeforparcod = x.forn))");
// ":0" is a like pattern compared with the code as text, ":1" the company and ":2" the supplier.
// The exists tests repeat those of kSqlProdutoFornecedor, so a product picked from the list is
// also accepted when its code is typed; change both together.
const QString kListaProdutoFornecedor = QStringLiteral(
    "select p.procod as \"Código\", p.prodes as \"Descrição\", coalesce(p.proref, '') as \"Referencia\" "
    "from (select cast(:0 as text) as padrao, :1::integer as emp, :2::integer as forn) x join pro p on cast(p.procod as text) like x.padrao "
    "where exists (select 1 from est e where e.estprocod = p.procod and e.estempparcod = x.emp) "
    "and (exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = x.emp and fpeforparcod = x.forn) "
    "or exists (select 1 from fae where faeprocod = p.procod and faeempparcod = x.emp and faeforparcod = x.forn)) order by p.prodes");

// the unit and supplier-package columns of the product detail panels
const char *const kFichaTitulos[TFormPedCompra::kCamposFicha] = {"Prazo Forn.", "Ideal", "Disponível", "A Chegar", "Excesso", "Sugestão",
                                                 "Giro(Diário)", "Mínimo", "Duração", "Margem"};
// Columns of the suggestion query, matched to kFichaTitulos and kFichaFornecedor by position:
// index 1 is "Ideal", read from qtideal here and from for_qtideal on the supplier side. A new
// field goes in at the same place in the three arrays, with kCamposFicha raised.
const char *const kFichaUnidade[TFormPedCompra::kCamposFicha] = {"forpze", "qtideal", "est_qtdisp", "est_qtcompra", "qtexesso", "qtsug",
                                                 "est_girodia", "est_qtmin", "est_duracaodisp", "formargsegest"};
const char *const kFichaFornecedor[TFormPedCompra::kCamposFicha] = {"forpze", "for_qtideal", "for_est_qtdisp", "for_est_qtcompra", "for_qtexesso", "for_qtsug",
                                                    "for_est_girodia", "for_est_qtmin", "est_duracaodisp", "formargsegest"};
// "30-" one month ago, "60-" two, "90-" three, and the current month
const char *const kFichaNomesMeses[4] = {"des_mes_ant1", "des_mes_ant2", "des_mes_ant3", "des_mes_atual"};
// Same order as kFichaNomesMeses: indexes 0 to 2 go back one to three months, index 3 is the
// current month.
const char *const kMesesUnidade[4] = {"qtant1", "qtant2", "qtant3", "qtatual"};
const char *const kMesesFornecedor[4] = {"for_qtant1", "for_qtant2", "for_qtant3", "for_qtatual"};

// the suggestion grid: title and column
const QList<QPair<QString, QString>> kColunasSugestao{
    {QStringLiteral("Cód. Fornecedor"), QStringLiteral("fpecodproforn")}, {QStringLiteral("Código"), QStringLiteral("est_pro_cod")},
    {QStringLiteral("Descrição"), QStringLiteral("est_pro_des")},        {QStringLiteral("Embalagem"), QStringLiteral("est_uve_des")},
    {QStringLiteral("Master"), QStringLiteral("est_uve_un")},            {QStringLiteral("Qtde. Sugerida"), QStringLiteral("for_qtsug")},
    {QStringLiteral("Vl Ult. Entrada"), QStringLiteral("for_est_vlultentr")},
    {QStringLiteral("Qtde Ult. Entrada"), QStringLiteral("for_est_qtultentr")},
    {QStringLiteral("Dt. Ult Entrada"), QStringLiteral("est_dtultentr")}, {QStringLiteral("Custo Compra"), QStringLiteral("for_est_custocompra")}};

// Text colour of suggestion rows whose product is already in the order.
const QColor kCorNoPedidoPC(0x00, 0x80, 0x00);

// Turns a query value into grid or panel text. The decimal places apply to Decimal and double
// values; integers and texts fall through to toString unchanged, so a code such as 1500 gets no
// decimals.
QString TextoValorPC(const QVariant &v, int casas)
{
    // A null column shows as blank, which keeps it apart from a real zero.
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>().paraTextoBR(casas);
    // A double goes through a six-decimal text into Decimal, so it is formatted by the same
    // routine as the Decimal columns: 2.5 becomes "2.500000" and is then written with the places
    // asked for.
    if (v.typeId() == QMetaType::Double) return Decimal::deTexto(QString::number(v.toDouble(), 'f', 6)).paraTextoBR(casas);
    return v.toString();
}

} // namespace

// Builds the search tab and the inserted-items tab, with no signals connected except those of the
// classification lookup; ligarItens does the rest. The tabs are addressed by position through the
// Pg constants, so the order in which pages are added here and in montarAbaPedidosChegar has to
// agree with them.
void TFormPedCompra::montarAbasItens()
{
    auto *busca = new QWidget(PageControl);
    auto *vb = new QVBoxLayout(busca);
    GroupFiltros = new QGroupBox(QStringLiteral("Filtros ( Ctrl + F )"), busca);
    GroupFiltros->setObjectName(QStringLiteral("GroupFiltros"));
    // Qt disables the fields inside a checkable group while it is unchecked; their texts stay as
    // they are.
    GroupFiltros->setCheckable(true);
    GroupFiltros->setChecked(true);
    auto *gf = new QGridLayout(GroupFiltros);
    EditDeppCod = EditPC(GroupFiltros, "EditDeppCod");
    EditSecpCod = EditPC(GroupFiltros, "EditSecpCod");
    EditCatCod = EditPC(GroupFiltros, "EditCatCod");
    EditScatCod = EditPC(GroupFiltros, "EditScatCod");
    for (QLineEdit *e : {EditDeppCod, EditSecpCod, EditCatCod, EditScatCod}) SomenteDigitosPC(e);
    const QList<QPair<const char *, QLineEdit *>> classes{
        {"Departamento", EditDeppCod}, {"Seção", EditSecpCod}, {"Categoria", EditCatCod}, {"SubCategoria", EditScatCod}};
    // The position in this list is the level of the classification and also the index into the two
    // arrays below, which the lookup after the loop receives level by level.
    QLineEdit *descricoesClasse[4];
    QPushButton *botoesClasse[4];
    // Level k takes grid column k, its label in row 0 and its code, button and description in row
    // 1.
    for (int k = 0; k < classes.size(); ++k) {
        descricoesClasse[k] = EditPC(GroupFiltros, "", true);
        botoesClasse[k] = BotaoListaPC(GroupFiltros, "");
        gf->addWidget(new QLabel(QString::fromUtf8(classes[k].first), GroupFiltros), 0, k);
        gf->addLayout(LinhaCodigoPC(classes[k].second, botoesClasse[k], {descricoesClasse[k]}), 1, k);
    }
    // the cascading classification lookup: each level lists the children of the levels above
    new TCriadorLookUpDepartamentalizacao(EditDeppCod, descricoesClasse[0], botoesClasse[0], EditSecpCod, descricoesClasse[1],
                                          botoesClasse[1], EditCatCod, descricoesClasse[2], botoesClasse[2], EditScatCod,
                                          descricoesClasse[3], botoesClasse[3], this);
    EditFiltroProCod = EditPC(GroupFiltros, "EditFiltroProCod");
    EditFiltroProDes = EditPC(GroupFiltros, "EditFiltroProDes", true);
    BtnFiltroPro = BotaoListaPC(GroupFiltros, "BtnFiltroPro");
    gf->addWidget(new QLabel(QStringLiteral("Produto"), GroupFiltros), 2, 0);
    gf->addLayout(LinhaCodigoPC(EditFiltroProCod, BtnFiltroPro, {EditFiltroProDes}), 3, 0, 1, 2);
    ComboTipoFornecedor = new QComboBox(GroupFiltros);
    ComboTipoFornecedor->setObjectName(QStringLiteral("ComboTipoFornecedor"));
    // The index is cast straight to TFiltroSugestaoCompra::TipoFornecedor in SelecionarSugestao,
    // so the entries must stay in the order of that enum. The search starts with main and
    // alternative suppliers together, index 2.
    ComboTipoFornecedor->addItems({QStringLiteral("Principal"), QStringLiteral("Alternativo"), QStringLiteral("Principal/Alternativo")});
    ComboTipoFornecedor->setCurrentIndex(2);
    gf->addWidget(new QLabel(QStringLiteral("Fornecedor"), GroupFiltros), 2, 2);
    gf->addWidget(ComboTipoFornecedor, 3, 2);
    ComboOrdem = new QComboBox(GroupFiltros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    // Index and TFiltroSugestaoCompra::Ordem go together in the same way, the blank fourth entry
    // included. The start is index 2 with "Decrescente" ticked.
    ComboOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Giro do Dia "), QString()});
    ComboOrdem->setCurrentIndex(2);
    CheckDecrescente = new QCheckBox(QStringLiteral("Decrescente"), GroupFiltros);
    CheckDecrescente->setObjectName(QStringLiteral("CheckDecrescente"));
    CheckDecrescente->setChecked(true);
    gf->addWidget(new QLabel(QStringLiteral("Ordem"), GroupFiltros), 2, 3);
    auto *ordem = new QHBoxLayout;
    ordem->addWidget(ComboOrdem);
    ordem->addWidget(CheckDecrescente);
    gf->addLayout(ordem, 3, 3);
    EditMinimoDe = EditPC(GroupFiltros, "EditMinimoDe");
    EditMinimoAte = EditPC(GroupFiltros, "EditMinimoAte");
    // Digits and commas pass, a minus sign or a point does not. The pattern does not count the
    // commas, and the text goes into the filter as typed.
    SomenteDigitosPC(EditMinimoDe, QStringLiteral("[0-9,]*"));
    SomenteDigitosPC(EditMinimoAte, QStringLiteral("[0-9,]*"));
    auto *minimo = new QHBoxLayout;
    minimo->addWidget(EditMinimoDe);
    minimo->addWidget(new QLabel(QStringLiteral("a"), GroupFiltros));
    minimo->addWidget(EditMinimoAte);
    gf->addWidget(new QLabel(QStringLiteral("Estoque Mínimo"), GroupFiltros), 4, 0);
    gf->addLayout(minimo, 5, 0, 1, 2);
    FrameSugestao = new QWidget(GroupFiltros);
    FrameSugestao->setObjectName(QStringLiteral("FrameSugestao"));
    auto *sugestao = new QHBoxLayout(FrameSugestao);
    EditSugestaoDe = EditPC(FrameSugestao, "EditSugestaoDe");
    EditSugestaoAte = EditPC(FrameSugestao, "EditSugestaoAte");
    sugestao->addWidget(new QLabel(QStringLiteral("Sugestão de compra"), FrameSugestao));
    sugestao->addWidget(EditSugestaoDe);
    sugestao->addWidget(new QLabel(QStringLiteral("a"), FrameSugestao));
    sugestao->addWidget(EditSugestaoAte);
    gf->addWidget(FrameSugestao, 6, 0, 1, 2);
    // Hidden but already built, so SelecionarSugestao can read its two edits whatever the frame's
    // state.
    FrameSugestao->hide();
    ComboCondicao = new QComboBox(GroupFiltros);
    ComboCondicao->setObjectName(QStringLiteral("ComboCondicao"));
    // Cast to TFiltroSugestaoCompra::Condicao by index, so a new entry needs its enum value at the
    // same position.
    ComboCondicao->addItems({QStringLiteral("Todos"), QStringLiteral("com sugestão de Compra"), QStringLiteral("com excesso")});
    gf->addWidget(new QLabel(QStringLiteral("Condição"), GroupFiltros), 4, 2);
    gf->addWidget(ComboCondicao, 5, 2);
    vb->addWidget(GroupFiltros);
    auto *linhaBusca = new QHBoxLayout;
    EditBusca = EditPC(busca, "EditBusca");
    // the apostrophe is refused
    SomenteDigitosPC(EditBusca, QStringLiteral("[^']*"));
    bbSelPro = new QPushButton(QStringLiteral("&Selecionar"), busca);
    bbSelPro->setObjectName(QStringLiteral("bbSelPro"));
    bbSelPro->setAutoDefault(false);
    // clicking it keeps the typed search (leaving "Busca" empties it)
    bbSelPro->setFocusPolicy(Qt::NoFocus);
    linhaBusca->addWidget(new QLabel(QStringLiteral("Busca"), busca));
    linhaBusca->addWidget(EditBusca, 1);
    linhaBusca->addWidget(bbSelPro);
    vb->addLayout(linhaBusca);
    QStringList titulos;
    // The grid takes its columns from kColunasSugestao, and SelecionarSugestao fills them from the
    // same list, so a column is added or moved there alone.
    for (const auto &c : kColunasSugestao) titulos << c.first;
    GridSugestao = GradePC(busca, "GridSugestao", titulos);
    vb->addWidget(GridSugestao, 1);
    auto *ficha = new QGroupBox(QStringLiteral("Ficha Técnica do Produto"), busca);
    auto *hf = new QHBoxLayout(ficha);
    // The two panels have the same layout: side 0 shows quantities in the product's unit, side 1
    // in the supplier's package. The first index of FichaMeses and FichaRotulosMeses is this same
    // side number.
    for (int lado = 0; lado < 2; ++lado) {
        auto *g = new QGroupBox(lado == 0 ? QStringLiteral("Unidade") : QStringLiteral("Embalagem de Fornecedor"), ficha);
        auto *l = new QGridLayout(g);
        // Points at the member array of the current side, so one loop fills either FichaUnidade or
        // FichaFornecedor.
        QLineEdit **alvo = lado == 0 ? FichaUnidade : FichaFornecedor;
        for (int k = 0; k < kCamposFicha; ++k) {
            alvo[k] = EditPC(g, "", true);
            alvo[k]->setObjectName(QStringLiteral("%1%2").arg(lado == 0 ? QStringLiteral("FichaUn_") : QStringLiteral("FichaForn_"))
                                       .arg(QString::fromLatin1(lado == 0 ? kFichaUnidade[k] : kFichaFornecedor[k])));
            // Six fields to a line, each with its label above. Field 7 gives 7 / 6 = 1 and 7 % 6 =
            // 1: label in row 2, edit in row 3, column 1. Ten fields therefore end in row 3, and
            // the sales block starts at the fixed row 4; more than twelve would run into it.
            l->addWidget(new QLabel(QString::fromUtf8(kFichaTitulos[k]), g), (k / 6) * 2, k % 6);
            l->addWidget(alvo[k], (k / 6) * 2 + 1, k % 6);
        }
        auto *vendas = new QLabel(QStringLiteral("Qtde. Venda em Dias"), g);
        l->addWidget(vendas, 4, 0, 1, 6);
        for (int m = 0; m < 4; ++m) {
            FichaMeses[lado][m] = EditPC(g, "", true);
            FichaMeses[lado][m]->setObjectName(QStringLiteral("FichaMes%1_%2").arg(lado).arg(m));
            // Starts as "30-", "60-" and "90-", with the current month blank; mostrarFicha adds
            // the month names once a row is current.
            FichaRotulosMeses[lado][m] = new QLabel(m < 3 ? QStringLiteral("%1-").arg((m + 1) * 30) : QString(), g);
            l->addWidget(FichaRotulosMeses[lado][m], 5, m);
            l->addWidget(FichaMeses[lado][m], 6, m);
        }
        // Column 5 of the months' row is free, as the four months take columns 0 to 3.
        QPushButton *chegar = BotaoListaPC(g, lado == 0 ? "BtnChegarUnidade" : "BtnChegarFornecedor", QStringLiteral(">>"));
        (lado == 0 ? BtnChegarUnidade : BtnChegarFornecedor) = chegar;
        l->addWidget(chegar, 6, 5);
        hf->addWidget(g);
    }
    vb->addWidget(ficha);
    BtnChegar = BotaoListaPC(busca, "BtnChegar", QStringLiteral(">>"));
    BtnChegar->setToolTip(QStringLiteral("Pedidos a Chegar"));
    vb->addWidget(BtnChegar);
    AdicionarPaginaRolavel(PageControl, busca, QStringLiteral("Itens/Busca"));

    // ---- "Itens/Inseridos"
    auto *inseridos = new QWidget(PageControl);
    auto *vi = new QVBoxLayout(inseridos);
    GridItens = GradePC(inseridos, "GridItens",
                      {QStringLiteral("Cod"), QStringLiteral("Produto"), QStringLiteral("Peso.Entr."), QStringLiteral("Emb.Entr."),
                       QStringLiteral("Qtde.Entr."), QStringLiteral("Mult.Entr."), QStringLiteral("Valor Unit."), QStringLiteral("Valor Total")});
    vi->addWidget(GridItens);
    PageControl->addTab(inseridos, QStringLiteral("Itens/Inseridos"));
}

// Builds the page of one product's open orders. It has to be the last tab, because
// MostrarPedidosChegar and FecharPedidosChegar treat the positions below PgPedidosChegar as all
// the other pages.
void TFormPedCompra::montarAbaPedidosChegar()
{
    auto *chegarPg = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(chegarPg);
    auto *hc = new QHBoxLayout;
    EditChegarProCod = EditPC(chegarPg, "EditChegarProCod", true);
    EditChegarProDes = EditPC(chegarPg, "EditChegarProDes", true);
    EditChegarUve = EditPC(chegarPg, "EditChegarUve", true);
    hc->addWidget(EditChegarProCod);
    hc->addWidget(EditChegarProDes, 1);
    hc->addWidget(EditChegarUve);
    vc->addLayout(hc);
    GridChegar = GradePC(chegarPg, "GridChegar",
                       {QStringLiteral("Pedido"), QStringLiteral("Valor"), QStringLiteral("Fornecedor"), QStringLiteral("Nome"),
                        QStringLiteral("Dt. Programação"), QStringLiteral("Qtde"), QStringLiteral("Mult"), QStringLiteral("Qtde Total")});
    vc->addWidget(GridChegar, 1);
    BtnChegarOK = new QPushButton(QStringLiteral("&OK"), chegarPg);
    BtnChegarOK->setObjectName(QStringLiteral("BtnChegarOK"));
    vc->addWidget(BtnChegarOK);
    PageControl->addTab(chegarPg, QStringLiteral("Pedidos a Chegar"));
    // A hidden tab keeps its index, so the other Pg constants stay valid. It appears through
    // MostrarPedidosChegar and goes again with FecharPedidosChegar.
    PageControl->setTabVisible(PgPedidosChegar, false);
}

// Connects the widgets of the three tabs, so it must run after both building methods, and once: a
// second run would connect the handlers twice. Work that may raise an exception is wrapped in
// ExecutarTratandoExcecao, which keeps it from passing through Qt's signal delivery.
void TFormPedCompra::ligarItens()
{
    // editingFinished also fires when a message box takes the focus. Without this test, the
    // "Selecione o fornecedor." message opened by the handler could set the same handler off
    // again.
    const auto paraDialogo = [this] { return FocoForaDaJanelaPC(this); };
    connect(EditFiltroProCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            if (EditFiltroProCod->text().isEmpty()) return;
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmInformacao);
                EditFiltroProCod->clear();
                EditFiltroProDes->clear();
                return;
            }
            // Set right before the search, since the supplier may have changed since the last one.
            // The order is that of ":1" and ":2" in the two product queries.
            m_lookupPro->ParametrosAdicionais = {EmpresaAtual, EditForCod->text().toInt()};
            m_lookupPro->Pesquisar(EditFiltroProCod);
        });
    });
    m_lookupPro = VincularLookupCodigo(EditFiltroProCod, BtnFiltroPro, kSqlProdutoFornecedor, kListaProdutoFornecedor,
                                       {EditFiltroProDes});
    // Drops every connection of the button, any made by VincularLookupCodigo included, so that a
    // click first checks for a supplier. It must stand between that call and the connect below:
    // later, it would remove the new handler too.
    disconnect(BtnFiltroPro, nullptr, nullptr, nullptr);
    connect(BtnFiltroPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmInformacao);
                return;
            }
            m_lookupPro->ParametrosAdicionais = {EmpresaAtual, EditForCod->text().toInt()};
            m_lookupPro->Pesquisar(BtnFiltroPro);
        });
    });
    connect(bbSelPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { SelecionarSugestao(); }); });
    connect(GridSugestao, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { ExecutarTratandoExcecao([this, l] { AdicionarProdutoSugestao(l); }); });
    // The first argument is the new current row, -1 when there is none; mostrarFicha then blanks
    // the panels.
    connect(GridSugestao, &QTableWidget::currentCellChanged, this, [this](int l) { mostrarFicha(l); });
    // A click on a title starts a search in that column. The rows must not be sorted in the grid
    // itself, because a grid row number is used directly as an index into m_sugestao.
    connect(GridSugestao->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { BuscarNaColunaTabela(GridSugestao, c); });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { ExecutarTratandoExcecao([this, l] { EditarItemPedido(l); }); });
    // Shared by the three ">>" buttons. With no current row the click does nothing.
    auto chegar = [this] {
        const int l = GridSugestao->currentRow();
        if (l >= 0 && l < m_sugestao.size()) MostrarPedidosChegar(m_sugestao[l].value(QStringLiteral("est_pro_cod")).toInt());
    };
    for (QPushButton *b : {BtnChegarUnidade, BtnChegarFornecedor, BtnChegar})
        connect(b, &QPushButton::clicked, this, [chegar] { ExecutarTratandoExcecao(chegar); });
    connect(BtnChegarOK, &QPushButton::clicked, this, [this] { FecharPedidosChegar(); });
    // Events of the search edit pass through this window's eventFilter before the edit handles
    // them.
    EditBusca->installEventFilter(this);
}

// Rebuilds the inserted-items grid from DM->Pedido.itens and refreshes what depends on the items.
// Grid row k is item k; EditarItemPedido and AdicionarProdutoSugestao rely on that, so call this
// after any change to the list.
void TFormPedCompra::mostrarItens()
{
    const QList<TItemPedidoGravar> &itens = DM->Pedido.itens;
    GridItens->setRowCount(int(itens.size()));
    for (int k = 0; k < itens.size(); ++k) {
        const TItemPedidoGravar &i = itens[k];
        CelulaPC(GridItens, k, 0, QString::number(i.produto));
        // The item holds the code but not the description, which costs one query per row at each
        // refresh.
        CelulaPC(GridItens, k, 1, ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.produto)));
        CelulaPC(GridItens, k, 2, FormatoPC(DM->PesoItem(i), 2), true);
        CelulaPC(GridItens, k, 3, i.descricaoEmbalagem);
        CelulaPC(GridItens, k, 4, FormatoPC(i.calculo.quantidade, 0), true);
        CelulaPC(GridItens, k, 5, FormatoPC(i.calculo.multiplicador, 0), true);
        // The column titled "Valor Unit." shows the package value, and the total multiplies it by
        // the number of packages. With quantity 4, multiplier 12 and package value 30, the total
        // is 120; the multiplier does not enter the product.
        CelulaPC(GridItens, k, 6, FormatoPC(i.calculo.valorEmbalagem, 3), true);
        // the line total only for a multiplier above 0
        CelulaPC(GridItens, k, 7, i.calculo.multiplicador > Decimal(0) ? FormatoPC(i.calculo.valorEmbalagem * i.calculo.quantidade, 2) : QString(),
               true);
    }
    // Read again from the data module together with the grid, so the product list does not lag
    // behind the items.
    m_listaProdutos = DM->ListaProdutos();
    mostrarTotais();
}

// Brings the window up to date after an item was written: grid, totals and state, then the
// product's mark in the suggestion. The mark is set on the rows already loaded, so the query is
// not run again and the user keeps the place in the list.
void TFormPedCompra::itemIncluido(int produto)
{
    mostrarItens();
    definirEstado(m_estado);
    // The loop goes on after a match, so a product listed in more than one row is marked in all of
    // them.
    for (int k = 0; k < m_sugestao.size(); ++k)
        if (m_sugestao[k].value(QStringLiteral("est_pro_cod")).toInt() == produto) {
            // SelecionarSugestao takes the row colour from the same value, so the stored row and
            // the colour have to change together.
            m_sugestao[k].insert(QStringLiteral("presente"), QStringLiteral("S"));
            for (int c = 0; c < GridSugestao->columnCount(); ++c)
                if (auto *i = GridSugestao->item(k, c)) i->setForeground(kCorNoPedidoPC);
        }
}

// The reverse of itemIncluido: unmarks the product's suggestion rows, takes the item out of the
// order and redraws. No question is asked here; EditarItemPedido has already asked.
void TFormPedCompra::removerItem(int produto)
{
    for (int k = 0; k < m_sugestao.size(); ++k)
        if (m_sugestao[k].value(QStringLiteral("est_pro_cod")).toInt() == produto) {
            // Any value other than "S" counts as not in the order.
            m_sugestao[k].insert(QStringLiteral("presente"), QStringLiteral(" "));
            // An empty brush clears the item's own colour, and the text returns to the colour of
            // the grid's style.
            for (int c = 0; c < GridSugestao->columnCount(); ++c)
                if (auto *i = GridSugestao->item(k, c)) i->setForeground(QBrush());
        }
    // The removal comes before mostrarItens, which draws whatever the list holds at that moment.
    // The current state is then applied again over the changed list.
    DM->RemoverItem(produto);
    mostrarItens();
    definirEstado(m_estado);
}

// Asks whether to change or delete the item in this row, and does nothing on another answer. An
// order open for consultation and a row outside the list are refused before the question.
void TFormPedCompra::EditarItemPedido(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= DM->Pedido.itens.size()) return;
    // A copy, not a reference: the dialog and removerItem can change the list while the item is
    // still in use.
    const TItemPedidoGravar item = DM->Pedido.itens[linha];
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // The result of exec is not read. A written item is reported through the dialog's
        // AoIncluir callback, so cancelling needs no handling here.
        Dialogo->PreencherDoItem(item);
        Dialogo->exec();
    } else if (r == QLatin1String("mrExcluir")) {
        removerItem(item.produto);
    }
}

// ---------------------------------------------------------------- suggestion

void TFormPedCompra::SelecionarSugestao()
{
    // Brings the header fields into DM->Pedido first, since the test below and the filter take the
    // operation and the supplier from there and not from the edits.
    lerCabecalho();
    // Without both codes the search ends quietly, and the rows of the previous one stay in the
    // grid.
    if (DM->Pedido.operacao <= 0 || DM->Pedido.fornecedor <= 0) return;
    TFiltroSugestaoCompra f;
    f.empresa = EmpresaAtual;
    f.fornecedor = DM->Pedido.fornecedor;
    f.tipoFornecedor = static_cast<TFiltroSugestaoCompra::TipoFornecedor>(ComboTipoFornecedor->currentIndex());
    // An empty code edit gives 0 through toInt; the same holds for the other levels and the
    // product.
    f.departamento = EditDeppCod->text().toInt();
    f.secao = EditSecpCod->text().toInt();
    f.categoria = EditCatCod->text().toInt();
    f.subcategoria = EditScatCod->text().toInt();
    f.produto = EditFiltroProCod->text().toInt();
    f.ordem = static_cast<TFiltroSugestaoCompra::Ordem>(ComboOrdem->currentIndex());
    f.decrescente = CheckDecrescente->isChecked();
    f.condicao = static_cast<TFiltroSugestaoCompra::Condicao>(ComboCondicao->currentIndex());
    f.busca = EditBusca->text();
    // The ranges stay text, so a blank limit can still be told from a typed 0.
    f.minimoDe = EditMinimoDe->text();
    f.minimoAte = EditMinimoAte->text();
    f.sugestaoDe = EditSugestaoDe->text();
    f.sugestaoAte = EditSugestaoAte->text();
    // The products already in the order go along with the filter; the result carries the
    // "presente" column that decides the colour below.
    f.produtosNoPedido = DM->Produtos();
    const TFiltroSQL sql = SqlSugestaoCompra(f);
    TConsulta c(sql.sql);
    // The values are bound before AbrirTabela runs the statement.
    c.definirParametros(sql.valores);
    AbrirTabela(c);
    // Cleared after the query has opened: an exception up to there leaves the old rows in place,
    // still matching the grid.
    m_sugestao.clear();
    for (c.primeiro(); !c.eof(); c.proximo()) {
        QVariantMap linha;
        // All columns are kept by name, not just those of the grid, because mostrarFicha, the item
        // dialog and the ">>" buttons read others from the same row.
        for (int k = 0; k < c.quantidadeColunas(); ++k) linha.insert(c.nomeColuna(k), c.valor(k));
        m_sugestao << linha;
    }
    // m_sugestao is complete before the row count changes, because that change can move the
    // current cell and so call mostrarFicha.
    GridSugestao->setRowCount(int(m_sugestao.size()));
    for (int l = 0; l < m_sugestao.size(); ++l) {
        const bool presente = m_sugestao[l].value(QStringLiteral("presente")).toString() == QLatin1String("S");
        for (int k = 0; k < kColunasSugestao.size(); ++k) {
            const QString &col = kColunasSugestao[k].second;
            // These two quantities show without decimals, other Decimal and double values with
            // two. The "for_" prefix also decides the right alignment: of the grid's columns it
            // takes in the two quantities, the last entry's value and the purchase cost.
            const bool quantidade = col == QLatin1String("for_qtsug") || col == QLatin1String("for_est_qtultentr");
            CelulaPC(GridSugestao, l, k, TextoValorPC(m_sugestao[l].value(col), quantidade ? 0 : 2),
                   col.startsWith(QLatin1String("for_")));
            // After CelulaPC, which has just created the item being coloured.
            if (presente) GridSugestao->item(l, k)->setForeground(kCorNoPedidoPC);
        }
    }
    // With a search text typed the focus stays where it is, since leaving "Busca" would empty it.
    if (EditBusca->text().isEmpty()) GridSugestao->setFocus();
    if (!m_sugestao.isEmpty()) GridSugestao->setCurrentCell(0, 0);
}

// Fills both detail panels from one suggestion row, without a query: everything comes from the row
// as SelecionarSugestao stored it.
void TFormPedCompra::mostrarFicha(int linha)
{
    // A row outside the list, such as the -1 of an empty grid, becomes an empty map, and the
    // lookups below then blank every field instead of leaving the last product's figures.
    const QVariantMap l = linha >= 0 && linha < m_sugestao.size() ? m_sugestao[linha] : QVariantMap();
    for (int k = 0; k < kCamposFicha; ++k) {
        FichaUnidade[k]->setText(TextoValorPC(l.value(QString::fromLatin1(kFichaUnidade[k])), 2));
        FichaFornecedor[k]->setText(TextoValorPC(l.value(QString::fromLatin1(kFichaFornecedor[k])), 2));
    }
    for (int m = 0; m < 4; ++m) {
        // One month name serves both sides. For month 1 named "MAI" the label is "60-MAI"; the
        // current month, index 3, shows the name alone.
        const QString nome = l.value(QString::fromLatin1(kFichaNomesMeses[m])).toString();
        for (int lado = 0; lado < 2; ++lado)
            FichaRotulosMeses[lado][m]->setText(m < 3 ? QStringLiteral("%1-%2").arg((m + 1) * 30).arg(nome) : nome);
        FichaMeses[0][m]->setText(TextoValorPC(l.value(QString::fromLatin1(kMesesUnidade[m])), 2));
        FichaMeses[1][m]->setText(TextoValorPC(l.value(QString::fromLatin1(kMesesFornecedor[m])), 2));
    }
}

// Opens the item dialog for a suggested product. If the order already has the product, its
// existing item is opened on the inserted-items tab instead, so a double click does not add it a
// second time.
void TFormPedCompra::AdicionarProdutoSugestao(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= m_sugestao.size()) return;
    // The dialog is one object reused for all items, so it is emptied before another product is
    // loaded.
    Dialogo->LimparCampos();
    // A reference into m_sugestao, used up to the filling of the dialog and not after exec, during
    // which the stored rows may be updated.
    const QVariantMap &l = m_sugestao[linha];
    const int produto = l.value(QStringLiteral("est_pro_cod")).toInt();
    const int k = DM->IndiceItem(produto);
    // A negative index means the product is not in the order yet.
    if (k >= 0) {
        // The flag is raised only around the page change made by code, and lowered before the
        // dialog opens, so that changes made by the user are not taken for it.
        m_trocandoPagina = true;
        PageControl->setCurrentIndex(PgItensInseridos);
        m_trocandoPagina = false;
        // The item index serves as the grid row, as mostrarItens fills the grid in list order.
        GridItens->setCurrentCell(k, 0);
        EditarItemPedido(k);
        return;
    }
    Dialogo->PreencherDaSugestao(l, DM->Pedido.operacao);
    Dialogo->exec();
}

// ---------------------------------------------------------------- orders to arrive

void TFormPedCompra::MostrarPedidosChegar(int produto)
{
    // The two columns arrive as a list. If the product is not found the list is empty, and
    // value(0) and value(1) give blank texts.
    const QVariantList p = SelecionarValor(
        QStringLiteral("select p.prodes, coalesce((select uvedes from uve where uveprocod = p.procod and uvetipo = 'P' limit 1), '') "
                       "from pro p where p.procod = :0"),
        produto).toList();
    EditChegarProCod->setText(QString::number(produto));
    EditChegarProDes->setText(p.value(0).toString());
    EditChegarUve->setText(p.value(1).toString());
    // One row per order item, so an order holding the product twice appears twice. The left join
    // keeps orders whose supplier has no row in par. In the total, a multiplier of 0 or null
    // counts as 1: 5 packages of 12 give 60, 5 with multiplier 0 give 5.
    auto c = AbrirConsulta(QStringLiteral("select pc.pccod, pc.pcvltotal, pc.pcforparcod, f.pardes, pc.pcdtprog, i.pciqtde, i.pcimultentr, "
                                          "i.pciqtde * coalesce(nullif(i.pcimultentr, 0), 1) as total from pc "
                                          "join pci i on i.pcipccod = pc.pccod left join par f on f.parcod = pc.pcforparcod "
                                          "where pc.pcempparcod = :0 and pc.pcsta = 'AA' and i.pciprocod = :1 order by pc.pccod"),
                           {EmpresaAtual, produto});
    // The rows must exist before the cells are set; the cursor's row number is the grid row.
    GridChegar->setRowCount(c->quantidadeLinhas());
    for (c->primeiro(); !c->eof(); c->proximo()) {
        const int l = c->linha();
        CelulaPC(GridChegar, l, 0, QString::number(c->inteiro(QStringLiteral("pccod"))));
        CelulaPC(GridChegar, l, 1, FormatoPC(c->decimal(QStringLiteral("pcvltotal")), 2), true);
        CelulaPC(GridChegar, l, 2, QString::number(c->inteiro(QStringLiteral("pcforparcod"))));
        CelulaPC(GridChegar, l, 3, c->texto(QStringLiteral("pardes")));
        CelulaPC(GridChegar, l, 4, c->data(QStringLiteral("pcdtprog")).toString(QStringLiteral("dd/MM/yyyy")));
        CelulaPC(GridChegar, l, 5, FormatoPC(c->decimal(QStringLiteral("pciqtde")), 0), true);
        CelulaPC(GridChegar, l, 6, FormatoPC(c->decimal(QStringLiteral("pcimultentr")), 0), true);
        CelulaPC(GridChegar, l, 7, FormatoPC(c->decimal(QStringLiteral("total")), 0), true);
    }
    // Hiding the current tab makes Qt choose another page by itself, so the flag covers the whole
    // sequence and not just the final setCurrentIndex.
    m_trocandoPagina = true;
    for (int k = 0; k < PgPedidosChegar; ++k) PageControl->setTabVisible(k, false);
    PageControl->setTabVisible(PgPedidosChegar, true);
    PageControl->setCurrentIndex(PgPedidosChegar);
    m_trocandoPagina = false;
}

// Undoes MostrarPedidosChegar and returns to the search tab, where the product was chosen.
void TFormPedCompra::FecharPedidosChegar()
{
    m_trocandoPagina = true;
    // The other tabs come back before this one is hidden, so a visible page is there to take over.
    // All positions below PgPedidosChegar are shown, whatever their state was before.
    for (int k = 0; k < PgPedidosChegar; ++k) PageControl->setTabVisible(k, true);
    PageControl->setTabVisible(PgPedidosChegar, false);
    // Set explicitly, since the page Qt moves to when the current tab is hidden need not be the
    // search one.
    PageControl->setCurrentIndex(PgItensBusca);
    m_trocandoPagina = false;
}
