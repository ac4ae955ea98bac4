/*
 * Searches purchase orders by the filters of the first tab and shows them in a grid with the
 * items, note and instalments of the current one. Selecionar turns the filters into SQL and keeps
 * the opened result in m_lista, which the grid mirrors row by row. Moving to another row reads
 * that order's key from m_lista and loads its details. Export works on the kept result, so it
 * needs an earlier selection, while printing builds its request from the edits as they stand.
 * Copying takes the order of the current grid row.
 */
#include "purchasing/orders/FormConsultaPC.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/ConsultaPedidoCompra.h"
#include "purchasing/orders/CopiaPedidoCompra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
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
#include <QVBoxLayout>

namespace {

// Pairs a column heading with the query field shown under it. The grid is built and filled from
// the same array, so headings and values stay aligned when a column is added or moved.
struct TColunaConsultaPC {
    const char *titulo, *campo;
};
// Pedido must stay first, because PedidoAtual reads the order code from column 0 of the grid. Each
// campo has to be a field returned by the SQL of SqlConsultaPedidoCompra, including names such as
// fornecedor and criador.
const TColunaConsultaPC kColunasPedidosPC[] = {
    {"Pedido", "pccod"},          {"Dt. Lançamento", "pccadhorario"}, {"Status", "pcsta"},           {"Frete", "pcvlfrete"},
    {"Valor", "pcvltotal"},       {"ST", "pcvlst"},                  {"IPI", "pcvlipi"},            {"Outras Desp.", "pcvloutrasdesp"},
    {"Desp. Forn.", "pcvldespforn"}, {"Desconto", "pcvldesc"},       {"ICMS", "pcvlicms"},          {"Pis/Cofins", "pcvlpiscofins"},
    {"Dt. Programação", "pcdtprog"}, {"Tipo Frete", "pctipofrete"},  {"Operação", "pcopnfcod"},     {"Desc. Operação", "opnfdes"},
    {"Fornecedor", "pcforparcod"}, {"Nome Fornecedor", "fornecedor"}, {"Plano", "pcplpgcod"},       {"Desc. Plano", "plpgdes"},
    {"Cobrança", "pctccod"},      {"Desc. Cobrança", "tcdes"},       {"Representante", "pcrepparcod"}, {"Nome Representante", "representante"},
    {"Criador", "pccadusuparcod"}, {"Nome Criador", "criador"}};
// proref and prodes come from the join with pro in MostrarPedido, the other fields from the pci
// row itself.
const TColunaConsultaPC kColunasItensPC[] = {
    {"Produto", "pciprocod"}, {"Referencia", "proref"},  {"Descrição", "prodes"},     {"Embalagem", "pciuvedes"},
    {"UN", "pciuveun"},       {"Mult", "pciuvemult"},    {"Mult. Entr.", "pcimultentr"}, {"Qtde", "pciqtde"},
    {"Valor", "pcivl"},       {"Desconto", "pcivldesc"}, {"IPI", "pcivlipi"},        {"Cred. ICMS", "pcivlcredicms"},
    {"ST", "pcivlst"},        {"Frete", "pcivlfrete"},   {"Outras Desp.", "pcivloutrasdesp"}};
// tctdoc and tcdes come from a left join, so an instalment without a matching tc row still
// appears, with those two cells empty.
const TColunaConsultaPC kColunasParcelasPC[] = {
    {"Parcela", "pcpgcod"}, {"Vencimento", "pcpgdtvenc"}, {"Documento", "tctdoc"}, {"Cobrança", "pcpgtccod"}, {"Descrição", "tcdes"},
    {"Valor", "pcpgvl"}};

// N is deduced from the array, so the number of grid columns follows the column table without a
// separate constant. The grid is read-only and selects one whole row at a time.
template <size_t N>
QTableWidget *GradeConsultaPC(QWidget *pai, const char *nome, const TColunaConsultaPC (&colunas)[N])
{
    auto *g = new QTableWidget(0, int(N), pai);
    g->setObjectName(QString::fromLatin1(nome));
    QStringList t;
    for (const auto &c : colunas) t << QString::fromUtf8(c.titulo);
    g->setHorizontalHeaderLabels(t);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// Turns a field value into cell text. Null is tested first, so a null date or amount gives an
// empty cell instead of a formatted default. Decimals get two places, so 12.5 shows with 50 after
// the separator; a date of 5 March 2024 shows as 05/03/2024, and a date with time adds the hours,
// minutes and seconds. Other values lose surrounding blanks.
QString TextoCelulaPC(const QVariant &v)
{
    if (v.isNull()) return QString();
    if (v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>().paraTextoBR(2);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return v.toString().trimmed();
}

// Fills the grid from the whole result, using the query's own row number as the grid row. That
// keeps grid row and query row equal, which MostrarPedido depends on. The walk moves the cursor of
// c and leaves it past the last row, so a caller must reposition before reading a field.
template <size_t N>
void PreencherGradePC(QTableWidget *g, TConsulta &c, const TColunaConsultaPC (&colunas)[N])
{
    // Sets the exact row count first: surplus rows of an earlier result disappear, and setItem
    // needs the row to exist. The grid owns the new items and deletes those they replace.
    g->setRowCount(c.quantidadeLinhas());
    for (c.primeiro(); !c.eof(); c.proximo())
        for (size_t k = 0; k < N; ++k)
            g->setItem(c.linha(), int(k), new QTableWidgetItem(TextoCelulaPC(c.valor(QString::fromLatin1(colunas[k].campo)))));
}

QLineEdit *EditConsultaPC(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QPushButton *BotaoConsultaPC(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a dialog, an auto-default button can be triggered by Enter; turning that off keeps Enter
    // in an edit from opening the search.
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

} // namespace

TFormConsultaPC::TFormConsultaPC(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaPC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Consulta Pedido de Compra"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os pedidos"},
                                           {"tbExportar", "Exportar", "Exporta os pedidos"},
                                           {"tbImprimir", "Imprimir", "Imprime a relação de pedidos"},
                                           {"tbSalvarComo", "&Salvar Como", "Copia o pedido"}, BotaoAjuda, BotaoSair}));
    // The buttons are fetched by the names given to the bar just above, so a name changed in one
    // place must change in the other.
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSalvarComo = BotaoBarra(this, QStringLiteral("tbSalvarComo"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto *filtros = new QWidget(PageControl);
    auto *ff = new QFormLayout(filtros);
    EditPcCod = EditConsultaPC(filtros, "EditPcCod");
    EditPcCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPcCod));
    ff->addRow(QStringLiteral("Cod. Pedido"), EditPcCod);
    // Builds a row of code, search button and read-only description. The three pointers are taken
    // by reference because the lambda assigns the form's fields, which must be set before
    // VincularLookupCodigo and filtro use them.
    auto linha = [filtros](QLineEdit *&cod, QLineEdit *&des, QPushButton *&bt, const char *nc, const char *nd, const char *nb) {
        cod = EditConsultaPC(filtros, nc);
        des = EditConsultaPC(filtros, nd, true);
        bt = BotaoConsultaPC(filtros, nb);
        cod->setMaximumWidth(80);
        auto *h = new QHBoxLayout;
        h->addWidget(cod);
        h->addWidget(bt);
        h->addWidget(des, 1);
        return h;
    };
    ff->addRow(QStringLiteral("Fornecedor"), linha(EditForCod, EditForDes, BtnFor, "EditForCod", "EditForDes", "BtnFor"));
    ff->addRow(QStringLiteral("Representante"), linha(EditRepCod, EditRepDes, BtnRep, "EditRepCod", "EditRepDes", "BtnRep"));
    ff->addRow(QStringLiteral("Operação"), linha(EditOpnfCod, EditOpnfDes, BtnOpnf, "EditOpnfCod", "EditOpnfDes", "BtnOpnf"));
    ff->addRow(QStringLiteral("Produto"), linha(EditProCod, EditProDes, BtnPro, "EditProCod", "EditProDes", "BtnPro"));
    // Both ends of the period start on the server's date, so the first search covers only today
    // unless the dates or Qualquer Data are changed.
    const QDate hoje = DataHoraServidor().date();
    auto *periodo = new QHBoxLayout;
    Dti = new QDateEdit(hoje, filtros);
    Dtf = new QDateEdit(hoje, filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    periodo->addWidget(Dti);
    periodo->addWidget(Dtf);
    periodo->addWidget(CheckQData);
    ff->addRow(QStringLiteral("Período"), periodo);
    auto *valor = new QHBoxLayout;
    ComboTipoValor = new QComboBox(filtros);
    ComboTipoValor->setObjectName(QStringLiteral("ComboTipoValor"));
    ComboTipoValor->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    EditValor1 = EditConsultaPC(filtros, "EditValor1");
    EditValor2 = EditConsultaPC(filtros, "EditValor2");
    for (QLineEdit *e : {EditValor1, EditValor2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    LabelE = new QLabel(QStringLiteral("e"), filtros);
    valor->addWidget(ComboTipoValor);
    valor->addWidget(EditValor1);
    valor->addWidget(LabelE);
    valor->addWidget(EditValor2);
    ff->addRow(QStringLiteral("Valor do Pedido"), valor);
    // The second value and its label are shown only for index 2, "Entre :". Reordering the combo
    // items would break this test and the cast to TipoValor in filtro.
    auto entre = [this](int i) {
        EditValor2->setVisible(i == 2);
        LabelE->setVisible(i == 2);
    };
    connect(ComboTipoValor, &QComboBox::currentIndexChanged, this, entre);
    // The combo was filled before the connection, so its first index change went unheard; this
    // call sets the initial state and hides the second value.
    entre(0);
    auto *status = new QHBoxLayout;
    CheckAA = new QCheckBox(QStringLiteral("AA - Aceito Aprovado"), filtros);
    CheckFT = new QCheckBox(QStringLiteral("FT - Faturado"), filtros);
    CheckEX = new QCheckBox(QStringLiteral("EX - Excluído"), filtros);
    CheckAA->setObjectName(QStringLiteral("CheckAA"));
    CheckFT->setObjectName(QStringLiteral("CheckFT"));
    CheckEX->setObjectName(QStringLiteral("CheckEX"));
    for (QCheckBox *c : {CheckAA, CheckFT, CheckEX}) {
        // The three statuses start checked, so an untouched form sends AA, FT and EX together.
        c->setChecked(true);
        status->addWidget(c);
    }
    ff->addRow(QStringLiteral("Status"), status);
    ComboOrdem = new QComboBox(filtros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    ComboOrdem->addItems({QStringLiteral("Nº Pedido"), QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Programação"), QStringLiteral("Vl.Total")});
    ff->addRow(QStringLiteral("Ordenação:"), ComboOrdem);
    PageControl->addTab(filtros, QStringLiteral("Filtros"));

    auto *resultado = new QWidget(PageControl);
    auto *vr = new QVBoxLayout(resultado);
    GridPedidos = GradeConsultaPC(resultado, "GridPedidos", kColunasPedidosPC);
    vr->addWidget(GridPedidos, 2);
    PageDetalhe = new QTabWidget(resultado);
    PageDetalhe->setObjectName(QStringLiteral("PageDetalhe"));
    GridItens = GradeConsultaPC(PageDetalhe, "GridItens", kColunasItensPC);
    MemoObs = new QPlainTextEdit(PageDetalhe);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setReadOnly(true);
    GridParcelas = GradeConsultaPC(PageDetalhe, "GridParcelas", kColunasParcelasPC);
    PageDetalhe->addTab(GridItens, QStringLiteral("Itens"));
    PageDetalhe->addTab(MemoObs, QStringLiteral("Observação do Pedido"));
    PageDetalhe->addTab(GridParcelas, QStringLiteral("Parcelas"));
    vr->addWidget(PageDetalhe, 1);
    PageControl->addTab(resultado, QStringLiteral("Resultado"));

    // The first query finds the description for a typed code, the second lists choices by name.
    // Both carry the same conditions, so a supplier that cannot be picked from the list is not
    // accepted by code either. The coalesce matters: a null parsit compared with 'I' would give
    // null and drop the row.
    VincularLookupCodigo(EditForCod, BtnFor,
                         QStringLiteral("select p.pardes from forn f join par p on p.parcod = f.forparcod where f.forparcod = :0 "
                                        "and f.fortforcod in ('RE', 'SE', 'CO') and coalesce(p.parsit, '') <> 'I'"),
                         QStringLiteral("select p.parcod as \"Código\", p.pardes as \"Descrição\", p.parcnpjcpf as \"CNPJ\" from forn f "
                                        "join par p on p.parcod = f.forparcod where f.fortforcod in ('RE', 'SE', 'CO') "
                                        "and coalesce(p.parsit, '') <> 'I' and p.pardes like :0 order by p.pardes"),
                         {EditForDes});
    VincularLookupCodigo(EditRepCod, BtnRep,
                         QStringLiteral("select p.pardes from rep r join par p on p.parcod = r.repparcod where r.repparcod = :0 "
                                        "and coalesce(p.parsit, '') <> 'I'"),
                         QStringLiteral("select p.parcod as \"Código\", p.pardes as \"Nome\", coalesce(p.pardddcel, '') || coalesce(p.parcel, '') "
                                        "as \"Celular\", coalesce(p.pardddfone, '') || coalesce(p.parfone, '') as \"Fone\", "
                                        "coalesce(p.paremail, '') as \"Email\", p.parcnpjcpf as \"CPF\" from rep r join par p on p.parcod = r.repparcod "
                                        "where coalesce(p.parsit, '') <> 'I' and p.pardes like :0 order by p.pardes"),
                         {EditRepDes});
    // Only operations with opnfnat 'E' and one of the listed types qualify, in both queries.
    // Without the coalesce around opnfsta, a null there would make the whole concatenated
    // description null.
    VincularLookupCodigo(EditOpnfCod, BtnOpnf,
                         QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 "
                                        "and coalesce(opnfsit, '') <> 'I' and opnfnat = 'E' and opnftopnfcod in ('CO', 'BO', 'CI', 'MP', 'IN')"),
                         QStringLiteral("select opnfcod as \"Código\", opnfdes || ' - ' || coalesce(opnfsta, '') as \"Descrição\" from opnf "
                                        "where coalesce(opnfsit, '') <> 'I' and opnfnat = 'E' and opnftopnfcod in ('CO', 'BO', 'CI', 'MP', 'IN') "
                                        "and opnfdes like :0 order by opnfdes"),
                         {EditOpnfDes});
    // Unlike the other lookups, neither query filters by situation. The list stops at 100 rows, so
    // a broad search may not show a product that can still be reached by its code.
    VincularLookupCodigo(EditProCod, BtnPro, QStringLiteral("select prodes from pro where procod = :0"),
                         QStringLiteral("select procod as \"Código\", prodes as \"Descrição\" from pro where prodes like :0 order by prodes limit 100"),
                         {EditProDes});

    declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbExportar);
    declararSemGravacao(tbImprimir);
    // the copy writes a new order: the insert right
    protegerAcao(tbSalvarComo, TDireito::Incluir);
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { Selecionar(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { Exportar(); });
    // Imprimir lets exceptions out, so the click goes through the wrapper; Selecionar and
    // SalvarComo catch their own and show the message.
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSalvarComo, &QToolButton::clicked, this, [this] { SalvarComo(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Only the first argument of the signal, the new row, is used. It is -1 when no cell is
    // current, which MostrarPedido treats as no order. Moving sideways within a row also fires the
    // signal and reloads the details.
    connect(GridPedidos, &QTableWidget::currentCellChanged, this, [this](int l) { ExecutarTratandoExcecao([this, l] { MostrarPedido(l); }); });
    // A header click starts a search in that column. Sorting stays off in this grid: MostrarPedido
    // takes the grid row as the index into m_lista, so reordering rows on screen alone would show
    // the details of another order.
    connect(GridPedidos->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { BuscarNaColunaTabela(GridPedidos, c, QStringLiteral("Busca de NF"), QStringLiteral("NF não encontrada.")); });
}

// Defined here, where TConsulta is a complete type, since deleting a TConsulta requires that.
TFormConsultaPC::~TFormConsultaPC() = default;

// Reads the edits into the filter used by both the search and the print request. An empty or
// non-numeric code becomes 0 through toInt.
TFiltroConsultaPC TFormConsultaPC::filtro() const
{
    TFiltroConsultaPC f;
    f.pedido = EditPcCod->text().toInt();
    f.fornecedor = EditForCod->text().toInt();
    f.representante = EditRepCod->text().toInt();
    f.operacao = EditOpnfCod->text().toInt();
    f.produto = EditProCod->text().toInt();
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    // The index is cast straight to the enum, so the combo items must keep the order of TipoValor.
    // The same holds for ComboOrdem and Ordem below.
    f.tipoValor = static_cast<TFiltroConsultaPC::TipoValor>(ComboTipoValor->currentIndex());
    // A blank edit leaves valor1 unset, which is not the same as a typed 0.
    if (!EditValor1->text().trimmed().isEmpty()) f.valor1 = TextoParaValor(EditValor1->text());
    // "Entre :" with only the second value searches from 0
    if (f.tipoValor == TFiltroConsultaPC::Entre && !EditValor2->text().trimmed().isEmpty()) {
        // Read only for "Entre :", so text left in the hidden edit does not affect the other
        // comparisons. With the first value blank and 500 here, the range is 0 to 500; with only
        // the first filled, valor2 stays unset.
        f.valor2 = TextoParaValor(EditValor2->text());
        if (!f.valor1) f.valor1 = Decimal(0);
    }
    // The list is emptied first so that it holds just the checked boxes, whatever the filter
    // starts with. With none checked it stays empty.
    f.status.clear();
    if (CheckAA->isChecked()) f.status << QStringLiteral("AA");
    if (CheckFT->isChecked()) f.status << QStringLiteral("FT");
    if (CheckEX->isChecked()) f.status << QStringLiteral("EX");
    f.ordem = static_cast<TFiltroConsultaPC::Ordem>(ComboOrdem->currentIndex());
    f.empresa = EmpresaAtual;
    f.funcionario = ParceiroUsuarioLogado;
    return f;
}

// Runs the search and shows the result tab. Returns true even when no order was found; false means
// an exception was caught and its message shown.
bool TFormConsultaPC::Selecionar()
{
    try {
        const TFiltroSQL sql = SqlConsultaPedidoCompra(filtro());
        auto c = std::make_unique<TConsulta>(sql.sql);
        c->definirParametros(sql.valores);
        AbrirTabela(*c);
        // The new query replaces the kept one only after it has opened. If building or opening
        // fails, m_lista and the grid still hold the previous result and still match each other.
        // The replacement must come before the grid is filled, since row changes read m_lista.
        m_lista = std::move(c);
        PreencherGradePC(GridPedidos, *m_lista, kColunasPedidosPC);
        MostrarMensagem(sql.sql, tmInformacao);
        PageControl->setCurrentIndex(1);
        // A change of current cell reaches MostrarPedido through the grid's signal. An empty
        // result has no row to move to, so the details are emptied by the direct call with -1.
        if (GridPedidos->rowCount() > 0) GridPedidos->setCurrentCell(0, 0);
        else MostrarPedido(-1);
        return true;
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

// Code of the order on the current row, read from column 0 of the grid. Returns 0 when there is no
// current row or its cell has no item, and SalvarComo refuses that value.
int TFormConsultaPC::PedidoAtual() const
{
    const int l = GridPedidos->currentRow();
    return l >= 0 && GridPedidos->item(l, 0) ? GridPedidos->item(l, 0)->text().toInt() : 0;
}

// Loads items, instalments and note for a row of m_lista. A row outside the result, such as -1,
// leaves order and company at 0, and the same queries then run with a key meant to match nothing,
// which empties the panels without separate code.
void TFormConsultaPC::MostrarPedido(int linha)
{
    int pedido = 0, empresa = 0;
    QString obs;
    if (m_lista && linha >= 0 && linha < m_lista->quantidadeLinhas()) {
        // Moves the shared cursor of m_lista to the row before reading its key, since filling the
        // grid left the cursor past the end.
        m_lista->irPara(linha);
        pedido = m_lista->inteiro(QStringLiteral("pccod"));
        empresa = m_lista->inteiro(QStringLiteral("pcempparcod"));
        obs = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pcobs, '') from pc where pccod = :0"), pedido));
    }
    // Items are matched by order and company together, as are the instalments below. The product
    // code breaks ties between equal descriptions, so the order of the lines is stable.
    auto itens = AbrirConsulta(QStringLiteral("select i.*, p.prodes, coalesce(p.proref, '') proref from pci i join pro p on p.procod = i.pciprocod "
                                              "where i.pcipccod = :0 and i.pcipcempparcod = :1 order by p.prodes, i.pciprocod"),
                               {pedido, empresa});
    PreencherGradePC(GridItens, *itens, kColunasItensPC);
    auto parcelas = AbrirConsulta(QStringLiteral("select g.*, t.tcdes, t.tctdoc from pcpg g left join tc t on t.tccod = g.pcpgtccod "
                                                 "where g.pcpgpccod = :0 and g.pcpgpcempparcod = :1 order by g.pcpgcod"),
                                  {pedido, empresa});
    PreencherGradePC(GridParcelas, *parcelas, kColunasParcelasPC);
    MemoObs->setPlainText(obs);
}

// Exports the result kept by the last successful Selecionar, not the filters as they stand now.
// Returns false, with a warning, when nothing was selected yet or the result is empty.
bool TFormConsultaPC::Exportar(const QString &nomeBase)
{
    if (!m_lista || m_lista->vazia()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return false;
    }
    TFonteConsulta fonte(*m_lista);
    // Without a given name the file goes to the desktop folder under the server's date and time,
    // for example "Consulta de Pedidos 05-03-2024 143007". The pattern has no slashes or colons,
    // which Windows does not accept in file names.
    ExportarDados(fonte, nomeBase.isEmpty() ? PastaAreaTrabalho() + QStringLiteral("/Consulta de Pedidos ") +
                                                  DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"))
                                            : nomeBase);
    return true;
}

// Builds the report request from the current edits without opening it. It does not touch m_lista,
// so printing works before any selection and may cover other orders than the grid shows.
TRelatorioVisualizador TFormConsultaPC::RequisicaoImpressao() const
{
    const TFiltroConsultaPC f = filtro();
    QStringList sta;
    // Each status is quoted and then joined with commas into P_STA: with FT unchecked the text is
    // 'AA','EX'. With no box checked the parameter is empty.
    for (const QString &x : f.status) sta << QStringLiteral("'%1'").arg(x);
    // A blank value goes to the report as 0.00, where filtro would leave it unset; a typed one is
    // converted and written with two decimals.
    auto valor = [](const QLineEdit *e) {
        return e->text().trimmed().isEmpty() ? QStringLiteral("0.00") : TextoParaValor(e->text()).paraTexto(2);
    };
    TRelatorioVisualizador r(QStringLiteral("zb_relacao_pedido_compra"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametro(QStringLiteral("P_DTDE"), f.de.toString(QStringLiteral("yyyy-MM-dd")));
    r.AdicionarParametro(QStringLiteral("P_DTATE"), f.ate.toString(QStringLiteral("yyyy-MM-dd")));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametro(QStringLiteral("P_PCCOD"), EditPcCod->text());
    r.AdicionarParametro(QStringLiteral("P_FORN"), EditForCod->text());
    r.AdicionarParametro(QStringLiteral("P_REPR"), EditRepCod->text());
    r.AdicionarParametro(QStringLiteral("P_PRO"), EditProCod->text());
    // The report counts value types from 1, so "Maior ou igual a :" at index 0 is sent as 1 and
    // "Entre :" as 3. P_ORDEM below is sent as the plain index, starting at 0.
    r.AdicionarParametroInteiro(QStringLiteral("P_TIPOVL"), ComboTipoValor->currentIndex() + 1);
    r.AdicionarParametro(QStringLiteral("P_VLINI"), valor(EditValor1));
    r.AdicionarParametro(QStringLiteral("P_VLFIN"), valor(EditValor2));
    r.AdicionarParametro(QStringLiteral("P_STA"), sta.join(QLatin1Char(',')));
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"), ComboOrdem->currentIndex());
    return r;
}

void TFormConsultaPC::Imprimir()
{
    RequisicaoImpressao().Visualizar(frVisualizar);
}

// Copies the current order and returns the code of the new one. Returns 0 when the right is
// missing, no order is selected, the user declines or the copy throws.
int TFormConsultaPC::SalvarComo()
{
    // Checked here as well as on the button, so a direct call to the method also needs the insert
    // right.
    if (!exigirDireito(TDireito::Incluir)) return 0;
    const int pedido = PedidoAtual();
    if (!m_lista || m_lista->vazia() || pedido <= 0) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido de compra"), tmAdvertencia);
        return 0;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja copiar o pedido: %1?").arg(pedido), tmConfirmacao) != mrYes) return 0;
    try {
        // The success message is inside the same try, so it appears only when the copy returned a
        // code; an exception shows its own text instead.
        const int novo = CopiarPedidoCompra(pedido, this);
        MostrarMensagem(MensagemPedidoCopiado(pedido, novo), tmInformacao);
        return novo;
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return 0;
    }
}
