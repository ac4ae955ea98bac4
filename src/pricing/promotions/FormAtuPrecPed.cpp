/*
 * Builds the window that finds sales orders by period and codes, summarises their products and
 * reprices them as a batch. ToolButton3Click turns the filter fields into a query, opens QPedidos
 * and passes the order codes it found to QProdutos. tbGravarClick takes its orders from the same
 * open QPedidos, through PedidosListados, and not from the filter fields, so filters edited after
 * a selection do not change what is repriced. The selection has to come first: until then QPedidos
 * is not open and the update button is disabled.
 */
#include "pricing/promotions/FormAtuPrecPed.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "pricing/promotions/AtualizacaoPrecosPedidos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A description field is read-only and takes no focus, so the Tab key skips it; a code field gets
// the numeric restriction instead. A largura of 0 sets no maximum width and leaves the size to the
// layout.
QLineEdit *editAtuPrecPed(QWidget *pai, const char *nome, int largura, bool descricao)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    if (descricao) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    } else {
        TCompCtrl::Create(e)->SomenteNumeros();
    }
    return e;
}

// Gives 0 for an empty field and for text that is not an int, because toInt answers 0 when it
// fails: " 12 " gives 12 and "" gives 0. ToolButton3Click puts these zeros into the filter as they
// are.
int codigoDigitado(const QLineEdit *e) { return e->text().trimmed().toInt(); }

} // namespace

// The data sources take the addresses of QPedidos and QProdutos, which the class declares before
// them and which are therefore built first and destroyed last. Keep that order in the class.
TFormAtuPrecPed::TFormAtuPrecPed(QWidget *pai) : TFormBase(pai), DsPedidos(&QPedidos), DsProdutos(&QProdutos)
{
    setObjectName(QStringLiteral("FormAtuPrecPed"));
    definirChaveMenu(QStringLiteral("formatuprecped"));
    setWindowTitle(QStringLiteral("Atualização de Preços de Pedido"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbGravar", "&Atualizar", "Atualiza os preços dos pedidos"},
                                           {"ToolButton3", "Selecionar", "Seleciona os pedidos"},
                                           SeparadorBarra,
                                           BotaoAjuda,
                                           BotaoSair}));
    // The buttons are fetched by the names given to CriarBarraCadastro just above, so the bar has
    // to exist first and the names have to match.
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    ToolButton3 = BotaoBarra(this, QStringLiteral("ToolButton3"));
    // Stays disabled until ToolButton3Click has listed at least one order and the user holds the
    // right to change.
    tbGravar->setEnabled(false);
    declararSemGravacao(ToolButton3);
    connect(tbGravar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbGravarClick(); }); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ToolButton3Click(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    auto *titulo = new QLabel(QStringLiteral("ATUALIZAÇÃO DE PREÇOS DE PEDIDO"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    filtros->setObjectName(QStringLiteral("GroupBoxFiltros"));
    auto *g = new QGridLayout(filtros);
    auto *periodo = new QGroupBox(QStringLiteral("Período"), filtros);
    auto *gp = new QGridLayout(periodo);
    ComboPVData = new QComboBox(periodo);
    ComboPVData->setObjectName(QStringLiteral("ComboPVData"));
    ComboPVData->addItems({QStringLiteral("Lançamento"), QStringLiteral("Programação")});
    PVDti = new QDateEdit(periodo);
    PVDti->setObjectName(QStringLiteral("PVDti"));
    PVDtf = new QDateEdit(periodo);
    PVDtf->setObjectName(QStringLiteral("PVDtf"));
    for (QDateEdit *d : {PVDti, PVDtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CBQDataAb = new QCheckBox(QStringLiteral("Qualquer Data"), periodo);
    CBQDataAb->setObjectName(QStringLiteral("CBQDataAb"));
    gp->addWidget(ComboPVData, 0, 0);
    gp->addWidget(PVDti, 0, 1);
    gp->addWidget(PVDtf, 0, 2);
    gp->addWidget(CBQDataAb, 0, 3);
    g->addWidget(periodo, 0, 0, 1, 4);
    // codigo and descricao point at the form's own member pointers. The loop below creates each
    // field and stores it through them, so one row of the table describes a whole filter line.
    struct Filtro {
        const char *rotulo, *cod, *des, *botao;
        QLineEdit **codigo, **descricao;
        QString sqlDes, sqlLista;
    };
    const QString empresa = QString::number(EmpresaAtual);
    // sqlDes describes the code in :0, while sqlLista fills the pick list with :0 as the like
    // pattern. The coalesce around opnfsta is needed because joining null with || makes the whole
    // text null. In the list of car, the left join keeps rows without a matching partner, and
    // coalesce(m.pardes, '') lets them pass a pattern such as '%'; a bare null would fail the like
    // and drop the row.
    const Filtro filtrosCodigo[] = {
        {"Plano de Pagamento", "EditppCod", "EditppDes", "bbPP", &EditppCod, &EditppDes,
         QStringLiteral("select ppdes from pp where ppcod = :0 and ppcom = 'S'"),
         QStringLiteral("select ppcod as Código, ppdes as Descrição from pp where ppdes like :0 and ppcom = 'S' order by ppdes")},
        {"Cliente", "EditCliCod", "EditCliDes", "bbCli", &EditCliCod, &EditCliDes,
         QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod = :0"),
         QStringLiteral("select parcod as Código, pardes as Descrição from par join cli on cliparcod = parcod where pardes like :0 order by pardes")},
        {"R.C.A.", "EditRcaCod", "EditRcaDes", "bbRca", &EditRcaCod, &EditRcaDes,
         QStringLiteral("select pardes from par join rca on rcaparcod = parcod where parcod = :0 and parsit = 'A'"),
         QStringLiteral("select parcod as Código, pardes as Descrição from par join rca on rcaparcod = parcod where pardes like :0 and parsit = 'A' "
                        "order by pardes")},
        {"Operação", "EditOpnfCod", "EditOpnfDes", "bbOpnf", &EditOpnfCod, &EditOpnfDes,
         QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 and opnfsit <> 'I' and opnfnat = 'S'"),
         QStringLiteral("select opnfcod as Código, opnfdes || ' - ' || coalesce(opnfsta, '') as Descrição from opnf where opnfdes like :0 "
                        "and opnfsit <> 'I' and opnfnat = 'S' order by opnfdes")},
        {"Tipo de Cobrança", "EditTcCod", "EditTcDes", "bbTc", &EditTcCod, &EditTcDes, QStringLiteral("select tcdes from tc where tccod = :0"),
         QStringLiteral("select tccod as Código, tcdes as Descrição from tc where tcdes like :0 and tccom = 'S' order by tcdes")},
        {"Carregamento", "EditCarCod", "EditCarDes", "bbCar", &EditCarCod, &EditCarDes,
         QStringLiteral("select m.pardes from car left join par m on m.parcod = car.carmotparcod where car.carcod = :0 and car.carsta not in ('EX','FT')"),
         QStringLiteral("select car.carcod as Código, m.pardes as Descrição from car left join par m on m.parcod = car.carmotparcod "
                        "where coalesce(m.pardes, '') like :0 and car.carsta not in ('EX','FT') order by car.carcod")},
    };
    // Row 0 of the grid holds the period box, so the code filters start at row 1.
    int linha = 1;
    for (const Filtro &f : filtrosCodigo) {
        *f.codigo = editAtuPrecPed(filtros, f.cod, 90, false);
        *f.descricao = editAtuPrecPed(filtros, f.des, 0, true);
        auto *b = new QToolButton(filtros);
        b->setObjectName(QString::fromLatin1(f.botao));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        // The lookup receives the field pointers themselves, so both fields must already be
        // created and stored at this point.
        VincularLookupCodigo(*f.codigo, b, f.sqlDes, f.sqlLista, {*f.descricao});
        // The labels carry accents, as in "Operação", and are therefore read as UTF-8; the object
        // names are plain ASCII, for which Latin-1 is enough.
        g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), filtros), linha, 0);
        g->addWidget(*f.codigo, linha, 1);
        g->addWidget(b, linha, 2);
        g->addWidget(*f.descricao, linha, 3);
        ++linha;
    }
    Q_UNUSED(empresa);
    v->addWidget(filtros);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *paginaPedidos = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(paginaPedidos);
    DBGridPedidos = new QTableView(paginaPedidos);
    DBGridPedidos->setObjectName(QStringLiteral("DBGridPedidos"));
    DBGridPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(DBGridPedidos, 2);
    auto *produtos = new QGroupBox(QStringLiteral("Produtos"), paginaPedidos);
    auto *lprod = new QVBoxLayout(produtos);
    DBGridProdutos = new QTableView(produtos);
    DBGridProdutos->setObjectName(QStringLiteral("DBGridProdutos"));
    DBGridProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lprod->addWidget(DBGridProdutos);
    lp->addWidget(produtos, 1);
    PageControl1->addTab(paginaPedidos, QStringLiteral("Pedidos"));
    auto *paginaProc = new QWidget(PageControl1);
    auto *lproc = new QVBoxLayout(paginaProc);
    Memo1 = new QPlainTextEdit(paginaProc);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    lproc->addWidget(Memo1);
    PageControl1->addTab(paginaProc, QStringLiteral("Processamento"));
    v->addWidget(PageControl1, 1);

    // A first statement, for company 0 and without a period, is in place while the fields and
    // grids are set up, but it is not opened here. ToolButton3Click replaces it, together with its
    // values, before it opens the dataset.
    QVariantList valores;
    TFiltroAtualizacaoPrecos vazio;
    vazio.qualquerData = true;
    // Building the statement also fills valores, which the next line passes on as parameters.
    // Statement and values must come from the same call, in this order.
    QPedidos.definirSQL(SqlPedidosAtualizacaoPrecos(vazio, 0, valores));
    QPedidos.definirParametros(QVariant(valores));
    QPedidos.definirCampo(QStringLiteral("pvvt")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // This statement stays the same for each selection; only its parameter, the array of order
    // codes, is set anew in ToolButton3Click.
    QProdutos.definirSQL(SqlProdutosAtualizacaoPrecos());
    QProdutos.definirCampo(QStringLiteral("valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QProdutos.definirCampo(QStringLiteral("valor_medio")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    VincularGrade(DBGridPedidos, &DsPedidos,
                  {{QStringLiteral("pvcod"), QStringLiteral("Pedido")},
                   {QStringLiteral("cliente"), QStringLiteral("Cliente")},
                   {QStringLiteral("clides"), QStringLiteral("Nome")},
                   {QStringLiteral("pvvt"), QStringLiteral("Valor")},
                   {QStringLiteral("pvdlanc"), QStringLiteral("Dt. Lanc")},
                   {QStringLiteral("pvdprog"), QStringLiteral("Dt. Prog")},
                   {QStringLiteral("tccod"), QStringLiteral("Cobrança")},
                   {QStringLiteral("tcdes"), QStringLiteral("Descrição")},
                   {QStringLiteral("ppcod"), QStringLiteral("P.Pagamento")},
                   {QStringLiteral("ppdes"), QStringLiteral("Descrição")},
                   {QStringLiteral("rcacod"), QStringLiteral("R.C.A.")},
                   {QStringLiteral("rcades"), QStringLiteral("Nome")}});
    VincularGrade(DBGridProdutos, &DsProdutos,
                  {{QStringLiteral("procod"), QStringLiteral("Produto")},
                   {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                   {QStringLiteral("valor"), QStringLiteral("Valor")},
                   {QStringLiteral("qtde_pedidos"), QStringLiteral("Qtde. Pedidos")},
                   {QStringLiteral("valor_medio"), QStringLiteral("Valor Médio")}});
    // Each lambda copies the grade pointer, since the loop variable no longer exists when a header
    // is clicked. A reference capture would dangle.
    for (QTableView *grade : {DBGridPedidos, DBGridProdutos})
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [grade](int coluna) {
            BuscarNaColuna(grade, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
        });
}

// Both ends of the period start at the server's date, not at the clock of the workstation, so a
// wrong local date does not shift the default period.
void TFormAtuPrecPed::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    const QDate hoje = DataHoraServidor().date();
    PVDti->setDate(hoje);
    PVDtf->setDate(hoje);
    PageControl1->setCurrentIndex(0);
}

// Reads the filters, reopens the order list and then the product summary derived from it. The
// summary depends on the orders just fetched, so QPedidos has to be open before PedidosListados is
// called.
void TFormAtuPrecPed::ToolButton3Click()
{
    TFiltroAtualizacaoPrecos f;
    // Index 1 is "Programação", the second entry given to addItems in the constructor; reordering
    // the combo would change what this test means.
    f.programacao = ComboPVData->currentIndex() == 1;
    f.qualquerData = CBQDataAb->isChecked();
    f.inicio = PVDti->date();
    f.fim = PVDtf->date();
    f.plano = codigoDigitado(EditppCod);
    f.cliente = codigoDigitado(EditCliCod);
    f.rca = codigoDigitado(EditRcaCod);
    f.operacao = codigoDigitado(EditOpnfCod);
    f.cobranca = codigoDigitado(EditTcCod);
    f.carregamento = codigoDigitado(EditCarCod);
    QVariantList valores;
    QPedidos.fechar();
    QPedidos.definirSQL(SqlPedidosAtualizacaoPrecos(f, EmpresaAtual, valores));
    QPedidos.definirParametros(QVariant(valores));
    QPedidos.abrir();
    const QList<int> pedidos = PedidosListados();
    // Closed before the test below, so a selection that finds no orders does not leave the
    // products of the previous one on show.
    QProdutos.fechar();
    if (!pedidos.isEmpty()) {
        QStringList codigos;
        for (int p : pedidos) codigos << QString::number(p);
        // The codes travel as one array literal in a single parameter: orders 10, 11 and 15 become
        // "{10,11,15}". The statement thus stays the same for different numbers of orders, and
        // plain integers need no quoting inside the braces.
        QProdutos.definirParametros(QVariant(QStringLiteral("{") + codigos.join(QLatin1Char(',')) + QStringLiteral("}")));
        QProdutos.abrir();
        // Having orders is not enough: without the right to change, the user can look at the lists
        // but the update stays disabled.
        tbGravar->setEnabled(permiteAcao(TDireito::Alterar));
    }
    PageControl1->setCurrentIndex(0);
}

// Reads pvcod by row index, in the order of the dataset, instead of stepping the current record. A
// dataset that is not open gives an empty list, which both callers treat as nothing to work on.
QList<int> TFormAtuPrecPed::PedidosListados() const
{
    QList<int> r;
    if (!QPedidos.ativo()) return r;
    for (int i = 0; i < QPedidos.quantidadeRegistros(); ++i) r << QPedidos.valorNaPosicao(i, QPedidos.campo(QStringLiteral("pvcod"))).toInt();
    return r;
}

// Works on the orders listed at the moment of the click. The right, the empty list and the
// confirmation are all checked before the log is cleared or a price is changed.
void TFormAtuPrecPed::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<int> pedidos = PedidosListados();
    // The button may still be enabled from an earlier selection when the latest one found nothing,
    // so the list itself is tested here.
    if (pedidos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atualizar os preços dos pedidos?"), tmConfirmacao) != mrYes) return;
    // The log page is brought forward and emptied before the run, because the callback passed
    // below appends its lines to Memo1 while the orders are being processed.
    PageControl1->setCurrentIndex(1);
    Memo1->clear();
    try {
        AtualizarPrecosPedidos(pedidos, EmpresaAtual, ParceiroUsuarioLogado, [this](const QString &l) { Memo1->appendPlainText(l); });
    } catch (const std::exception &) {
        MostrarMensagem(QStringLiteral("Houve um erro na atualização dos preços do pedidos."), tmInformacao);
        return;
    }
    MostrarMensagem(QStringLiteral("Preços atualizados com sucesso."), tmInformacao);
}
