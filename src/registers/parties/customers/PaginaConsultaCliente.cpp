/*
 * Builds the query page of the customer window: a set of tabs with read-only grids for the
 * financial statement, invoices, items, orders, stock and credit movements. The queries belong to
 * DM; each tab's builder binds its grids to DM's sources and connects its filters so that a change
 * reopens the query. AtualizarCliente is the way in: it stores the customer in m_cliente, closes
 * what was open, decides whether the page shows and opens the tabs one by one. Credit movements
 * are the exception and wait for their button. The filter handlers read m_cliente when they fire,
 * and a value of zero or less means no customer.
 */
#include "registers/parties/customers/PaginaConsultaCliente.h"

#include "framework/input/ControlesForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/data/Campo.h"
#include "framework/search/Descricoes.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "registers/parties/representatives/ControlesRCA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kMoedaConsulta = QStringLiteral("#,##0.00");
// Both texts join through emp, so only parties that are companies are found. Here ":0" is the
// code; in the list form it is the search pattern.
const QString kEmpresaDes = QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 ");
const QString kEmpresaLista = QStringLiteral(
    "select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
    "where cast(pardes as varchar(254)) like :0 order by pardes");

// Title rows painted by CorTitulo from the row's delay, payment date and guarantor.
class TPintorExtrato : public QStyledItemDelegate {
public:
    // The data set is held by reference, so the colours follow whatever rows are open at the
    // moment of painting. It must exist for as long as the grid can paint.
    TPintorExtrato(QObject *pai, const TDataSet &ds) : QStyledItemDelegate(pai), m_ds(ds) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        PintarCelulaGrade(pintor, opcao, indice, corLinha(indice.row()));
    }

private:
    QColor corLinha(int linha) const
    {
        // The fields are looked up on every paint, because closing and reopening the query can
        // change what is there; a pointer kept from an earlier opening could be stale.
        const TCampo *atraso = m_ds.localizarCampo(QStringLiteral("creceb_atraso"));
        const TCampo *pagamento = m_ds.localizarCampo(QStringLiteral("creceb_dtpag"));
        const TCampo *avalista = m_ds.localizarCampo(QStringLiteral("creceb_avalista"));
        // The view may repaint while the query is closed or already has fewer rows, and such cells
        // fall back to black. The view's row number serves as the position in the data set, so a
        // sorting proxy between the two would colour the wrong rows.
        if (!m_ds.ativo() || !atraso || !pagamento || !avalista || linha >= m_ds.quantidadeRegistros()) return Qt::black;
        // A title counts as paid as soon as the payment field holds a value, whatever the date.
        // The delay goes to CorTitulo separately, which lets it tell paid late from paid on time.
        const QVariant pago = m_ds.valorNaPosicao(linha, *pagamento);
        return CorTitulo(m_ds.valorNaPosicao(linha, *atraso).toInt(), pago.isValid() && !pago.isNull(),
                         CodigoAvalista(m_ds.valorNaPosicao(linha, *avalista)));
    }
    const TDataSet &m_ds;
};

// Rows whose field holds a value drawn in one colour, the others in black.
class TPintorLinhaMarcada : public QStyledItemDelegate {
public:
    TPintorLinhaMarcada(QObject *pai, const TDataSet &ds, QString campo, QString valor, QColor cor)
        : QStyledItemDelegate(pai), m_ds(ds), m_campo(std::move(campo)), m_valor(std::move(valor)), m_cor(std::move(cor))
    {
    }
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const TCampo *c = m_ds.localizarCampo(m_campo);
        // The field pointer is tested first, so a missing column means an unmarked row. The cell
        // is trimmed but the wanted value is not, and the comparison is case-sensitive: " X "
        // matches "X", "x" does not.
        const bool marcada = c && m_ds.ativo() && indice.row() < m_ds.quantidadeRegistros() &&
                             m_ds.valorNaPosicao(indice.row(), *c).toString().trimmed() == m_valor;
        PintarCelulaGrade(pintor, opcao, indice, marcada ? m_cor : QColor(Qt::black));
    }

private:
    const TDataSet &m_ds;
    QString m_campo, m_valor;
    QColor m_cor;
};

// Creates a read-only grid that selects whole rows, with one column per field name in the order
// given. The plain painter is installed last; a tab that wants coloured rows sets its own delegate
// after this call. The view does not own its delegates, but each has the grid as parent, so the
// replaced one is freed together with the grid.
QTableView *grade(QWidget *pai, const char *nome, TFonteDados &fonte, std::initializer_list<const char *> campos)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    QList<TColunaGrade> colunas;
    for (const char *c : campos) colunas.append({QString::fromLatin1(c), QString(), 0, {}, true});
    VincularGrade(g, &fonte, colunas);
    g->setItemDelegate(new TPintorGrade(g));
    return g;
}


// A default QColor is invalid and leaves the label in its normal colour, so only the legend labels
// get a style sheet.
QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto = QString(), const QColor &cor = QColor())
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    if (cor.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    return l;
}

QString moeda(const Decimal &v) { return FormatarNumero(kMoedaConsulta, v); }

} // namespace

TPaginaConsultaCliente::TPaginaConsultaCliente(std::function<bool()> clienteEmEdicao, QWidget *pai)
    : QWidget(pai), m_clienteEmEdicao(std::move(clienteEmEdicao))
{
    setObjectName(QStringLiteral("TabConsulta"));
    // Must exist before the first tab is built: the builders bind grids to its sources, and the
    // statement tab already asks it for totals and indicators.
    DM = new TDMConsultaCliente(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlConsulta = new QTabWidget(this);
    PageControlConsulta->setObjectName(QStringLiteral("PageControlConsulta"));
    layout->addWidget(PageControlConsulta);
    PageControlConsulta->addTab(montarExtrato(), QStringLiteral("Extrato Financeiro"));
    PageControlConsulta->addTab(montarNotas(), QStringLiteral("Histórico de Notas"));
    PageControlConsulta->addTab(montarItens(), QStringLiteral("Histórico de Itens"));
    PageControlConsulta->addTab(montarPedidos(false), QStringLiteral("Histórico de Pedidos"));
    PageControlConsulta->addTab(montarPedidos(true), QStringLiteral("Pedidos Pendentes"));
    PageControlConsulta->addTab(montarEstoque(), QStringLiteral("Estoque do Cliente"));
    PageControlConsulta->addTab(montarCredito(), QStringLiteral("Mov. Crédito"));
    PageControlConsulta->setCurrentIndex(0);
    // the window empties its plain edits for a new customer: the filters here are no fields of it
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->setProperty("manterAoLimpar", true);
    // Both loops must stay after the last addTab, because findChildren sees only the widgets that
    // exist at this moment. The search goes through all levels, so it also reaches the edits
    // inside the tabs.
    for (QComboBox *c : findChildren<QComboBox *>()) c->setProperty("manterAoLimpar", true);
}

QLineEdit *TPaginaConsultaCliente::criarEmpresa(QWidget *pai, const QString &nome, QLineEdit **descricao)
{
    // Each company filter starts with the current company and can then be changed on its own,
    // without touching the filters of the other tabs.
    const TCodigoLookupRCA c = CriarCodigoLookupRCA(pai, nome, kEmpresaDes, kEmpresaLista, 70);
    c.codigo->setText(QString::number(EmpresaAtual));
    // Setting the text from code does not emit editingFinished, so the description of the starting
    // company is loaded here explicitly.
    ExecutarGravacao([&] { CarregarDescricoes(kEmpresaDes, EmpresaAtual, {c.descricao}); });
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Empresa"), pai));
    linha->addLayout(c.linha(), 1);
    // The cast is not checked at run time: the parent must already have a box layout. The tab
    // builders create their QVBoxLayout before calling this method.
    static_cast<QBoxLayout *>(pai->layout())->addLayout(linha);
    if (descricao) *descricao = c.descricao;
    return c.codigo;
}

// ---------------------------------------------------------------- "Extrato Financeiro"

QWidget *TPaginaConsultaCliente::montarExtrato()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("TabExtrato"));
    auto *l = new QVBoxLayout(p);
    EditEmpExt = criarEmpresa(p, QStringLiteral("EditEmpExt"), &EditEmpExtDes);
    auto *filtros = new QHBoxLayout;
    // The item order is part of the logic: AbrirExtrato casts the position to TSituacaoExtrato, so
    // "Quitado" is 3. The same holds for the ordering combo and TOrdemExtrato.
    ComboSituacaoExt = CriarComboNomeado(p, "ComboSituacaoExt", {"Todos", "Em trânsito", "Aberto", "Quitado"}, 2);
    ComboOrdemExt = CriarComboNomeado(p, "ComboOrdemExt", {"Dt.Vencimento", "Dt.Emissão", "Dt.Lançamento", "Nota Fiscal", "Nº. Documento"}, 0);
    CheckAtraso = new QCheckBox(QStringLiteral("Atraso"), p);
    CheckAtraso->setObjectName(QStringLiteral("CheckAtraso"));
    filtros->addWidget(new QLabel(QStringLiteral("Situação"), p));
    filtros->addWidget(ComboSituacaoExt);
    filtros->addWidget(new QLabel(QStringLiteral("Ordenar por"), p));
    filtros->addWidget(ComboOrdemExt);
    filtros->addWidget(CheckAtraso);
    filtros->addStretch(1);
    l->addLayout(filtros);

    GridExt = grade(p, "GridExt", DM->DsExt,
                    {"creceb_emp_cod", "situacao", "creceb_dev_cod", "creceb_nfnum", "creceb_docnum", "creceb_tc_tdoc", "creceb_dtemi",
                     "creceb_dtlan", "creceb_vl", "creceb_vljuros", "creceb_vlmulta", "creceb_vlatual", "creceb_dtvenc", "creceb_dtpag",
                     "creceb_atraso", "creceb_bai_dt", "creceb_nossonum", "creceb_tcban_cod", "creceb_tcban_des", "creceb_ban_des",
                     "creceb_cheq_agencia", "creceb_cheq_contacorr", "creceb_orgaoprotesto", "creceb_vlprotesto", "creceb_cod", "creceb_obs"});
    GridExt->setItemDelegate(new TPintorExtrato(GridExt, DM->QueryExt));
    l->addWidget(GridExt, 1);

    auto *totais = new QHBoxLayout;
    LabelNumReg = rotulo(p, "LabelNumReg");
    LabelTotal = rotulo(p, "LabelTotal");
    LabelJuros = rotulo(p, "LabelJuros");
    LabelMulta = rotulo(p, "LabelMulta");
    LabelTotalAtual = rotulo(p, "LabelTotalAtual");
    for (QLabel *r : {LabelNumReg, LabelTotal, LabelJuros, LabelMulta, LabelTotalAtual}) totais->addWidget(r);
    totais->addStretch(1);
    l->addLayout(totais);

    auto *legenda = new QHBoxLayout;
    // The legend asks CorTitulo for the colour of sample titles, the same function that paints the
    // rows, so the two cannot drift apart. The arguments are delay, paid and guarantor: (1, false,
    // 0) is an unpaid title one day late without a guarantor.
    legenda->addWidget(rotulo(p, "LabelLegendaAtraso", QStringLiteral("Docs em atraso (em vermelho)"), CorTitulo(1, false, 0)));
    legenda->addWidget(rotulo(p, "LabelLegendaQuitado", QStringLiteral("Docs quitados (em verde)"), CorTitulo(0, true, 0)));
    legenda->addWidget(rotulo(p, "LabelLegendaQuitadoAtraso", QStringLiteral("Docs quitados com atraso (em rosa)"), CorTitulo(1, true, 0)));
    legenda->addWidget(rotulo(p, "LabelLegendaAvalista", QStringLiteral("Docs com avalista (em roxo)"), CorTitulo(0, false, 1)));
    legenda->addStretch(1);
    l->addLayout(legenda);

    auto *indicadores = new QGroupBox(QStringLiteral("Indicadores"), p);
    indicadores->setObjectName(QStringLiteral("GroupIndicadores"));
    auto *g = new QGridLayout(indicadores);
    int n = 0;
    // Places five indicators per row, each taking two grid columns, one for the title and one for
    // the value. With n = 7, "Ult.Compra" lands in row 1, columns 4 and 5. The counter is captured
    // by reference, so the order of the calls below is the order on screen.
    auto indicador = [&](const char *nome, const char *titulo) {
        QLabel *valor = rotulo(indicadores, nome);
        g->addWidget(new QLabel(QString::fromUtf8(titulo), indicadores), n / 5, (n % 5) * 2);
        g->addWidget(valor, n / 5, (n % 5) * 2 + 1);
        ++n;
        return valor;
    };
    LabelMaiorCompra = indicador("LabelMaiorCompra", "Maior Compra");
    LabelMaiorAtraso = indicador("LabelMaiorAtraso", "Maior Atraso");
    LabelVencido = indicador("LabelVencido", "Vencido");
    LabelTotalCompra = indicador("LabelTotalCompra", "Total Compra");
    LabelNumCompra = indicador("LabelNumCompra", "Nº Compras");
    LabelMediaCompra = indicador("LabelMediaCompra", "Média Compra");
    LabelMediaTrimestral = indicador("LabelMediaTrimestral", "Média Trimestral");
    LabelUltCompra = indicador("LabelUltCompra", "Ult.Compra");
    LabelPrimCompra = indicador("LabelPrimCompra", "1ª Compra");
    LabelPrazo = indicador("LabelPrazo", "Prazo Max. Venda");
    l->addWidget(indicadores);

    // Connected after the combos were filled, so choosing the initial item opens nothing. Unlike
    // the check box's clicked, currentIndexChanged also fires when code changes the selection.
    connect(ComboSituacaoExt, &QComboBox::currentIndexChanged, this, [this] { ExecutarGravacao([this] { AbrirExtrato(); }); });
    connect(ComboOrdemExt, &QComboBox::currentIndexChanged, this, [this] { ExecutarGravacao([this] { AbrirExtrato(); }); });
    connect(CheckAtraso, &QCheckBox::clicked, this, [this] { ExecutarGravacao([this] { AbrirExtrato(); }); });
    // The signal comes when the user presses Enter or leaves the edit, not at each keystroke, so a
    // half-typed company code opens no query.
    connect(EditEmpExt, &QLineEdit::editingFinished, this, [this] { ExecutarGravacao([this] { AbrirExtrato(); }); });
    mostrarTotais();
    mostrarIndicadores();
    return p;
}

// Reopens the statement from the filters as they stand on screen. Without a customer both the
// titles and the indicator data are closed, and in either case the labels are rewritten at the end
// to match.
void TPaginaConsultaCliente::AbrirExtrato()
{
    if (m_cliente <= 0) {
        DM->QueryExt.fechar();
        DM->QDados.fechar();
    } else {
        TFiltroExtrato f;
        f.cliente = m_cliente;
        // nothing opens on a refused company: the old rows would pass for the new company's
        DM->QueryExt.fechar();
        // Repeated before the company code is read: if CodigoEmpresaConsulta throws, the calls at
        // the end are not reached, and the old totals would stay beside an empty grid.
        mostrarTotais();
        f.empresa = CodigoEmpresaConsulta(EditEmpExt->text());
        f.situacao = TSituacaoExtrato(qBound(0, ComboSituacaoExt->currentIndex(), 3));
        f.ordem = TOrdemExtrato(qBound(0, ComboOrdemExt->currentIndex(), 4));
        f.somenteAtraso = CheckAtraso->isChecked();
        DM->AbrirExtrato(f);
    }
    mostrarTotais();
    mostrarIndicadores();
}

void TPaginaConsultaCliente::mostrarTotais()
{
    const TTotaisExtrato t = DM->TotaisExtrato();
    LabelNumReg->setText(QStringLiteral("Nº registros: ") + FormatarNumero(QStringLiteral("#,##0"), Decimal(t.quantidade)));
    LabelTotal->setText(QStringLiteral("Total: ") + moeda(t.total));
    LabelJuros->setText(QStringLiteral("Juros: ") + moeda(t.juros));
    LabelMulta->setText(QStringLiteral("Multa: ") + moeda(t.multa));
    LabelTotalAtual->setText(QStringLiteral("Total Atual: ") + moeda(t.atual));
}

// Keeps "no data" apart from zero: while the indicator query is closed or empty the amounts are
// blank, not "0,00". The dates and the quarterly average do not depend on that flag, as an invalid
// date or an empty optional already says there is nothing to show.
void TPaginaConsultaCliente::mostrarIndicadores()
{
    const TIndicadoresCliente i = DM->Indicadores();
    const bool aberto = DM->QDados.ativo() && !DM->QDados.vazio();
    auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    LabelMaiorCompra->setText(aberto ? moeda(i.maiorCompra) : QString());
    LabelMaiorAtraso->setText(aberto ? QString::number(i.maiorAtraso) : QString());
    LabelVencido->setText(aberto ? moeda(i.vencido) : QString());
    LabelTotalCompra->setText(aberto ? moeda(i.totalCompra) : QString());
    LabelNumCompra->setText(aberto ? QString::number(i.numeroCompras) : QString());
    LabelMediaCompra->setText(aberto ? moeda(i.mediaCompra) : QString());
    LabelMediaTrimestral->setText(i.mediaTrimestral ? moeda(*i.mediaTrimestral) : QString());
    LabelUltCompra->setText(data(i.ultimaCompra));
    LabelPrimCompra->setText(data(i.primeiraCompra));
    // A term of zero is shown as blank, even when the customer's data is open.
    LabelPrazo->setText(aberto && i.prazoMaximo > 0 ? QString::number(i.prazoMaximo) : QString());
    // The statement tab is built first and calls this method before montarCredito has created the
    // label, hence the test.
    if (LabelCreditoAtual) LabelCreditoAtual->setText(aberto ? moeda(i.creditoAtual) : QString());
}

// ---------------------------------------------------------------- invoices, items, orders

QWidget *TPaginaConsultaCliente::montarNotas()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("TabNotas"));
    auto *l = new QVBoxLayout(p);
    EditEmpNF = criarEmpresa(p, QStringLiteral("EditEmpNF"));
    // The splitter is the parent of both grids, which lets the user divide the height between the
    // invoices and their items.
    auto *divisor = new QSplitter(Qt::Vertical, p);
    GridNF = grade(divisor, "GridNF", DM->DsNF,
                   {"nfdtemi", "nfnum", "nfserie", "nfvl", "nfsta", "nfopnfcod", "opnfdes", "nfrcaparcod", "ven_pardes", "nftranspcod",
                    "transp_pardes", "nfvlfrete", "nfvlseguro", "nfcarcod", "nfpvcod", "nfcod"});
    GridNFI = grade(divisor, "GridNFI", DM->DsNFI, {"procod", "prodes", "nfiuvedes", "nfiuveun", "nfiqtde", "nfivlunit", "nfivl"});
    divisor->addWidget(GridNF);
    divisor->addWidget(GridNFI);
    l->addWidget(divisor, 1);
    // The typed text is handed to DM as it is, without being converted here. With no customer the
    // handler does nothing, since there is nothing open to replace.
    connect(EditEmpNF, &QLineEdit::editingFinished, this,
            [this] { ExecutarGravacao([this] { if (m_cliente > 0) DM->AbrirNotas(m_cliente, EditEmpNF->text()); }); });
    return p;
}

QWidget *TPaginaConsultaCliente::montarItens()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("TabItens"));
    auto *l = new QVBoxLayout(p);
    EditEmpItens = criarEmpresa(p, QStringLiteral("EditEmpItens"));
    GridHistPvItem = grade(p, "GridHistPvItem", DM->DsHistPvItem,
                           {"nfnum", "nfdtemi", "pvcod", "pviprocod", "prodes", "pviuvedes", "pvivltab", "pvivlven", "menor_pvivlven",
                            "maior_pvivlven", "media_pvivlven", "desconto", "pviqtde", "pviqtdeatecar", "vltotal"});
    l->addWidget(GridHistPvItem, 1);
    // The same pattern as the invoices, with this tab's own company: changing it leaves the other
    // tabs on theirs.
    connect(EditEmpItens, &QLineEdit::editingFinished, this,
            [this] { ExecutarGravacao([this] { if (m_cliente > 0) DM->AbrirHistoricoItens(m_cliente, EditEmpItens->text()); }); });
    return p;
}

// Builds both order tabs, which differ only in object names, data sources, the members they fill
// and the query they open. A change to layout or columns made here therefore reaches the history
// and the pending orders alike.
QWidget *TPaginaConsultaCliente::montarPedidos(bool pendentes)
{
    auto *p = new QWidget(this);
    p->setObjectName(pendentes ? QStringLiteral("TabPedidosPendentes") : QStringLiteral("TabHistoricoPedidos"));
    auto *l = new QVBoxLayout(p);
    QLineEdit *empresa = criarEmpresa(p, pendentes ? QStringLiteral("EditEmpPVPend") : QStringLiteral("EditEmpHistPV"));
    auto *divisor = new QSplitter(Qt::Vertical, p);
    // Shared by the two tabs, so a field added to either list has to be supplied by the history
    // query and by the pending one.
    const std::initializer_list<const char *> pedido = {"pvcod", "pvsta", "pvcadhorario", "pvdtprog", "pvnumped", "plpgcod", "plpgdes",
                                                         "tccod", "tcdes", "pvvltotal", "pvvltotalatecar", "pvvlfrete", "pvvlseguro",
                                                         "total", "pvrcaparcod", "vendedor", "pvcarcod", "opnfcod", "opnfdes",
                                                         "pvfvcodrem", "obs"};
    const std::initializer_list<const char *> itens = {"pviprocod", "prodes", "pviuvedes", "pvivltab", "pvivlven",
                                                        "desconto", "pviqtde", "pviqtdeatecar", "valor_total"};
    QTableView *pedidos = grade(divisor, pendentes ? "GridiPV" : "GridHistPV", pendentes ? DM->DsiPV : DM->DsHistPV, pedido);
    QTableView *itensPedido = grade(divisor, pendentes ? "GridiPVI" : "GridHistPVI", pendentes ? DM->DsiPVI : DM->DsHistPVI, itens);
    divisor->addWidget(pedidos);
    divisor->addWidget(itensPedido);
    l->addWidget(divisor, 1);
    if (pendentes) {
        EditEmpPVPend = empresa;
        GridiPV = pedidos;
        GridiPVI = itensPedido;
    } else {
        EditEmpHistPV = empresa;
        GridHistPV = pedidos;
        GridHistPVI = itensPedido;
    }
    // The edit pointer and the flag are captured by value, because they are locals that no longer
    // exist when the signal fires. The customer is read through this, so the handler sees the
    // current one and not the one at building time.
    connect(empresa, &QLineEdit::editingFinished, this, [this, empresa, pendentes] {
        ExecutarGravacao([&] {
            if (m_cliente <= 0) return;
            if (pendentes) DM->AbrirPedidosPendentes(m_cliente, empresa->text());
            else DM->AbrirHistoricoPedidos(m_cliente, empresa->text());
        });
    });
    return p;
}

// ---------------------------------------------------------------- "Estoque do Cliente"

QWidget *TPaginaConsultaCliente::montarEstoque()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("TabEstoqueCliente"));
    auto *l = new QVBoxLayout(p);
    GridEstCli = grade(p, "GridEstCli", DM->DsEstCli,
                       {"x", "procod", "codbarras", "proref", "descricao", "estcliestmin", "estclipercmax", "estcliest"});
    // Replaces the painter set by grade: products with "X" in the field x are drawn in blue, which
    // shows what belongs to the customer's stock.
    GridEstCli->setItemDelegate(new TPintorLinhaMarcada(GridEstCli, DM->QueryEstCli, QStringLiteral("x"), QStringLiteral("X"), Qt::blue));
    GridEstCli->horizontalHeader()->setSectionsClickable(true);
    l->addWidget(GridEstCli, 1);
    connect(GridEstCli->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { ExecutarGravacao([&] { CliqueTituloEstoque(coluna); }); });
    connect(GridEstCli, &QTableView::doubleClicked, this, [this] { ExecutarGravacao([this] { DuploCliqueEstoque(); }); });
    return p;
}

// A click on the first title marks or unmarks all products after a confirmation; a click on
// another title searches in that column.
void TPaginaConsultaCliente::CliqueTituloEstoque(int coluna)
{
    TModeloDataSet *modelo = qobject_cast<TModeloDataSet *>(GridEstCli->model());
    if (!modelo || !DM->QueryEstCli.ativo()) return;
    if (coluna != 0) {
        BuscarNaColuna(GridEstCli, coluna, QStringLiteral("Busca de Produto"), QStringLiteral("Produto não encontrado."));
        return;
    }
    // The title itself remembers the next action. AtualizarCliente sets it to "X", so the first
    // click offers to take all products out; once confirmed it becomes a space, and the next click
    // offers to mark all. Marking single rows by double-click does not change it.
    const bool marcar = modelo->headerData(0, Qt::Horizontal).toString() != QLatin1String("X");
    const QString pergunta = marcar ? QStringLiteral("Deseja marcar todos para que apareçam no estoque do cliente?")
                                    : QStringLiteral("Deseja que todos os produtos saiam do estoque do cliente?");
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return;
    DM->MarcarEstoqueCliente(marcar);
    // Changed only after the marking has returned, so a refused question or a failed update leaves
    // the title, and with it the next offer, as it was.
    modelo->definirTituloColuna(0, marcar ? QStringLiteral("X") : QStringLiteral(" "));
}

void TPaginaConsultaCliente::DuploCliqueEstoque()
{
    // Calling an empty std::function throws, so it is tested first; without the callback a
    // double-click does nothing. The edit state is asked for at each double-click, since it
    // changes while the page lives.
    if (m_clienteEmEdicao && m_clienteEmEdicao()) DM->AlternarMarcaEstoqueCliente();
}

// ---------------------------------------------------------------- "Mov. Crédito"

QWidget *TPaginaConsultaCliente::montarCredito()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("TabMovCredito"));
    auto *l = new QVBoxLayout(p);
    auto *filtros = new QHBoxLayout;
    DataIniCred = new QDateEdit(p);
    DataIniCred->setObjectName(QStringLiteral("DataIniCred"));
    DataFimCred = new QDateEdit(p);
    DataFimCred->setObjectName(QStringLiteral("DataFimCred"));
    // Starts from the local date, so both edits hold a valid day even if the server's date cannot
    // be read.
    QDate hoje = QDate::currentDate();
    ExecutarGravacao([&] { hoje = DataHoraServidor().date(); });
    for (QDateEdit *d : {DataIniCred, DataFimCred}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoje);
    }
    CheckQualquerDataCred = new QCheckBox(QStringLiteral("Qualquer Data"), p);
    CheckQualquerDataCred->setObjectName(QStringLiteral("CheckQualquerDataCred"));
    // The positions 0 to 2 are cast to TTipoMovCredito in SelecionarMovimentosCredito, so the
    // items must keep the order of that enum.
    ComboTipoCred = CriarComboNomeado(p, "ComboTipoCred", {"Todos", "Crédito", "Débito"}, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Período"), p));
    filtros->addWidget(DataIniCred);
    filtros->addWidget(new QLabel(QStringLiteral("até"), p));
    filtros->addWidget(DataFimCred);
    filtros->addWidget(CheckQualquerDataCred);
    filtros->addWidget(new QLabel(QStringLiteral("Tipo"), p));
    filtros->addWidget(ComboTipoCred);
    l->addLayout(filtros);

    auto *func = new QHBoxLayout;
    const TCodigoLookupRCA f = CriarCodigoLookupRCA(p, QStringLiteral("EditFuncCred"),
                                                    QStringLiteral("select pardes from par join fun on funparcod = parcod and parcod = :0 "),
                                                    QStringLiteral("select parcod,pardes from par join fun on funparcod = parcod and pardes like :0 order by pardes"),
                                                    70);
    EditFuncCred = f.codigo;
    EditFuncCredDes = f.descricao;
    func->addWidget(new QLabel(QStringLiteral("Funcionário"), p));
    func->addLayout(f.linha(), 1);
    bbSelecionarCred = new QPushButton(QStringLiteral("&Selecionar"), p);
    bbSelecionarCred->setObjectName(QStringLiteral("bbSelecionarCred"));
    bbImprimirCred = new QPushButton(QStringLiteral("Imprimir"), p);
    bbImprimirCred->setObjectName(QStringLiteral("bbImprimirCred"));
    bbExportarCred = new QPushButton(QStringLiteral("Exportar"), p);
    bbExportarCred->setObjectName(QStringLiteral("bbExportarCred"));
    for (QPushButton *b : {bbSelecionarCred, bbImprimirCred, bbExportarCred}) func->addWidget(b);
    l->addLayout(func);

    GridCliCred = grade(p, "GridCliCred", DM->DsCliCred,
                        {"clicredcod", "clicredv", "clicreddlanc", "clicredfunparcod", "pardes", "clicredtipo", "doc_notafiscal", "clicredobs"});
    // Movements whose clicredtipo is "D" are drawn in red, the others in black.
    GridCliCred->setItemDelegate(new TPintorLinhaMarcada(GridCliCred, DM->QCliCred, QStringLiteral("clicredtipo"), QStringLiteral("D"), Qt::red));
    l->addWidget(GridCliCred, 1);
    auto *credito = new QHBoxLayout;
    credito->addWidget(new QLabel(QStringLiteral("Crédito Atual:"), p));
    // Filled by mostrarIndicadores from the indicator data and not from the rows of this grid, so
    // the period and type filters do not change it.
    LabelCreditoAtual = rotulo(p, "LabelCreditoAtual");
    credito->addWidget(LabelCreditoAtual);
    credito->addStretch(1);
    l->addLayout(credito);

    connect(bbSelecionarCred, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { SelecionarMovimentosCredito(); }); });
    connect(bbExportarCred, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { ExportarMovimentosCredito(); }); });
    return p;
}

void TPaginaConsultaCliente::SelecionarMovimentosCredito()
{
    // Closed before the filters are read, so that neither a missing customer nor a refused
    // employee code can leave rows of an earlier selection on screen.
    DM->QCliCred.fechar();
    if (m_cliente <= 0) return;
    TFiltroMovCredito f;
    f.cliente = m_cliente;
    // The two dates are passed on even when "Qualquer Data" is checked; the flag travels with them
    // in the filter.
    f.qualquerData = CheckQualquerDataCred->isChecked();
    f.de = DataIniCred->date();
    f.ate = DataFimCred->date();
    f.tipo = TTipoMovCredito(qBound(0, ComboTipoCred->currentIndex(), 2));
    f.funcionario = CodigoFuncionarioConsulta(EditFuncCred->text());
    DM->AbrirMovimentosCredito(f);
}

void TPaginaConsultaCliente::ExportarMovimentosCredito()
{
    // A query never selected and one without rows get the same warning, and the closed case is
    // tested first so that an unopened query is not asked for its rows.
    if (!DM->QCliCred.ativo() || DM->QCliCred.vazio()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The source is a local object over the open query, so ExportarDados has to be done with it by
    // the time it returns.
    TFonteDataSet fonte(DM->QCliCred);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Crédito de Cliente ")));
}

// ---------------------------------------------------------------- the customer

void TPaginaConsultaCliente::AtualizarCliente(int cliente)
{
    // Stored first, because AbrirExtrato and the openings below take the customer from this
    // member. Closing everything next keeps the previous customer's rows from showing under the
    // new one.
    m_cliente = cliente;
    DM->FecharTodos();
    // Starts as false, so the page stays hidden if the check does not get to give an answer.
    bool visivel = false;
    ExecutarGravacao([&] { visivel = ConsultasClienteVisiveis(cliente); });
    PageControlConsulta->setVisible(visivel);
    // With the queries closed, the labels are rewritten here; otherwise they would keep the
    // figures of the previous customer.
    if (!visivel || cliente <= 0) {
        mostrarTotais();
        mostrarIndicadores();
        return;
    }
    // Each tab is opened in an ExecutarGravacao call of its own, with the company typed in that
    // tab. The credit movements are left out: they appear only when the user asks for them.
    ExecutarGravacao([this] { AbrirExtrato(); });
    ExecutarGravacao([this] { DM->AbrirNotas(m_cliente, EditEmpNF->text()); });
    ExecutarGravacao([this] { DM->AbrirPedidosPendentes(m_cliente, EditEmpPVPend->text()); });
    ExecutarGravacao([this] { DM->AbrirHistoricoPedidos(m_cliente, EditEmpHistPV->text()); });
    ExecutarGravacao([this] { DM->AbrirHistoricoItens(m_cliente, EditEmpItens->text()); });
    // This tab has no company filter, so the stock is opened for the current company.
    ExecutarGravacao([this] { DM->AbrirEstoqueCliente(m_cliente, EmpresaAtual); });
    // A new customer starts with the title at "X" whatever the last bulk marking left there;
    // CliqueTituloEstoque reads it to choose its question.
    if (TModeloDataSet *modelo = qobject_cast<TModeloDataSet *>(GridEstCli->model())) modelo->definirTituloColuna(0, QStringLiteral("X"));
}
